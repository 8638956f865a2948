// Which of the eras of one name a date in a text means: a pure choice over the readings the
// era engine gives, by what the text says around the date. Each rule keeps the readings it
// favours when it favours any, and passes the rest on; what is left at the end is written,
// all of it, as the text could not choose.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "eras/era_index.h"
#include "eras/era_query.h"

namespace orrimel {

// What the text says around a date that may choose its era.
struct ChoiceClues {
  // The dynasty texts right before the date, the longest first (东汉 before 汉).
  std::vector<std::u32string> dynastiesBefore;
  // The year's sign printed with the date ((己/亥)三年, 三年己亥); 0 = 甲子.
  std::optional<int> yearSign;
  // The dynasty the chapter heading names, folded; empty when none.
  std::u32string chapterRegime;
  // Where the chronicle is: the running year and the group of its era.
  std::optional<std::int64_t> runningYear;
  int runningGroup = -1;
  // The last date that resolved to one era, cited or not: its group and year.
  int lastGroup = -1;
  std::optional<std::int64_t> lastYear;
};

// Among eras of one name, one whose year lies this near the running year is meant.
inline constexpr std::int64_t kNearRunning = 60;

// The readings the clues leave, in their order: a dynasty written before the date, the
// year's sign, the chapter's regime, the running era's group, the era nearest the running
// year, one within its recorded span before one counted on past it, the group of the last
// resolved date and the era nearest its year.
std::vector<EraAnswer> ChooseReadings(std::vector<EraAnswer> readings, const ChoiceClues& clues,
                                      const EraIndex& index);

// Whether a year bears the sign (0 = 甲子).
bool YearBearsSign(std::int64_t year, int sign);

}  // namespace orrimel
