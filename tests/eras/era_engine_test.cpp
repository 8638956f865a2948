// The era engine: opening a directory of tables, and complete answers on the shipped ones.
#include "eras/era_engine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "eras/table_location.h"
#include "support/test_support.h"

namespace orrimel {
namespace {

namespace fs = std::filesystem;

const EraEngine& Shipped() {
  static const EraEngine engine = EraEngine::Open(ORRIMEL_DATA_DIR);
  return engine;
}

TEST(EraEngine, AWholeDateIsAnsweredWithYearSignRulerAndDay) {
  const QueryAnswer answer = Shipped().Answer("武德九年六月庚申");
  ASSERT_EQ(answer.outcome, QueryAnswer::kMatched);
  ASSERT_EQ(answer.dates.size(), 1u);
  EXPECT_TRUE(answer.problems.empty());
  const DateAnswer& d = answer.dates[0];
  EXPECT_EQ(d.record->chaoDai, "唐朝");
  EXPECT_EQ(d.written, "武德九年六月庚申");
  EXPECT_EQ(d.answer.year, 626);
  EXPECT_EQ(d.yearText, "公元626年");
  EXPECT_EQ(d.ganzhi, "丙戌");
  ASSERT_TRUE(d.ruler);
  EXPECT_EQ(d.ruler->title + " " + d.ruler->name, "高祖 李渊");
  ASSERT_TRUE(d.day);
  EXPECT_EQ(d.day->western.year, 626);
  EXPECT_EQ(d.day->western.month, 7);
  EXPECT_EQ(d.day->western.day, 2);
  EXPECT_EQ(d.day->western.calendar, WesternCalendar::Julian);
}

// The month table as corrected against two other calendars: 嘉靖 1522-1524 stood one or two
// days late against the new moon.
TEST(EraEngine, DaysComeFromTheCorrectedMonthTable) {
  for (const auto& [query, date] : {std::pair{"嘉靖二年正月初一", "公元1523年1月17日"},
                                    std::pair{"嘉靖元年五月初一", "公元1522年5月25日"},
                                    std::pair{"贞观三年正月初一", "公元629年1月30日"}}) {
    const QueryAnswer answer = Shipped().Answer(query);
    ASSERT_FALSE(answer.dates.empty()) << query;
    ASSERT_TRUE(answer.dates[0].day) << query;
    EXPECT_EQ(WesternDateText(answer.dates[0].day->western), date) << query;
  }
}

// A Western date lists the eras in use that day first; an era proclaimed later in the year or
// given up earlier in it follows, marked; a Chinese date before its era's proclamation is
// answered and marked as named after the fact.
TEST(EraEngine, TheErasInUseOnADayComeFirstAndTheOthersAreMarked) {
  const QueryAnswer western = Shipped().Answer("684-06-04");
  std::vector<std::pair<std::string, DayInUse>> read;
  for (const DateAnswer& d : western.dates) read.emplace_back(d.record->nameUtf8, d.inUse);
  EXPECT_EQ(read, (std::vector<std::pair<std::string, DayInUse>>{{"文明", DayInUse::kInUse},
                                                                 {"嗣圣", DayInUse::kAfter},
                                                                 {"光宅", DayInUse::kBefore}}));
  const QueryAnswer early = Shipped().Answer("光宅元年五月初一");
  ASSERT_EQ(early.dates.size(), 1u);
  EXPECT_EQ(early.dates[0].inUse, DayInUse::kBefore);
  EXPECT_EQ(Shipped().Answer("光宅元年十月初一").dates[0].inUse, DayInUse::kInUse);
}

// The ruler of an era is the one who used it: 泰昌 is 光宗's, though 神宗's reign also ends in
// 1620.
TEST(EraEngine, TheRulerIsTheOneWhoUsedTheEra) {
  const QueryAnswer answer = Shipped().Answer("泰昌元年");
  ASSERT_EQ(answer.dates.size(), 1u);
  ASSERT_TRUE(answer.dates[0].ruler);
  EXPECT_EQ(answer.dates[0].ruler->title + " " + answer.dates[0].ruler->name, "光宗 朱常洛");
}

// 民国 years, as modern editions write them, beyond the window's table of eras.
TEST(EraEngine, ReadsTheYearsOfTheRepublic) {
  for (const auto& [query, year] :
       {std::pair{"民国元年", 1912}, std::pair{"民国三十八年", 1949}, std::pair{"1912", 1912}}) {
    const QueryAnswer answer = Shipped().Answer(query);
    ASSERT_EQ(answer.dates.size(), 1u) << query;
    EXPECT_EQ(answer.dates[0].record->chaoDai, "中华民国") << query;
    EXPECT_EQ(answer.dates[0].answer.year, year) << query;
  }
  // The window's table is not changed by it.
  for (const RNianHao& r : Shipped().Tables().NianHaoList)
    EXPECT_NE(r.ChaoDai.str(), test::G("中华民国"));
}

// Reigns are counted by their ruler: those before the first era, the Han's unnamed periods, and
// every ruler's years over the eras he used.
TEST(EraEngine, ReadsTheReignsCountedByTheirRuler) {
  struct Case {
    const char* query;
    const char* chaoDai;
    std::int64_t year;
  } const cases[] = {
      {"汉高帝五年", "西汉", -202},
      {"高祖五年", "西汉", -202},
      {"景帝中元元年", "西汉", -149},
      {"文帝后元二年", "西汉", -162},
      {"始皇帝二十六年", "秦", -221},
      {"二世元年", "秦", -209},
      // A ruler who proclaimed eras counts from the first of them, not from his accession.
      {"宋太祖三年", "北宋", 962},
      {"唐太宗三年", "唐", 629},
      {"清圣祖十年", "清", 1671},
  };
  for (const Case& c : cases) {
    const QueryAnswer answer = Shipped().Answer(c.query);
    ASSERT_FALSE(answer.dates.empty()) << c.query;
    EXPECT_EQ(answer.dates[0].record->chaoDai, c.chaoDai) << c.query;
    EXPECT_EQ(answer.dates[0].answer.year, c.year) << c.query;
  }
  std::vector<std::string> readings;
  for (const DateAnswer& d : Shipped().Answer("-202").dates) readings.push_back(d.written);
  EXPECT_EQ(readings, (std::vector<std::string>{"高祖五年", "西楚霸王五年"}));
  EXPECT_EQ(Shipped().Answer("建元元年").dates[0].record->chaoDai, "西汉");
  // A reign's days come from the source's calendar of its regime, back to 秦.
  for (const auto& [query, date] : {std::pair{"二世元年七月初一", "公元前209年8月9日"},
                                    std::pair{"唐太宗三年正月初一", "公元629年1月30日"}}) {
    const QueryAnswer answer = Shipped().Answer(query);
    ASSERT_FALSE(answer.dates.empty()) << query;
    ASSERT_TRUE(answer.dates[0].day) << query;
    EXPECT_EQ(WesternDateText(answer.dates[0].day->western), date) << query;
  }
  // A ruler before an era narrows it to the eras he used.
  const QueryAnswer narrowed = Shipped().Answer("太宗贞观三年");
  ASSERT_EQ(narrowed.dates.size(), 1u);
  EXPECT_EQ(narrowed.dates[0].record->chaoDai, "唐朝");
  EXPECT_EQ(narrowed.dates[0].answer.year, 629);
  EXPECT_TRUE(Shipped().Answer("唐高宗贞观三年").dates.empty());
  // A year an era counted is read by its eras only.
  for (const DateAnswer& d : Shipped().Answer("962").dates) EXPECT_FALSE(d.record->reign);
}

// The Han's periods without a count: the period's own 元 counts its first year (文帝後元年 is
// 文帝后元元年); an era's name does not (开元年 is no 开元元年), nor 后元 without its ruler.
TEST(EraEngine, AHanPeriodWithoutACountIsItsFirstYear) {
  for (const auto& [query, year] :
       {std::pair{"文帝後元年", -163}, std::pair{"景帝中元年", -149}, std::pair{"景帝後元年", -143},
        std::pair{"武帝後元年", -88}, std::pair{"武帝后元元年", -88},
        std::pair{"漢武帝後元年", -88}, std::pair{"景帝中元元年", -149},
        std::pair{"文帝后元二年", -162}}) {
    const QueryAnswer answer = Shipped().Answer(query);
    ASSERT_EQ(answer.dates.size(), 1u) << query;
    EXPECT_EQ(answer.dates[0].record->chaoDai, "西汉") << query;
    EXPECT_EQ(answer.dates[0].answer.year, year) << query;
    EXPECT_EQ(answer.dates[0].answer.yearInEra, year == -162 ? 2 : 1) << query;
  }
  for (const char* query : {"开元年", "後元年", "中元年", "建武中元年"})
    EXPECT_TRUE(Shipped().Answer(query).dates.empty()) << query;
}

// Each kind of query that gets no reading says why, and whether the query was at fault.
TEST(EraEngine, QueriesWithoutAReadingSayWhy) {
  struct Case {
    std::string query;
    QueryAnswer::Outcome outcome;
    std::string problem;  // the start of the first problem
  } const cases[] = {
      {"\xff", QueryAnswer::kBad, "not valid UTF-8"},
      {"贞观", QueryAnswer::kMatched, ""},
      {"某某三年", QueryAnswer::kNone, "no era of that name"},
      {"公元前1000年", QueryAnswer::kNone, "公元前1000年 is before the first era"},
      {"武德九年五月三十日", QueryAnswer::kNone, "no such day: that month has 29 days"},
      {"626-02-30", QueryAnswer::kBad, "no such day in the Julian or Gregorian calendar"},
  };
  for (const Case& c : cases) {
    const QueryAnswer answer = Shipped().Answer(c.query);
    EXPECT_EQ(answer.outcome, c.outcome) << c.query;
    if (c.problem.empty()) {
      EXPECT_TRUE(answer.problems.empty()) << c.query;
    } else {
      ASSERT_FALSE(answer.problems.empty()) << c.query;
      EXPECT_TRUE(answer.problems[0].text.starts_with(c.problem))
          << c.query << ": " << answer.problems[0].text;
    }
  }
}

// The era table must be there and readable; the emperor table may be missing (no rulers are
// named) but not unreadable; without the month table only days cannot be answered.
TEST(EraEngine, OpensADirectoryAsACompleteAnswerNeedsIt) {
  const std::string eras =
      "<ITEM>" +
      test::G("<年号>贞观</年号><起始年>627</起始年><结束年>649</结束年><朝代>唐朝</朝代>") +
      "</ITEM>";
  {
    test::TempDir dir;
    try {
      EraEngine::Open(dir.str());
      ADD_FAILURE() << "opened without NianHao.xml";
    } catch (const TableError& e) {
      EXPECT_EQ(std::string(e.what()), dir.str() + "/NianHao.xml: no such file");
    }
  }
  {
    test::TempDir dir;
    dir.Write("NianHao.xml", eras);
    const EraEngine engine = EraEngine::Open(dir.str());
    const QueryAnswer answer = engine.Answer("贞观三年");
    ASSERT_EQ(answer.dates.size(), 1u);
    EXPECT_EQ(answer.dates[0].answer.year, 629);
    EXPECT_FALSE(answer.dates[0].ruler);
    EXPECT_EQ(engine.Answer("贞观三年正月初一").outcome, QueryAnswer::kBad);
  }
  {
    test::TempDir dir;
    dir.Write("NianHao.xml", eras);
    fs::create_directory(dir.path() / "Diwang.xml");  // unreadable as a file, even by root
    EXPECT_THROW(EraEngine::Open(dir.str()), TableError);
  }
}

}  // namespace
}  // namespace orrimel
