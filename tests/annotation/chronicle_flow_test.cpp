// A chronicle's dates against its flow: only its own headings move the running date, and the
// traps of real chronicles (a citation, another state's era, a month named in speech, a
// heading run into the text, a year's sign in a note) give the right date or none.
#include <gtest/gtest.h>

#include <optional>

#include "annotation/found_dates.h"
#include "eras/era_dates_support.h"

namespace orrimel {
namespace {

using test::Found;

struct FlowCase {
  const char* text;
  const char* date;  // the last date of the text written so
  // Its year and era, or nothing when it must not be dated.
  std::optional<std::int64_t> year;
  const char* era = nullptr;
};

void ExpectFlow(const FlowCase& c) {
  const test::Recorded found = Found(c.text, {true});
  const FoundDate* date = nullptr;
  for (const auto& [bytes, d] : found.dates)
    if (bytes == c.date) date = &d;
  if (!c.year) {
    EXPECT_TRUE(!date || date->readings.empty()) << c.text << ": " << c.date << " is dated";
    return;
  }
  ASSERT_NE(date, nullptr) << c.text << ": " << c.date << " not found";
  ASSERT_EQ(date->readings.size(), 1u) << c.text << ": " << c.date << " " << date->reason;
  EXPECT_EQ(date->readings[0].year, *c.year) << c.text << ": " << c.date;
  if (c.era) {
    EXPECT_EQ(test::ShippedIndex().Records()[date->readings[0].record].nameUtf8, c.era)
        << c.text << ": " << c.date;
  }
}

TEST(ChronicleFlow, ACitationLeavesTheChronicleWhereItWas) {
  const FlowCase cases[] = {
      // A memorial cites an earlier year: dated, and the chronicle goes on in its own.
      {"長慶二年春正月大赦疏曰貞元二年春嘗有此事夏四月大赦", "貞元二年", 786},
      {"長慶二年春正月大赦疏曰貞元二年春嘗有此事夏四月大赦", "夏四月", 822},
      // A flashback (初…) thirty-five years back.
      {"永平十二年春正月大赦初平帝時建武十年春大水夏四月大赦", "夏四月", 69},
      // 以明年為X元年 names next year: this year's months stay in this year, the one
      // written right after it too.
      {"東漢永平十八年春正月大赦以明年為建初元年冬十月大赦", "建初元年", 76},
      {"東漢永平十八年春正月大赦以明年為建初元年冬十月大赦", "冬十月", 75},
      // Another state's new era is that state's; the count after it is the chronicle's
      // own year heading where it fits.
      {"唐大和四年春正月大赦渤海改元咸和五年春正月大赦", "五年春正月", 831, "大和"},
      {"宋宣和五年春正月大赦瑴乃稱保大三年遣使夏四月大赦", "夏四月", 1123, "宣和"},
      // An era a chronicle of 1646 cannot mean (唐's 大順 for 張獻忠's): not dated.
      {"順治元年春正月大赦二年春正月大赦獻忠僭號大順元年三年春正月大赦", "大順元年", {}},
      {"順治元年春正月大赦二年春正月大赦獻忠僭號大順元年三年春正月大赦", "三年春正月", 1646},
  };
  for (const FlowCase& c : cases) ExpectFlow(c);
}

TEST(ChronicleFlow, ReadingsFollowTheFlow) {
  const FlowCase cases[] = {
      // 泰安 in 西晋's years is its 太安, not 辽's 大安.
      {"晉永寧元年春正月大赦冬十二月大赦泰安元年夏五月大赦", "泰安元年夏五月", 302, "太安"},
      // 梁's 太清 counted on a year past its end, not 前凉's.
      {"梁太清三年春正月大赦太清四年春正月大赦", "太清四年春正月", 550},
      // 宋's 乾德, not 前蜀's.
      {"宋建隆四年春正月大赦乾德三年春正月大赦", "乾德三年春正月", 965},
      // A chapter heading run into the text names its dynasty.
      {"資治通鑑卷一百六晉紀二十八烈宗孝武皇帝中之上太元十年春正月大赦", "太元十年春正月", 385},
      {"唐紀九貞觀二年九月丙午大赦", "貞觀二年九月丙午", 628},
      // A text that counts an era on year by year past its recorded end (嗣聖 had one year).
      {"嗣聖元年春正月大赦二年春大赦三年春正月大赦", "三年春正月", 686, "嗣圣"},
  };
  for (const FlowCase& c : cases) ExpectFlow(c);
}

TEST(ChronicleFlow, MonthsAndYearsTheTextSpeaksOfAreNoHeadings) {
  const FlowCase cases[] = {
      {"唐開元二年春正月大赦用十月吉二月大赦", "十月", {}},
      {"唐開元二年春正月大赦用十月吉二月大赦", "二月", 714},
      {"唐麟德元年春正月大赦秋七月詔以三年正月封禪冬十二月大赦", "三年正月", {}},
      {"唐麟德元年春正月大赦秋七月詔以三年正月封禪冬十二月大赦", "冬十二月", 664},
      // A month whose day is not in it is still the running month (建武四年四月 has no 壬寅).
      {"東漢建武四年春正月甲申大赦夏四月壬寅大赦丁巳大赦", "夏四月壬寅", {}},
  };
  for (const FlowCase& c : cases) ExpectFlow(c);
  const test::Recorded found = Found("東漢建武四年春正月甲申大赦夏四月壬寅大赦丁巳大赦", {true});
  ASSERT_FALSE(found.dates.empty());
  const FoundDate& last = found.dates.back().second;
  ASSERT_EQ(found.dates.back().first, "丁巳");
  ASSERT_EQ(last.readings.size(), 1u) << last.reason;
  EXPECT_EQ(last.month, 4);
}

TEST(ChronicleFlow, TheYearsSignPrintedWithItsHeadingPlacesTheYear) {
  const FlowCase cases[] = {
      // The sign confirms a heading further on than counts are carried without it.
      {"唐貞觀元年春正月大赦(戊/戌)十二年春正月大赦", "十二年春正月", 638},
      // The count is misprinted: the next year of the flow that bears the sign.
      {"唐貞觀十年春正月大赦(戊/戌)十三年春正月大赦", "十三年春正月", 638},
      // The whole heading in the note, the main text only 春正月.
      {"宋元嘉二十七年春正月大赦(辛宋元嘉二十八年魏/夘太平真君十二年)春正月大赦", "春正月", 451},
      // The season past a note still heads the year.
      {"晉建武元年春三月大赦(戊/寅)太興元年(漢主劉曜/光初元年)春三月大赦", "春三月", 318},
      {"唐貞觀元年春正月大赦二年(是歲)春正月大赦", "春正月", 628},
  };
  for (const FlowCase& c : cases) ExpectFlow(c);
}

}  // namespace
}  // namespace orrimel

