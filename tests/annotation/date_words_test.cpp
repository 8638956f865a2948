// The words around a date that tell what it is.
#include "annotation/date_words.h"

#include <gtest/gtest.h>

#include "text/ganzhi_name.h"

namespace orrimel {
namespace {

struct WordCase {
  std::u32string_view before;
  bool expected;
};

TEST(DateWords, AnotherStatesNewEraAndACitedDate) {
  const WordCase proclaims[] = {{U"渤海改元", true}, {U"乃稱", true}, {U"乃称", true},
                                {U"僭號", true},     {U"建元", true}, {U"帝崩", false},
                                {U"元", false},      {U"", false}};
  for (const WordCase& c : proclaims) EXPECT_EQ(ProclaimsAnEra(c.before), c.expected);
  const WordCase cites[] = {{U"疏曰", true}, {U"以明年為", true}, {U"以明年为", true},
                            {U"卒于", true}, {U"自", true},       {U"帝崩", false},
                            {U"至", false},  {U"明年", false},    {U"", false}};
  for (const WordCase& c : cites) EXPECT_EQ(CitesTheDate(c.before), c.expected);
  EXPECT_TRUE(RenamesNextYear(U"以明年為"));
  EXPECT_FALSE(RenamesNextYear(U"以"));
}

TEST(DateWords, MonthsTheTextSpeaksOfAndOtherYears) {
  for (char32_t ch : std::u32string_view(U"用以自至及若于於當当"))
    EXPECT_TRUE(SpeaksOfAMonth(ch)) << static_cast<std::uint32_t>(ch);
  for (char32_t ch : std::u32string_view(U"崩卒赦之年")) EXPECT_FALSE(SpeaksOfAMonth(ch));
  for (char32_t ch : std::u32string_view(U"年去明前昨")) EXPECT_TRUE(IsRelativeYear(ch));
  EXPECT_FALSE(IsRelativeYear(U'是'));
}

TEST(DateWords, TheYearsSignOfATwoColumnNote) {
  struct SignCase {
    char32_t stem, branch;
    const char* sign;  // nullptr: none
  };
  const SignCase cases[] = {
      {U'己', U'亥', "己亥"},  {U'丁', U'夘', "丁卯"}, {U'甲', U'戍', "甲戌"},
      {U'癸', U'酋', nullptr},  // 酋 is no branch's printed shape, even in a note
      {U'已', U'丑', "己丑"},   // 己 misprinted 已, as in 輯覽 卷37
      {U'甲', U'丑', nullptr},  // stem and branch of different parity: no sign
      {U'字', U'亥', nullptr},  // a note that is no sign
  };
  for (const SignCase& c : cases) {
    const std::optional<int> sign = NoteYearSign(c.stem, c.branch);
    if (!c.sign) {
      EXPECT_FALSE(sign) << static_cast<std::uint32_t>(c.stem);
      continue;
    }
    ASSERT_TRUE(sign) << c.sign;
    EXPECT_EQ(GanzhiName(*sign), c.sign);
  }
  // 乙卯 misprinted 乙亥 shares its stem; 乙卯 and 丙辰 share nothing.
  EXPECT_TRUE(OneSignCharacterAgrees(51, 11));
  EXPECT_FALSE(OneSignCharacterAgrees(51, 52));
}

TEST(DateWords, AChapterNumber) {
  for (char32_t ch : std::u32string_view(U"上中下第苐卷"))
    EXPECT_TRUE(MayStandBeforeAChapterNumber(ch));
  EXPECT_TRUE(StartsAChapterNumber(U'一'));
  EXPECT_TRUE(StartsAChapterNumber(U'二'));
  EXPECT_FALSE(StartsAChapterNumber(U'元'));  // 紀元 is no chapter
  EXPECT_FALSE(StartsAChapterNumber(U'綱'));
}

}  // namespace
}  // namespace orrimel
