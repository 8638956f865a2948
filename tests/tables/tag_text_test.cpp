#include "tables/tag_text.h"

#include <gtest/gtest.h>

#include "reference/literal_tag_text.h"
#include "support/test_support.h"
#include "tables/read_whole_file.h"
#include "tables/table_loader.h"
#include "tables/tag_text_writer.h"

namespace orrimel {
namespace {

using test::G;

std::string EraItem(std::string_view name, std::string_view dynasty, std::string_view from,
                    std::string_view to) {
  return ItemText<RNianHao>({G(name), from, to, G(dynasty)});
}

TEST(Copy, FollowsThePositionRules) {
  struct Case {
    long long p, n;
    std::string_view want;
  };
  for (const Case& c : {Case{1, 3, "abc"}, Case{0, 4, "abcd"}, Case{-5, 2, "ab"}, Case{5, 9, "ef"},
                        Case{7, 1, ""}, Case{2, 0, ""}, Case{2, -3, ""}, Case{6, 1, "f"}}) {
    EXPECT_EQ(Copy("abcdef", c.p, c.n), c.want) << c.p << "," << c.n;
  }
}

// Every malformed shape the reader must treat exactly as the literal algorithm does.
TEST(TagTextCursor, MatchesTheLiteralAlgorithmOnMalformedTables) {
  const std::string good1 = EraItem("贞观", "唐朝", "627", "649");
  const std::string good2 = EraItem("永徽", "唐朝", "650", "655");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"two good items", good1 + "\r\n" + good2},
      {"declaration and root outside items",
       "<?xml version=\"1.0\"?>\r\n<nianhao>\r\n" + good1 + "\r\n</nianhao>\r\n"},
      {"unclosed last item after a line break", good1 + "\r\n" + good2.substr(0, good2.size() - 7)},
      {"unclosed last item 7 bytes on", good1 + "1234567" + good2.substr(0, good2.size() - 7)},
      {"unclosed last item 13 bytes on",
       good1 + "1234567890abc" + good2.substr(0, good2.size() - 7)},
      {"missing opening tag", "<ITEM>" + G("贞观</年号><朝代>唐朝</朝代>") + "</ITEM>" + good2},
      {"missing closing tag", "<ITEM>" + G("<年号>贞观<朝代>唐朝</朝代>") + "</ITEM>" + good2},
      {"missing both tags of a field", "<ITEM>" + G("<朝代>唐朝</朝代>") + "</ITEM>" + good2},
      {"closing tag before opening", "<ITEM>" + G("</年号>x<年号>贞观") + "</ITEM>" + good2},
      {"tags in any order",
       "<ITEM>" + G("<结束年>649</结束年><朝代>唐朝</朝代><起始年>627</起始年><年号>贞观</年号>") +
           "</ITEM>"},
      {"closing tag only, no opening anywhere", "<ITEM>" + G("abc</年号>") + "</ITEM>"},
      {"only markers", "<ITEM></ITEM><ITEM><ITEM></ITEM></ITEM>"},
      {"closing marker only", "</ITEM></ITEM>"},
      {"opening markers only", "<ITEM><ITEM><ITEM>"},
      {"empty", ""},
      {"marker at the very end", "xxxxxxxxxxxxxxxxxxxx<ITEM>"},
      {"many closings then one item at the end",
       std::string(40, 'x') + "</ITEM></ITEM></ITEM>" + good1},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(CountItemsInText(text), reference::LiteralCountItems(text));
    const auto real = ParseNianHao(text);
    const auto literal = reference::LiteralParseNianHao(text);
    ASSERT_EQ(real.size(), literal.size());
    EXPECT_EQ(real, literal);
  }
}

TEST(TagTextCursor, UnclosedLastItemMakesOnePassPerSixBytesBeforeIt) {
  const std::string unclosed = "<ITEM>" + G("<年号>开元</年号>");
  struct Case {
    std::size_t gap, passes;
  };
  for (const Case& c : {Case{0, 1}, Case{2, 1}, Case{5, 1}, Case{6, 2}, Case{11, 2}, Case{12, 3}}) {
    const std::string text =
        EraItem("贞观", "唐朝", "627", "649") + std::string(c.gap, '\n') + unclosed;
    const auto list = ParseNianHao(text);
    ASSERT_EQ(list.size(), 1 + c.passes) << c.gap;
    EXPECT_EQ(list.back().NianHao.str(), G("开元"));
  }
}

TEST(TagTextCursor, ValuesAreTakenByteForByteAndCutToCapacity) {
  const std::string name25 = G("爱新觉罗玄烨爱新觉罗玄") + "abc";  // 25 bytes
  const std::string text = "<ITEM>" + G("<帝王>圣祖</帝王><姓名>") + name25 +
                           G("</姓名><帝王简介>") + " line one\r\nline two " + G("</帝王简介>") +
                           "</ITEM>";
  const auto list = ParseDiWang(text);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].XingMing.str(), name25.substr(0, 20));
  EXPECT_EQ(list[0].DiWangJianJie, " line one\r\nline two ");
}

