// The reader of calendar.bin on arbitrary bytes: it gives a table or a CalendarTableError,
// never a fault, and every look-up into a table it accepted stays inside it: each calendar's
// months run forwards, a year's months are that year's, and an era's calendars exist.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "calendar/month_table.h"

namespace {

using namespace orrimel;

void Fail(const char* what) {
  std::fprintf(stderr, "month table mismatch: %s\n", what);
  std::abort();
}

void Explore(const MonthTable& table) {
  for (std::size_t c = 0; c < table.CalendarCount(); ++c) {
    const MonthList months = table.Months(c);
    if (months.empty()) continue;
    for (std::size_t i = 1; i < months.size(); ++i)
      if (months[i].jdn <= months[i - 1].LastJdn() || months[i].year < months[i - 1].year)
        Fail("a calendar that goes backwards");
    for (int year : {static_cast<int>(months.front().year), static_cast<int>(months.back().year),
                     (months.front().year + months.back().year) / 2})
      for (const LunarMonth m : table.MonthsOfYear(c, year))
        if (m.year != year) Fail("a month of another year");
    table.GapAt(c, months.front().year);
    const auto era = table.ForEra(table.Name(c), "", months.front().year);
    if (era)
      for (std::size_t calendar : *era)
        if (calendar >= table.CalendarCount()) Fail("an era's calendar outside the table");
    if (era) table.CalendarOfYear(*era, months.back().year);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    Explore(MonthTable::FromBytes(std::string_view(reinterpret_cast<const char*>(data), size)));
  } catch (const CalendarTableError&) {
  }
  return 0;
}
