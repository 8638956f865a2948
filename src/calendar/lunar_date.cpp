/*
 * Turns a month and day named in one calendar into a Julian Day Number and back, reading months
 * from a MonthTable and keeping no state of its own. One direction walks the named year's months
 * to match code, leap flag and repeat, then counts days from the month's first. The other halves
 * the calendar's whole month list, then looks through the month's year to learn whether its name
 * came earlier. A named date that is not found throws LunarDateError; a day number outside the
 * months gives an empty optional.
 */
#include "calendar/lunar_date.h"

#include <algorithm>

#include "calendar/western_date.h"

namespace orrimel {
namespace {

// Whether a month before the place'th of the year carries the same name as that month.
bool IsRepeat(const MonthList& year, std::size_t place) {
  const LunarMonth month = year[place];
  for (std::size_t i = 0; i < place; ++i)
    if (year[i].code == month.code && year[i].leap == month.leap) return true;
  return false;
}

// A bit for each month name (code and leap flag).
std::uint32_t NameBit(const LunarMonth& m) {
  // Codes run from -2 to 12, so the shift is at most (12 + 2) * 2 + 1 = 29 and fits 32 bits; 闰四月
  // gets bit 13.
  return std::uint32_t{1} << ((m.code - kYiYue) * 2 + (m.leap ? 1 : 0));
}

}  // namespace

LunarMonth FindMonth(const MonthTable& table, std::size_t calendar, const LunarDate& date) {
  const auto year = table.MonthsOfYear(calendar, date.year);
  using Fault = LunarDateError::Fault;
  if (year.empty())
    throw LunarDateError(Fault::NoSuchYear, table.GapAt(calendar, date.year),
                         "the calendar has no months in that year");
  std::uint32_t named = 0;  // the names met so far in the year
  for (const LunarMonth month : year) {
    // Tested before the bit is set: otherwise each month would count as its own repeat.
    const bool repeat = named & NameBit(month);
    named |= NameBit(month);
    if (month.code == date.month && month.leap == date.leap && repeat == date.repeat) return month;
  }
  throw LunarDateError(Fault::NoSuchMonth, table.GapAt(calendar, date.year),
                       "the year has no such month");
}

LunarDay DayOfLunar(const MonthTable& table, std::size_t calendar, const LunarDate& date) {
  const LunarMonth month = FindMonth(table, calendar, date);
  if (date.day < 1 || date.day > month.days)
    throw LunarDateError(LunarDateError::Fault::NoSuchDay, nullptr, "the month has no such day");
  return {calendar, date, month.jdn + date.day - 1, month};
}

std::optional<LunarDay> LunarOfJdn(const MonthTable& table, std::size_t calendar,
                                   std::int32_t jdn) {
  const MonthList months = table.Months(calendar);
  if (months.empty() || jdn < months.front().jdn || jdn > months.back().LastJdn())
    return std::nullopt;
  // The last month that starts on or before the day, by halving.
  std::size_t low = 0, high = months.size();
  while (high - low > 1) {
    const std::size_t mid = low + (high - low) / 2;
    if (months[mid].jdn <= jdn)
      low = mid;
    else
      high = mid;
  }
  const LunarMonth month = months[low];
  // Months can have gaps between them, so the day may lie after this month and before the next.
  if (jdn > month.LastJdn()) return std::nullopt;
  const MonthList year = table.MonthsOfYear(calendar, month.year);
  // The search ends because the month is in its own year's list; start days rise strictly, so the
  // match is unique.
  std::size_t place = 0;
  while (year[place].jdn != month.jdn) ++place;
  LunarDate date{month.year, month.code, month.leap, jdn - month.jdn + 1, IsRepeat(year, place)};
  return LunarDay{calendar, date, jdn, month};
}

std::vector<LunarDay> LunarDatesOn(const MonthTable& table, std::int32_t jdn) {
  std::vector<LunarDay> days;
  for (std::size_t calendar = 0; calendar < table.CalendarCount(); ++calendar)
    if (auto day = LunarOfJdn(table, calendar, jdn)) days.push_back(*day);
  return days;
}

int DayWithGanzhi(const LunarMonth& month, int ganzhi) {
  // Adding 60 keeps the remainder from going negative: when the first day has sign 50, sign 3
  // gives (3 - 50 + 60) % 60 + 1 = day 14.
  const int day = (ganzhi - DayGanzhi(month.jdn) + 60) % 60 + 1;
  if (day > month.days)
    throw LunarDateError(LunarDateError::Fault::NoSuchSign, nullptr,
                         "no day of the month has that sign");
  return day;
}

int MonthBranch(const MonthList& year, const LunarMonth& month) {
  bool ziCalendar = false;
  for (const LunarMonth m : year) ziCalendar = ziCalendar || m.code == kLaYue || m.code == kYiYue;
  if (ziCalendar) {
    if (month.code == 1) return 0;
    if (month.code == kLaYue) return 1;
    if (month.code == kYiYue) return 2;
  }
  // 正月 gives 2 (寅), 十一月 gives 0 and 十二月 gives 1.
  return (month.code + 1) % 12;
}

std::vector<LunarMonth> MonthsWithBranch(const MonthList& year, int branch) {
  std::vector<LunarMonth> found;
  for (const LunarMonth month : year)
    if (!month.leap && MonthBranch(year, month) == branch) found.push_back(month);
  return found;
}

}  // namespace orrimel
