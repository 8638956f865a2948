// The keys the query records and the annotation records share, each written here once:
//   "era","dynasty","year_in_era","year","year_text"   an era reading
//   "month","month_name","leap_month"                 the month it names
//   "day","calendar","jdn","day_ganzhi","date_text"   the day it names
// and the date forms both the TSV rows and TEI write.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/lunar_date.h"
#include "calendar/western_date.h"
#include "eras/era_index.h"
#include "formats/json_text.h"

namespace orrimel {

void EraFields(JsonObject& json, const EraRecord& record, std::string_view dynasty,
               std::int64_t yearInEra, std::int64_t year);
void NoEraFields(JsonObject& json);

// A month as the month table codes it: 腊月 and 一月 of the 建子 calendar are the 12th and
// 1st by their place, and month_name tells them from 十二月 and 正月.
void MonthFields(JsonObject& json, int code, bool leap, bool later = false);
// A month of the Gregorian calendar (民国's 十月).
void WesternMonthFields(JsonObject& json, int month);
void NoMonthFields(JsonObject& json);

// A day, written as `western` (its date in the calendar asked for).
void DayFields(JsonObject& json, int day, std::int32_t jdn, const WesternDate& western);
void NoDayFields(JsonObject& json);

// "julian" or "gregorian".
std::string_view CalendarWord(WesternCalendar calendar);

// An XML Schema year: at least four digits, a minus sign before the Common Era, numbered as
// historians number years (-0001 is 1 BCE; there is no 0000).
std::string IsoYear(std::int64_t year);
// The year, month and day so: 0626-07-02, -0141-11-04.
std::string IsoDate(const WesternDate& date);

}  // namespace orrimel
