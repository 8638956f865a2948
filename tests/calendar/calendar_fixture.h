// The month table the build packed, loaded once for all calendar tests.
#pragma once

#include <string>

#include "calendar/month_table.h"

namespace orrimel::test {

std::string CalendarPath();
const MonthTable& ShippedCalendar();
// The calendar with that key (UTF-8); the test fails if there is none.
std::size_t CalendarNamed(const char* utf8);

}  // namespace orrimel::test
