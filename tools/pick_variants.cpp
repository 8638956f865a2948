// Picks the variant characters of printed editions that the script fold reads as another
// character, and writes them as the fold's dictionaries are written: a character, a tab, its
// other forms separated by blanks (UTF-8), one character a line, in code point order.
//
//   pick_variants <Unihan_Variants.txt> <Unihan_IRGSources.txt> <variant_chars.csv>
//                 <attested_variants.tsv> <out.txt>
//
// A character in common use keeps its own meaning in running text, so only a rare shape is
// read as another character. Common means in GB 2312 or its traditional counterpart GB 12345
// (an IRG G source G0 or G1), or among Big5's common characters (a T source T1).
// - Unihan: kZVariant (the same character in another shape) as it is; kSemanticVariant (a
//   character of the same meaning) only for a rare character: the field lists 只 beside 子
//   and 肆 beside 四, common characters of their own, and 熈 beside 熙, a way of writing it.
//   Not kSimplifiedVariant: OpenCC's conversion already gives those forms, and reading them
//   twice would only cost time when the tables open.
// - variant_chars.csv (`variant,normal`): the rows whose variant is not a GB 2312 character.
//   The table was made for matching uncertain readings and also pairs standard simplified
//   characters with ones they are mistaken for (侦 with 贞, 电 with 也); a GB 2312 character is
//   the standard form of itself.
// - attested_variants.tsv (`variant TAB standard TAB source`): every row.
// Only ideographs on both sides: the table also pairs radicals and other signs with
// characters (⻊ with 𧾷, ㄊ with 云), which are no way of writing them in running text.
//
// Stops, naming the file and line, on a malformed line, and on an attested row without its
// source.

#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "text/tab_fields.h"
#include "text/utf8.h"

namespace {

using orrimel::SplitAt;
using orrimel::TabFields;

bool IsIdeograph(char32_t ch) {
  return (ch >= 0x3400 && ch <= 0x4DBF) || (ch >= 0x4E00 && ch <= 0x9FFF) ||
         (ch >= 0xF900 && ch <= 0xFAFF) || (ch >= 0x20000 && ch <= 0x3FFFF);
}

// Calls `use` with each line that is not empty or a comment, and the line's place.
template <typename Use>
void ReadLines(const std::string& path, char comment, Use use) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == comment) continue;
    use(std::string_view(line), path + ":" + std::to_string(number));
  }
}

// U+7199 (and U+7199<kMatthews: the dictionaries that list a pair are left out).
char32_t CodePoint(std::string_view text, const std::string& where) {
  const std::string digits(text.starts_with("U+") ? text.substr(2, text.find('<') - 2) : "");
  if (digits.empty() || digits.find_first_not_of("0123456789ABCDEF") != std::string::npos)
    throw std::runtime_error(where + ": '" + std::string(text) + "' is not a code point");
  return static_cast<char32_t>(std::stoul(digits, nullptr, 16));
}

// The one character of a field.
char32_t Character(std::string_view text, const std::string& where) {
  const auto chars = orrimel::DecodeUtf8(text);
  if (!chars || chars->size() != 1)
    throw std::runtime_error(where + ": '" + std::string(text) + "' is not one character");
  return (*chars)[0];
}

std::vector<std::string_view> Fields(std::string_view line, char separator, std::size_t count,
                                     const std::string& where) {
  auto fields = SplitAt(line, separator);
  if (fields.size() != count)
    throw std::runtime_error(where + ": " + std::to_string(count) + " fields expected");
  return fields;
}

class Forms {
 public:
  void Add(char32_t from, char32_t to) {
    if (from == to || !IsIdeograph(from) || !IsIdeograph(to)) return;
    std::u32string& list = forms_[from];
    if (list.find(to) == std::u32string::npos) list += to;
  }
  void Write(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    for (const auto& [from, list] : forms_) {
      out << orrimel::EncodeUtf8(std::u32string(1, from)) << '\t';
      for (std::size_t k = 0; k < list.size(); ++k)
        out << (k ? " " : "") << orrimel::EncodeUtf8(std::u32string(1, list[k]));
      out << '\n';
    }
    if (!out.flush()) throw std::runtime_error(path + ": cannot be written");
  }

 private:
  std::map<char32_t, std::u32string> forms_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: pick_variants <Unihan_Variants.txt> <Unihan_IRGSources.txt> "
                 "<variant_chars.csv> <attested_variants.tsv> <out.txt>\n";
    return 2;
  }
  try {
    std::set<char32_t> common, simplifiedStandard;
    ReadLines(argv[2], '#', [&](std::string_view line, const std::string& where) {
      const auto fields = Fields(line, '\t', 3, where);
      const bool g0 = fields[1] == "kIRG_GSource" && fields[2].starts_with("G0-");
      if (g0) simplifiedStandard.insert(CodePoint(fields[0], where));
      if (g0 || (fields[1] == "kIRG_GSource" && fields[2].starts_with("G1-")) ||
          (fields[1] == "kIRG_TSource" && fields[2].starts_with("T1-")))
        common.insert(CodePoint(fields[0], where));
    });

    Forms forms;
    ReadLines(argv[1], '#', [&](std::string_view line, const std::string& where) {
      const auto fields = Fields(line, '\t', 3, where);
      const char32_t ch = CodePoint(fields[0], where);
      if (fields[1] == "kZVariant" || (fields[1] == "kSemanticVariant" && !common.contains(ch)))
        for (const std::string_view other : SplitAt(fields[2], ' '))
          forms.Add(ch, CodePoint(other, where));
    });

    bool header = true;
    ReadLines(argv[3], '\0', [&](std::string_view line, const std::string& where) {
      const auto fields = Fields(line, ',', 2, where);
      if (std::exchange(header, false)) return;  // Variant,Norm
      const char32_t variant = Character(fields[0], where);
      if (!simplifiedStandard.contains(variant)) forms.Add(variant, Character(fields[1], where));
    });

    ReadLines(argv[4], '#', [&](std::string_view line, const std::string& where) {
      const auto fields = Fields(line, '\t', 3, where);
      if (fields[2].empty()) throw std::runtime_error(where + ": no source for the form");
      forms.Add(Character(fields[0], where), Character(fields[1], where));
    });

    forms.Write(argv[5]);
  } catch (const std::exception& e) {
    std::cerr << "pick_variants: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
