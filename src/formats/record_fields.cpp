/*
 * Appends fixed groups of keys to a JsonObject and writes Western dates in ISO form. Era, month
 * and day each have a counterpart that writes the same keys as null; its list must match in names
 * and order, or records with and without a value would differ in shape.
 */
#include "formats/record_fields.h"

#include <cstdio>

#include "calendar/month_day_text.h"
#include "eras/years.h"
#include "text/ganzhi_name.h"
#include "text/numerals.h"

namespace orrimel {

void EraFields(JsonObject& json, const EraRecord& record, std::string_view dynasty,
               std::int64_t yearInEra, std::int64_t year) {
  json.String("era", record.nameUtf8)
      .String("dynasty", dynasty)
      .Number("year_in_era", yearInEra)
      .Number("year", year)
      .String("year_text", YearText(year));
}

void NoEraFields(JsonObject& json) {
  json.Nulls({"era", "dynasty", "year_in_era", "year", "year_text"});
}

void MonthFields(JsonObject& json, int code, bool leap, bool later) {
  const int month = code == kLaYue ? 12 : code == kYiYue ? 1 : code;
  // The number loses the difference between 腊月 and 十二月, so MonthName gets the original code.
  json.Number("month", month)
      .String("month_name", MonthName(code, leap, later))
      .Bool("leap_month", leap);
}

void WesternMonthFields(JsonObject& json, int month) {
  // A Gregorian month is never a leap month, so the key is false and not null.
  json.Number("month", month)
      .String("month_name", ChineseNumber(month) + "月")
      .Bool("leap_month", false);
}

void NoMonthFields(JsonObject& json) { json.Nulls({"month", "month_name", "leap_month"}); }

void DayFields(JsonObject& json, int day, std::int32_t jdn, const WesternDate& western) {
  json.Number("day", day)
      .String("calendar", CalendarWord(western.calendar))
      .Number("jdn", jdn)
      .String("day_ganzhi", GanzhiName(DayGanzhi(jdn)))
      .String("date_text", WesternDateText(western));
}

void NoDayFields(JsonObject& json) {
  json.Nulls({"day", "calendar", "jdn", "day_ganzhi", "date_text"});
}

std::string_view CalendarWord(WesternCalendar calendar) {
  return calendar == WesternCalendar::Julian ? "julian" : "gregorian";
}

std::string IsoYear(std::int64_t year) {
  char text[24];
  // The minus is written apart because a field width counts it: -141 under %04lld stays -141,
  // while padding the digits alone gives -0141.
  std::snprintf(text, sizeof text, "%s%04lld", year < 0 ? "-" : "",
                static_cast<long long>(year < 0 ? -year : year));
  return text;
}

std::string IsoDate(const WesternDate& date) {
  // Two-digit months and days give six characters, as in -07-02, which fit with the terminator.
  char text[8];
  std::snprintf(text, sizeof text, "-%02d-%02d", date.month, date.day);
  return IsoYear(date.year) + text;
}

}  // namespace orrimel
