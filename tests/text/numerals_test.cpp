// Year numerals as sources write them, and as chronologies write them.
#include "text/numerals.h"

#include <gtest/gtest.h>

#include "text/utf8.h"

namespace orrimel {
namespace {

struct NumeralCase {
  const char* text;
  int value;           // 0: no numeral
  std::size_t length;  // characters taken
};

TEST(YearNumerals, ReadChineseArabicAndFullWidthForms) {
  const NumeralCase cases[] = {
      {"元年", 1, 1},
      {"三年", 3, 1},
      {"十年", 10, 1},
      {"十二年", 12, 2},
      {"廿年", 20, 1},
      {"廿一年", 21, 2},
      {"卅五", 35, 2},
      {"二十年", 20, 2},
      {"六十一年", 61, 3},
      {"一百零五年", 105, 4},
      {"百年", 100, 1},
      {"两年", 2, 1},
      {"3年", 3, 1},
      {"３年", 3, 1},
      {"２１年", 21, 2},
      // The old style joins tens and units with 有; 有 without both is no part of a numeral.
      {"十有三年", 13, 3},
      {"二十有五年", 25, 4},
      {"廿有一年", 21, 3},
      {"十有年", 10, 1},
      {"十有〇年", 10, 1},
      {"三有二年", 3, 1},
      {"有三年", 0, 0},
      {"2024", 2024, 4},
      {"12345", 1234, 4},
      // Not a year: nothing, 0, a numeral that does not start with a year's digit.
      {"年", 0, 0},
      {"零年", 0, 0},
      {"0年", 0, 0},
      {"〇", 0, 0},
      {"之治", 0, 0},
  };
  for (const NumeralCase& c : cases) {
    const auto read = ReadYearNumeral(*DecodeUtf8(c.text));
    if (c.value == 0) {
      EXPECT_FALSE(read) << c.text;
      continue;
    }
    ASSERT_TRUE(read) << c.text;
    EXPECT_EQ(read->value, c.value) << c.text;
    EXPECT_EQ(read->length, c.length) << c.text;
  }
}

// A count starts nowhere inside another: 十二月 holds no 二月, 十有二月 none either.
TEST(YearNumerals, NoCountStartsInsideANumeral) {
  struct Case {
    std::u32string_view text;
    std::size_t at;
    bool inside;
  };
  for (const Case& c :
       {Case{U"十二月", 1, true}, Case{U"十有二月", 2, true}, Case{U"二十有三年", 3, true},
        Case{U"十有二月", 1, false}, Case{U"有二月", 1, false}, Case{U"所有二月", 2, false},
        Case{U"十二月", 0, false}, Case{U"年二月", 1, false}})
    EXPECT_EQ(InsideNumeral(c.text, c.at), c.inside) << EncodeUtf8(c.text) << " at " << c.at;
}

TEST(YearNumerals, EveryWrittenYearReadsBack) {
  EXPECT_EQ(ChineseYearNumeral(1), "元");
  EXPECT_EQ(ChineseYearNumeral(2), "二");
  EXPECT_EQ(ChineseYearNumeral(10), "十");
  EXPECT_EQ(ChineseYearNumeral(21), "二十一");
  EXPECT_EQ(ChineseYearNumeral(105), "一百零五");
  for (int n = 1; n < 1000; ++n) {
    const std::u32string text = *DecodeUtf8(ChineseYearNumeral(n));
    const auto read = ReadYearNumeral(text);
    ASSERT_TRUE(read) << n;
    EXPECT_EQ(read->value, n);
    EXPECT_EQ(read->length, text.size()) << n;
  }
}

TEST(ChineseNumbers, WrittenAsMonthsDaysAndYearsNeedThem) {
  const std::pair<int, const char*> cases[] = {
      {1, "一"},           {2, "二"},      {10, "十"},    {11, "十一"},      {20, "二十"},
      {30, "三十"},        {99, "九十九"}, {100, "一百"}, {105, "一百零五"}, {110, "一百一十"},
      {999, "九百九十九"}, {1000, "1000"}, {0, ""},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(ChineseNumber(n), text) << n;
}

TEST(ChineseNumbers, DigitAndTensCharactersHaveTheirValues) {
  const std::u32string_view digits = U"〇一二三四五六七八九";
  for (std::size_t i = 0; i < digits.size(); ++i)
    EXPECT_EQ(ChineseDigitValue(digits[i]), static_cast<int>(i));
  EXPECT_EQ(ChineseDigitValue(U'零'), 0);
  EXPECT_EQ(ChineseDigitValue(U'十'), -1);
  EXPECT_EQ(ChineseDigitValue(U'3'), -1);
  EXPECT_EQ(DigitValue(U'3'), 3);
  EXPECT_EQ(DigitValue(U'９'), 9);
  EXPECT_EQ(DigitValue(U'三'), -1);
  const std::pair<char32_t, int> tens[] = {{U'十', 10}, {U'廿', 20}, {U'卅', 30},
                                           {U'卌', 40}, {U'百', -1}, {U'二', -1}};
  for (const auto& [ch, value] : tens) EXPECT_EQ(TensValue(ch), value);
}

}  // namespace
}  // namespace orrimel
