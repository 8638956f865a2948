// The nianhao program itself, run as a process: what it prints, where it finds its
// tables, and its exit status (0 matched, 1 nothing matched, 2 usage, tables or input).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/test_support.h"
#include "tables/table_loader.h"

namespace orrimel {
namespace {

struct Outcome {
  int status;
  std::string out, err;
};

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs nianhao with the arguments in a working directory, with ORRIMEL_TABLES set to
// `tablesVariable` (unset when empty).
Outcome Nianhao(const std::vector<std::string>& arguments,
                const std::string& cwd = ORRIMEL_DATA_DIR, const std::string& tablesVariable = "",
                const std::string& input = "") {
  test::TempDir io;
  io.Write("in", input);
  std::string command = "cd '" + cwd + "' && ";
  command += tablesVariable.empty() ? "unset ORRIMEL_TABLES; "
                                    : "ORRIMEL_TABLES='" + tablesVariable + "' ";
  command += "'" NIANHAO_PROGRAM "'";
  for (const std::string& a : arguments) command += " '" + a + "'";
  command += " <'" + io.str() + "/in' >'" + io.str() + "/out' 2>'" + io.str() + "/err'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(io.path() / "out"),
          Slurp(io.path() / "err")};
}

TEST(NianhaoProgram, PrintsOneLinePerRecordInSpanFirst) {
  const Outcome run = Nianhao({"天宝八载"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "天宝八载\t唐朝\t公元749年\t己丑\t玄宗 李隆基\t\t\t\n"
            "天宝八载\t五代吴越\t公元915年\t乙亥\t武肃王 钱镠\t\t\t"
            "超出年号行用年限（公元908年—公元912年，共5年）\n");
}

TEST(NianhaoProgram, NamesTheSpanOfABareEraName) {
  const Outcome run = Nianhao({"唐贞观"});
  EXPECT_EQ(
      run.out,
      "唐贞观元年\t唐朝\t公元627年\t丁亥\t太宗 李世民\t\t\t年号行用公元627年—公元649年，共23年\n");
}

TEST(NianhaoProgram, WritesJsonLines) {
  const Outcome run = Nianhao({"--json", "建元元年", "-140"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string first = run.out.substr(0, run.out.find('\n'));
  EXPECT_EQ(
      first,
      R"({"query":"建元元年","written":"建元元年","era":"建元","dynasty":"西汉","year_in_era":1,"year":-140,)"
      R"("year_text":"公元前140年","ganzhi":"辛丑","reign":false,"within_span":true,)"
      R"("era_first":-140,"era_last":-135,"era_years":6,)"
      R"("emperor":{"title":"武帝","name":"刘彻"},"notes":[]})");
  EXPECT_NE(
      run.out.find(
          R"({"query":"-140","written":"建元元年","era":"建元","dynasty":"西汉","year_in_era":1,)"),
      std::string::npos);
  const Outcome beyond = Nianhao({"--json", "元寿三年"});
  EXPECT_NE(beyond.out.find(
                R"("year_in_era":3,"year":1,"year_text":"公元1年","ganzhi":"辛酉","reign":false,)"
                R"("within_span":false)"),
            std::string::npos)
      << beyond.out;
}

// A month and a day after the year: the Western date (Julian before 1582-10-15) and the day's
// sign, from the era's own calendar.
TEST(NianhaoProgram, WholeDatesGiveTheirWesternDayAndSign) {
  struct Case {
    std::vector<std::string> arguments;
    std::string line;  // the line's date fields (and notes)
  };
  for (const Case& c : {
           Case{{"武德九年六月初四"}, "\t公元626年7月2日\t庚申日\t\n"},
           Case{{"武德九年六月庚申"}, "\t公元626年7月2日\t庚申日\t\n"},
           Case{{"--gregorian", "武德九年六月庚申日"}, "\t公元626年7月5日\t庚申日\t\n"},
           Case{{"显德七年正月初四"}, "\t公元960年2月3日\t"},
           Case{{"崇祯十七年三月十九日"}, "\t公元1644年4月25日\t"},
           Case{{"宣统三年八月十九日"}, "\t公元1911年10月10日\t"},
           Case{{"康熙元年正月初一"}, "\t公元1662年2月18日\t"},
           Case{{"宣统三年闰六月朔"}, "\t公元1911年7月26日\t"},
           Case{{"西汉建元元年十月初一"}, "\t公元前141年11月4日\t"},
           Case{{"西汉太初元年十月初一"}, "\t公元前105年11月26日\t"},  // the first of two 十月
           Case{{"崇祯三十年正月初一"}, "此日历日为推算"},
       }) {
    const Outcome run = Nianhao(c.arguments);
    EXPECT_EQ(run.status, 0) << c.arguments.back() << run.err;
    EXPECT_NE(run.out.find(c.line), std::string::npos) << c.arguments.back() << "\n" << run.out;
  }
  const Outcome json = Nianhao({"--json", "武德九年六月庚申"});
  EXPECT_NE(json.out.find(R"("month":6,"month_name":"六月","leap_month":false,"day":4,)"
                          R"("calendar":"julian","jdn":1949887,"day_ganzhi":"庚申",)"
                          R"("date_text":"公元626年7月2日","date_year":626,"date_month":7,)"
                          R"("date_day":2,"projected":false,"in_use":true,"notes":[]})"),
            std::string::npos)
      << json.out;
  const Outcome bce = Nianhao({"--json", "西汉建元元年十月初一"});
  EXPECT_NE(bce.out.find(R"("date_year":-141,"date_month":11,"date_day":4,)"), std::string::npos)
      << bce.out;
}

TEST(NianhaoProgram, VersionNamesTheSourcesOfItsDataAndTheirLicences) {
  const Outcome run = Nianhao({"--version"});
  EXPECT_EQ(run.status, 0);
  for (const char* credit :
       {"DDBC Time Authority Database", "Attribution-ShareAlike 3.0", "Daniel Patrick MORGAN",
        "MIT licence", "Unicode, Inc.", "Orrimel maintainers, under the MIT licence", "OpenCC",
        "Apache License, Version 2.0"})
    EXPECT_NE(run.out.find(credit), std::string::npos) << credit << "\n" << run.out;
}

// A Western date: the date of every era in use that day, in its own calendar.
TEST(NianhaoProgram, WesternDatesGiveTheDateOfEveryEraInUse) {
  struct Case {
    std::vector<std::string> arguments;
    std::string line;
  };
  for (const Case& c : {
           Case{{"626-07-02"},
                "武德九年六月初四\t唐朝\t公元626年\t丙戌\t高祖 李渊\t公元626年7月2日\t庚申日\t\n"},
           Case{{"公元626年7月2日"}, "武德九年六月初四\t唐朝\t"},
           Case{{"前141年11月4日"}, "建元元年十月初一\t西汉\t公元前140年\t"},
           Case{{"--gregorian", "626-07-05"}, "武德九年六月初四\t唐朝\t"},
           Case{{"1127-06-01"}, "天会五年四月二十\t金国\t"},
           Case{{"1127-06-01"}, "正德元年四月二十\t西夏\t"},
       }) {
    const Outcome run = Nianhao(c.arguments);
    EXPECT_EQ(run.status, 0) << c.arguments.back() << run.err;
    EXPECT_NE(run.out.find(c.line), std::string::npos) << c.arguments.back() << "\n" << run.out;
  }
  const Outcome json = Nianhao({"--json", "626-07-02"});
  EXPECT_NE(json.out.find(R"("month":6,"month_name":"六月","leap_month":false,"day":4,)"
                          R"("calendar":"julian","jdn":1949887)"),
            std::string::npos)
      << json.out;
  EXPECT_EQ(Nianhao({"1582-10-10"}).status, 2);
  EXPECT_EQ(Nianhao({"-300-01-01"}).status, 1);
}

// A day that does not exist is named, with the reason, and nothing else matched: status 1.
TEST(NianhaoProgram, DaysThatDoNotExistAreRefusedWithStatusOne) {
  struct Case {
    std::string query, named;
  };
  for (const Case& c :
       {Case{"武德九年五月三十", "that month has 29 days"},
        Case{"武德九年六月甲午", "no day of that sign"},
        Case{"武德九年闰六月初一", "no such month"}, Case{"皇泰二年正月初一", "皇泰帝杨侗"}}) {
    const Outcome run = Nianhao({c.query});
    EXPECT_EQ(run.status, 1) << c.query << run.out;
    EXPECT_EQ(run.out, "") << c.query;
    EXPECT_NE(run.err.find(c.query), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
  }
}

TEST(NianhaoProgram, EmperorIsNullWhereTheLookupFindsNone) {
  test::TempDir tables;
  tables.Write(kNianHaoFile,
               test::G("<ITEM><年号>甲乙</年号><朝代>测试朝</朝代><起始年>100</起始年>"
                       "<结束年>109</结束年></ITEM>"));
  const Outcome run = Nianhao({"--tables", tables.str(), "--json", "甲乙二年"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(
      run.out,
      R"({"query":"甲乙二年","written":"甲乙二年","era":"甲乙","dynasty":"测试朝","year_in_era":2,"year":101,)"
      R"("year_text":"公元101年","ganzhi":"辛丑","reign":false,"within_span":true,)"
      R"("era_first":100,"era_last":109,"era_years":10,"emperor":null,"notes":[]})"
      "\n");
}

TEST(NianhaoProgram, FindsTablesByOptionThenVariableThenWorkingDirectory) {
  test::TempDir custom, empty;
  custom.Write(kNianHaoFile, test::G("<ITEM><年号>贞观</年号><朝代>自制</朝代><起始年>1</起始年>"
                                     "<结束年>9</结束年></ITEM>"));
  const auto dynastyOf = [](const Outcome& run) { return run.out.substr(0, run.out.find('\n')); };
  // The working directory holds the shipped tables.
  EXPECT_NE(dynastyOf(Nianhao({"贞观三年"})).find("唐朝"), std::string::npos);
  EXPECT_NE(dynastyOf(Nianhao({"贞观三年"}, ORRIMEL_DATA_DIR, custom.str())).find("自制"),
            std::string::npos);
  EXPECT_NE(
      dynastyOf(Nianhao({"--tables", ORRIMEL_DATA_DIR, "贞观三年"}, empty.str(), custom.str()))
          .find("唐朝"),
      std::string::npos);
  EXPECT_NE(dynastyOf(Nianhao({"贞观三年"}, empty.str(), custom.str())).find("自制"),
            std::string::npos);
}

struct StatusCase {
  std::vector<std::string> arguments;
  int status;
  std::string named;  // what the message must name
};

TEST(NianhaoProgram, ExitStatusAndMessages) {
  test::TempDir broken, unreadable, badYear, empty;
  std::filesystem::create_directory(unreadable.path() / kNianHaoFile);
  badYear.Write(kNianHaoFile,
                test::G("<ITEM><年号>甲乙</年号><朝代>测试朝</朝代><起始年>一百</起始年>"
                        "<结束年>109</结束年></ITEM>"));
  broken.Write(kNianHaoFile, "");
  const StatusCase cases[] = {
      {{"贞观三年"}, 0, ""},
      {{"某某三年", "贞观三年"}, 1, "某某三年"},
      {{"某某三年"}, 1, "某某三年"},
      {{"-300"}, 1, "before the first era"},
      {{"--tables", broken.str(), "贞观三年"}, 1, "贞观三年"},
      {{}, 2, "no query"},
      {{"--bogus", "贞观"}, 2, "--bogus"},
      {{"--tables"}, 2, "--tables"},
      {{"--encoding", "GBK", "贞观"}, 2, "--encoding"},
      {{"--json", "--annotate"}, 2, "--json"},
      {{"--format", "tei", "贞观"}, 2, "tei is for --annotate"},
      {{"--json", "--format", "tsv", "贞观"}, 2, "--json does not go with --format tsv"},
      {{"--carry", "贞观"}, 2, "--carry is for --annotate"},
      {{"--annotate", "--format", "xml"}, 2, "--format xml: not one of plain, jsonl, tei"},
      {{"--annotate", "--format"}, 2, "--format needs a value"},
      {{"abc"}, 2, "abc"},
      {{"贞观0年"}, 2, "贞观0年"},
      {{"0"}, 2, "no year 0"},
      {{"\xff\xfe"}, 2, "not valid UTF-8"},
      {{"--tables", empty.str(), "贞观"}, 2, empty.str() + "/NianHao.xml: no such file"},
      {{"--tables", unreadable.str(), "贞观"}, 2, "NianHao.xml: cannot be read"},
      {{"--tables", badYear.str(), "甲乙"}, 2, "NianHao.xml: record 1 (甲乙): '一百'"},
      {{"--annotate", "--encoding", "EBCDIC"}, 2, "EBCDIC"},
      {{"--annotate", "/nonexistent/text"}, 2, "/nonexistent/text"},
  };
  for (const StatusCase& c : cases) {
    const Outcome run = Nianhao(c.arguments);
    std::string shown;
    for (const std::string& a : c.arguments) shown += a + " ";
    EXPECT_EQ(run.status, c.status) << shown << run.err;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << shown << run.err;
  }
}

TEST(NianhaoProgram, AnnotatesFilesAndStandardInputAndWarnsOfInvalidBytes) {
  test::TempDir texts;
  // A ruler's title (文帝) dates nothing in a text, though a query reads it.
  texts.Write("a.txt", "唐贞观三年。文帝三年，");
  texts.Write("b.txt", "開元廿年\xff");
  const Outcome files = Nianhao({"--annotate", texts.str() + "/a.txt", texts.str() + "/b.txt"});
  EXPECT_EQ(files.status, 0) << files.err;
  EXPECT_EQ(files.out, "唐贞观三年（公元629年）。文帝三年，開元廿年（公元732年）\xff");
  EXPECT_NE(files.err.find("b.txt: 1 byte not valid UTF-8"), std::string::npos) << files.err;
  // A text in another encoding read as UTF-8: the warning names the option that reads it.
  texts.Write("gbk.txt", test::G("東漢建武三年"));
  const Outcome gbk = Nianhao({"--annotate", texts.str() + "/gbk.txt"});
  EXPECT_NE(gbk.err.find("--encoding GBK"), std::string::npos) << gbk.err;

  const Outcome piped =
      Nianhao({"--encoding", "gbk", "--annotate"}, ORRIMEL_DATA_DIR, "", test::G("東漢建武三年"));
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.out, test::G("東漢建武三年（公元27年）"));
  EXPECT_EQ(piped.err, "");
}

// The engine's eras beyond the window's tables reach annotation: the Han's unnamed periods
// with their ruler, and era names printed in other shapes.
TEST(NianhaoProgram, AnnotatesTheHansUnnamedPeriodsAndPrintedShapes) {
  const Outcome run = Nianhao({"--annotate"}, ORRIMEL_DATA_DIR, "",
                              "景帝中元元年，東漢中元元年，昇明元年，武徳九年，𢎞道元年");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "景帝中元元年（公元前149年），東漢中元元年（公元56年），昇明元年（公元477年），"
            "武徳九年（公元626年），𢎞道元年（公元683年）");
}

TEST(NianhaoProgram, AnnotatesWholeDatesInTheCalendarAsked) {
  const std::string text = "武德九年六月庚申，宣统三年八月十九日";
  const Outcome julian = Nianhao({"--annotate"}, ORRIMEL_DATA_DIR, "", text);
  EXPECT_EQ(julian.status, 0) << julian.err;
  EXPECT_EQ(julian.out,
            "武德九年六月庚申（公元626年7月2日），宣统三年八月十九日（公元1911年10月10日）");
  const Outcome gregorian = Nianhao({"--gregorian", "--annotate"}, ORRIMEL_DATA_DIR, "", text);
  EXPECT_EQ(gregorian.out,
            "武德九年六月庚申（公元626年7月5日），宣统三年八月十九日（公元1911年10月10日）");
}

}  // namespace
}  // namespace orrimel
