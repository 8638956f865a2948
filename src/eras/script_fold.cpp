#include "eras/script_fold.h"

#include <string>

#include "eras/opencc_dicts.h"
#include "text/tab_fields.h"
#include "text/utf8.h"

namespace orrimel {

namespace {

struct Entry {
  char32_t from;
  std::u32string candidates;
};

// Only single-character entries: the fold works character by character.
std::vector<Entry> ParseDictionary(std::string_view text) {
  std::vector<Entry> entries;
  // A character, a tab, and its candidates separated by blanks.
  for (const std::string_view line : SplitAt(text, '\n')) {
    const auto fields = TabFields(line);
    if (fields.size() != 2) continue;
    const auto key = DecodeUtf8(fields[0]);
    if (!key || key->size() != 1) continue;
    Entry entry{(*key)[0], {}};
    for (const std::string_view field : SplitAt(fields[1], ' ')) {
      const auto candidate = DecodeUtf8(field);
      if (candidate && candidate->size() == 1) entry.candidates += (*candidate)[0];
    }
    if (!entry.candidates.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

struct Dictionaries {
  std::unordered_map<char32_t, std::u32string> toSimplified;
  std::unordered_map<char32_t, std::u32string> toTraditional;  // the reverse
  std::unordered_map<char32_t, std::u32string> variantToStandard;
};

const Dictionaries& Dicts() {
  static const Dictionaries dicts = [] {
    Dictionaries d;
    for (Entry& e : ParseDictionary(kOpenccTraditionalToSimplified)) {
      for (char32_t s : e.candidates)
        if (s != e.from) d.toTraditional[s] += e.from;
      d.toSimplified.emplace(e.from, std::move(e.candidates));
    }
    for (Entry& e : ParseDictionary(kOpenccVariantsToTraditional))
      d.variantToStandard.emplace(e.from, std::move(e.candidates));
    return d;
  }();
  return dicts;
}

// Simplified candidates of a character, also through its standard traditional form.
std::u32string CandidatesOf(char32_t ch, const Dictionaries& d) {
  std::u32string candidates;
  const auto simplified = [&](char32_t c) {
    const auto it = d.toSimplified.find(c);
    if (it != d.toSimplified.end()) candidates += it->second;
  };
  simplified(ch);
  if (const auto it = d.variantToStandard.find(ch); it != d.variantToStandard.end()) {
    for (char32_t standard : it->second) {
      candidates += standard;
      simplified(standard);
    }
  }
  return candidates;
}

}  // namespace

bool HasOtherForms(char32_t ch) {
  const Dictionaries& d = Dicts();
  return d.toSimplified.contains(ch) || d.variantToStandard.contains(ch);
}

char32_t FoldCharacter(char32_t ch, const std::unordered_set<char32_t>& known) {
  if (known.contains(ch)) return ch;
  for (char32_t candidate : CandidatesOf(ch, Dicts()))
    if (known.contains(candidate)) return candidate;
  return ch;
}

ScriptFold::ScriptFold(const std::unordered_set<char32_t>& known) {
  const Dictionaries& d = Dicts();
  const auto add = [&](char32_t from) {
    const char32_t to = FoldCharacter(from, known);
    if (to != from) map_.emplace(from, to);
  };
  for (const auto& [from, unused] : d.toSimplified) add(from);
  for (const auto& [from, unused] : d.variantToStandard) add(from);
}

std::u32string ScriptFold::Fold(std::u32string_view text) const {
  std::u32string folded(text);
  for (char32_t& ch : folded) ch = (*this)(ch);
  return folded;
}

std::vector<char32_t> TraditionalFormsOf(char32_t simplified) {
  const auto& reverse = Dicts().toTraditional;
  const auto it = reverse.find(simplified);
  if (it == reverse.end()) return {};
  return {it->second.begin(), it->second.end()};
}

std::vector<char32_t> CharactersPlainConversionDamages(const std::unordered_set<char32_t>& known) {
  const Dictionaries& d = Dicts();
  std::vector<char32_t> damaged;
  for (char32_t ch : known) {
    const auto it = d.toSimplified.find(ch);
    if (it != d.toSimplified.end() && it->second[0] != ch) damaged.push_back(ch);
  }
  return damaged;
}

}  // namespace orrimel
