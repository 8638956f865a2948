// Packs the script fold's character dictionaries into a C++ source of sorted arrays
// (src/eras/fold_dictionaries.h), so that no run parses them or joins them.
//
//   pack_fold_dictionaries <out.cpp> <TSCharacters.txt> <variants.txt>... -- <edition.txt>
//
// Each text holds one entry a line: a character, a tab, its forms separated by blanks (UTF-8).
// Only single characters count: the fold works character by character, so a line whose key
// or form is a phrase, or that has a second tab, gives nothing (a phrase among the forms is
// skipped). A key met again keeps its first line's forms; the reverse dictionary gathers every
// line's.

#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "text/utf8.h"
#include "tool_files.h"

namespace {

using orrimel::ReadUtf8;
using orrimel::Utf8Step;

struct Entry {
  char32_t from;
  std::u32string candidates;
};

std::optional<char32_t> OneCharacter(std::string_view field) {
  const Utf8Step step = ReadUtf8(field);
  if (step.kind != Utf8Step::kChar || step.length != field.size()) return std::nullopt;
  return step.ch;
}

std::vector<Entry> ParseDictionary(std::string_view text) {
  std::vector<Entry> entries;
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

using Dictionary = std::map<char32_t, std::u32string>;

// The first line of a key wins, as a later line only repeats or narrows it.
void AddFirst(Dictionary& d, std::vector<Entry> entries) {
  for (Entry& e : entries) d.emplace(e.from, std::move(e.candidates));
}

// Every character any of the three dictionaries knows, with the simplified candidates of the
// character itself, then through each of its standard traditional forms (the form, then its
// candidates): first the regional variants' standard forms, then the printed editions'.
Dictionary FoldCandidates(const Dictionary& toSimplified, const Dictionary& variants,
                          const Dictionary& edition) {
  const auto formsIn = [](const Dictionary& d, char32_t ch) {
    const auto it = d.find(ch);
    return it == d.end() ? std::u32string() : it->second;
  };
  Dictionary fold;
  for (const Dictionary* d : {&toSimplified, &variants, &edition})
    for (const auto& [from, unused] : *d) {
      std::u32string candidates = formsIn(toSimplified, from);
      for (const Dictionary* through : {&variants, &edition})
        for (char32_t standard : formsIn(*through, from)) {
          candidates += standard;
          candidates += formsIn(toSimplified, standard);
        }
      fold.emplace(from, std::move(candidates));
    }
  return fold;
}

void Write(std::ostream& out, const char* name, const Dictionary& d) {
  out << "constexpr FoldEntry k" << name << "Entries[] = {\n";
  std::uint32_t first = 0;
  for (const auto& [from, forms] : d) {
    out << "    {0x" << std::hex << static_cast<std::uint32_t>(from) << std::dec << ", " << first
        << ", " << forms.size() << "},\n";
    first += static_cast<std::uint32_t>(forms.size());
  }
  out << "};\nconstexpr char32_t k" << name << "Candidates[] = {\n";
  for (const auto& [from, forms] : d) {
    out << "   ";
    for (char32_t c : forms)
      out << " 0x" << std::hex << static_cast<std::uint32_t>(c) << std::dec << ",";
    out << "\n";
  }
  out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  int separator = 3;
  while (separator < argc && std::string_view(argv[separator]) != "--") ++separator;
  if (argc < 5 || separator + 2 != argc) {
    std::cerr << "usage: pack_fold_dictionaries <out.cpp> <TSCharacters.txt> <variants.txt>... "
                 "-- <edition.txt>\n";
    return 2;
  }
  try {
    Dictionary toSimplified, toTraditional, variants, edition;
    for (Entry& e : ParseDictionary(orrimel::tools::ReadSource(argv[2]))) {
      for (char32_t s : e.candidates)
        if (s != e.from) toTraditional[s] += e.from;
      toSimplified.emplace(e.from, std::move(e.candidates));
    }
    for (int i = 3; i < separator; ++i)
      AddFirst(variants, ParseDictionary(orrimel::tools::ReadSource(argv[i])));
    AddFirst(edition, ParseDictionary(orrimel::tools::ReadSource(argv[separator + 1])));

    std::ostringstream out;
    out << "// Generated by tools/pack_fold_dictionaries; do not edit.\n"
           "#include \"eras/fold_dictionaries.h\"\n\nnamespace orrimel {\nnamespace {\n\n";
    Write(out, "ToSimplified", toSimplified);
    Write(out, "ToTraditional", toTraditional);
    Write(out, "Reading", FoldCandidates(toSimplified, variants, edition));
    out << "\n}  // namespace\n\n"
           "const FoldDictionary kTraditionalToSimplified{kToSimplifiedEntries, "
           "kToSimplifiedCandidates};\n"
           "const FoldDictionary kSimplifiedToTraditional{kToTraditionalEntries, "
           "kToTraditionalCandidates};\n"
           "const FoldDictionary kFoldCandidates{kReadingEntries, kReadingCandidates};\n\n"
           "}  // namespace orrimel\n";
    orrimel::tools::WriteWholeFile(argv[1], out.str());
  } catch (const std::exception& e) {
    std::cerr << "pack_fold_dictionaries: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
