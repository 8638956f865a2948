#include "eras/era_name_script.h"

#include <algorithm>
#include <unordered_set>

#include "eras/script_fold.h"
#include "text/gbk_codec.h"
#include "text/utf8.h"

namespace orrimel {

std::optional<std::string> InEraNameScript(std::string_view gbk,
                                           const std::vector<RNianHao>& list) {
  const auto text = DecodeUtf8(GbkToUtf8(gbk));
  if (!text || std::none_of(text->begin(), text->end(), HasOtherForms)) return std::nullopt;
  // Every era name in one conversion: a table may hold many thousands.
  std::string names;
  for (const RNianHao& r : list) names.append(r.NianHao.str()).push_back('\n');
  const auto chars = DecodeUtf8(GbkToUtf8(names));
  if (!chars) return std::nullopt;
  const std::unordered_set<char32_t> known(chars->begin(), chars->end());
  std::u32string folded;
  for (char32_t ch : *text) folded += FoldCharacter(ch, known);
  if (folded == *text) return std::nullopt;
  return Utf8ToGbk(EncodeUtf8(folded));
}

}  // namespace orrimel
