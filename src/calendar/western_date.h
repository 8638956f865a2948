// Julian Day Numbers and the Western calendar dates they fall on.
#pragma once

#include <cstdint>
#include <optional>

namespace orrimel {

// The first day of the Gregorian calendar, 15 October 1582; the day before is 4 October 1582
// in the Julian calendar.
inline constexpr std::int32_t kGregorianReformJdn = 2299161;

enum class WesternCalendar { Julian, Gregorian };

// How a day is written: in the calendar in force (Julian before the reform, Gregorian from
// it on), or in the Gregorian calendar carried back to every day.
enum class WesternReckoning { Reform, ProlepticGregorian };

// A historical year: negative before the Common Era and never 0 (the year before 1 is -1).
struct WesternDate {
  int year;
  int month;
  int day;
  WesternCalendar calendar;
  friend bool operator==(const WesternDate&, const WesternDate&) = default;
};

// The days a Western date can name: JDN 0 (1 January 4713 BCE, Julian) to the end of 9999.
inline constexpr std::int32_t kFirstWesternJdn = 0;
inline constexpr std::int32_t kLastWesternJdn = 5373484;

// The date of a day; jdn must lie in [kFirstWesternJdn, kLastWesternJdn].
WesternDate WesternFromJdn(std::int32_t jdn, WesternReckoning reckoning);

// The day a date names, or nothing when no such day exists: year 0, a month or day out of
// range, 29 February of a common year, the ten days 5–14 October 1582 skipped by the reform,
// or a day outside [kFirstWesternJdn, kLastWesternJdn].
std::optional<std::int32_t> JdnFromWestern(int year, int month, int day,
                                           WesternReckoning reckoning);

// The day's place in the sexagenary cycle, 0 = 甲子 … 59 = 癸亥.
int DayGanzhi(std::int32_t jdn);

}  // namespace orrimel
