// Queries and their answers on the shipped tables: numerals, traditional script, variant
// names, dynasties before a date, Common-Era years and the boundary of the Common Era.
#include "eras/era_query.h"

#include <gtest/gtest.h>

#include "eras/era_dates_support.h"
#include "text/ganzhi_name.h"
#include "text/utf8.h"

namespace orrimel {
namespace {

using test::Describe;
using test::ShippedIndex;

std::vector<std::string> Answers(const char* query) {
  const EraIndex& index = ShippedIndex();
  const ParsedQuery parsed = ParseQuery(*DecodeUtf8(query), index);
  switch (parsed.kind) {
    case ParsedQuery::kEraDate:
      return Describe(AnswerEraDate(parsed.date, index), index);
    case ParsedQuery::kYear:
      return Describe(AnswerYear(parsed.year, index), index);
    case ParsedQuery::kWesternDate:
      return {"western date"};
    case ParsedQuery::kUnknown:
      return {"unknown"};
    case ParsedQuery::kMalformed:
      return {"malformed"};
  }
  return {};
}

struct QueryCase {
  const char* query;
  std::vector<std::string> answers;
};

void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.query; }

class QueryAnswers : public testing::TestWithParam<QueryCase> {};

// Cases are named by their place in the list: gtest names hold ASCII only.
std::string CaseNumber(const testing::TestParamInfo<QueryCase>& info) {
  return std::to_string(info.index);
}

TEST_P(QueryAnswers, AreTheRecordsOfThatDate) {
  EXPECT_EQ(Answers(GetParam().query), GetParam().answers) << GetParam().query;
}

const std::vector<std::string> kZhenGuan3 = {"唐朝 629", "西夏 1103"};
const std::vector<std::string> kJianYuan = {"西汉 -140"};

INSTANTIATE_TEST_SUITE_P(
    Numerals, QueryAnswers,
    testing::Values(QueryCase{"贞观三年", kZhenGuan3}, QueryCase{"贞观3年", kZhenGuan3},
                    QueryCase{"贞观３年", kZhenGuan3}, QueryCase{"贞观三", kZhenGuan3},
                    QueryCase{"康熙六十一年", {"清朝 1722"}}, QueryCase{"開元廿年", {"唐朝 732"}},
                    QueryCase{"洪武卅一年", {"明朝 1398"}},
                    QueryCase{"天宝八载", {"唐朝 749", "五代吴越 915 beyond"}},
                    QueryCase{"天寶八載", {"唐朝 749", "五代吴越 915 beyond"}},
                    QueryCase{"太平兴国三年", {"北宋 978"}},
                    // Records whose span holds the year first, then the one it lies beyond.
                    QueryCase{"天祐十年", {"五代晋 913", "五代吴 913", "唐朝 913 beyond"}},
                    // A bare name is its first year.
                    QueryCase{"贞观", {"唐朝 627", "西夏 1101"}}),
    CaseNumber);

INSTANTIATE_TEST_SUITE_P(
    ScriptsAndVariants, QueryAnswers,
    testing::Values(QueryCase{"貞觀三年", kZhenGuan3}, QueryCase{"正观三年", {"唐朝 629"}},
                    // 乾 and 昇 are what a plain conversion would turn into 干 and 升.
                    QueryCase{"乾元二年", {"唐朝 759"}}, QueryCase{"乾隆三年", {"清朝 1738"}},
                    QueryCase{"昇元二年", {"五代南唐 938"}},
                    // A variant adds candidates and hides none.
                    QueryCase{
                        "太和九年",
                        {"南北朝北魏 485", "唐朝 835", "三国魏 235 beyond", "东晋 374 beyond",
                         "十六国成汉 352 beyond", "十六国后赵 336 beyond", "五代吴 937 beyond"}},
                    QueryCase{"大和九年", {"唐朝 835", "五代吴 937 beyond"}}),
    CaseNumber);

INSTANTIATE_TEST_SUITE_P(
    Dynasties, QueryAnswers,
    testing::Values(
        QueryCase{"东汉建武三年", {"东汉 27"}}, QueryCase{"唐贞观三年", {"唐朝 629"}},
        QueryCase{"唐朝贞观三年", {"唐朝 629"}}, QueryCase{"北魏太和九年", {"南北朝北魏 485"}},
        QueryCase{"南北朝北魏太和九年", {"南北朝北魏 485"}},
        QueryCase{"南北朝太和九年", {"南北朝北魏 485"}}, QueryCase{"唐太和九年", {"唐朝 835"}},
        QueryCase{"蜀章武元年", {"三国蜀 221"}}, QueryCase{"前秦建元元年", {"十六国前秦 365"}},
        QueryCase{"十六国前秦建元元年", {"十六国前秦 365"}}, QueryCase{"西夏贞观", {"西夏 1101"}},
        // An era name that begins like a dynasty stays whole.
        QueryCase{"元光元年", {"西汉 -134", "金国 1222"}}, QueryCase{"东汉贞观三年", {"unknown"}},
        // One character that is also a numeral or an era's: 元 is 元朝 before a date.
        QueryCase{"元大德五年", {"元朝 1301"}}, QueryCase{"大德五年", {"元朝 1301", "西夏 1139"}},
        // 宋 is every 宋 a reader means, narrowed by the era: 北宋, 南宋 and 南朝宋.
        QueryCase{"宋太平兴国三年", {"北宋 978"}}, QueryCase{"宋建炎元年", {"南宋 1127"}},
        QueryCase{"宋元嘉三年", {"南北朝宋 426"}}, QueryCase{"汉建武三年", {"东汉 27"}},
        // The histories' names of the two Han: 后汉 is 东汉 as well as 五代后汉.
        QueryCase{"后汉建武三年", {"东汉 27"}}, QueryCase{"後漢乾祐二年", {"五代后汉 949"}},
        QueryCase{"前汉建元元年", {"西汉 -140"}}),
    CaseNumber);

// The variant shapes of printed editions, through the one fold: from the variant table (徳,
// 㤗, 𢎞 above U+FFFF), Unihan (熈) and the attested forms (凞); 昇明 and 中元 are variant
// names of 升明 and 建武中元.
INSTANTIATE_TEST_SUITE_P(
    PrintedEditions, QueryAnswers,
    testing::Values(QueryCase{"武徳九年", {"唐朝 626"}}, QueryCase{"𢎞道元年", {"唐朝 683"}},
                    QueryCase{"㤗始元年", {"西晋 265", "南北朝宋 465"}},
                    QueryCase{"宋熈寜元年", {"北宋 1068"}}, QueryCase{"雍凞二年", {"北宋 985"}},
                    QueryCase{"昇明元年", {"南北朝宋 477"}}, QueryCase{"中元二年", {"东汉 57"}},
                    // 昇 stays 昇: 昇元 is 南唐's and 昇明 only a way of writing 升明.
                    QueryCase{"昇元元年", {"五代南唐 937"}}),
    CaseNumber);

// A variant shape of a month's word is read as that word: 閠 as 闰.
TEST(QueryAnswers, AMonthInAPrintedEditionsShapeIsTheMonth) {
  const ParsedQuery parsed = ParseQuery(*DecodeUtf8("贞观元年閠三月"), ShippedIndex());
  ASSERT_EQ(parsed.kind, ParsedQuery::kEraDate);
  ASSERT_TRUE(parsed.date.monthDay);
  EXPECT_TRUE(parsed.date.monthDay->month.leap);
  EXPECT_EQ(parsed.date.monthDay->month.value, 3);
}

// The sexagenary year after the era (嘉靖甲子), or after the count (贞观三年岁次己丑): where
// the count and the sign disagree, both readings, each marked.
INSTANTIATE_TEST_SUITE_P(
    YearSigns, QueryAnswers,
    testing::Values(QueryCase{"嘉靖甲子", {"明朝 1564 by sign"}},
                    QueryCase{"乾隆庚午", {"清朝 1750 by sign"}},
                    QueryCase{"康熙己未年", {"清朝 1679 by sign"}},
                    QueryCase{"康熙壬寅", {"清朝 1662 by sign", "清朝 1722 by sign"}},
                    QueryCase{"唐贞观三年岁次己丑", {"唐朝 629"}},
                    QueryCase{"唐贞观三年岁在己丑", {"唐朝 629"}},
                    QueryCase{"唐贞观三年岁次庚寅", {"唐朝 630 by sign", "唐朝 629 against sign"}},
                    QueryCase{"贞观甲子", {"malformed"}}),
    CaseNumber);

// What printed editions write: 十有N for a count, and 夘 and 戍 for 卯 and 戌 in a year's sign.
INSTANTIATE_TEST_SUITE_P(PrintedForms, QueryAnswers,
                         testing::Values(QueryCase{"紹興十有三年", {"南宋 1143", "辽国西辽 1163"}},
                                         QueryCase{"唐貞觀二十有三年", {"唐朝 649"}},
                                         QueryCase{"唐貞觀十有年", {"malformed"}},
                                         QueryCase{"萬曆甲戍", {"明朝 1574 by sign"}},
                                         QueryCase{"嘉靖乙夘", {"明朝 1555 by sign"}},
                                         QueryCase{"唐貞觀三年歲次己丑", {"唐朝 629"}},
                                         QueryCase{"嘉靖戍", {"malformed"}}),
                         CaseNumber);

// Qing editions avoid the emperors' names in era names (data/era_taboo_forms.tsv): 宏 for 弘
// (弘历), 元 for 玄 (玄烨); 元始 is 西汉's own name, and 北凉's 玄始 only after its dynasty.
INSTANTIATE_TEST_SUITE_P(
    TabooForms, QueryAnswers,
    testing::Values(QueryCase{"宏治三年", {"明朝 1490"}}, QueryCase{"宏光元年", {"明朝南明 1645"}},
                    QueryCase{"萬歷三年", {"明朝 1575"}}, QueryCase{"承元二年", {"十六国北凉 429"}},
                    QueryCase{"元始三年", {"西汉 3"}},
                    QueryCase{"北涼元始三年", {"十六国北凉 414"}},
                    QueryCase{"十六国北凉元始元年", {"十六国北凉 412"}},
                    QueryCase{"西漢元始三年", {"西汉 3"}}, QueryCase{"唐元始三年", {"unknown"}}),
    CaseNumber);

// 载 is how 唐 counted its years from 744 to 758: such a date is 唐's first.
INSTANTIATE_TEST_SUITE_P(Zai, QueryAnswers,
                         testing::Values(QueryCase{"至德元载", {"唐朝 756", "南北朝陈 583"}},
                                         QueryCase{"至德元年", {"南北朝陈 583", "唐朝 756"}}),
                         CaseNumber);

INSTANTIATE_TEST_SUITE_P(
    CommonEraYears, QueryAnswers,
    testing::Values(QueryCase{"629", {"唐朝 629"}}, QueryCase{"公元629年", {"唐朝 629"}},
                    QueryCase{"-140", kJianYuan}, QueryCase{"前140", kJianYuan},
                    QueryCase{"公元前140年", kJianYuan}, QueryCase{"－１４０", kJianYuan},
                    QueryCase{"1127",
                              {"北宋 1127", "南宋 1127", "辽国西辽 1127", "金国 1127", "西夏 1127",
                               "西夏 1127"}},
                    QueryCase{"金1127", {"金国 1127"}}, QueryCase{"-300", {}},
                    // No year 0: 元寿 ends in 1 BCE, and its third year is 1 CE.
                    QueryCase{"-1", {"西汉 -1"}}, QueryCase{"1", {"西汉 1"}},
                    QueryCase{"元寿二年", {"西汉 -1"}}, QueryCase{"元寿三年", {"西汉 1 beyond"}},
                    QueryCase{"0", {"malformed"}}),
    CaseNumber);

INSTANTIATE_TEST_SUITE_P(
    NotDates, QueryAnswers,
    testing::Values(QueryCase{"某某三年", {"unknown"}}, QueryCase{"贞观之治", {"malformed"}},
                    QueryCase{"abc", {"malformed"}}, QueryCase{"贞观0年", {"malformed"}},
                    QueryCase{"贞观三年abc", {"malformed"}}, QueryCase{"", {"malformed"}}),
    CaseNumber);

// A blank inside a date is read through, as annotation reads a date broken across lines.
INSTANTIATE_TEST_SUITE_P(Blanks, QueryAnswers,
                         testing::Values(QueryCase{"贞观三年 六月", kZhenGuan3},
                                         QueryCase{"贞观　三年", kZhenGuan3}),
                         CaseNumber);

// A query that does not read names the part at fault, and says what kind of fault it is.
TEST(QueryFaults, NameThePartThatDoesNotRead) {
  struct Case {
    const char* query;
    ParsedQuery::Kind kind;
    QueryFault fault;
    const char* named;
  } const cases[] = {
      {"贞观三年十三月", ParsedQuery::kMalformed, QueryFault::kNoSuchMonth, "no month 十三月"},
      {"贞观三年六月初四甲", ParsedQuery::kMalformed, QueryFault::kNotADate, "甲 is not a day"},
      {"贞观三年六月初四x", ParsedQuery::kMalformed, QueryFault::kNotADate, "x is not a day"},
      {"贞观三年正月x", ParsedQuery::kMalformed, QueryFault::kNotADate, "x is not a day"},
      {"贞观三年abc", ParsedQuery::kMalformed, QueryFault::kNotADate, "abc is not a month"},
      {"宋貞觀三年", ParsedQuery::kUnknown, QueryFault::kNotOfDynasty,
       "贞观 is an era of 西夏、唐朝"},
      {"明建武三年", ParsedQuery::kUnknown, QueryFault::kNotOfDynasty, "东汉"},
      {"貞觀之治", ParsedQuery::kMalformed, QueryFault::kNotADate, "之治 is no year"},
      {"某某三年", ParsedQuery::kUnknown, QueryFault::kUnknownEra, "no era of that name"},
      {"贞观0年", ParsedQuery::kMalformed, QueryFault::kNoSuchYear, "no year of the era 贞观"},
  };
  for (const Case& c : cases) {
    const ParsedQuery parsed = ParseQuery(*DecodeUtf8(c.query), ShippedIndex());
    EXPECT_EQ(parsed.kind, c.kind) << c.query;
    EXPECT_EQ(parsed.fault, c.fault) << c.query;
    EXPECT_NE(parsed.problem.find(c.named), std::string::npos) << c.query << ": " << parsed.problem;
  }
}

// A day's number and its sign both read; the sign is kept for the answer to check.
TEST(QueryAnswers, ADayNumberMayBeFollowedByItsSign) {
  const ParsedQuery parsed = ParseQuery(*DecodeUtf8("武德九年六月初四庚申"), ShippedIndex());
  ASSERT_EQ(parsed.kind, ParsedQuery::kEraDate);
  ASSERT_TRUE(parsed.date.monthDay);
  EXPECT_EQ(parsed.date.monthDay->day.value, 4);
  ASSERT_TRUE(parsed.date.daySign);
  EXPECT_EQ(GanzhiName(*parsed.date.daySign), "庚申");
}

TEST(QueryAnswers, YearsInEraCountFromTheEraStart) {
  const EraIndex& index = ShippedIndex();
  const ParsedQuery parsed = ParseQuery(U"1127", index);
  ASSERT_EQ(parsed.kind, ParsedQuery::kYear);
  std::vector<std::string> named;
  for (const EraAnswer& a : AnswerYear(parsed.year, index))
    named.push_back(index.Records()[a.record].nameUtf8 + std::to_string(a.yearInEra));
  EXPECT_EQ(named,
            (std::vector<std::string>{"靖康2", "建炎1", "延庆4", "天会5", "元德9", "正德1"}));
}

TEST(EraIndex, ATableWithAYearThatIsNoNumberIsRejectedNamingTheRecord) {
  const std::vector<RNianHao> eras = {test::Era("贞观", "唐朝", "627", "649"),
                                      test::Era("永徽", "唐朝", "650", "六五五")};
  try {
    EraIndex index(eras);
    FAIL() << "no error";
  } catch (const EraTableError& e) {
    EXPECT_NE(std::string(e.what()).find("record 2 (永徽)"), std::string::npos) << e.what();
  }
}

TEST(EraIndex, ACustomTableWorksAsWellAsTheShippedOne) {
  const std::vector<RNianHao> eras = {
      test::Era("甲乙", "测试朝", "100", "109"), test::Era("丙丁", "测试朝", "110", ""),
      test::Era("", "测试朝", "1", "9"), test::Era("戊己", "测试朝", "-5", "5")};
  const EraIndex index(eras);
  ASSERT_EQ(index.Records().size(), 2u) << "a record without a name or an end year is left out";
  const ParsedQuery parsed = ParseQuery(U"戊己六年", index);
  ASSERT_EQ(parsed.kind, ParsedQuery::kEraDate);
  EXPECT_EQ(Describe(AnswerEraDate(parsed.date, index), index),
            std::vector<std::string>{"测试朝 1"});
  EXPECT_EQ(Describe(AnswerYear({U"", 105}, index), index), std::vector<std::string>{"测试朝 105"});
}

}  // namespace
}  // namespace orrimel
