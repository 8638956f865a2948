#include "calendar/lunar_date.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/western_date.h"
#include "calendar_fixture.h"
#include "support/test_support.h"
#include "text/ganzhi_name.h"

namespace orrimel {
namespace {

using test::CalendarNamed;
using test::G;
using test::ShippedCalendar;

// The Chinese year of year n of an era whose first year is first (there is no year 0).
int EraYear(int first, int n) {
  int year = first + n - 1;
  if (first < 0 && year >= 0) ++year;
  return year;
}

// The calendar an era record of the era table counts by in the year; the test fails if the
// record has no calendar for it.
std::size_t CalendarOfEra(const char* dynasty, const char* era, int first, int year) {
  const MonthTable& table = ShippedCalendar();
  auto chain = table.ForEra(G(dynasty), G(era), first);
  EXPECT_TRUE(chain) << dynasty << era;
  auto calendar = table.CalendarOfYear(chain.value_or(std::vector<std::size_t>{}), year);
  EXPECT_TRUE(calendar) << dynasty << era << " " << year;
  return calendar.value_or(0);
}

struct KnownDate {
  const char* dynasty;
  const char* era;
  int first;  // the era's first year
  int n;      // year of the era
  int month;
  bool leap;
  int day;           // 0: the day is given by its sign
  const char* sign;  // the day's sexagenary sign
  WesternDate western;
};

constexpr auto kJulian = WesternCalendar::Julian;
constexpr auto kGregorian = WesternCalendar::Gregorian;

TEST(LunarDate, KnownDatesGiveTheirWesternDateAndSign) {
  for (const KnownDate& k : {
           KnownDate{"唐朝", "武德", 618, 9, 6, false, 4, "庚申", {626, 7, 2, kJulian}},
           KnownDate{"唐朝", "武德", 618, 9, 6, false, 0, "庚申", {626, 7, 2, kJulian}},
           KnownDate{"五代后周", "显德", 954, 7, 1, false, 4, nullptr, {960, 2, 3, kJulian}},
           KnownDate{"明朝", "崇祯", 1628, 17, 3, false, 19, nullptr, {1644, 4, 25, kGregorian}},
           KnownDate{"清朝", "宣统", 1909, 3, 8, false, 19, nullptr, {1911, 10, 10, kGregorian}},
           KnownDate{"清朝", "康熙", 1662, 1, 1, false, 1, nullptr, {1662, 2, 18, kGregorian}},
           KnownDate{"清朝", "宣统", 1909, 3, 6, true, 1, nullptr, {1911, 7, 26, kGregorian}},
           KnownDate{"清朝", "光绪", 1875, 26, 8, true, 1, nullptr, {1900, 9, 24, kGregorian}},
           KnownDate{"西汉", "建元", -140, 1, 10, false, 1, nullptr, {-141, 11, 4, kJulian}},
       }) {
    const std::string what = std::string(k.era) + std::to_string(k.n) + "-" +
                             std::to_string(k.month) + "-" + std::to_string(k.day);
    const int year = EraYear(k.first, k.n);
    const std::size_t calendar = CalendarOfEra(k.dynasty, k.era, k.first, year);
    LunarDate date{year, k.month, k.leap, k.day};
    if (k.day == 0) {
      const LunarMonth month = FindMonth(ShippedCalendar(), calendar, date);
      date.day = DayWithGanzhi(month, *GanzhiIndex(k.sign));
    }
    const LunarDay day = DayOfLunar(ShippedCalendar(), calendar, date);
    EXPECT_EQ(WesternFromJdn(day.jdn, WesternReckoning::Reform), k.western) << what;
    if (k.sign) {
      EXPECT_EQ(GanzhiName(DayGanzhi(day.jdn)), k.sign) << what;
    }
    EXPECT_FALSE(day.month.projected) << what;
  }
}

// An era that changed within a month shares that month with its successor: the day is the
// same whichever era names it.
TEST(LunarDate, AMonthSplitBetweenTwoErasIsOneMonth) {
  const int year = EraYear(785, 21);  // 贞元二十一年 = 永贞元年 (805)
  const std::size_t old = CalendarOfEra("唐朝", "贞元", 785, year);
  const std::size_t next = CalendarOfEra("唐朝", "永贞", 805, EraYear(805, 1));
  const LunarDate date{year, 8, false, 10};
  EXPECT_EQ(DayOfLunar(ShippedCalendar(), old, date).jdn,
            DayOfLunar(ShippedCalendar(), next, date).jdn);
}

// Every month of every calendar: its first and last day go to a day number and back to the
// same date, and the day numbers between two months are exactly the months' days.
TEST(LunarDate, EveryMonthsFirstAndLastDayComeBack) {
  const MonthTable& table = ShippedCalendar();
  std::size_t months = 0;
  for (std::size_t calendar = 0; calendar < table.CalendarCount(); ++calendar) {
    for (const LunarMonth month : table.Months(calendar)) {
      bool repeat = false;
      for (const LunarMonth m : table.MonthsOfYear(calendar, month.year)) {
        if (m.jdn == month.jdn) break;
        repeat = repeat || (m.code == month.code && m.leap == month.leap);
      }
      for (int day : {1, int{month.days}}) {
        const LunarDate date{month.year, month.code, month.leap, day, repeat};
        const LunarDay found = DayOfLunar(table, calendar, date);
        const auto back = LunarOfJdn(table, calendar, found.jdn);
        ASSERT_TRUE(back) << table.Name(calendar) << " " << month.year;
        EXPECT_EQ(back->date, date) << table.Name(calendar) << " " << month.year << "-"
                                    << int{month.code} << " day " << day;
        EXPECT_EQ(back->month, month);
      }
      ++months;
    }
  }
  EXPECT_GT(months, 50000u);  // the whole table was walked, not an empty one
}

TEST(LunarDate, TaichuFirstYearHasFifteenMonthsWithTheWinterMonthsTwice) {
  const MonthTable& table = ShippedCalendar();
  const std::size_t han = CalendarOfEra("西汉", "太初", -104, -104);
  const auto year = table.MonthsOfYear(han, -104);
  std::vector<int> codes;
  for (const LunarMonth& m : year) codes.push_back(m.code);
  EXPECT_EQ(codes, (std::vector<int>{10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

  // The first 十月 opens the year in late 105 BCE; the repeated one falls in 104 BCE and the
  // year closes in 103 BCE.
  const LunarDay first = DayOfLunar(table, han, {-104, 10, false, 1, false});
  const LunarDay second = DayOfLunar(table, han, {-104, 10, false, 1, true});
  EXPECT_EQ(first.jdn, 1683402);
  EXPECT_EQ(WesternFromJdn(first.jdn, WesternReckoning::Reform),
            (WesternDate{-105, 11, 26, WesternCalendar::Julian}));
  EXPECT_EQ(second.jdn, 1683755);
  EXPECT_EQ(WesternFromJdn(second.jdn, WesternReckoning::Reform),
            (WesternDate{-104, 11, 14, WesternCalendar::Julian}));
  EXPECT_EQ(WesternFromJdn(year.back().LastJdn(), WesternReckoning::Reform).year, -103);
  EXPECT_TRUE(LunarOfJdn(table, han, second.jdn + 5)->date.repeat);
  EXPECT_FALSE(LunarOfJdn(table, han, first.jdn + 5)->date.repeat);
  // 太初二年 opens with 正月.
  EXPECT_EQ(table.MonthsOfYear(han, -103).front().code, 1);
}

// 690–700: 正月 is the 子 month, then 腊月 (丑) and 一月 (寅); 二月 is the 卯 month as ever.
TEST(LunarDate, ZiCalendarYearsNameTheirFirstThreeMonthsByCode) {
  const MonthTable& table = ShippedCalendar();
  const std::size_t tang = CalendarOfEra("唐朝", "载初", 690, 690);
  const std::size_t zhou = CalendarOfEra("唐朝", "天授", 690, 691);
  ASSERT_NE(tang, zhou);

  const auto year691 = table.MonthsOfYear(zhou, 691);
  std::vector<int> codes, branches;
  for (const LunarMonth& m : year691) {
    codes.push_back(m.code);
    branches.push_back(MonthBranch(year691, m));
  }
  EXPECT_EQ(codes, (std::vector<int>{1, kLaYue, kYiYue, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(branches, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

  // 载初元年正月 began in December 689; its 腊月 and 一月 read back with their codes.
  const LunarDay zheng = DayOfLunar(table, tang, {690, 1, false, 1});
  EXPECT_EQ(WesternFromJdn(zheng.jdn, WesternReckoning::Reform).month, 12);
  EXPECT_EQ(WesternFromJdn(zheng.jdn, WesternReckoning::Reform).year, 689);
  for (int code : {kLaYue, kYiYue}) {
    const LunarDay day = DayOfLunar(table, tang, {690, code, false, 15});
    EXPECT_EQ(LunarOfJdn(table, tang, day.jdn)->date.month, code);
  }

  // In 700 the old order returned in 十月, so that year has two 子 months: 正月 and 十一月.
  const auto year700 = table.MonthsOfYear(zhou, 700);
  const auto zi = MonthsWithBranch(year700, 0);
  ASSERT_EQ(zi.size(), 2u);
  EXPECT_EQ(zi[0].code, 1);
  EXPECT_EQ(zi[1].code, 11);
}

// After 上元二年九月 (761) 唐 named its months by their 建: 建子月 … 建巳月, stored as the
// ordinary months 761-11 to 762-4 they are.
TEST(LunarDate, TangJianziToJiansiMonthsAreFoundByTheirBranch) {
  const MonthTable& table = ShippedCalendar();
  const std::size_t tang = CalendarOfEra("唐朝", "宝应", 762, 762);
  struct Case {
    int year;
    char32_t branch;
    int code;
  };
  for (const Case& c : {Case{761, U'子', 11}, Case{761, U'丑', 12}, Case{762, U'寅', 1},
                        Case{762, U'卯', 2}, Case{762, U'辰', 3}, Case{762, U'巳', 4}}) {
    const auto months = MonthsWithBranch(table.MonthsOfYear(tang, c.year), *BranchIndex(c.branch));
    ASSERT_EQ(months.size(), 1u) << c.year << " " << c.code;
    EXPECT_EQ(months[0].code, c.code) << c.year;
  }
  // The six months run on without a break from 761's 十月.
  const LunarMonth october = FindMonth(table, tang, {761, 10});
  const LunarMonth si = FindMonth(table, tang, {762, 4});
  std::int32_t days = 0, months = 0;
  for (const LunarMonth m : table.Months(tang)) {
    if (m.jdn > october.jdn && m.jdn <= si.jdn) {
      days += m.days;
      ++months;
    }
  }
  EXPECT_EQ(si.LastJdn() - october.LastJdn(), days);
  EXPECT_EQ(months, 6);
}

TEST(LunarDate, DaysThatDoNotExistAreRefusedWithTheReason) {
  const MonthTable& table = ShippedCalendar();
  const std::size_t tang = CalendarNamed("唐");
  using Fault = LunarDateError::Fault;
  struct Case {
    const char* calendar;
    LunarDate date;
    Fault fault;
    const char* reasonMentions;  // a word of the listed gap's reason, or nullptr
  };
  // 武德九年 (626) has no leap month; 六月 has 30 days and 五月 29.
  ASSERT_EQ(FindMonth(table, tang, {626, 5}).days, 29);
  for (const Case& c : {
           Case{"唐", {626, 5, false, 30}, Fault::NoSuchDay, nullptr},
           Case{"唐", {626, 6, false, 31}, Fault::NoSuchDay, nullptr},
           Case{"唐", {626, 6, false, 0}, Fault::NoSuchDay, nullptr},
           Case{"唐", {626, 6, true, 1}, Fault::NoSuchMonth, nullptr},
           Case{"唐", {626, kLaYue, false, 1}, Fault::NoSuchMonth, nullptr},
           Case{"唐", {626, 6, false, 1, true}, Fault::NoSuchMonth, nullptr},
           Case{"唐", {695, 1, false, 1}, Fault::NoSuchYear, "武周"},
           Case{"金", {1189, 5, false, 1}, Fault::NoSuchMonth, "原库缺"},
           Case{"南明", {1645, 6, false, 1}, Fault::NoSuchMonth, "隆武"},
           Case{"隋", {619, 1, false, 1}, Fault::NoSuchYear, "皇泰"},
           Case{"唐", {1000, 1, false, 1}, Fault::NoSuchYear, nullptr},
       }) {
    const std::string what = std::string(c.calendar) + " " + std::to_string(c.date.year) + "-" +
                             std::to_string(c.date.month) + "-" + std::to_string(c.date.day);
    try {
      DayOfLunar(table, CalendarNamed(c.calendar), c.date);
      ADD_FAILURE() << "accepted " << what;
    } catch (const LunarDateError& e) {
      EXPECT_EQ(e.fault(), c.fault) << what;
      if (c.reasonMentions) {
        ASSERT_NE(e.gap(), nullptr) << what;
        EXPECT_NE(e.gap()->reason.find(G(c.reasonMentions)), std::string::npos) << what;
      } else {
        EXPECT_EQ(e.gap(), nullptr) << what;
      }
    }
  }
}

TEST(LunarDate, ASignOutsideTheMonthIsRefusedAndOneInsideGivesItsDay) {
  const MonthTable& table = ShippedCalendar();
  const LunarMonth month = FindMonth(table, CalendarNamed("唐"), {626, 5});  // 29 days
  for (int day = 1; day <= month.days; ++day)
    EXPECT_EQ(DayWithGanzhi(month, DayGanzhi(month.jdn + day - 1)), day);
  for (int past = month.days; past < 60; ++past) {
    try {
      DayWithGanzhi(month, DayGanzhi(month.jdn + past));
      ADD_FAILURE() << "a sign " << past << " days after day 1 was accepted";
    } catch (const LunarDateError& e) {
      EXPECT_EQ(e.fault(), LunarDateError::Fault::NoSuchSign);
    }
  }
}

// 崇祯 ended in 1644; the source carries the 明 calendar on to 1895 as a projection, and
// every such day says so.
TEST(LunarDate, ProjectedMonthsAreMarked) {
  const MonthTable& table = ShippedCalendar();
  const std::size_t ming = CalendarOfEra("明朝", "崇祯", 1628, 1644);
  EXPECT_FALSE(DayOfLunar(table, ming, {EraYear(1628, 17), 3, false, 19}).month.projected);
  const LunarDay later = DayOfLunar(table, ming, {EraYear(1628, 30), 1, false, 1});
  EXPECT_TRUE(later.month.projected);
  EXPECT_TRUE(LunarOfJdn(table, ming, later.jdn)->month.projected);
  EXPECT_TRUE(table.Months(ming).back().projected);
  EXPECT_EQ(table.Months(ming).back().year, 1895);
}

TEST(LunarDate, ADayIsFoundInEveryCalendarInUseAndOnlyThere) {
  const MonthTable& table = ShippedCalendar();
  const std::int32_t jdn = *JdnFromWestern(1130, 6, 1, WesternReckoning::Reform);
  std::vector<std::string> names;
  for (const LunarDay& day : LunarDatesOn(table, jdn)) {
    names.push_back(table.Name(day.calendar));
    EXPECT_EQ(day.jdn, jdn);
    EXPECT_EQ(DayOfLunar(table, day.calendar, day.date).jdn, jdn);
  }
  std::sort(names.begin(), names.end());
  std::vector<std::string> want = {G("南宋"), G("西夏"), G("金"), G("西辽")};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(names, want);
  EXPECT_TRUE(LunarDatesOn(table, 0).empty());
}

}  // namespace
}  // namespace orrimel
