#include "lookup/era_selection.h"

#include <gtest/gtest.h>

#include "support/test_support.h"
#include "text/int_conversion.h"

namespace orrimel {
namespace {

using test::G;

RNianHao Era(std::string_view name, std::string_view dynasty, std::string_view from,
             std::string_view to) {
  RNianHao r;
  r.NianHao = G(name);
  r.ChaoDai = G(dynasty);
  r.QiShiNian = from;
  r.JieShuNian = to;
  return r;
}

TEST(EraSelection, SplitsAtTheFirstBracket) {
  EXPECT_EQ(SplitEraItem(G("贞观[唐朝]")).EraName, G("贞观"));
  EXPECT_EQ(SplitEraItem(G("贞观[唐朝]")).DynastyName, G("唐朝"));
  EXPECT_EQ(SplitEraItem("a[b[c]").DynastyName, "b[c");
  EXPECT_EQ(SplitEraItem("abc").EraName, "");
  EXPECT_EQ(SplitEraItem("abc").DynastyName, "ab");
  EXPECT_EQ(SplitEraItem("[").DynastyName, "");
}

TEST(EraSelection, ConvertsErasAndOffsets) {
  struct Case {
    std::string from, to;
    std::int64_t offset;
    std::string range, first, atOffset;
  };
  const std::vector<Case> cases = {
      {"627", "649", 3, "(1-23)", "公元627年", "公元629年"},
      {"-140", "-135", 6, "(1-6)", "公元前140年", "公元前135年"},
      {"-1", "5", 2, "(1-7)", "公元前1年", "公元0年"},
      {"626", "626", 2, "(1-1)", "公元626年", "公元627年"},
      {"626", "626", 0, "(1-1)", "公元626年", "公元625年"},
      {"", "", 1, "(1-1)", "公元0年", "公元0年"},
      {"   627", "649", 1, "(1-23)", "公元627年", "公元627年"},
      {"650", "649", 1, "(1-0)", "公元650年", "公元650年"},
      {"650", "645", 1, "(1--4)", "公元650年", "公元650年"},
      // A year text holds six bytes; an offset may be any 32-bit value, so the sum is wide.
      {"-99999", "999999", 1099999, "(1-1099999)", "公元前99999年", "公元999999年"},
      {"999999", "999999", 2147483647, "(1-1)", "公元999999年", "公元2148483645年"},
      {"-$FFFF", "$FFFFF", -2147483648LL, "(1-1114111)", "公元前65535年", "公元前2147549184年"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from + " to " + c.to);
    const EraChoice choice = SelectEra(G("贞观[唐朝]"), 0, {Era("贞观", "唐朝", c.from, c.to)});
    ASSERT_TRUE(choice.found);
    EXPECT_FALSE(choice.error);
    EXPECT_EQ(choice.rangeLabel, c.range);
    EXPECT_EQ(choice.span, std::int64_t{choice.endYear} - choice.startYear);
    EXPECT_EQ(choice.maximum, choice.span + 1);
    EXPECT_EQ(choice.yearLabel, std::string(c.first));
    EXPECT_EQ(OffsetYearText(c.offset, choice.startYear), std::string(c.atOffset));
  }
}

TEST(EraSelection, BeforeAnyEraTheOffsetCountsFromYearZero) {
  EXPECT_EQ(OffsetYearText(2, 0), "公元1年");
}

TEST(EraSelection, KthOfEqualItemsSelectsKthRecord) {
  const std::vector<RNianHao> list = {Era("上元", "唐朝", "674", "676"),
                                      Era("贞观", "唐朝", "627", "649"),
                                      Era("上元", "唐朝", "760", "761")};
  EXPECT_EQ(SelectEra(G("上元[唐朝]"), 0, list).yearLabel, "公元674年");
  EXPECT_EQ(SelectEra(G("上元[唐朝]"), 1, list).endYear, 761);
  // More equal items than records (a split that no longer names its record): the first.
  EXPECT_EQ(SelectEra(G("上元[唐朝]"), 5, list).yearLabel, "公元674年");
}

TEST(EraSelection, NoMatchingRecordGivesNothingToShow) {
  for (const std::string& item : {G("贞观[唐]"), G("贞观唐朝]")}) {
    const EraChoice choice = SelectEra(item, 0, {Era("贞观", "唐朝", "1", "2")});
    EXPECT_FALSE(choice.found);
    EXPECT_FALSE(choice.error);
  }
}

// The start year converts first: a bad start gives no year; a bad end gives the start only.
TEST(EraSelection, BadYearTextsFailInTheirOrder) {
  const EraChoice badStart = SelectEra(G("开元[唐朝]"), 0, {Era("开元", "唐朝", "713 ", "741")});
  ASSERT_TRUE(badStart.found);
  ASSERT_TRUE(badStart.error);
  EXPECT_STREQ(badStart.error->what(), "'713 ' is not a valid integer value");
  EXPECT_FALSE(badStart.startConverted);

  const EraChoice badEnd = SelectEra(G("开元[唐朝]"), 0, {Era("开元", "唐朝", "713", "74l")});
  ASSERT_TRUE(badEnd.error);
  EXPECT_STREQ(badEnd.error->what(), "'74l' is not a valid integer value");
  EXPECT_TRUE(badEnd.startConverted);
  EXPECT_EQ(badEnd.startYear, 713);
}

}  // namespace
}  // namespace orrimel
