// Whether a date moves the chronicle, rule by rule, from where it is.
#include "annotation/heading_rules.h"

#include <gtest/gtest.h>

#include "annotation/date_context.h"
#include "eras/era_dates_support.h"
#include "eras/years.h"

namespace orrimel {
namespace {

using test::ShippedIndex;

std::size_t Record(const char* name, const char* chaoDai) {
  const auto& records = ShippedIndex().Records();
  for (std::size_t k = 0; k < records.size(); ++k)
    if (records[k].nameUtf8 == name && records[k].chaoDai == chaoDai) return k;
  ADD_FAILURE() << name << " " << chaoDai;
  return 0;
}

Flow At(const char* name, const char* chaoDai, std::int64_t yearInEra, int headings = 3) {
  const std::size_t k = Record(name, chaoDai);
  const RunningDate date{k, yearInEra,
                         EraYearToCommonEra(ShippedIndex().Records()[k].first, yearInEra),
                         std::nullopt, std::nullopt};
  Flow flow;
  flow.running = date;
  flow.last = date;
  flow.headings = headings;
  flow.newStart = false;
  return flow;
}

EraAnswer Reading(const char* name, const char* chaoDai, std::int64_t yearInEra) {
  const std::size_t k = Record(name, chaoDai);
  return {k, yearInEra, EraYearToCommonEra(ShippedIndex().Records()[k].first, yearInEra), true};
}

TEST(HeadingRules, ACarriedYearHeadingGoesOnFromTheRunningEra) {
  const Flow flow = At("贞观", "唐朝", 1);  // 627
  struct HeadingCase {
    int count;
    bool seasonAfter;                    // 春 after 年 (else only a month)
    std::optional<std::int64_t> signOf;  // the year whose sign is printed
    std::optional<std::int64_t> year;
  };
  const HeadingCase cases[] = {
      {2, true, {}, 628},   {6, true, {}, 632},
      {7, true, {}, {}},     // further than a heading is carried without its sign
      {12, true, 638, 638},  // the sign confirms it
      {13, true, 638, 638},  // the count misprinted: the year of the flow bearing the sign
      {2, false, {}, 628},   // the next year, with its month alone (二年三月)
      {5, false, {}, {}},    // years on, a month and no season: 給復五年⏎八月
      {1, true, {}, {}},     // no next year
  };
  for (const HeadingCase& c : cases) {
    CarriedDateText text;
    text.count = c.count;
    text.seasonOrMonthAfter = true;
    text.seasonWritten = c.seasonAfter;
    if (c.signOf) text.yearSign = GanzhiOfYear(*c.signOf);
    const std::optional<RunningDate> heading = CarriedYearHeading(flow, text, ShippedIndex());
    ASSERT_EQ(heading.has_value(), c.year.has_value()) << c.count;
    if (heading) {
      EXPECT_EQ(heading->year, *c.year) << c.count;
    }
  }
  // A sign one character of which is misprinted (戊子 printed 戊戌) still confirms the count.
  CarriedDateText misprinted;
  misprinted.count = 2;
  misprinted.seasonOrMonthAfter = true;
  misprinted.seasonWritten = true;
  misprinted.yearSign = GanzhiOfYear(638);  // 戊戌
  ASSERT_TRUE(CarriedYearHeading(flow, misprinted, ShippedIndex()));
  EXPECT_EQ(CarriedYearHeading(flow, misprinted, ShippedIndex())->year, 628);
  // 嗣聖 had one year; a text that counts it on year by year goes on.
  CarriedDateText next;
  next.count = 3;
  next.seasonOrMonthAfter = true;
  next.seasonWritten = true;
  EXPECT_TRUE(CarriedYearHeading(At("嗣圣", "唐朝", 2), next, ShippedIndex()));
}

TEST(HeadingRules, AnEraDateGoesOnFromTheFlowOrStartsAnew) {
  const Flow flow = At("贞观", "唐朝", 1);  // 627
  const std::u32string name = U"贞观";
  NamedDateText text{&name, {}, 0};
  EXPECT_TRUE(GoesOnFrom(flow, Reading("贞观", "唐朝", 2), text, false, ShippedIndex()));
  EXPECT_TRUE(GoesOnFrom(flow, Reading("贞观", "唐朝", 13), text, false, ShippedIndex()));
  EXPECT_FALSE(GoesOnFrom(flow, Reading("贞观", "唐朝", 14), text, false, ShippedIndex()));
  EXPECT_FALSE(GoesOnFrom(flow, Reading("武德", "唐朝", 1), text, false, ShippedIndex()));
  text.yearSign = GanzhiOfYear(618);
  EXPECT_TRUE(GoesOnFrom(flow, Reading("武德", "唐朝", 1), text, false, ShippedIndex()));
  Flow chapter = flow;
  chapter.newStart = true;
  text.yearSign.reset();
  EXPECT_TRUE(GoesOnFrom(chapter, Reading("武德", "唐朝", 1), text, false, ShippedIndex()));
}

TEST(HeadingRules, AReadingFarFromTheFlowThatNothingSupports) {
  const std::u32string name = U"大顺";
  NamedDateText text{&name, {}, 1};
  const std::vector<EraAnswer> tang{Reading("大顺", "唐朝", 1)};
  const Flow qing = At("顺治", "清朝", 3);
  EXPECT_TRUE(FarFromFlow(qing, tang, text, false, ShippedIndex()));
  EXPECT_FALSE(FarFromFlow(qing, tang, text, true, ShippedIndex()));  // 唐大順元年
  // Before a flow is established, a text may list dates of any age; not so another state's.
  const Flow start = At("顺治", "清朝", 3, 1);
  EXPECT_FALSE(FarFromFlow(start, tang, text, false, ShippedIndex()));
  text.before = U"僭号";
  EXPECT_TRUE(FarFromFlow(start, tang, text, false, ShippedIndex()));
}

TEST(HeadingRules, AnotherStatesEraThenTheChroniclesOwnHeading) {
  const Flow flow = At("大和", "唐朝", 4);  // 830
  const std::u32string name = U"咸和";
  NamedDateText text{&name, U"渤海改元", 5};
  text.seasonAfter = true;
  const std::vector<EraAnswer> readings{Reading("咸和", "东晋", 5)};
  EXPECT_TRUE(CountIsNextHeading(flow, text, readings, false, ShippedIndex()));
  text.count = 10;  // not the running era's next few years
  EXPECT_FALSE(CountIsNextHeading(flow, text, readings, false, ShippedIndex()));
  text.count = 5;
  text.before = U"渤海";
  EXPECT_FALSE(CountIsNextHeading(flow, text, readings, false, ShippedIndex()));
}

}  // namespace
}  // namespace orrimel
