#include "calendar/month_day_text.h"

#include <gtest/gtest.h>

#include "calendar_fixture.h"

namespace orrimel {
namespace {

using test::CalendarNamed;
using test::ShippedCalendar;

// Char streams do not print UTF-32 text, so failure messages list its code points instead.
std::string Show(std::u32string_view text) {
  std::string out;
  for (char32_t ch : text) out += "U+" + std::to_string(static_cast<unsigned>(ch)) + " ";
  return out;
}

// UTF-8 to code points (well-formed text only).
std::u32string Wide(const std::string& text) {
  std::u32string wide;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many bytes follow, and the shifted mask keeps its payload bits. 月 is
    // E6 9C 88: two bytes follow, E6 & 0F gives 6, then 6 << 6 | 1C is 19C, and 19C << 6 | 08 is
    // 6708.
    const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t ch = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k)
      ch = ch << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    wide += ch;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return wide;
}

// A reader of a stream gathers characters while MayBeInMonthDay holds, up to kMonthDayReach:
// every character the reader takes must pass, and the longest forms must fit.
TEST(MonthDayText, WhatItReadsFitsTheStreamingReach) {
  for (std::u32string_view text :
       {U"冬闰十二月二十三日", U"春閏四月初十日", U"建子月晦", U"臘月庚申日", U"６月５日",
        U"十月卅日", U"冬月廿九", U"正月朔", U"冬闰十有二月二十有三日", U"秋七月戊戍"}) {
    const auto read = ReadMonthDay(text);
    ASSERT_TRUE(read) << Show(text);
    EXPECT_EQ(read->length, text.size()) << Show(text);
    EXPECT_LT(read->length, kMonthDayReach) << Show(text);
    for (char32_t ch : text) EXPECT_TRUE(MayBeInMonthDay(ch)) << Show(text);
  }
  for (char32_t ch : std::u32string_view(U"元年，之a甲子"))
    EXPECT_EQ(MayBeInMonthDay(ch), ch == U'甲' || ch == U'子');
}

TEST(MonthDayText, MonthsAndDaysAsSourcesWriteThem) {
  using M = MonthText;
  using D = DayText;
  struct Case {
    std::u32string_view text;
    M::Kind month;
    int monthValue;
    bool leap;
    D::Kind day;
    int dayValue;
    std::size_t length;
  };
  for (const Case& c : {
           Case{U"四月", M::kNumbered, 4, false, D::kNone, 0, 2},
           Case{U"闰四月", M::kNumbered, 4, true, D::kNone, 0, 3},
           Case{U"閏四月", M::kNumbered, 4, true, D::kNone, 0, 3},
           Case{U"正月", M::kNumbered, 1, false, D::kNone, 0, 2},
           Case{U"腊月", M::kLa, 12, false, D::kNone, 0, 2},
           Case{U"冬月", M::kNumbered, 11, false, D::kNone, 0, 2},
           Case{U"冬十月", M::kNumbered, 10, false, D::kNone, 0, 3},
           Case{U"十一月", M::kNumbered, 11, false, D::kNone, 0, 3},
           Case{U"6月", M::kNumbered, 6, false, D::kNone, 0, 2},
           Case{U"建子月", M::kBranch, 0, false, D::kNone, 0, 3},
           Case{U"建巳月朔", M::kBranch, 5, false, D::kFirst, 1, 4},
           Case{U"六月初五", M::kNumbered, 6, false, D::kNumber, 5, 4},
           Case{U"六月五日", M::kNumbered, 6, false, D::kNumber, 5, 4},
           Case{U"六月十五", M::kNumbered, 6, false, D::kNumber, 15, 4},
           Case{U"六月廿三", M::kNumbered, 6, false, D::kNumber, 23, 4},
           Case{U"六月二十三日", M::kNumbered, 6, false, D::kNumber, 23, 6},
           Case{U"六月三十", M::kNumbered, 6, false, D::kNumber, 30, 4},
           Case{U"六月三十一日", M::kNumbered, 6, false, D::kNumber, 31, 6},
           Case{U"六月5日", M::kNumbered, 6, false, D::kNumber, 5, 4},
           Case{U"六月庚申", M::kNumbered, 6, false, D::kSign, 56, 4},
           Case{U"六月庚申日", M::kNumbered, 6, false, D::kSign, 56, 5},
           Case{U"十月朔", M::kNumbered, 10, false, D::kFirst, 1, 3},
           Case{U"十月晦", M::kNumbered, 10, false, D::kLast, 0, 3},
           // 后 names the later month of that name in the year.
           Case{U"后十月初一", M::kNumbered, 10, false, D::kNumber, 1, 5},
           Case{U"後九月", M::kNumbered, 9, false, D::kNone, 0, 3},
           // A sign before 朔 names the first day; the sign is kept to be checked.
           Case{U"六月丁巳朔", M::kNumbered, 6, false, D::kFirst, 1, 5},
           // A text goes on after the date: only the date is read.
           Case{U"六月庚申，秦王", M::kNumbered, 6, false, D::kSign, 56, 4},
           Case{U"六月5", M::kNumbered, 6, false, D::kNone, 0, 2},
           Case{U"六月甲丑", M::kNumbered, 6, false, D::kNone, 0, 2},
           // The old style's 十有N, and the shapes editions cut for a branch after a stem.
           Case{U"十有二月", M::kNumbered, 12, false, D::kNone, 0, 4},
           Case{U"冬十有一月庚戍", M::kNumbered, 11, false, D::kSign, 46, 7},
           Case{U"二月丁夘", M::kNumbered, 2, false, D::kSign, 3, 4},
           Case{U"六月二十有三日", M::kNumbered, 6, false, D::kNumber, 23, 7},
           Case{U"六月十有", M::kNumbered, 6, false, D::kNumber, 10, 3},
           Case{U"六月戍", M::kNumbered, 6, false, D::kNone, 0, 2},
           // A number before 月 is the next month, not a day.
           Case{U"正月十二月", M::kNumbered, 1, false, D::kNone, 0, 2},
           Case{U"正月十有二月", M::kNumbered, 1, false, D::kNone, 0, 2},
       }) {
    const auto read = ReadMonthDay(c.text);
    ASSERT_TRUE(read) << Show(c.text);
    EXPECT_EQ(read->month.kind, c.month) << Show(c.text);
    EXPECT_EQ(read->month.value, c.monthValue) << Show(c.text);
    EXPECT_EQ(read->month.leap, c.leap) << Show(c.text);
    EXPECT_EQ(read->day.kind, c.day) << Show(c.text);
    if (c.day != D::kNone && c.day != D::kLast) {
      EXPECT_EQ(read->day.value, c.dayValue) << Show(c.text);
    }
    EXPECT_EQ(read->length, c.length) << Show(c.text);
    EXPECT_EQ(read->day.firstSign.has_value(), c.text.find(U"丁巳朔") != std::u32string_view::npos)
        << Show(c.text);
    EXPECT_EQ(read->month.later, c.text[0] == U'后' || c.text[0] == U'後') << Show(c.text);
  }
  for (std::u32string_view text : {U"", U"月", U"十三月", U"十有三月", U"有二月", U"0月", U"建甲月",
                                   U"建夘月", U"四", U"冬", U"闰"})
    EXPECT_FALSE(ReadMonthDay(text)) << Show(text);
}

// 一月 and 腊月 are the 寅 and 丑 months of the 建子 calendar in its years, and 正月 and 十二月
// elsewhere; 建X月 finds the month by its 建.
TEST(MonthDayText, MonthsResolveByTheYearsCalendar) {
  const MonthTable& table = ShippedCalendar();
  const std::size_t zhou = CalendarNamed("武周");
  const std::size_t tang = CalendarNamed("唐");
  struct Case {
    std::size_t calendar;
    int year;
    std::u32string_view text;
    int code;
    bool leap;
  };
  // The same word gives different codes by year: 腊月 is kLaYue in 691 but 12 in 626.
  for (const Case& c :
       {Case{zhou, 691, U"一月", kYiYue, false}, Case{zhou, 691, U"腊月", kLaYue, false},
        Case{zhou, 691, U"正月", 1, false}, Case{zhou, 691, U"建寅月", kYiYue, false},
        Case{tang, 626, U"一月", 1, false}, Case{tang, 626, U"腊月", 12, false},
        Case{tang, 761, U"建子月", 11, false}, Case{tang, 762, U"建巳月", 4, false},
        Case{zhou, 700, U"闰七月", 7, true}}) {
    const LunarMonth month = ResolveMonth(table, c.calendar, c.year, ReadMonthDay(c.text)->month);
    EXPECT_EQ(month.code, c.code) << c.year << " " << Show(c.text);
    EXPECT_EQ(month.leap, c.leap) << c.year << " " << Show(c.text);
  }
  // 691 has no 十二月, 626 no leap month, 695 no month of 唐 at all (武周 ruled).
  for (const Case& c : {Case{zhou, 691, U"十二月", 0, false}, Case{tang, 626, U"闰六月", 0, false},
                        Case{tang, 695, U"建子月", 0, false}}) {
    // These texts have well-formed months, so the refusal has to come from the calendar; the rows'
    // code and leap fields are not looked at.
    EXPECT_THROW(ResolveMonth(table, c.calendar, c.year, ReadMonthDay(c.text)->month),
                 LunarDateError)
        << c.year << " " << Show(c.text);
  }
}

TEST(MonthDayText, DaysResolveWithinTheirMonth) {
  // Day 4 is 庚申 (56), so day 1 is 丁巳 (53) and the 30 days run through 59 and 0 to 22. 甲午 is 30,
  // outside that range, and is refused below.
  const LunarMonth month = FindMonth(ShippedCalendar(), CalendarNamed("唐"), {626, 6});  // 30 days
  EXPECT_EQ(ResolveDay(month, ReadMonthDay(U"六月晦")->day), 30);
  EXPECT_EQ(ResolveDay(month, ReadMonthDay(U"六月朔")->day), 1);
  // A month without a day stands for its first day.
  EXPECT_EQ(ResolveDay(month, ReadMonthDay(U"六月")->day), 1);
  EXPECT_EQ(ResolveDay(month, ReadMonthDay(U"六月庚申")->day), 4);
  EXPECT_EQ(ResolveDay(month, ReadMonthDay(U"六月三十")->day), 30);
  EXPECT_THROW(ResolveDay(month, ReadMonthDay(U"六月三十一日")->day), LunarDateError);
  EXPECT_THROW(ResolveDay(month, ReadMonthDay(U"六月甲午")->day), LunarDateError);
}

TEST(MonthDayText, NamesReadBackToTheSameMonthAndDay) {
  EXPECT_EQ(MonthName(1, false), "正月");
  EXPECT_EQ(MonthName(6, true), "闰六月");
  EXPECT_EQ(MonthName(kLaYue, false), "腊月");
  EXPECT_EQ(MonthName(kYiYue, false), "一月");
  EXPECT_EQ(DayName(4), "初四");
  EXPECT_EQ(DayName(20), "二十");
  EXPECT_EQ(DayName(23), "廿三");
  EXPECT_EQ(WesternDateText({626, 7, 2, WesternCalendar::Julian}), "公元626年7月2日");
  // There is no year 0, so -141 is written as 前141 without any shift.
  EXPECT_EQ(WesternDateText({-141, 11, 4, WesternCalendar::Julian}), "公元前141年11月4日");
  // Every name a day or an ordinary month can have is read back as that day or month.
  for (int code = 1; code <= 12; ++code) {
    // Stops at 30, the longest a lunar month can be.
    for (int day = 1; day <= 30; ++day) {
      // Month 6 is made leap so that the round trip covers the 闰 prefix as well as plain names.
      const std::string text = MonthName(code, code == 6) + DayName(day);
      const std::u32string wide = Wide(text);
      const auto read = ReadMonthDay(wide);
      ASSERT_TRUE(read) << text;
      // The whole text must be used up: a day name read only in part would leave characters over.
      // The count is of code points, hence `wide` and not the UTF-8 `text`.
      EXPECT_EQ(read->length, wide.size()) << text;
      EXPECT_EQ(read->month.value, code) << text;
      EXPECT_EQ(read->month.leap, code == 6) << text;
      EXPECT_EQ(read->day.value, day) << text;
    }
  }
}

}  // namespace
}  // namespace orrimel
