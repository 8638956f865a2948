// The day an era date with a month (and a day) names, in the calendar its era counted by:
// shared by queries and annotation, so that both read 武德九年六月庚申 as the same day.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calendar/lunar_date.h"
#include "calendar/month_day_text.h"
#include "calendar/month_table.h"
#include "calendar/western_date.h"
#include "eras/era_index.h"

namespace orrimel {

// What a date with a month and a day needs: the month table (nullptr when the tables'
// directory has none) and how Western dates are written.
struct DayPrecision {
  const MonthTable* calendar = nullptr;
  WesternReckoning reckoning = WesternReckoning::Reform;
};

// The calendars a record counts its days by, tried year by year (MonthTable::ForEra); empty
// when the month table has none for its regime.
std::vector<std::size_t> CalendarsOfEra(const MonthTable& table, const EraRecord& record);

// A day found, or why there is none.
struct EraDay {
  std::optional<LunarDay> day;
  // When there is no day: no calendar at all, or the fault with the listed gap of any of
  // the era's calendars that holds the year, and the days of the month when it was found.
  bool noCalendar = false;
  LunarDateError::Fault fault = LunarDateError::Fault::NoSuchYear;
  const CalendarGap* gap = nullptr;
  int monthDays = 0;
  // The day is a 朔 written with a sign (丁巳朔) that the month's first day does not bear.
  bool firstSignDiffers = false;
  // The month is not in the calendar the era counted that year by but in another of its
  // calendars: the one in force before the regime's own began (武德元年正月, still 隋's).
  bool otherCalendar = false;
};

// The day a month and day name in a year (Common Era, historical numbering) of an era whose
// calendars are `calendars`. A month without a day names its first day.
EraDay DayOfEraDate(const MonthTable& table, std::span<const std::size_t> calendars,
                    std::int64_t year, const MonthDayText& text);

// Why a day that was not found is none, UTF-8, with the reason of the calendar's listed gap
// where there is one: "no day of that sign falls in that month".
std::string DayFault(const EraDay& found, const MonthText& month);

}  // namespace orrimel
