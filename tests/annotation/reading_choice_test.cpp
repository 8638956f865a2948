// The choice among eras of one name, rule by rule.
#include "annotation/reading_choice.h"

#include <gtest/gtest.h>

#include "eras/era_dates_support.h"
#include "eras/years.h"

namespace orrimel {
namespace {

using test::ShippedIndex;

// Gives only the name and the year count, with no month, day or dynasty, so that narrowing the
// eras is left to ChooseReadings.
std::vector<EraAnswer> ReadingsOf(std::u32string_view name, int count) {
  const std::u32string folded(name);
  return AnswerEraDate({{}, folded, folded, count, std::nullopt, std::nullopt, false, {}},
                       ShippedIndex());
}

// The dynasties of the readings left, as "朝代 year" texts.
std::vector<std::string> Left(const std::vector<EraAnswer>& readings) {
  std::vector<std::string> left;
  for (const EraAnswer& a : readings)
    left.push_back(ShippedIndex().Records()[a.record].chaoDai + " " + std::to_string(a.year));
  return left;
}

// The record's group is looked up through a reading, so count must be a year for which the name
// has a reading in that dynasty. If none matches, the failure is recorded but the test runs on
// with -1.
int GroupOf(std::u32string_view name, int count, const std::string& chaoDai) {
  for (const EraAnswer& a : ReadingsOf(name, count))
    if (ShippedIndex().Records()[a.record].chaoDai == chaoDai)
      return ShippedIndex().Records()[a.record].group;
  ADD_FAILURE() << chaoDai;
  return -1;
}

// Lets a case set just the clues it is about inside the table; the others keep their defaults.
ChoiceClues Clues(auto&& set) {
  ChoiceClues clues;
  set(clues);
  return clues;
}

TEST(ReadingChoice, EachClueKeepsTheReadingsItFavours) {
  struct ChoiceCase {
    const char* what;
    std::u32string_view name;
    int count;
    ChoiceClues clues;
    // Compared whole, so both the order and the number of readings must match.
    std::vector<std::string> left;
  };
  const int liang = GroupOf(U"太清", 3, "南北朝梁");
  // A group is not tied to one era name: the one found through 开元 picks 唐朝 for 太和 in the last
  // case.
  const int tang = GroupOf(U"开元", 1, "唐朝");
  const ChoiceCase cases[] = {
      {"no clue: every era that holds the year", U"太和", 9, {}, {"南北朝北魏 485", "唐朝 835"}},
      {"a dynasty written before it",
       U"建元",
       2,
       Clues([](ChoiceClues& c) { c.dynastiesBefore = {U"前秦"}; }),
       {"十六国前秦 366"}},
      {"the year's sign printed with it (丙寅)",
       U"建元",
       2,
       Clues([](ChoiceClues& c) { c.yearSign = GanzhiOfYear(366); }),
       {"十六国前秦 366"}},
      {"the chapter's regime",
       U"太元",
       10,
       Clues([](ChoiceClues& c) { c.chapterRegime = U"晋"; }),
       {"东晋 385"}},
      {"the era nearest the running year",
       U"建元",
       2,
       Clues([](ChoiceClues& c) { c.runningYear = 360; }),
       {"十六国前秦 366"}},
      {"an era counted on in the running group before another within its span",
       U"太清",
       4,
       Clues([&](ChoiceClues& c) {
         // 梁's 太清 year 3 is 549, so year 4 counts on to 550, the year after the running one.
         // Without these two clues the same name and count give 前凉's 366, as the next case shows.
         c.runningYear = 549;
         c.runningGroup = liang;
       }),
       {"南北朝梁 550"}},
      {"within its span before one counted on", U"太清", 4, {}, {"十六国前凉 366"}},
      {"the group of the last resolved date",
       U"太和",
       9,
       Clues([&](ChoiceClues& c) { c.lastGroup = tang; }),
       {"唐朝 835"}},
  };
  for (const ChoiceCase& c : cases)
    EXPECT_EQ(Left(ChooseReadings(ReadingsOf(c.name, c.count), c.clues, ShippedIndex())), c.left)
        << c.what;
}

}  // namespace
}  // namespace orrimel
