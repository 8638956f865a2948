#include "eras/script_fold.h"

#include <algorithm>
#include <optional>
#include <string>

#include "eras/opencc_dicts.h"
#include "eras/variant_dicts.h"
#include "text/utf8.h"

namespace orrimel {

namespace {

struct Entry {
  char32_t from;
  std::u32string candidates;
};

// The character that is the whole field, or nothing.
std::optional<char32_t> OneCharacter(std::string_view field) {
  const Utf8Step step = ReadUtf8(field);
  if (step.kind != Utf8Step::kChar || step.length != field.size()) return std::nullopt;
  return step.ch;
}

// Only single-character entries: the fold works character by character. Read in place, with
// no copy of a line or a field: the dictionaries hold thousands of lines, read whenever the
// tables open.
std::vector<Entry> ParseDictionary(std::string_view text) {
  std::vector<Entry> entries;
  // A character, a tab, and its candidates separated by blanks.
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos)
      continue;
    const auto key = OneCharacter(line.substr(0, tab));
    if (!key) continue;
    Entry entry{*key, {}};
    for (std::string_view rest = line.substr(tab + 1);;) {
      const std::size_t blank = rest.find(' ');
      if (const auto candidate = OneCharacter(rest.substr(0, blank)))
        entry.candidates += *candidate;
      if (blank == std::string_view::npos) break;
      rest.remove_prefix(blank + 1);
    }
    if (!entry.candidates.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

struct Dictionaries {
  std::unordered_map<char32_t, std::u32string> toSimplified;
  std::unordered_map<char32_t, std::u32string> toTraditional;  // the reverse
  std::unordered_map<char32_t, std::u32string> variantToStandard;
  // The shapes of printed editions OpenCC lacks (厯, 㑹, 熈), after OpenCC's own forms.
  std::unordered_map<char32_t, std::u32string> editionVariants;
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
    for (Entry& e : ParseDictionary(kEditionVariants))
      d.editionVariants.emplace(e.from, std::move(e.candidates));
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
  const auto through = [&](const std::unordered_map<char32_t, std::u32string>& forms) {
    if (const auto it = forms.find(ch); it != forms.end()) {
      for (char32_t standard : it->second) {
        candidates += standard;
        simplified(standard);
      }
    }
  };
  simplified(ch);
  through(d.variantToStandard);
  through(d.editionVariants);
  return candidates;
}

}  // namespace

bool HasOtherForms(char32_t ch) {
  const Dictionaries& d = Dicts();
  return d.toSimplified.contains(ch) || d.variantToStandard.contains(ch) ||
         d.editionVariants.contains(ch);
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
  for (const auto& [from, unused] : d.editionVariants) add(from);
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
