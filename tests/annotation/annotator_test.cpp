// Annotated texts: what is inserted where, and that removing the insertions gives back
// every byte of the input, in any encoding and however the text is cut into pieces.
#include "annotation/annotator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "annotation/found_dates.h"
#include "calendar/calendar_fixture.h"
#include "calendar/month_day_text.h"
#include "calendar/western_date.h"
#include "eras/era_dates_support.h"
#include "eras/era_engine.h"
#include "formats/insertion_writer.h"
#include "text/gbk_codec.h"
#include "text/iconv_converter.h"
#include "text/utf8.h"

namespace orrimel {
namespace {

using test::ShippedIndex;
using test::StripInsertions;

const EraNameAutomaton& Automaton() { return test::ShippedAutomaton(); }

// The annotated text, fed in pieces of the given sizes (the rest in one piece).
std::string Annotate(std::string_view text, const std::vector<std::size_t>& pieces = {},
                     TextEncoding encoding = TextEncoding::kUtf8, std::uint64_t* invalid = nullptr,
                     DayPrecision days = {}, AnnotatorOptions options = {}) {
  std::string out;
  InsertionWriter writer(ShippedIndex(), encoding, days.reckoning, out);
  Annotator annotator(ShippedIndex(), Automaton(), encoding, days, options, writer);
  for (std::size_t size : pieces) {
    const std::size_t take = std::min(size, text.size());
    annotator.Feed(text.substr(0, take));
    text.remove_prefix(take);
  }
  annotator.Feed(text);
  annotator.Finish();
  if (invalid) *invalid = annotator.InvalidBytes();
  return out;
}

struct AnnotationCase {
  const char* text;
  const char* annotated;
};

TEST(Annotation, InsertsTheYearAfterEveryEraDate) {
  const AnnotationCase cases[] = {
      {"唐贞观三年，", "唐贞观三年（公元629年），"},
      {"開元廿年春", "開元廿年（公元732年）春"},
      {"天宝八载", "天宝八载（公元749年）"},
      {"乾隆3年", "乾隆3年（公元1738年）"},
      {"太平兴国三年", "太平兴国三年（公元978年）"},
      {"建元元年（公元前140年）",
       "建元元年（西汉公元前140年；东晋公元343年；十六国汉赵公元315年；"
       "十六国前秦公元365年；南北朝齐公元479年）（公元前140年）"},
      // No year, or no 年 after it: nothing.
      {"贞观之治", "贞观之治"},
      {"贞观三月", "贞观三月"},
      {"贞观年间", "贞观年间"},
      // 1. A dynasty named right before the date.
      {"北魏太和九年", "北魏太和九年（公元485年）"},
      {"唐太和九年", "唐太和九年（公元835年）"},
      // 2. The group of the nearest earlier resolved date.
      {"开元二十年……太和九年", "开元二十年（公元732年）……太和九年（公元835年）"},
      {"北魏太和九年……贞观三年",
       "北魏太和九年（公元485年）……贞观三年（唐朝公元629年；西夏公元1103年）"},
      // 3. Otherwise every record that holds the year.
      {"太和九年", "太和九年（南北朝北魏公元485年；唐朝公元835年）"},
      {"天祐十年", "天祐十年（五代晋公元913年；五代吴公元913年）"},
      // Counted on after the era's end: the record that ended nearest before.
      {"洪武三十五年", "洪武三十五年（公元1402年）"},
      {"显德十年", "显德十年（公元963年）"},
  };
  for (const AnnotationCase& c : cases) EXPECT_EQ(Annotate(c.text), c.annotated) << c.text;
}

TEST(Annotation, TheSameWhereverTheTextIsCut) {
  const std::string text = "唐太和九年，貞觀三年\xff，洪武三十五年。北魏太和九年";
  const std::string whole = Annotate(text);
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    EXPECT_EQ(Annotate(text, {cut}), whole) << "cut at " << cut;
  }
  std::vector<std::size_t> bytes(text.size(), 1);
  EXPECT_EQ(Annotate(text, bytes), whole);
}

TEST(Annotation, InvalidBytesPassThroughAndAreCounted) {
  std::uint64_t invalid = 0;
  const std::string text = "\xff贞观三年\xc0\xaf唐贞观三年\xe8\xb4";  // the last character cut off
  const std::string annotated = Annotate(text, {}, TextEncoding::kUtf8, &invalid);
  EXPECT_EQ(invalid, 5u);
  EXPECT_EQ(StripInsertions(annotated), text);
  EXPECT_NE(annotated.find("唐贞观三年（公元629年）"), std::string::npos);
}

std::string RandomBytes(std::mt19937& rng, std::size_t size) {
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(byte(rng));
  return bytes;
}

// Dates, parts of dates, dynasties and stray bytes in random order.
std::string RandomText(std::mt19937& rng, std::size_t tokens) {
  static const std::vector<std::string> kTokens = {
      "贞观", "貞觀", "三",   "廿",   "元",     "年", "載", "唐", "北魏",
      "太和", "九",   "开元", "洪武", "三十五", "3",  "，", "之", "\xff",
      "\xe8", "\xb4", "乾隆", "天宝", "八",     "载", "。", "a"};
  std::uniform_int_distribution<std::size_t> pick(0, kTokens.size() - 1);
  std::string text;
  for (std::size_t i = 0; i < tokens; ++i) text += kTokens[pick(rng)];
  return text;
}

// Whole dates and their parts: years, months and days (some not in the calendar), 朔 and
// 晦, signs, a season, 闰 in both scripts, an era name made of month and day characters
// (建初), and stray bytes.
std::string RandomWholeDateText(std::mt19937& rng, std::size_t tokens) {
  static const std::vector<std::string> kTokens = {
      "武德九年", "贞观三年", "太和九年", "建初", "元年", "唐",   "六月",   "正月",       "闰",
      "閏",       "十二月",   "冬",       "5月",  "初四", "三十", "十九日", "庚申",       "日",
      "朔",       "晦",       "廿三",     "7",    "，",   "\xff", "\xe6",   "崇祯二十年", "年"};
  std::uniform_int_distribution<std::size_t> pick(0, kTokens.size() - 1);
  std::string text;
  for (std::size_t i = 0; i < tokens; ++i) text += kTokens[pick(rng)];
  return text;
}

std::vector<std::size_t> RandomPieces(std::mt19937& rng) {
  std::uniform_int_distribution<std::size_t> size(0, 9);
  std::vector<std::size_t> pieces(40);
  for (std::size_t& p : pieces) p = size(rng);
  return pieces;
}

TEST(Annotation, RemovingTheInsertionsGivesBackTheInput) {
  std::mt19937 rng(15);
  for (int round = 0; round < 300; ++round) {
    const std::string text = round % 2 ? RandomBytes(rng, 200) : RandomText(rng, 80);
    const std::string whole = Annotate(text);
    EXPECT_EQ(StripInsertions(whole), text) << "round " << round;
    EXPECT_EQ(Annotate(text, RandomPieces(rng)), whole) << "round " << round;
  }
}

const DayPrecision kJulian{&test::ShippedCalendar(), WesternReckoning::Reform};
const DayPrecision kGregorian{&test::ShippedCalendar(), WesternReckoning::ProlepticGregorian};

TEST(Annotation, GivesWholeDatesTheirDay) {
  const AnnotationCase cases[] = {
      {"武德九年六月庚申，", "武德九年六月庚申（公元626年7月2日），"},
      {"武德九年六月初四日", "武德九年六月初四日（公元626年7月2日）"},
      {"显德七年正月初四", "显德七年正月初四（公元960年2月3日）"},
      {"崇祯十七年三月十九日", "崇祯十七年三月十九日（公元1644年4月25日）"},
      {"宣统三年8月19日", "宣统三年8月19日（公元1911年10月10日）"},
      {"康熙元年春正月朔", "康熙元年春正月朔（公元1662年2月18日）"},
      {"唐貞觀三年閏十二月晦", "唐貞觀三年閏十二月晦（公元630年2月17日）"},
      {"西汉建元元年冬十月朔", "西汉建元元年冬十月朔（公元前141年11月4日）"},
      // The day right after the date may start another.
      {"武德九年六月庚申贞观元年", "武德九年六月庚申（公元626年7月2日）贞观元年（公元627年）"},
      // Several records hold the year and each has the day: every one, as years are listed.
      {"贞观三年正月初一", "贞观三年正月初一（唐朝公元629年1月30日；西夏公元1103年2月9日）"},
      // A date that names no day keeps the year, right after 年.
      {"唐贞观三年，", "唐贞观三年（公元629年），"},
      {"唐贞观三年正月", "唐贞观三年（公元629年）正月"},
      {"武德九年五月三十日", "武德九年（公元626年）五月三十日"},
      {"武德九年五月甲子", "武德九年（公元626年）五月甲子"},
      {"武德九年闰六月初一", "武德九年（公元626年）闰六月初一"},
      {"崇祯二十年三月初一", "崇祯二十年（公元1647年）三月初一"},
      // The first of the month written with a sign it does not bear (the first is 丁巳).
      {"武德九年六月丁巳朔", "武德九年六月丁巳朔（公元626年6月29日）"},
      {"武德九年六月丙辰朔", "武德九年（公元626年）六月丙辰朔"},
      // 唐 大和九年 has no 庚申 in its 六月, so no one day: the years of both records.
      {"太和九年六月庚申", "太和九年（南北朝北魏公元485年；唐朝公元835年）六月庚申"},
  };
  for (const AnnotationCase& c : cases)
    EXPECT_EQ(Annotate(c.text, {}, TextEncoding::kUtf8, nullptr, kJulian), c.annotated) << c.text;
  // Without a month table every date keeps its year.
  EXPECT_EQ(Annotate("武德九年六月庚申"), "武德九年（公元626年）六月庚申");
  // The Gregorian calendar carried back, and in GBK.
  EXPECT_EQ(GbkToUtf8(Annotate(*Utf8ToGbk("武德九年六月庚申"), {}, TextEncoding::kGbk, nullptr,
                               kGregorian)),
            "武德九年六月庚申（公元626年7月5日）");
}

TEST(Annotation, WholeDatesTheSameWhereverTheTextIsCut) {
  // A month and day as long as one can be; one cut short by a stray byte; one at the end.
  const std::string first = "贞观三年冬闰十二月二十三日，太和九年六月庚申";
  const std::string second = "武德九年六月庚申建初元年。武德九年六月初四";
  const std::string text = first + "\xff" + second;
  for (TextEncoding encoding : {TextEncoding::kUtf8, TextEncoding::kGbk}) {
    const std::string input =
        encoding == TextEncoding::kUtf8 ? text : *Utf8ToGbk(first) + "\xff" + *Utf8ToGbk(second);
    const std::string whole = Annotate(input, {}, encoding, nullptr, kJulian);
    for (std::size_t cut = 0; cut <= input.size(); ++cut)
      EXPECT_EQ(Annotate(input, {cut}, encoding, nullptr, kJulian), whole) << "cut at " << cut;
    EXPECT_EQ(
        Annotate(input, std::vector<std::size_t>(input.size(), 1), encoding, nullptr, kJulian),
        whole);
  }
  EXPECT_NE(
      Annotate(text, {}, TextEncoding::kUtf8, nullptr, kJulian)
          .find("庚申（公元626年7月2日）建初元年（东汉公元76年；十六国成汉公元303年；"
                "十六国后秦公元386年；十六国西凉公元405年）。武德九年六月初四（公元626年7月2日）"),
      std::string::npos);
}

TEST(Annotation, WholeDatesStripBackWhereverTheTextIsCut) {
  std::mt19937 rng(17);
  for (int round = 0; round < 300; ++round) {
    const std::string text = RandomWholeDateText(rng, 60);
    const std::string whole = Annotate(text, {}, TextEncoding::kUtf8, nullptr, kJulian);
    EXPECT_EQ(Annotate(text, RandomPieces(rng), TextEncoding::kUtf8, nullptr, kJulian), whole)
        << text;
    EXPECT_EQ(StripInsertions(whole), text) << text;
  }
}

// Readings a historian would not take give no insertion; the same texts written so that the
// reading is meant give it.
TEST(Annotation, TurnsAwayReadingsAHistorianWouldNot) {
  const AnnotationCase cases[] = {
      // A city ending a sentence, then the running era's next year (長安。三年 in a 隋 chapter).
      {"大業元年春正月還長安三年春", "大業元年（公元605年）春正月還長安三年春"},
      {"大業元年春正月還，長安三年春", "大業元年（公元605年）春正月還，長安三年（公元703年）春"},
      // Far past the recorded end of a one-year era; counting on for a few years still reads.
      {"建康四年", "建康四年"},
      {"建康二年", "建康二年（公元145年）"},
      {"显德十年", "显德十年（公元963年）"},
      {"洪武三十五年", "洪武三十五年（公元1402年）"},
      // No year count: a hundred years of peace, four years on the throne.
      {"承平百年", "承平百年"},
      {"嗣膺大寳四年於兹", "嗣膺大寳四年於兹"},
      {"大寳四年於是", "大寳四年（公元961年）於是"},
      // A renamed year is the year of the date before it, not 武帝's 太初元年.
      {"以漢建平二年為太初元年", "以漢建平二年（公元前5年）為太初元年（公元前5年）"},
      {"詔以至元七年為至正元年", "詔以至元七年（公元1270年）為至正元年（公元1341年）"},
      // Far before the running date, a chronicle looks back.
      {"洪武元年春正月還貞觀二年春",
       "洪武元年（公元1368年）春正月還貞觀二年（唐朝公元628年；西夏公元1102年）春"},
      {"漢太初元年", "漢太初元年（公元前104年）"},
      // The chapter heading's dynasty chooses among eras of one name (前涼's 太元 is 333).
      {"晉紀二十六\n太元十年", "晉紀二十六\n太元十年（公元385年）"},
      {"太元十年", "太元十年（东晋公元385年；十六国前凉公元333年）"},
      {"後漢光武皇帝紀卷第一\n更始元年", "後漢光武皇帝紀卷第一\n更始元年（公元23年）"},
      // Among eras of one group, the one near the running date (前秦's 建元, not 汉赵's).
      {"前秦甘露元年……建元二年", "前秦甘露元年（公元359年）……建元二年（公元366年）"},
  };
  for (const AnnotationCase& c : cases)
    EXPECT_EQ(Annotate(c.text, {}, TextEncoding::kUtf8, nullptr, kJulian), c.annotated) << c.text;
}

// A date broken by one line break is found, and the insertion goes after its end.
TEST(Annotation, FindsDatesBrokenByOneLineBreak) {
  EXPECT_EQ(Annotate("唐貞觀\n三年", {}), "唐貞觀\n三年（公元629年）");
  EXPECT_EQ(Annotate("唐貞\r\n觀三年", {}), "唐貞\r\n觀三年（公元629年）");
  EXPECT_EQ(Annotate("武德九年六\n月庚申", {}, TextEncoding::kUtf8, nullptr, kJulian),
            "武德九年六\n月庚申（公元626年7月2日）");
  EXPECT_EQ(Annotate("唐貞觀\n\n三年", {}), "唐貞觀\n\n三年");
  const std::string text = "武德九年六\n月庚申，貞\n觀三年。";
  const std::string whole = Annotate(text, {}, TextEncoding::kUtf8, nullptr, kJulian);
  for (std::size_t cut = 0; cut <= text.size(); ++cut)
    EXPECT_EQ(Annotate(text, {cut}, TextEncoding::kUtf8, nullptr, kJulian), whole) << cut;
  EXPECT_EQ(StripInsertions(whole), text);
}

using test::Found;
using test::Recorded;

// The Western day of an era date as a query answers it, for checking what was carried.
std::string DayOfQuery(const std::string& date) {
  return Annotate(date, {}, TextEncoding::kUtf8, nullptr, kJulian).substr(date.size());
}

// A chronicle's dates without their era are read from what the text carries, and each gets
// the day the same date written out in full gets.
TEST(Annotation, CarriesTheRunningEraYearAndMonth) {
  const std::string text =
      "東漢建武三年春正月鄧禹攻安邑閏月乙丑赦天下四年春正月甲申大赦天下夏四月丁巳車駕幸懷"
      "戊辰還宮";
  const Recorded found = Found(text, {true});
  EXPECT_EQ(found.bytes, text);
  struct Expected {
    const char* written;
    const char* asQuery;
  };
  const Expected expected[] = {
      {"閏月乙丑", "东汉建武三年闰二月乙丑"},
      {"四年春正月甲申", "东汉建武四年正月甲申"},
      {"夏四月丁巳", "东汉建武四年四月丁巳"},
      {"戊辰", "东汉建武四年四月戊辰"},
  };
  ASSERT_EQ(found.dates.size(), std::size(expected) + 1);
  EXPECT_FALSE(found.dates[0].second.carried);
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto& [bytes, date] = found.dates[i + 1];
    EXPECT_EQ(bytes, expected[i].written);
    EXPECT_TRUE(date.carried) << bytes;
    ASSERT_EQ(date.readings.size(), 1u) << bytes;
    ASSERT_TRUE(date.readings[0].day) << bytes << date.reason;
    std::string day = WesternDateText(WesternFromJdn(date.readings[0].day->jdn, kJulian.reckoning));
    EXPECT_EQ("（" + day + "）", DayOfQuery(expected[i].asQuery)) << bytes;
  }
  // Only with --carry do they get insertions; the era date does either way.
  const std::string plain = Annotate(text, {}, TextEncoding::kUtf8, nullptr, kJulian);
  EXPECT_EQ(StripInsertions(plain), text);
  EXPECT_EQ(plain.find("甲申（"), std::string::npos);
  const std::string carried = Annotate(text, {5}, TextEncoding::kUtf8, nullptr, kJulian, {true});
  EXPECT_NE(carried.find("四年春正月甲申（公元28年2月16日）"), std::string::npos) << carried;
  EXPECT_EQ(StripInsertions(carried), text);
}

