#include "lookup/clipboard_match.h"

#include <gtest/gtest.h>

#include "lookup/gbk_texts.h"
#include "support/test_support.h"

namespace orrimel {
namespace {

using test::G;

TEST(DynastyItemMatches, PrefixEitherWay) {
  struct Case {
    std::string item, chaoDai;
    bool want;
  };
  for (const Case& c :
       {Case{"唐朝    (618--907)", "唐朝", true}, Case{"三国    (220--280)", "三国蜀", true},
        Case{"十六国  (304--439)", "十六国前秦", true},
        Case{"南北    (420--577)", "南北朝北魏", true}, Case{"唐朝    (618--907)", "", true},
        Case{"隋朝    (581--618)", "唐朝", false}, Case{"西汉    (B.C.206--25)", "西", true},
        Case{"西晋    (265--316)", "西汉新莽", false}}) {
    EXPECT_EQ(DynastyItemMatches(G(c.item), G(c.chaoDai)), c.want) << c.item << " / " << c.chaoDai;
  }
}

TEST(DynastyItemMatches, RegimeTextsReachExactlyTheirGroup) {
  int matches = 0;
  for (std::string_view item : kDynastyItems) matches += DynastyItemMatches(item, G("三国蜀"));
  EXPECT_EQ(matches, 1);
}

TEST(EraItemsToSelect, OwnItemFirstPrefixOnlyWithoutIt) {
  RNianHao jianwu;
  jianwu.NianHao = G("建武");
  jianwu.ChaoDai = G("东汉");
  const std::vector<std::string> items = {G("建武[东汉]"), G("建武中元[东汉]"), G("建武[东汉]")};
  EXPECT_EQ(EraItemsToSelect(items, jianwu), (std::vector<std::size_t>{0, 2}));

  jianwu.ChaoDai = G("西晋");  // not in this list: the old prefix rule
  EXPECT_EQ(EraItemsToSelect(items, jianwu), (std::vector<std::size_t>{0, 1, 2}));

  RNianHao empty;  // an empty era name begins every item
  EXPECT_EQ(EraItemsToSelect(items, empty), (std::vector<std::size_t>{0, 1, 2}));
}

RNianHao Era(std::string_view name, std::string_view dynasty) {
  RNianHao r;
  r.NianHao = G(name);
  r.ChaoDai = G(dynasty);
  return r;
}

// The steps replay what the two boxes' handlers would list: era items are looked up in the
// list the last selected dynasty gives, not in the list before the copy.
TEST(ClipboardLookup, SelectsDynastyThenEraThenShowsForEveryRecordOfTheName) {
  using Kind = ClipboardStep::Kind;
  const std::vector<std::string> dynasties(kDynastyItems.begin(), kDynastyItems.end());
  const std::vector<RNianHao> list = {Era("建武", "东汉"), Era("建武中元", "东汉"),
                                      Era("贞观", "唐朝"), Era("章武", "三国蜀"),
                                      Era("贞观", "西夏"), Era("天授", "无此朝")};
  const std::vector<std::string> before = {G("旧[某朝]"), G("天授[某朝]"), G("天授中[某朝]")};
  struct Case {
    std::string copied;
    std::vector<ClipboardStep> want;
  };
  const std::vector<Case> cases = {
      {"贞观",
       {{Kind::kSelectDynasty, 8},
        {Kind::kSelectEra, 0},
        {Kind::kShowWindow},
        {Kind::kSelectDynasty, 15},
        {Kind::kSelectEra, 0},
        {Kind::kShowWindow}}},
      {"建武", {{Kind::kSelectDynasty, 1}, {Kind::kSelectEra, 0}, {Kind::kShowWindow}}},
      {"章武", {{Kind::kSelectDynasty, 2}, {Kind::kSelectEra, 0}, {Kind::kShowWindow}}},
      // No dynasty item matches: the era list before the copy is searched by the name.
      {"天授", {{Kind::kSelectEra, 1}, {Kind::kSelectEra, 2}, {Kind::kShowWindow}}},
      {"贞观三年", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClipboardLookup(G(c.copied), list, dynasties, before), c.want) << c.copied;
  }
}

TEST(ClipboardLookup, AnEmptyDynastyMatchesEveryItemAndTheLastOneWins) {
  const std::vector<std::string> dynasties(kDynastyItems.begin(), kDynastyItems.end());
  const std::vector<ClipboardStep> steps =
      ClipboardLookup(G("无朝"), {Era("无朝", "")}, dynasties, {});
  ASSERT_EQ(steps.size(), dynasties.size() + 1);  // nothing lists the era: no era selected
  EXPECT_EQ(steps[dynasties.size() - 1], (ClipboardStep{ClipboardStep::Kind::kSelectDynasty, 17}));
  EXPECT_EQ(steps.back().kind, ClipboardStep::Kind::kShowWindow);
}

}  // namespace
}  // namespace orrimel
