// Chinese calendar dates of one calendar to Julian Day Numbers and back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "calendar/month_table.h"

namespace orrimel {

// A day of one calendar. A year names its month by code and leap flag; 太初元年 (-104) has
// 十月, 十一月 and 十二月 twice, the first three opening the year (late 105 BCE, still
// counted as 元封七年 too) and the second three closing it: repeat tells them apart.
struct LunarDate {
  int year;
  int month;  // LunarMonth::code
  bool leap = false;
  int day = 1;
  bool repeat = false;
  friend bool operator==(const LunarDate&, const LunarDate&) = default;
};

// A date found in a calendar, with the month it lies in (projected, days).
struct LunarDay {
  std::size_t calendar;
  LunarDate date;
  std::int32_t jdn;
  LunarMonth month;
};

// Why a Chinese date names no day. gap is the calendar's listed gap that holds the year,
// when there is one: the reader is told its reason.
class LunarDateError : public std::runtime_error {
 public:
  enum class Fault {
    NoSuchYear,   // the calendar has no month in that year
    NoSuchMonth,  // the year has no such month (a leap month it did not have)
    NoSuchDay,    // past the month's last day, or below 1
    NoSuchSign,   // no day of the month has that sexagenary sign
  };
  LunarDateError(Fault fault, const CalendarGap* gap, const char* what)
      : std::runtime_error(what), fault_(fault), gap_(gap) {}
  Fault fault() const { return fault_; }
  const CalendarGap* gap() const { return gap_; }

 private:
  Fault fault_;
  const CalendarGap* gap_;
};

// The month a date names; throws LunarDateError (NoSuchYear, NoSuchMonth) when there is none.
LunarMonth FindMonth(const MonthTable& table, std::size_t calendar, const LunarDate& date);

// The day a date names; throws LunarDateError when there is none.
LunarDay DayOfLunar(const MonthTable& table, std::size_t calendar, const LunarDate& date);

// The date of a day in one calendar, or nothing when the calendar has no month holding it.
std::optional<LunarDay> LunarOfJdn(const MonthTable& table, std::size_t calendar, std::int32_t jdn);

// The date of a day in every calendar that has it, in calendar order.
std::vector<LunarDay> LunarDatesOn(const MonthTable& table, std::int32_t jdn);

// The day of the month (1 …) whose sexagenary sign is ganzhi (0 = 甲子); throws
// LunarDateError (NoSuchSign) when the sign does not fall in the month.
int DayWithGanzhi(const LunarMonth& month, int ganzhi);

// The branch (子 = 0 … 亥 = 11) of the month's 建: 正月 is the 寅 month, except in the years
// of the 建子 calendar, where 正月, 腊月 and 一月 are the 子, 丑 and 寅 months. A leap
// month takes the branch of the month it follows.
int MonthBranch(const MonthList& year, const LunarMonth& month);

// The ordinary months of a year whose 建 is the branch (建子月 …), in order.
std::vector<LunarMonth> MonthsWithBranch(const MonthList& year, int branch);

}  // namespace orrimel
