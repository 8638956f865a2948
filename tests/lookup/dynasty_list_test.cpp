#include "lookup/dynasty_list.h"

#include <gtest/gtest.h>

#include "eras/dynasty_groups.h"
#include "lookup/gbk_texts.h"
#include "support/test_support.h"

namespace orrimel {
namespace {

using test::G;

RNianHao Era(std::string_view name, std::string_view dynasty) {
  RNianHao r;
  r.NianHao = G(name);
  r.ChaoDai = G(dynasty);
  return r;
}

TEST(DynastyItems, AreTheEighteenFixedTexts) {
  ASSERT_EQ(kDynastyItems.size(), 18u);
  EXPECT_EQ(kDynastyItems[0], G("西汉    (B.C.206--25)"));
  EXPECT_EQ(kDynastyItems[5], G("十六国  (304--439)"));
  EXPECT_EQ(kDynastyItems[6], G("南北    (420--577)"));
  EXPECT_EQ(kDynastyItems[12], G("辽国    (916--1125)"));
  EXPECT_EQ(kDynastyItems[17], G("清朝    (1616--1911)"));
}

// The engine lists answers by its groups; the box must list the same groups, in that order,
// or a reader would see answers and box disagree.
TEST(DynastyItems, ListTheEnginesGroupsInItsOrder) {
  ASSERT_EQ(kDynastyItems.size(), kDynastyGroups.size());
  for (std::size_t i = 0; i < kDynastyItems.size(); ++i)
    EXPECT_EQ(DynastyKeyOf(kDynastyItems[i]), G(kDynastyGroups[i])) << i;
}

TEST(DynastyKeyOf, TakesFourBytesAndWidensShiLiu) {
  EXPECT_EQ(DynastyKeyOf(G("唐朝    (618--907)")), G("唐朝"));
  EXPECT_EQ(DynastyKeyOf(G("十六国  (304--439)")), G("十六国"));
  EXPECT_EQ(DynastyKeyOf(G("十六")), G("十六国"));
  EXPECT_EQ(DynastyKeyOf(G("宋")), G("宋"));
  EXPECT_EQ(DynastyKeyOf("ab"), "ab");
}

TEST(ChangeDynasty, ListsErasWhoseDynastyBeginsWithTheKeyInTableOrder) {
  const std::vector<RNianHao> list = {
      Era("建兴", "十六国前凉"), Era("贞观", "唐朝"), Era("元嘉", "南北朝宋"), Era("上元", "唐朝"),
      Era("上元", "唐朝"),       Era("建隆", "北宋"), Era("x", "宋")};
  struct Case {
    std::string text, key;
    std::vector<std::string> items;
  };
  const std::vector<Case> cases = {
      {"唐朝    (618--907)", "唐朝", {"贞观[唐朝]", "上元[唐朝]", "上元[唐朝]"}},
      {"十六国  (304--439)", "十六国", {"建兴[十六国前凉]"}},
      {"南北    (420--577)", "南北", {"元嘉[南北朝宋]"}},
      {"宋", "宋", {"x[宋]"}},  // typed text that begins no item
      {"金国    (1115--1234)", "金国", {}},
  };
  for (const Case& c : cases) {
    const std::optional<DynastyChoice> choice = ChangeDynasty(G(c.text), list);
    ASSERT_TRUE(choice) << c.text;
    EXPECT_EQ(choice->DynastyKey, G(c.key));
    std::vector<std::string> want;
    for (const std::string& item : c.items) want.push_back(G(item));
    EXPECT_EQ(choice->eraItems, want) << c.text;
  }
  EXPECT_FALSE(ChangeDynasty("", list));  // clearing the box changes nothing
}

TEST(ChangeDynasty, ShorterDynastyNeverMatches) {
  EXPECT_TRUE(ChangeDynasty(G("十六国  (304--439)"), {Era("a", "十六")})->eraItems.empty());
}

TEST(DrawnEraText, StopsAtTheFirstBracketByte) {
  EXPECT_EQ(DrawnEraText(G("贞观[唐朝]")), G("贞观"));
  EXPECT_EQ(DrawnEraText("no bracket"), "");
  // 0x81 0x5B is one GBK character whose trail byte is "[": the drawn text ends inside it.
  EXPECT_EQ(DrawnEraText("\x81\x5b"
                         "abc[x]"),
            "\x81");
}

}  // namespace
}  // namespace orrimel
