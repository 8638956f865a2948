#include "calendar/western_date.h"

#include <gtest/gtest.h>

#include "text/ganzhi_name.h"

namespace orrimel {
namespace {

constexpr auto kReform = WesternReckoning::Reform;
constexpr auto kProleptic = WesternReckoning::ProlepticGregorian;
constexpr auto kJulian = WesternCalendar::Julian;
constexpr auto kGregorian = WesternCalendar::Gregorian;

TEST(WesternDate, KnownDaysReadTheSameBothWays) {
  struct Case {
    std::int32_t jdn;
    WesternReckoning reckoning;
    WesternDate date;
  };
  for (const Case& c : {
           Case{0, kReform, {-4713, 1, 1, kJulian}},
           Case{0, kProleptic, {-4714, 11, 24, kGregorian}},
           Case{1721423, kReform, {-1, 12, 31, kJulian}},  // no year 0 between -1 and 1
           Case{1721424, kReform, {1, 1, 1, kJulian}},
           Case{1721426, kProleptic, {1, 1, 1, kGregorian}},
           Case{2299160, kReform, {1582, 10, 4, kJulian}},
           Case{2299161, kReform, {1582, 10, 15, kGregorian}},
           Case{2299160, kProleptic, {1582, 10, 14, kGregorian}},
           Case{2451545, kReform, {2000, 1, 1, kGregorian}},
           Case{1949887, kProleptic, {626, 7, 5, kGregorian}},
           Case{kLastWesternJdn, kReform, {9999, 12, 31, kGregorian}},
       }) {
    EXPECT_EQ(WesternFromJdn(c.jdn, c.reckoning), c.date) << c.jdn;
    EXPECT_EQ(JdnFromWestern(c.date.year, c.date.month, c.date.day, c.reckoning), c.jdn) << c.jdn;
  }
}

// Every day of the range, in both reckonings: the next day is the next date, and each
// date leads back to its day.
TEST(WesternDate, EveryDayFollowsTheDayBeforeAndLeadsBackToItsNumber) {
  for (WesternReckoning reckoning : {kReform, kProleptic}) {
    WesternDate previous = WesternFromJdn(kFirstWesternJdn, reckoning);
    for (std::int32_t jdn = kFirstWesternJdn + 1; jdn <= kLastWesternJdn; ++jdn) {
      const WesternDate date = WesternFromJdn(jdn, reckoning);
      const bool nextDay = date.year == previous.year && date.month == previous.month &&
                           date.day == previous.day + 1;
      const bool nextMonth =
          date.day == 1 && ((date.year == previous.year && date.month == previous.month + 1) ||
                            (date.month == 1 && previous.month == 12 &&
                             date.year == (previous.year == -1 ? 1 : previous.year + 1)));
      const bool reform = reckoning == kReform && jdn == kGregorianReformJdn;
      if (!(nextDay || nextMonth || reform)) {
        ADD_FAILURE() << "JDN " << jdn << " reads " << date.year << "-" << date.month << "-"
                      << date.day;
        return;
      }
      if (JdnFromWestern(date.year, date.month, date.day, reckoning) != jdn) {
        ADD_FAILURE() << "JDN " << jdn << " does not come back";
        return;
      }
      previous = date;
    }
  }
}

TEST(WesternDate, DatesThatNameNoDayAreRefused) {
  struct Case {
    int year, month, day;
    WesternReckoning reckoning;
  };
  for (const Case& c :
       {Case{0, 1, 1, kReform}, Case{626, 13, 1, kReform}, Case{626, 0, 1, kReform},
        Case{626, 6, 31, kReform}, Case{626, 7, 0, kReform}, Case{1900, 2, 29, kReform},
        Case{1582, 10, 5, kReform}, Case{1582, 10, 14, kReform}, Case{-4714, 11, 23, kProleptic},
        Case{10000, 1, 1, kReform}, Case{-5000, 1, 1, kReform}}) {
    EXPECT_FALSE(JdnFromWestern(c.year, c.month, c.day, c.reckoning))
        << c.year << "-" << c.month << "-" << c.day;
  }
  // Julian leap years are every fourth, 1500 and 1 BCE (-1) among them.
  EXPECT_TRUE(JdnFromWestern(1500, 2, 29, kReform));
  EXPECT_FALSE(JdnFromWestern(1500, 2, 29, kProleptic));
  EXPECT_TRUE(JdnFromWestern(-1, 2, 29, kReform));
  EXPECT_FALSE(JdnFromWestern(-2, 2, 29, kReform));
  EXPECT_TRUE(JdnFromWestern(1582, 10, 5, kProleptic));
}

TEST(DayGanzhi, KnownDaysHaveTheirSigns) {
  struct Case {
    std::int32_t jdn;
    const char* sign;
  };
  for (const Case& c : {Case{2451545, "戊午"},  // 2000-01-01
                        Case{1949887, "庚申"},  // 626-07-02, the 玄武门 day
                        Case{1949886, "己未"}, Case{1949888, "辛酉"}, Case{11, "甲子"},
                        Case{10, "癸亥"}, Case{0, "癸丑"}}) {
    EXPECT_EQ(GanzhiName(DayGanzhi(c.jdn)), c.sign) << c.jdn;
  }
}

}  // namespace
}  // namespace orrimel
