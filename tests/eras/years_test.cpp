// Years without a year 0, the window's own count, and the sexagenary names of years.
#include "eras/years.h"

#include <gtest/gtest.h>

namespace orrimel {
namespace {

TEST(HistoricalYears, EraYearsSkipTheYearZero) {
  struct Case {
    std::int64_t first, n, year;
  } const cases[] = {
      {627, 3, 629}, {-140, 1, -140}, {-140, 6, -135}, {-2, 2, -1},
      {-2, 3, 1},    {-1, 2, 1},      {1, 5, 5},
  };
  for (const Case& c : cases) {
    // Both directions are checked on each case. From -2 the third year would be -2 + 3 - 1 = 0,
    // which does not exist, so it becomes 1.
    EXPECT_EQ(EraYearToCommonEra(c.first, c.n), c.year) << c.first << " + " << c.n;
    EXPECT_EQ(CommonEraToEraYear(c.first, c.year), c.n) << c.first << " / " << c.year;
  }
}

TEST(HistoricalYears, SexagenaryNamesOnBothSidesOfTheCommonEra) {
  struct Case {
    std::int64_t year;
    const char* ganzhi;
  } const cases[] = {
      {629, "己丑"}, {-140, "辛丑"}, {-1, "庚申"},   {1, "辛酉"},    {4, "甲子"},
      {-57, "甲子"}, {-2, "己未"},   {1127, "丁未"}, {1984, "甲子"}, {1722, "壬寅"},
  };
  // The cycle runs on across the missing year: -1 is 庚申 and 1 is the next sign, 辛酉. Likewise -57
  // and 4 share 甲子, being 60 years apart, not 61.
  for (const Case& c : cases) EXPECT_EQ(GanZhi(c.year), c.ganzhi) << c.year;
}

}  // namespace
}  // namespace orrimel
