#include "text/gbk_codec.h"

#include <gtest/gtest.h>

namespace orrimel {
namespace {

TEST(GbkCodec, RoundTripsChineseText) {
  const auto gbk = Utf8ToGbk("贞观 (627)");
  ASSERT_TRUE(gbk);
  EXPECT_EQ(*gbk, "\xd5\xea\xb9\xdb (627)");
  EXPECT_EQ(GbkToUtf8(*gbk), "贞观 (627)");
  EXPECT_EQ(GbkToUtf32(*gbk), U"贞观 (627)");
  EXPECT_EQ(Utf32ToGbk(U"贞观 (627)"), *gbk);
}

TEST(GbkCodec, InputWithoutAGbkFormIsRefused) {
  EXPECT_FALSE(Utf8ToGbk("神䴥"));  // outside GBK
  EXPECT_FALSE(Utf8ToGbk("emoji 😀"));
  EXPECT_FALSE(Utf8ToGbk("\xff\xfe"));  // not UTF-8 at all
  EXPECT_EQ(Utf8ToGbk(""), std::string());
  EXPECT_FALSE(Utf32ToGbk(U"神䴥"));
  EXPECT_EQ(Utf32ToGbk(U""), std::string());
}

TEST(GbkCodec, CharactersAreReadOnlyFromWholeValidGbk) {
  EXPECT_FALSE(GbkToUtf32("\xd5\xea\xd5"));  // truncated last character
  EXPECT_FALSE(GbkToUtf32("a\xff"));
  EXPECT_EQ(GbkToUtf32(""), std::u32string());
}

TEST(GbkCodec, BrokenGbkDisplaysWithReplacementCharacters) {
  EXPECT_EQ(GbkToUtf8("\xd5\xea\xd5"), "贞\xef\xbf\xbd");  // truncated last character
  EXPECT_EQ(GbkToUtf8("a\xff"
                      "b"),
            "a\xef\xbf\xbd"
            "b");
  EXPECT_EQ(GbkToUtf8("\xd5\xea[\xb9\xdb"), "贞[观");
  const std::string big(3000, '\xff');  // bytes that start no character, more than one buffer
  EXPECT_EQ(GbkToUtf8(big).size(), 3000u * 3);
}

TEST(Utf16ToUtf8, ConvertsWholeTextAndRefusesALoneSurrogate) {
  EXPECT_EQ(Utf16ToUtf8(u"貞觀三年"), "貞觀三年");
  // A pair outside the basic plane.
  EXPECT_EQ(Utf16ToUtf8(u"\U000223DE\u9053"), "\U000223DE\u9053");
  EXPECT_EQ(Utf16ToUtf8(u""), "");
  const char16_t lone[] = {u'貞', 0xd800, u'觀'};
  EXPECT_FALSE(Utf16ToUtf8(std::u16string_view(lone, 3)));
  const char16_t trailing[] = {u'貞', 0xdc00};
  EXPECT_FALSE(Utf16ToUtf8(std::u16string_view(trailing, 2)));
}

}  // namespace
}  // namespace orrimel