namespace orrimel {
namespace {

// A year renamed by 為 reads as the era its text writes, and names the date it stands for.
TEST(RenamedYear, IsTheEraItsTextWritesStandingForTheDateBefore) {
  struct RenamedCase {
    const char* text;
    const char* era;  // of the renamed year's reading
    std::int64_t yearInEra, year;
    const char* standsFor;  // nullptr: none
    std::int64_t standsForCount;
  };
  const RenamedCase cases[] = {
      {"以建文四年為洪武三十五年", "洪武", 35, 1402, "建文", 4},
      {"詔以至元七年為至正元年", "至正", 1, 1341, "至元", 7},
      // The tables name that era otherwise (太初元将): the date before's year, as it reads.
      {"以漢建平二年為太初元年", "建平", 2, -5, nullptr, 0},
  };
  const auto& records = test::ShippedIndex().Records();
  for (const RenamedCase& c : cases) {
    const test::Recorded found = Found(c.text, {});
    ASSERT_EQ(found.dates.size(), 2u) << c.text;
    const FoundDate& renamed = found.dates[1].second;
    ASSERT_EQ(renamed.readings.size(), 1u) << c.text;
    EXPECT_EQ(records[renamed.readings[0].record].nameUtf8, c.era) << c.text;
    EXPECT_EQ(renamed.readings[0].yearInEra, c.yearInEra) << c.text;
    EXPECT_EQ(renamed.readings[0].year, c.year) << c.text;
    if (!c.standsFor) {
      EXPECT_TRUE(renamed.standsFor.empty()) << c.text;
      continue;
    }
    ASSERT_EQ(renamed.standsFor.size(), 1u) << c.text;
    EXPECT_EQ(records[renamed.standsFor[0].record].nameUtf8, c.standsFor) << c.text;
    EXPECT_EQ(renamed.standsFor[0].yearInEra, c.standsForCount) << c.text;
    EXPECT_EQ(renamed.standsFor[0].year, c.year) << c.text;
  }
}

}  // namespace
}  // namespace orrimel