TEST(Annotation, ACarriedDayNotInItsMonthIsNotDated) {
  // 建武四年四月 runs from 辛亥 to 己卯: no 壬寅 in it.
  for (const char* text : {"東漢建武四年夏四月壬寅", "東漢建武四年夏四月丁巳壬寅"}) {
    const Recorded found = Found(text, {true});
    ASSERT_FALSE(found.dates.empty()) << text;
    const FoundDate& last = found.dates.back().second;
    if (found.dates.size() == 1) {
      // The era date itself: the year, with the reason the day is not given.
      EXPECT_EQ(last.readings.size(), 1u);
      EXPECT_FALSE(last.readings[0].day);
    } else {
      EXPECT_TRUE(last.carried);
      EXPECT_TRUE(last.readings.empty()) << text;
    }
    EXPECT_FALSE(last.reason.empty()) << text;
    EXPECT_EQ(Annotate(text, {}, TextEncoding::kUtf8, nullptr, kJulian, {true}).find("壬寅（"),
              std::string::npos);
  }
}

TEST(Annotation, WhatIsCarriedFollowsTheChronicle) {
  // A biography's date shortly before the running one looks back: the chronicle goes on.
  const Recorded back = Found("東漢建武十七年春正月后南陽新野人更始元年生夏四月壬申", {true});
  EXPECT_EQ(back.dates.back().first, "夏四月壬申");
  EXPECT_EQ(back.dates.back().second.readings.at(0).year, 41);
  // A date far from the running one is where the text now is (a preface's 乾隆 before 靖康).
  const Recorded preface = Found("乾隆四十六年恭校上\n靖康元年春正月大赦庚午", {true});
  EXPECT_EQ(preface.dates.back().second.readings.at(0).year, 1126);
  // An interlinear note's dates leave the chronicle's as they were.
  const Recorded note = Found("東漢建武四年春正月(然貞觀十九年)夏四月丁巳", {true});
  EXPECT_EQ(note.dates.back().first, "夏四月丁巳");
  EXPECT_EQ(note.dates.back().second.readings.at(0).year, 28);
  // A month of the year before (去年) or after (明年) is not the running year's.
  EXPECT_EQ(Found("東漢建武四年春正月去年十二月甲申明年正月", {true}).dates.size(), 1u);
  // A count that is no next year is no heading (三年不雨 after 五年).
  EXPECT_EQ(Found("東漢建武五年春正月三年不雨", {true}).dates.size(), 1u);
  // 武周's 一月, carried from 天授二年.
  const Recorded zhou = Found("天授二年春正月大赦一月甲申", {true});
  ASSERT_EQ(zhou.dates.size(), 2u);
  ASSERT_TRUE(zhou.dates[1].second.readings.at(0).day);
  EXPECT_EQ("（" +
                WesternDateText(
                    WesternFromJdn(zhou.dates[1].second.readings[0].day->jdn, kJulian.reckoning)) +
                "）",
            DayOfQuery("天授二年一月甲申"));
}

