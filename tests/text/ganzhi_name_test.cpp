// The sexagenary cycle's characters and names.
#include "text/ganzhi_name.h"

#include <gtest/gtest.h>

#include "text/utf8.h"

namespace orrimel {
namespace {

TEST(GanzhiName, EveryNameReadsBackToItsPlaceAndMismatchedPairsAreNoNames) {
  EXPECT_EQ(GanzhiName(0), "甲子");
  EXPECT_EQ(GanzhiName(56), "庚申");
  EXPECT_EQ(GanzhiName(59), "癸亥");
  for (int i = 0; i < 60; ++i) EXPECT_EQ(GanzhiIndex(GanzhiName(i)), i);
  for (const char* text : {"甲丑", "乙子", "庚", "庚申日", "申庚", "ab", "\xb8\xfd\xc9\xea"})
    EXPECT_FALSE(GanzhiIndex(text)) << text;
}

TEST(GanzhiName, StemsAndBranchesAreFoundByTheirCharacters) {
  EXPECT_EQ(StemIndex(U'甲'), 0);
  EXPECT_EQ(StemIndex(U'庚'), 6);
  EXPECT_EQ(StemIndex(U'癸'), 9);
  EXPECT_FALSE(StemIndex(U'子'));
  EXPECT_EQ(BranchIndex(U'子'), 0);
  EXPECT_EQ(BranchIndex(U'巳'), 5);
  EXPECT_EQ(BranchIndex(U'亥'), 11);
  EXPECT_FALSE(BranchIndex(U'甲'));
  EXPECT_EQ(GanzhiOf(6, 8), 56);  // 庚申
  EXPECT_FALSE(GanzhiOf(0, 1));   // 甲丑 never meets
}

// Editions cut 夘 for 卯 and 戍 (a garrison) for 戌, and old shapes of other branches: after a
// stem each is that branch, and alone none is one.
TEST(GanzhiName, PrintedShapesOfABranchAreReadAfterAStem) {
  struct Case {
    std::u32string_view text;
    std::optional<int> sign;
  };
  for (const Case& c :
       {Case{U"丁卯", 3}, Case{U"丁夘", 3}, Case{U"甲戍", 10}, Case{U"戊戍朔", 34},
        Case{U"甲子", 0}, Case{U"乙夘", 51}, Case{U"己戍", std::nullopt}, Case{U"乙戼", 51},
        Case{U"丙㝙", 2}, Case{U"乙丒", 1}, Case{U"癸丣", 9}, Case{U"戍甲", std::nullopt},
        Case{U"夘", std::nullopt}, Case{U"遣戍", std::nullopt}, Case{U"丁", std::nullopt}})
    EXPECT_EQ(ReadSign(c.text), c.sign) << EncodeUtf8(c.text);
  EXPECT_FALSE(BranchIndex(U'戍'));
  EXPECT_FALSE(BranchIndex(U'夘'));
  EXPECT_EQ(BranchAfterStem(U'夘'), 3);
  EXPECT_EQ(BranchAfterStem(U'戌'), 10);
  EXPECT_FALSE(BranchAfterStem(U'甲'));
}

}  // namespace
}  // namespace orrimel
