#include "annotation/reading_choice.h"

#include <cstdlib>
#include <limits>

#include "eras/years.h"

namespace orrimel {

namespace {

// So near the running year, a reading is of the same years as the chronicle.
constexpr std::int64_t kSameYears = 3;

// Keeps the readings `wanted` holds for, when it holds for any and not for all.
template <typename Wanted>
void Prefer(std::vector<EraAnswer>& readings, Wanted&& wanted) {
  if (readings.size() < 2) return;
  std::vector<EraAnswer> kept;
  for (const EraAnswer& a : readings)
    if (wanted(a)) kept.push_back(a);
  if (!kept.empty()) readings = std::move(kept);
}

// The era whose year lies nearest `year`, when one lies near it at all.
void PreferNearest(std::vector<EraAnswer>& readings, std::optional<std::int64_t> year,
                   std::int64_t within = kNearRunning) {
  if (!year || readings.size() < 2) return;
  std::int64_t nearest = within + 1;
  for (const EraAnswer& a : readings) nearest = std::min(nearest, std::abs(a.year - *year));
  if (nearest <= within)
    Prefer(readings, [&](const EraAnswer& a) { return std::abs(a.year - *year) == nearest; });
}

}  // namespace

bool YearBearsSign(std::int64_t year, int sign) { return GanzhiOfYear(year) == sign; }

std::vector<EraAnswer> ChooseReadings(std::vector<EraAnswer> readings, const ChoiceClues& clues,
                                      const EraIndex& index) {
  const auto& records = index.Records();
  // 1. A dynasty named right before the date, the longest text first.
  for (const std::u32string& dynasty : clues.dynastiesBefore) {
    if (readings.size() < 2) break;
    const std::size_t was = readings.size();
    Prefer(readings,
           [&](const EraAnswer& a) { return EraIndex::Names(dynasty, records[a.record]); });
    if (readings.size() < was) break;
  }
  // 2. The year's sign printed beside it.
  if (clues.yearSign)
    Prefer(readings, [&](const EraAnswer& a) { return YearBearsSign(a.year, *clues.yearSign); });
  // 3. The dynasty of the chapter heading.
  if (!clues.chapterRegime.empty())
    Prefer(readings, [&](const EraAnswer& a) {
      return EraIndex::Names(clues.chapterRegime, records[a.record]);
    });
  // 4. An era of the running year or the next few (a note lists the other states' eras of
  // the year: 石鑒青龍元年 … 太寧元年 is 後趙's 349, not 東晉's 323), then the group of the
  // running era, then the era nearest the running year.
  PreferNearest(readings, clues.runningYear, kSameYears);
  if (clues.runningGroup >= 0)
    Prefer(readings,
           [&](const EraAnswer& a) { return records[a.record].group == clues.runningGroup; });
  PreferNearest(readings, clues.runningYear);
  // 5. An era whose span holds the year before one counted on past its end.
  Prefer(readings, [](const EraAnswer& a) { return a.withinSpan; });
  // 6. The group of the last date that resolved to one era.
  if (clues.lastGroup >= 0)
    Prefer(readings,
           [&](const EraAnswer& a) { return records[a.record].group == clues.lastGroup; });
  PreferNearest(readings, clues.lastYear);
  return readings;
}

}  // namespace orrimel
