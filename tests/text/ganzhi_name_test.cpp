// The sexagenary cycle's characters and names.
#include "text/ganzhi_name.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace orrimel
