/*
 * A lookup loads the month table on first use; a missing key fails the test, which still runs on
 * with index 0.
 */
#include "calendar_fixture.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace orrimel::test {

std::string CalendarPath() { return std::string(ORRIMEL_DATA_DIR) + "/" + kCalendarFile; }

const MonthTable& ShippedCalendar() {
  static const MonthTable table = MonthTable::Load(CalendarPath());
  return table;
}

std::size_t CalendarNamed(const char* utf8) {
  auto found = ShippedCalendar().Find(G(utf8));
  EXPECT_TRUE(found) << "no calendar " << utf8;
  return found.value_or(0);
}

}  // namespace orrimel::test