TEST(TagTextCursor, ACutMayLeaveALoneLeadByte) {
  // A year text keeps 6 bytes: "12公元" fits, "123公元" loses the second half of 元.
  const std::string text = "<ITEM>" + G("<起始年>") + "12" + G("公元") + G("</起始年>") + "</ITEM>";
  const auto list = ParseNianHao(text);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].QiShiNian.str(), "12" + G("公元"));
  const std::string longer =
      "<ITEM>" + G("<起始年>") + "123" + G("公元") + G("</起始年>") + "</ITEM>";
  EXPECT_EQ(ParseNianHao(longer)[0].QiShiNian.str(), "123" + G("公元").substr(0, 3));
}

TEST(ReadWholeFile, StopsAtTheFirstZeroByteAndReadsMissingFilesAsEmpty) {
  test::TempDir dir;
  dir.Write("a.xml", std::string("abc\0def", 7));
  EXPECT_EQ(ReadWholeFile(dir.str() + "/a.xml"), "abc");
  EXPECT_EQ(ReadWholeFile(dir.str() + "/missing.xml"), "");
  EXPECT_EQ(ReadWholeFile(dir.str()), "");  // a directory is no table
  dir.Write("empty.xml", "");
  EXPECT_EQ(ReadWholeFile(dir.str() + "/empty.xml"), "");
}

TEST(TReadXmlthread, LoadsTheTableItsKeyNamesExactly) {
  test::TempDir dir;
  dir.Write("NianHao.xml",
            EraItem("贞观", "唐朝", "627", "649") + EraItem("永徽", "唐朝", "650", "655"));
  dir.Write("Diwang.xml", "<ITEM>" + G("<帝王>太宗</帝王><姓名>李世民</姓名>") + "</ITEM>");

  for (const char* key : {"DIWANG", "niANhao", "", "tables"}) {
    TReadXmlthread loader(key, dir.str());
    loader.Execute();
    EXPECT_TRUE(loader.DiWangList.empty()) << key;
    EXPECT_TRUE(loader.NianHaoList.empty()) << key;
  }

  TReadXmlthread diwang("diwang", dir.str());
  diwang.Execute();
  ASSERT_EQ(diwang.DiWangList.size(), 1u);
  EXPECT_EQ(diwang.DiWangList[0].XingMing.str(), G("李世民"));
  EXPECT_TRUE(diwang.NianHaoList.empty());
  TReadXmlthread nianhao("nianhao", dir.str());
  nianhao.Execute();
  ASSERT_EQ(nianhao.NianHaoList.size(), 2u);
  EXPECT_EQ(nianhao.NianHaoList[1].NianHao.str(), G("永徽"));
  EXPECT_TRUE(nianhao.DiWangList.empty());
  EXPECT_EQ(CountItems(dir.str() + "/NianHao.xml"), 2u);
}

// What the generator and the fixtures write is what the reader reads, for every field of
// both tables, values cut to their capacity.
TEST(TagTextWriter, RoundTripsThroughTheReader) {
  RDiWang emperor;
  emperor.DiWang = G("太宗");
  emperor.XingMing = G("李世民");
  emperor.ChaoDai = G("唐朝");
  emperor.JiWeiYuanNian = "626";
  emperor.TuiWeiMoNian = "649";
  emperor.DiWangJianJie = G("第一段。\r\n第二段。");
  for (const ItemLayout& layout : {ItemLayout{}, kShippedLayout}) {
    EXPECT_EQ(ParseDiWang(ItemOf(emperor, layout) + ItemOf(emperor, layout)),
              (std::vector<RDiWang>{emperor, emperor}));
  }
  const std::string longName = G("一二三四五六七八九");  // 18 bytes, 16 kept
  const std::vector<RNianHao> eras =
      ParseNianHao(ItemText<RNianHao>({longName, "-140", "1234567", G("西汉")}));
  ASSERT_EQ(eras.size(), 1u);
  EXPECT_EQ(eras[0].NianHao, longName.substr(0, 16));
  EXPECT_EQ(eras[0].QiShiNian, "-140");
  EXPECT_EQ(eras[0].JieShuNian, "123456");
  EXPECT_EQ(eras[0].ChaoDai, G("西汉"));
}

TEST(TablePath, JoinsWithTheSeparator) {
  EXPECT_EQ(TablePath("/home/reader", kNianHaoFile), "/home/reader/NianHao.xml");
  EXPECT_EQ(TablePath("/", kDiWangFile), "//Diwang.xml");
}

}  // namespace
}  // namespace orrimel
