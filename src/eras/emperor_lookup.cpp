#include "eras/emperor_lookup.h"

#include <algorithm>
#include <climits>

#include "text/gbk_codec.h"
#include "text/int_conversion.h"

namespace orrimel {

namespace {

// The biography panel's words, in the tables' GBK.
constexpr std::string_view kGongYuanQian = "\xb9\xab\xd4\xaa\xc7\xb0";  // 公元前
constexpr std::string_view kNian = "\xc4\xea";                          // 年
constexpr std::string_view kReignLinePrefix =
    "    \xd4\xda\xce\xbb\xca\xb1\xbc\xe4\xa3\xba";           // "    在位时间："
constexpr std::string_view kReignLineMiddle = "\xc4\xea - ";  // "年 - "

}  // namespace

namespace {
bool IsBC(std::string_view text) { return text.starts_with("BC"); }
}  // namespace

std::int32_t ReignYearValue(std::string_view text) {
  if (IsBC(text)) return StrToInt("-" + std::string(text.substr(2)));
  return StrToInt(text);
}

std::string ReignYearDisplay(std::string_view text) {
  if (IsBC(text)) return std::string(kGongYuanQian) + std::string(text.substr(2));
  return std::string(text);
}

namespace {
std::vector<std::string> EmperorLines(const RDiWang& r) {
  std::vector<std::string> lines;
  std::string reign(kReignLinePrefix);
  reign.append(ReignYearDisplay(r.JiWeiYuanNian.str()))
      .append(kReignLineMiddle)
      .append(ReignYearDisplay(r.TuiWeiMoNian.str()))
      .append(kNian);
  lines.push_back(std::move(reign));
  lines.emplace_back();

  std::string_view rest = r.DiWangJianJie;
  std::string line = "    ";
  for (std::size_t cut; (cut = rest.find("\r\n")) != std::string_view::npos;) {
    line.append(rest.substr(0, cut));
    lines.push_back(std::move(line));
    line.clear();
    rest.remove_prefix(cut + 2);
  }
  line.append(rest);
  lines.push_back(std::move(line));
  return lines;
}
}  // namespace

std::optional<EmperorDisplay> FindReigningEmperor(std::string_view dynastyName,
                                                  std::int32_t eraStart, std::int32_t eraEnd,
                                                  const std::vector<RDiWang>& list) {
  for (const RDiWang& r : list) {
    if (r.JiWeiYuanNian.empty() || r.TuiWeiMoNian.empty()) continue;
    const std::int32_t b = ReignYearValue(r.JiWeiYuanNian.str());
    const std::int32_t c = ReignYearValue(r.TuiWeiMoNian.str());
    const bool covers = (eraEnd <= c && eraStart >= b) || (b == c && eraStart == c);
    if (!covers || r.ChaoDai.str() != dynastyName) continue;
    return EmperorDisplay{r.ChaoDai, r.DiWang, r.XingMing, EmperorLines(r)};
  }
  return std::nullopt;
}

namespace {

std::int32_t Clamp32(std::int64_t year) {
  return static_cast<std::int32_t>(
      std::max<std::int64_t>(INT32_MIN, std::min<std::int64_t>(INT32_MAX, year)));
}

}  // namespace

std::optional<Ruler> RulerOf(const EraRecord& record, std::int64_t year,
                             const std::vector<RDiWang>& emperors) {
  auto found =
      FindReigningEmperor(record.chaoDaiGbk, Clamp32(record.first), Clamp32(record.last), emperors);
  if (!found)
    found = FindReigningEmperor(record.chaoDaiGbk, Clamp32(year), Clamp32(year), emperors);
  if (!found) return std::nullopt;
  return Ruler{GbkToUtf8(found->DiWang), GbkToUtf8(found->XingMing)};
}

}  // namespace orrimel
