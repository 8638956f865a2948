#include "calendar/western_date.h"

namespace orrimel {
namespace {

// Years are astronomical inside this file (1 BCE = 0); the arithmetic below counts from
// March of year -4800, so that every day from JDN 0 on is a non-negative number of days and
// February, with its leap day, is the last month of a counting year.
constexpr int kEpochYear = 4800;

int AstronomicalYear(int historical) { return historical < 0 ? historical + 1 : historical; }
int HistoricalYear(int astronomical) { return astronomical <= 0 ? astronomical - 1 : astronomical; }

bool IsLeapYear(int year, WesternCalendar calendar) {
  if (year % 4 != 0) return false;
  if (calendar == WesternCalendar::Julian) return true;
  return year % 100 != 0 || year % 400 == 0;
}

int DaysInMonth(int year, int month, WesternCalendar calendar) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year, calendar) ? 29 : kDays[month - 1];
}

std::int64_t Jdn(int year, int month, int day, WesternCalendar calendar) {
  const std::int64_t fromMarch = month < 3 ? 1 : 0;
  const std::int64_t y = year + kEpochYear - fromMarch;
  const std::int64_t m = month + 12 * fromMarch - 3;
  std::int64_t jdn = day + (153 * m + 2) / 5 + 365 * y + y / 4;
  if (calendar == WesternCalendar::Julian) return jdn - 32083;
  return jdn - y / 100 + y / 400 - 32045;
}

}  // namespace

WesternDate WesternFromJdn(std::int32_t jdn, WesternReckoning reckoning) {
  const WesternCalendar calendar =
      reckoning == WesternReckoning::ProlepticGregorian || jdn >= kGregorianReformJdn
          ? WesternCalendar::Gregorian
          : WesternCalendar::Julian;
  std::int64_t centuries = 0;
  std::int64_t days;  // since 1 March of the first counting year of the current century
  if (calendar == WesternCalendar::Gregorian) {
    const std::int64_t a = static_cast<std::int64_t>(jdn) + 32044;
    centuries = (4 * a + 3) / 146097;
    days = a - 146097 * centuries / 4;
  } else {
    days = static_cast<std::int64_t>(jdn) + 32082;
  }
  const std::int64_t years = (4 * days + 3) / 1461;
  const std::int64_t dayOfYear = days - 1461 * years / 4;
  const std::int64_t m = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * m + 2) / 5 + 1);
  const int month = static_cast<int>(m + 3 - 12 * (m / 10));
  const int year = static_cast<int>(100 * centuries + years - kEpochYear + m / 10);
  return {HistoricalYear(year), month, day, calendar};
}

std::optional<std::int32_t> JdnFromWestern(int year, int month, int day,
                                           WesternReckoning reckoning) {
  if (year == 0 || year < -4714 || year > 9999 || month < 1 || month > 12 || day < 1)
    return std::nullopt;
  const int astronomical = AstronomicalYear(year);
  WesternCalendar calendar = WesternCalendar::Gregorian;
  if (reckoning == WesternReckoning::Reform) {
    const bool beforeReform =
        year < 1582 || (year == 1582 && (month < 10 || (month == 10 && day < 15)));
    if (beforeReform) calendar = WesternCalendar::Julian;
  }
  if (day > DaysInMonth(astronomical, month, calendar)) return std::nullopt;
  const std::int64_t jdn = Jdn(astronomical, month, day, calendar);
  // 5–14 October 1582 in the reform reckoning land on or after the first Gregorian day.
  if (reckoning == WesternReckoning::Reform && calendar == WesternCalendar::Julian &&
      jdn >= kGregorianReformJdn)
    return std::nullopt;
  if (jdn < kFirstWesternJdn || jdn > kLastWesternJdn) return std::nullopt;
  return static_cast<std::int32_t>(jdn);
}

int DayGanzhi(std::int32_t jdn) {
  // JDN 11 was a 甲子 day; the cycle has run unbroken since.
  return static_cast<int>(((static_cast<std::int64_t>(jdn) - 11) % 60 + 60) % 60);
}

}  // namespace orrimel
