#include "eras/era_day.h"

namespace orrimel {

std::vector<std::size_t> CalendarsOfEra(const MonthTable& table, const EraRecord& record) {
  return table.ForEra(record.chaoDaiGbk, record.nameGbk, static_cast<int>(record.first))
      .value_or(std::vector<std::size_t>{});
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
  try {
    const LunarMonth month = ResolveMonth(table, calendar, y, text.month);
    found.monthDays = month.days;
    const int day = ResolveDay(month, text.day);
    found.day = LunarDay{calendar, {y, month.code, month.leap, day}, month.jdn + day - 1, month};
    found.firstSignDiffers = text.day.firstSign && DayGanzhi(month.jdn) != *text.day.firstSign;
  } catch (const LunarDateError& e) {
    // A year past one calendar's months may lie in a listed gap of another of the era's.
    found.fault = e.fault();
    found.gap = e.gap();
    for (std::size_t c : calendars)
      if (!found.gap) found.gap = table.GapAt(c, y);
  }
  return found;
}

}  // namespace orrimel
