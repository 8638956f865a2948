// What the window shows of the emperor found: the three fields and the biography's lines.
#include "lookup/emperor_display.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace orrimel {
namespace {

using test::G;

TEST(ReignYearDisplay, ShowsBCAsBeforeTheCommonEra) {
  EXPECT_EQ(ReignYearDisplay("BC87"), G("公元前87"));
  EXPECT_EQ(ReignYearDisplay("626"), "626");
  EXPECT_EQ(ReignYearDisplay("bc87"), "bc87");
}

TEST(FindReigningEmperor, FillsTheDisplayAndTheBiographyLines) {
  const auto found = FindReigningEmperor(G("西汉"), -140, -135, {[] {
                                           RDiWang r;
                                           r.DiWang = G("武帝");
                                           r.XingMing = G("武帝名");
                                           r.ChaoDai = G("西汉");
                                           r.JiWeiYuanNian = "BC141";
                                           r.TuiWeiMoNian = "BC87";
                                           r.DiWangJianJie = G("第一段。\r\n第二段。\n同段");
                                           return r;
                                         }()});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->ChaoDai, G("西汉"));
  EXPECT_EQ(found->XingMing, G("武帝名"));
  EXPECT_EQ(found->lines,
            (std::vector<GbkText>{GbkText(G("    在位时间：公元前141年 - 公元前87年")), GbkText(""),
                                  GbkText(G("    第一段。")), GbkText(G("第二段。\n同段"))}));
}

}  // namespace
}  // namespace orrimel
