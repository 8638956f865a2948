#include "eras/era_day.h"

#include "text/gbk_codec.h"

namespace orrimel {

std::vector<std::size_t> CalendarsOfEra(const MonthTable& table, const EraRecord& record) {
  if (auto calendars =
          table.ForEra(record.chaoDaiGbk, record.nameGbk, static_cast<int>(record.first)))
    return *calendars;
  // A reign the engine takes from the month table's source is named by that source's regime,
  // which is the name of its calendar (秦, 北宋).
  if (record.reign)
    if (const auto calendar = table.Find(record.chaoDaiGbk)) return {*calendar};
  return {};
}

EraDay DayOfEraDate(const MonthTable& table, std::span<const std::size_t> calendars,
                    std::int64_t year, const MonthDayText& text) {
  EraDay found;
  if (calendars.empty()) {
    found.noCalendar = true;
    return found;
  }
  // The month table numbers years within 16 bits: a year past them has no months.
  const int y = year < -32768 || year > 32767 ? 0 : static_cast<int>(year);
  const std::size_t calendar = table.CalendarOfYear(calendars, y).value_or(calendars.front());
  // The year's own calendar first; a month it lacks may be in another of the era's, when the
  // era began before its regime's calendar did (武德元年正月 to 四月 are 隋's months).
  std::vector<std::size_t> order{calendar};
  const MonthList own = table.Months(calendar);
  if (!own.empty() && own.front().year == y)
    for (std::size_t c : calendars)
      if (c != calendar) order.push_back(c);
  for (std::size_t c : order) {
    try {
      const LunarMonth month = ResolveMonth(table, c, y, text.month);
      found.monthDays = month.days;
      const int day = ResolveDay(month, text.day);
      const bool repeat = text.month.later && month.leap == text.month.leap;
      found.day = LunarDay{c, {y, month.code, month.leap, day, repeat}, month.jdn + day - 1, month};
      found.firstSignDiffers = text.day.firstSign && DayGanzhi(month.jdn) != *text.day.firstSign;
      found.otherCalendar = c != calendar;
      return found;
    } catch (const LunarDateError& e) {
      if (c != calendar && e.fault() != LunarDateError::Fault::NoSuchDay &&
          e.fault() != LunarDateError::Fault::NoSuchSign)
        continue;
      if (c != calendar) {
        // That calendar has the month: its fault is the one to tell.
        found.fault = e.fault();
        found.gap = e.gap();
        return found;
      }
      // A year past one calendar's months may lie in a listed gap of another of the era's.
      found.fault = e.fault();
      found.gap = e.gap();
      for (std::size_t other : calendars)
        if (!found.gap) found.gap = table.GapAt(other, y);
      if (e.fault() == LunarDateError::Fault::NoSuchDay ||
          e.fault() == LunarDateError::Fault::NoSuchSign)
        return found;
    }
  }
  return found;
}

std::string DayFault(const EraDay& found, const MonthText& month) {
  std::string problem;
  switch (found.fault) {
    case LunarDateError::Fault::NoSuchYear:
      problem = "the calendar has no months in that year";
      break;
    case LunarDateError::Fault::NoSuchMonth:
      problem =
          "that year has no such month" + std::string(month.leap ? " (no leap month there)" : "");
      break;
    case LunarDateError::Fault::NoSuchDay:
      problem = "that month has " + std::to_string(found.monthDays) + " days";
      break;
    case LunarDateError::Fault::NoSuchSign:
      problem = "no day of that sign falls in that month";
      break;
  }
  // The listed reason of a gap in the calendar's months, where there is one.
  if (found.gap) problem += "：" + GbkToUtf8(found.gap->reason);
  return problem;
}

}  // namespace orrimel
