#include "eras/script_fold.h"

#include <algorithm>
#include <string>

#include "eras/fold_dictionaries.h"

namespace orrimel {

std::u32string_view FoldDictionary::FormsOf(char32_t ch) const {
  const auto it = std::lower_bound(entries.begin(), entries.end(), ch,
                                   [](const FoldEntry& e, char32_t c) { return e.from < c; });
  if (it == entries.end() || it->from != ch) return {};
  return {candidates + it->first, it->count};
}

namespace {

char32_t FirstKnown(char32_t ch, std::u32string_view candidates,
                    const std::unordered_set<char32_t>& known) {
  if (known.contains(ch)) return ch;
  for (char32_t candidate : candidates)
    if (known.contains(candidate)) return candidate;
  return ch;
}

}  // namespace

bool HasOtherForms(char32_t ch) { return kFoldCandidates.Contains(ch); }

char32_t FoldCharacter(char32_t ch, const std::unordered_set<char32_t>& known) {
  return FirstKnown(ch, kFoldCandidates.FormsOf(ch), known);
}

ScriptFold::ScriptFold(const std::unordered_set<char32_t>& known) {
  for (const FoldEntry& e : kFoldCandidates.entries) {
    const char32_t to = FirstKnown(e.from, {kFoldCandidates.candidates + e.first, e.count}, known);
    if (to != e.from) map_.emplace(e.from, to);
  }
}

std::u32string ScriptFold::Fold(std::u32string_view text) const {
  std::u32string folded(text);
  for (char32_t& ch : folded) ch = (*this)(ch);
  return folded;
}

std::vector<char32_t> TraditionalFormsOf(char32_t simplified) {
  const std::u32string_view forms = kSimplifiedToTraditional.FormsOf(simplified);
  return {forms.begin(), forms.end()};
}

std::vector<char32_t> CharactersPlainConversionDamages(const std::unordered_set<char32_t>& known) {
  std::vector<char32_t> damaged;
  for (char32_t ch : known) {
    const std::u32string_view forms = kTraditionalToSimplified.FormsOf(ch);
    if (!forms.empty() && forms[0] != ch) damaged.push_back(ch);
  }
  return damaged;
}

}  // namespace orrimel
