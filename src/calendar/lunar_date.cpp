#include "calendar/lunar_date.h"

#include <algorithm>

#include "calendar/western_date.h"

namespace orrimel {
namespace {

// Whether an earlier month of the same year carries the same name.
bool IsRepeat(std::span<const LunarMonth> year, const LunarMonth& month) {
  return std::any_of(year.data(), &month, [&](const LunarMonth& m) {
    return m.code == month.code && m.leap == month.leap;
  });
}

}  // namespace

const LunarMonth& FindMonth(const MonthTable& table, std::size_t calendar, const LunarDate& date) {
  const auto year = table.MonthsOfYear(calendar, date.year);
  using Fault = LunarDateError::Fault;
  if (year.empty())
    throw LunarDateError(Fault::NoSuchYear, table.GapAt(calendar, date.year),
                         "the calendar has no months in that year");
  for (const LunarMonth& month : year)
    if (month.code == date.month && month.leap == date.leap && IsRepeat(year, month) == date.repeat)
      return month;
  throw LunarDateError(Fault::NoSuchMonth, table.GapAt(calendar, date.year),
                       "the year has no such month");
}

LunarDay DayOfLunar(const MonthTable& table, std::size_t calendar, const LunarDate& date) {
  const LunarMonth& month = FindMonth(table, calendar, date);
  if (date.day < 1 || date.day > month.days)
    throw LunarDateError(LunarDateError::Fault::NoSuchDay, nullptr, "the month has no such day");
  return {calendar, date, month.jdn + date.day - 1, &month};
}

std::optional<LunarDay> LunarOfJdn(const MonthTable& table, std::size_t calendar,
                                   std::int32_t jdn) {
  const auto months = table.Months(calendar);
  auto after = std::upper_bound(months.begin(), months.end(), jdn,
                                [](std::int32_t day, const LunarMonth& m) { return day < m.jdn; });
  if (after == months.begin()) return std::nullopt;
  const LunarMonth& month = *(after - 1);
  if (jdn > month.LastJdn()) return std::nullopt;
  const auto year = table.MonthsOfYear(calendar, month.year);
  LunarDate date{month.year, month.code, month.leap, jdn - month.jdn + 1, IsRepeat(year, month)};
  return LunarDay{calendar, date, jdn, &month};
}

std::vector<LunarDay> LunarDatesOn(const MonthTable& table, std::int32_t jdn) {
  std::vector<LunarDay> days;
  for (std::size_t calendar = 0; calendar < table.CalendarCount(); ++calendar)
    if (auto day = LunarOfJdn(table, calendar, jdn)) days.push_back(*day);
  return days;
}

int DayWithGanzhi(const LunarMonth& month, int ganzhi) {
  const int day = (ganzhi - DayGanzhi(month.jdn) + 60) % 60 + 1;
  if (day > month.days)
    throw LunarDateError(LunarDateError::Fault::NoSuchSign, nullptr,
                         "no day of the month has that sign");
  return day;
}

int MonthBranch(std::span<const LunarMonth> year, const LunarMonth& month) {
  const bool ziCalendar = std::any_of(year.begin(), year.end(), [](const LunarMonth& m) {
    return m.code == kLaYue || m.code == kYiYue;
  });
  if (ziCalendar) {
    if (month.code == 1) return 0;
    if (month.code == kLaYue) return 1;
    if (month.code == kYiYue) return 2;
  }
  return (month.code + 1) % 12;
}

std::vector<const LunarMonth*> MonthsWithBranch(std::span<const LunarMonth> year, int branch) {
  std::vector<const LunarMonth*> found;
  for (const LunarMonth& month : year)
    if (!month.leap && MonthBranch(year, month) == branch) found.push_back(&month);
  return found;
}

}  // namespace orrimel
