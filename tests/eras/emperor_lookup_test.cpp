#include "eras/emperor_lookup.h"

#include <gtest/gtest.h>

#include "support/test_support.h"
#include "text/int_conversion.h"

namespace orrimel {
namespace {

using test::G;

RDiWang Emperor(std::string_view title, std::string_view dynasty, std::string_view from,
                std::string_view to, std::string_view bio = "") {
  RDiWang r;
  r.DiWang = G(title);
  r.XingMing = G(std::string(title) + "名");
  r.ChaoDai = G(dynasty);
  r.JiWeiYuanNian = from;
  r.TuiWeiMoNian = to;
  r.DiWangJianJie = G(bio);
  return r;
}

TEST(ReignYear, ReadsBCAsNegative) {
  EXPECT_EQ(ReignYearValue("BC140"), -140);
  EXPECT_EQ(ReignYearValue("626"), 626);
  for (auto [text, quoted] :
       {std::pair{"BC", "'-'"}, std::pair{"BCx", "'-x'"}, std::pair{"649 ", "'649 '"}}) {
    try {
      ReignYearValue(text);
      ADD_FAILURE() << text;
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), std::string(quoted) + " is not a valid integer value");
    }
  }
}

TEST(EmperorCoveringEra, AppliesBothCoverageRulesAndTheDynastyTest) {
  struct Case {
    std::string name;
    std::vector<RDiWang> list;
    std::int32_t start, end;
    std::string want;  // title of the emperor found, empty for none
  };
  const std::vector<Case> cases = {
      {"whole era in the reign", {Emperor("太宗", "唐朝", "626", "649")}, 627, 649, "太宗"},
      {"era runs past the reign", {Emperor("太宗", "唐朝", "626", "649")}, 627, 650, ""},
      {"one-year reign in the era's first year",
       {Emperor("甲", "唐朝", "626", "626")},
       626,
       649,
       "甲"},
      {"era begins before the reign", {Emperor("太宗", "唐朝", "627", "649")}, 626, 627, ""},
      {"BC reign", {Emperor("武帝", "西汉", "BC141", "BC87")}, -140, -135, "武帝"},
      {"empty last year skipped",
       {Emperor("甲", "唐朝", "626", ""), Emperor("乙", "唐朝", "600", "700")},
       627,
       649,
       "乙"},
      {"other dynasty passed over",
       {Emperor("甲", "隋朝", "600", "700"), Emperor("乙", "唐朝", "600", "700")},
       627,
       649,
       "乙"},
      {"first covering record wins",
       {Emperor("甲", "唐朝", "600", "700"), Emperor("乙", "唐朝", "627", "649")},
       627,
       649,
       "甲"},
      {"no era chosen yet: years 0", {Emperor("甲", "西汉", "BC1", "5")}, 0, 0, "甲"},
  };
  for (const Case& c : cases) {
    const std::string dynasty = c.list.back().ChaoDai;
    const RDiWang* found = EmperorCoveringEra(dynasty, c.start, c.end, c.list);
    EXPECT_EQ(found ? found->DiWang.str() : "", G(c.want)) << c.name;
  }
}

TEST(EmperorCoveringEra, BadReignYearStopsEveryLookupThatReachesIt) {
  const std::vector<RDiWang> list = {Emperor("甲", "隋朝", "BCx", "600"),
                                     Emperor("乙", "唐朝", "600", "700")};
  EXPECT_THROW(EmperorCoveringEra(G("唐朝"), 627, 649, list), EConvertError);
}

// An era that outlived its emperor names, for each year, the emperor of that year; an era
// inside one reign names that reign's emperor in every year, as the window does.
TEST(RulerOf, TheWholeErasEmperorElseTheOneWhoReignedThatYear) {
  const std::vector<RDiWang> emperors = {
      Emperor("甲", "唐朝", "600", "610"),
      Emperor("乙", "唐朝", "611", "620"),
      Emperor("丙", "宋朝", "600", "620"),
  };
  EraRecord era;
  era.chaoDaiGbk = G("唐朝");
  struct Case {
    std::int64_t first, last, year;
    const char* title;  // nullptr: no ruler
  } const cases[] = {
      {601, 605, 603, "甲"},     // inside one reign
      {601, 615, 603, "甲"},     // across two reigns: the year's
      {601, 615, 613, "乙"},     //
      {590, 599, 595, nullptr},  // before every reign of the dynasty
      {605, 605, 605, "甲"},     // a one-year era
  };
  for (const Case& c : cases) {
    era.first = c.first;
    era.last = c.last;
    const std::optional<Ruler> ruler = RulerOf(era, c.year, emperors);
    ASSERT_EQ(ruler.has_value(), c.title != nullptr) << c.first << "-" << c.last;
    if (ruler) {
      EXPECT_EQ(ruler->title, c.title);
      EXPECT_EQ(ruler->name, std::string(c.title) + "名");
    }
  }
}

}  // namespace
}  // namespace orrimel
