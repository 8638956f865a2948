// nianhao's library in-process: the whole run from arguments to exit status, as main runs it.
#include "cli/nianhao.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/command_line.h"

namespace orrimel::cli {
namespace {

struct Outcome {
  int status;
  std::string out, err;
};

Outcome Nianhao(const std::vector<std::string>& arguments, const ProgramPlace& place = {}) {
  std::ostringstream out, err;
  const int status = RunNianhao(arguments, place, "9.9", out, err);
  return {status, out.str(), err.str()};
}

TEST(RunNianhao, AnswersQueriesFromTheTablesItFinds) {
  const Outcome byOption = Nianhao({"--tables", ORRIMEL_DATA_DIR, "贞观三年", "1127"});
  EXPECT_EQ(byOption.status, 0) << byOption.err;
  EXPECT_TRUE(byOption.out.starts_with("贞观三年\t唐朝\t公元629年\t己丑\t太宗 李世民\t\t\t\n"))
      << byOption.out;
  EXPECT_NE(byOption.out.find("建炎元年\t南宋\t公元1127年\t丁未\t高宗 赵构\t\t\t\n"),
            std::string::npos);

  const Outcome byPlace = Nianhao({"贞观三年"}, {std::nullopt, "/nonexistent", ORRIMEL_DATA_DIR});
  EXPECT_EQ(byPlace.status, 0) << byPlace.err;
  EXPECT_EQ(byPlace.out, byOption.out.substr(0, byOption.out.find("\n", 0) + 1) +
                             "贞观三年\t西夏\t公元1103年\t癸未\t崇宗 李乾顺\t\t\t\n");
}

// A count and a sign that disagree give both readings, each saying which it follows.
TEST(RunNianhao, ACountAndASignThatDisagreeAreBothRead) {
  const Outcome run = Nianhao({"--tables", ORRIMEL_DATA_DIR, "唐贞观三年岁次庚寅"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "唐贞观三年岁次庚寅\t唐朝\t公元630年\t庚寅\t太宗 李世民\t\t\t按所书岁次，与年数不合\n"
            "唐贞观三年岁次庚寅\t唐朝\t公元629年\t己丑\t太宗 李世民\t\t\t按年数，与所书岁次不合\n");
  const Outcome json = Nianhao({"--tables", ORRIMEL_DATA_DIR, "--json", "嘉靖甲子"});
  EXPECT_NE(json.out.find(R"("year_in_era":43,"year":1564,)"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find(R"("within_span":true,"year_from_sign":true,)"), std::string::npos);
}

// A sign before 朔 names the first day; when the first bears another sign, the day is still
// the first and the line says so.
TEST(RunNianhao, ASignBeforeShuoIsCheckedAgainstTheFirstDay) {
  const Outcome run =
      Nianhao({"--tables", ORRIMEL_DATA_DIR, "武德九年六月丁巳朔", "武德九年六月丙辰朔"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "武德九年六月丁巳朔\t唐朝\t公元626年\t丙戌\t高祖 李渊\t公元626年6月29日\t丁巳日\t\n"
            "武德九年六月丙辰朔\t唐朝\t公元626年\t丙戌\t高祖 李渊\t公元626年6月29日\t丁巳日\t"
            "朔日为丁巳，与所书丙辰朔不合\n");
}

// 太初元年 had 十月 to 十二月 twice: 后 names the second, which closed the year, and a day of it
// is written back with 后; before 太初, 后九月 is the leap month after 九月.
TEST(RunNianhao, TheLaterOfTwoMonthsOfOneNameIsWrittenWithHou) {
  struct Case {
    const char* query;
    const char* line;  // the 西汉 line, from the era on
  } const cases[] = {
      {"西汉太初元年十月初一", "\t西汉\t公元前104年\t丁丑\t武帝 刘彻\t公元前105年11月26日\t"},
      {"西汉太初元年后十月初一", "\t西汉\t公元前104年\t丁丑\t武帝 刘彻\t公元前104年11月14日\t"},
      {"公元前104年11月14日", "太初元年后十月初一\t西汉\t公元前104年"},
      {"元光元年后九月初一", "\t西汉\t公元前134年\t丁未\t武帝 刘彻\t公元前134年10月19日\t"},
  };
  for (const Case& c : cases) {
    const Outcome run = Nianhao({"--tables", ORRIMEL_DATA_DIR, c.query});
    EXPECT_EQ(run.status, 0) << c.query << run.err;
    EXPECT_NE(run.out.find(c.line), std::string::npos) << c.query << "\n" << run.out;
  }
}

// 唐's calendar begins in 武德元年五月: the months before it are 隋's, and the line says so.
TEST(RunNianhao, MonthsBeforeTheRegimesOwnCalendarComeFromTheCalendarInForce) {
  const Outcome run =
      Nianhao({"--tables", ORRIMEL_DATA_DIR, "武德元年正月初一", "武德元年五月二十日"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "武德元年正月初一\t唐朝\t公元618年\t戊寅\t高祖 李渊\t公元618年2月1日\t丁未日\t"
            "是月唐朝之历未行，日依隋历；是日在改元之前，此年号为追称\n"
            "武德元年五月二十日\t唐朝\t公元618年\t戊寅\t高祖 李渊\t公元618年6月18日\t甲子日\t\n");
}

TEST(RunNianhao, ExitStatusTellsMatchedNothingAndFaults) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string err;  // what standard error holds
  } const cases[] = {
      {{"--tables", ORRIMEL_DATA_DIR, "某某三年"},
       1,
       "nianhao: 某某三年: no era of that name in the tables\n"},
      {{"--tables", ORRIMEL_DATA_DIR, "贞观三年", "某某三年"},
       1,
       "nianhao: 某某三年: no era of that name in the tables\n"},
      {{"--tables", ORRIMEL_DATA_DIR, "武德九年五月三十日"},
       1,
       "nianhao: 武德九年五月三十日 (唐朝 武德): no such day: that month has 29 days\n"},
      {{"--tables", "/nonexistent", "贞观三年"},
       2,
       "nianhao: /nonexistent/NianHao.xml: no such file (--tables)\n"},
      {{"--frobnicate"}, 2, ""},
  };
  for (const Case& c : cases) {
    const Outcome run = Nianhao(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments.back();
    if (!c.err.empty()) {
      EXPECT_EQ(run.err, c.err) << c.arguments.back();
    }
  }
  // A usage error is one line, with the pointer to the help.
  EXPECT_EQ(Nianhao({"--frobnicate"}).err,
            "nianhao: unknown option --frobnicate (see nianhao --help)\n");
  EXPECT_TRUE(Nianhao({"--version"}).out.starts_with("nianhao 9.9\n"));
}

}  // namespace
}  // namespace orrimel::cli