TEST(Annotation, FoundDatesAreTheSameWhereverTheTextIsCut) {
  const std::string text =
      "東漢建武元年春正月鄧禹攻安\n邑三年春正月甲子以馮異為征西大將軍夏四\n月壬寅丁未(貞觀三年)"
      "以漢建平二年為太初元年";
  const Recorded whole = Found(text, {true});
  for (std::size_t piece = 1; piece < 12; ++piece) {
    const Recorded cut = Found(text, {true}, piece);
    ASSERT_EQ(cut.dates.size(), whole.dates.size()) << piece;
    for (std::size_t i = 0; i < cut.dates.size(); ++i) {
      EXPECT_EQ(cut.dates[i].first, whole.dates[i].first) << piece;
      EXPECT_EQ(cut.dates[i].second.yearEnd, whole.dates[i].second.yearEnd) << piece;
    }
  }
}

// The date reader's table of date characters is built from the list; the list must hold
// every character the readers of years, months and days take.
TEST(DateCharacters, AreExactlyThoseTheDateReadersTake) {
  std::u32string taken;
  for (char32_t ch = 0; ch < 0x10000; ++ch)
    if (DateContext::MayBeInDate(ch)) taken += ch;
  std::u32string listed(DateContext::DateCharacters());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(EncodeUtf8(listed), EncodeUtf8(taken));
}

