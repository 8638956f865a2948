#include "eras/era_name_script.h"

#include <algorithm>

#include "eras/script_fold.h"
#include "text/gbk_codec.h"
#include "text/utf8.h"

namespace orrimel {

namespace {

std::unordered_set<char32_t> EraNameCharacters(const std::vector<RNianHao>& list) {
  // Every era name in one conversion: a table may hold many thousands.
  std::string names;
  for (const RNianHao& r : list) names.append(r.NianHao.str()).push_back('\n');
  const auto chars = DecodeUtf8(GbkToUtf8(names));
  if (!chars) return {};
  return {chars->begin(), chars->end()};
}

std::optional<std::string> Rescript(std::u32string text,
                                    const std::unordered_set<char32_t>& known) {
  bool changed = false;
  for (char32_t& ch : text) {
    const char32_t folded = FoldCharacter(ch, known);
    changed = changed || folded != ch;
    ch = folded;
  }
  if (!changed) return std::nullopt;
  return Utf32ToGbk(text);
}

}  // namespace

EraNameScript::EraNameScript(const std::vector<RNianHao>& list) : known_(EraNameCharacters(list)) {}

std::optional<std::string> EraNameScript::Read(std::string_view gbk) const {
  auto text = GbkToUtf32(gbk);
  if (!text) return std::nullopt;
  return Rescript(std::move(*text), known_);
}

}  // namespace orrimel
