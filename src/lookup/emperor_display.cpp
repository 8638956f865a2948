#include "lookup/emperor_display.h"

#include "eras/emperor_lookup.h"

namespace orrimel {

namespace {

// The biography panel's words, in the tables' GBK.
constexpr std::string_view kGongYuanQian = "\xb9\xab\xd4\xaa\xc7\xb0";  // 公元前
constexpr std::string_view kNian = "\xc4\xea";                          // 年
constexpr std::string_view kReignLinePrefix =
    "    \xd4\xda\xce\xbb\xca\xb1\xbc\xe4\xa3\xba";           // "    在位时间："
constexpr std::string_view kReignLineMiddle = "\xc4\xea - ";  // "年 - "

std::vector<GbkText> EmperorLines(const RDiWang& r) {
  std::vector<GbkText> lines;
  std::string reign(kReignLinePrefix);
  reign.append(ReignYearDisplay(r.JiWeiYuanNian.str()))
      .append(kReignLineMiddle)
      .append(ReignYearDisplay(r.TuiWeiMoNian.str()))
      .append(kNian);
  lines.emplace_back(std::move(reign));
  lines.emplace_back();
  std::string_view rest = r.DiWangJianJie;
  std::string line = "    ";
  for (std::size_t cut; (cut = rest.find("\r\n")) != std::string_view::npos;) {
    line.append(rest.substr(0, cut));
    lines.emplace_back(std::move(line));
    line.clear();
    rest.remove_prefix(cut + 2);
  }
  line.append(rest);
  lines.emplace_back(std::move(line));
  return lines;
}

}  // namespace

std::string ReignYearDisplay(std::string_view text) {
  if (text.starts_with("BC")) return std::string(kGongYuanQian) + std::string(text.substr(2));
  return std::string(text);
}

std::optional<EmperorDisplay> FindReigningEmperor(std::string_view dynastyName,
                                                  std::int32_t eraStart, std::int32_t eraEnd,
                                                  const std::vector<RDiWang>& list) {
  const RDiWang* r = EmperorCoveringEra(dynastyName, eraStart, eraEnd, list);
  if (!r) return std::nullopt;
  return EmperorDisplay{GbkText(r->ChaoDai.str()), GbkText(r->DiWang.str()),
                        GbkText(r->XingMing.str()), EmperorLines(*r)};
}

}  // namespace orrimel