TEST(Annotation, ReadsAndWritesGbkAndBig5) {
  const std::string text = "開元廿年，東漢建武三年。";
  const std::string expected = "開元廿年（公元732年），東漢建武三年（公元27年）。";
  const std::string gbk = *Utf8ToGbk(text);
  EXPECT_EQ(GbkToUtf8(Annotate(gbk, {}, TextEncoding::kGbk)), expected);
  EXPECT_EQ(GbkToUtf8(Annotate(gbk, {}, TextEncoding::kGb18030)), expected);

  // Big5 has no 东 or 汉: several candidates are written with their traditional forms.
  IconvConverter toBig5("BIG5", "UTF-8");
  const auto big5 = [&](std::string_view utf8) {
    std::string out;
    EXPECT_TRUE(toBig5.Convert(utf8, out));
    return out;
  };
  std::uint64_t invalid = 0;
  const std::string big5Text = big5("開元廿年，建元元年") + "\xff";
  const std::string annotated = Annotate(big5Text, {3}, TextEncoding::kBig5, &invalid);
  EXPECT_EQ(invalid, 1u);
  EXPECT_EQ(annotated.substr(0, big5("開元廿年（公元732年）").size()),
            big5("開元廿年（公元732年）"));
  EXPECT_NE(annotated.find(big5("（西漢公元前140年；東晉公元343年")), std::string::npos);
}

