/*
 * Finds the reigning emperor by a linear scan that compares reign years, read from table text,
 * with an era's span. RulerOf scans first with the whole era and then with the single year, and
 * converts the GBK title and name of the match to UTF-8.
 */
#include "eras/emperor_lookup.h"

#include <algorithm>
#include <climits>

#include "text/gbk_codec.h"
#include "text/int_conversion.h"

namespace orrimel {

namespace {

// Saturates instead of wrapping, so a year beyond 32 bits keeps its order against the reign years.
std::int32_t Clamp32(std::int64_t year) {
  return static_cast<std::int32_t>(
      std::max<std::int64_t>(INT32_MIN, std::min<std::int64_t>(INT32_MAX, year)));
}

}  // namespace

std::int32_t ReignYearValue(std::string_view text) {
  if (text.starts_with("BC")) return StrToInt("-" + std::string(text.substr(2)));
  return StrToInt(text);
}

const RDiWang* EmperorCoveringEra(std::string_view dynastyName, std::int32_t eraStart,
                                  std::int32_t eraEnd, const std::vector<RDiWang>& list) {
  for (const RDiWang& r : list) {
    // Skipped before conversion, so an empty year text raises nothing.
    if (r.JiWeiYuanNian.empty() || r.TuiWeiMoNian.empty()) continue;
    const std::int32_t b = ReignYearValue(r.JiWeiYuanNian.str());
    const std::int32_t c = ReignYearValue(r.TuiWeiMoNian.str());
    // By the second clause a reign of 605 to 605 covers an era of 605 to 610, though the era
    // outlasts it.
    const bool covers = (eraEnd <= c && eraStart >= b) || (b == c && eraStart == c);
    if (covers && r.ChaoDai.str() == dynastyName) return &r;
  }
  return nullptr;
}

std::optional<Ruler> RulerOf(const EraRecord& record, std::int64_t year,
                             const std::vector<RDiWang>& emperors) {
  const RDiWang* found =
      EmperorCoveringEra(record.chaoDaiGbk, Clamp32(record.first), Clamp32(record.last), emperors);
  if (!found) found = EmperorCoveringEra(record.chaoDaiGbk, Clamp32(year), Clamp32(year), emperors);
  if (!found) return std::nullopt;
  return Ruler{GbkToUtf8(found->DiWang.str()), GbkToUtf8(found->XingMing.str())};
}

}  // namespace orrimel
