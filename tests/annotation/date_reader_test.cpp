// What a run of date characters is written as.
#include "annotation/date_reader.h"

#include <gtest/gtest.h>

namespace orrimel {
namespace {

TEST(DateReader, ReadsTheYearAfterAnEraName) {
  struct YearCase {
    std::u32string_view text;
    bool zaiToo;
    std::optional<int> count;
    std::size_t end;
    bool month, season, hundreds;
  };
  const YearCase cases[] = {
      {U"三年春正月戊午", true, 3, 7, true, false, false},
      {U"三年夏", true, 3, 2, false, true, false},
      {U"八载", true, 8, 2, false, false, false},
      {U"八载", false, {}, 0, false, false, false},  // a carried heading writes 年
      {U"百年", true, 100, 2, false, false, true},
      {U"三月", true, {}, 0, false, false, false},
      {U"年", true, {}, 0, false, false, false},
  };
  for (const YearCase& c : cases) {
    const std::optional<YearText> year = ReadYear(c.text, c.zaiToo);
    ASSERT_EQ(year.has_value(), c.count.has_value());
    if (!year) continue;
    EXPECT_EQ(year->count, *c.count);
    EXPECT_EQ(year->end, c.end);
    EXPECT_EQ(year->monthDay.has_value(), c.month);
    EXPECT_EQ(year->seasonAfter, c.season);
    EXPECT_EQ(year->hundreds, c.hundreds);
  }
}

TEST(DateReader, ReadsWhatAChronicleCarries) {
  struct CarriedCase {
    std::u32string_view run;
    std::size_t at;
    char32_t before;
    bool found, date;
    std::size_t end;
  };
  const CarriedCase cases[] = {
      {U"四年春正月甲申", 0, 0, true, true, 7},    // a year heading
      {U"夏四月丁巳", 0, 0, true, true, 5},        // a month
      {U"戊辰", 0, 0, true, true, 2},              // a lone day sign
      {U"十二月", 1, 0, false, false, 0},          // no date inside a number
      {U"十二月", 0, U'去', true, false, 3},       // 去年十二月: another year's
      {U"二月", 0, U'用', true, false, 2},         // 用二月吉: a month spoken of
      {U"三年正月", 0, U'以', true, false, 2},     // 詔以三年正月封禪: a year spoken of
      {U"戊子", 0, U'月', true, false, 2},         // after a 月 that was not read
      {U"甲丑", 0, 0, false, false, 0},            // no such sign
      {U"后八月甲午", 0, U'太', false, false, 0},  // 皇太后八月: the empress, then 八月
  };
  for (const CarriedCase& c : cases) {
    const std::optional<CarriedRead> read = ReadCarried(c.run, c.at, c.before);
    ASSERT_EQ(read.has_value(), c.found) << c.at;
    if (!read) continue;
    EXPECT_EQ(read->date, c.date);
    EXPECT_EQ(read->end, c.end);
  }
  // A sign before 嵗 (which ends the run) or 年 names a year: 移閏于庚辰嵗.
  EXPECT_FALSE(ReadCarried(U"庚辰", 0, U'于', U'嵗')->date);
  EXPECT_FALSE(ReadCarried(U"庚辰年", 0, U'于')->date);
  EXPECT_TRUE(ReadCarried(U"庚辰", 0, U'于', U'大')->date);
  // A day written as one numeral without 日 is none (三月五苓夷); 初五 and 五日 are.
  const std::optional<CarriedRead> bare = ReadCarried(U"三月五", 0, 0);
  ASSERT_TRUE(bare && bare->text.monthDay);
  EXPECT_EQ(bare->text.monthDay->day.kind, DayText::kNone);
  EXPECT_EQ(bare->end, 2u);
  // 朔 that begins a word with what follows (三月朔方總管) is no first day.
  const std::optional<CarriedRead> shuofang = ReadCarried(U"三月朔", 0, 0, U'方');
  ASSERT_TRUE(shuofang && shuofang->text.monthDay);
  EXPECT_EQ(shuofang->text.monthDay->day.kind, DayText::kNone);
  EXPECT_EQ(shuofang->end, 2u);
  EXPECT_EQ(ReadCarried(U"三月朔", 0, 0, U'日')->text.monthDay->day.kind, DayText::kFirst);
  const std::optional<CarriedRead> fifth = ReadCarried(U"三月初五", 0, 0);
  ASSERT_TRUE(fifth && fifth->text.monthDay);
  EXPECT_EQ(fifth->text.monthDay->day.kind, DayText::kNumber);
  const std::optional<CarriedRead> heading = ReadCarried(U"四年春正月甲申", 0, 0);
  ASSERT_TRUE(heading && heading->text.count);
  EXPECT_EQ(*heading->text.count, 4);
  EXPECT_TRUE(heading->text.seasonOrMonthAfter);
  EXPECT_EQ(heading->yearWord, 1u);
}

}  // namespace
}  // namespace orrimel