// What printed editions write: 夘 and 戍 for 卯 and 戌 in a day sign (never alone: 戍 is a
// garrison), 十有N for a count of years and of months, and the Han's 後元年 and 中元年.
TEST(Annotation, ReadsThePrintedFormsOfDates) {
  const std::string text =
      "東漢建武三年春正月甲子\n二月辛夘\n庚戍遣兵戍守\n南宋紹興十有三年春正月\n十有二月庚戍\n"
      "十有四年春正月\n文帝後元年\n景帝中元年冬十月\n開元年間\n";
  const std::string expected =
      "東漢建武三年春正月甲子（公元27年2月1日）\n二月辛夘（公元27年2月28日）\n"
      "庚戍（公元27年3月19日）遣兵戍守\n南宋紹興十有三年（公元1143年）春正月\n"
      "十有二月庚戍（公元1144年2月3日）\n十有四年（公元1144年）春正月\n"
      "文帝後元年（公元前163年）\n景帝中元年（公元前149年）冬十月\n開元年間\n";
  // The Han's periods are reigns counted by their ruler: the engine's index holds them.
  static const EraEngine engine = EraEngine::Open(ORRIMEL_DATA_DIR);
  static const EraNameAutomaton automaton(engine.Index());
  for (const std::vector<std::size_t>& pieces :
       {std::vector<std::size_t>{}, std::vector<std::size_t>{7, 13},
        std::vector<std::size_t>{40}}) {
    std::string out;
    InsertionWriter writer(engine.Index(), TextEncoding::kUtf8, kJulian.reckoning, out);
    Annotator annotator(engine.Index(), automaton, TextEncoding::kUtf8, kJulian, {true}, writer);
    std::string_view rest = text;
    for (std::size_t size : pieces) {
      annotator.Feed(rest.substr(0, size));
      rest.remove_prefix(size);
    }
    annotator.Feed(rest);
    annotator.Finish();
    EXPECT_EQ(out, expected);
  }
}

// Qing editions avoid the emperors' names in era names: 宏治 is 弘治, and 北涼元始 is 北凉's
// 玄始, while 元始 alone stays 西汉's own era.
TEST(Annotation, ReadsTheTabooFormsOfQingEditions) {
  const AnnotationCase cases[] = {
      {"宏治三年春", "宏治三年（公元1490年）春"},
      {"宏光元年", "宏光元年（公元1645年）"},
      {"北涼元始元年夏四月", "北涼元始元年（公元412年）夏四月"},
      {"北凉承元元年", "北凉承元元年（公元428年）"},
      {"平帝元始五年", "平帝元始五年（公元5年）"},
  };
  for (const AnnotationCase& c : cases) EXPECT_EQ(Annotate(c.text), c.annotated) << c.text;
}

}  // namespace
}  // namespace orrimel
