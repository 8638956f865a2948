// The copied text as the clipboard lookup compares it.

#include "platform/clipboard_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/test_support.h"

namespace orrimel {
namespace {

using test::G;

TEST(ClipboardEraText, GbkUpToTheFirstZeroOrNothingWhenNoEraNameCanBeIt) {
  const std::u16string huge = u"贞观" + std::u16string(10 * 1024 * 1024, u'x');
  const std::u16string zeroEarly = u"贞观" + std::u16string(1, u'\0') + huge;
  struct Case {
    const char* what;
    std::u16string_view copied;
    std::optional<std::string> want;  // UTF-8 of the wanted GBK bytes
  };
  for (const Case& c : {
           Case{"era name", u"贞观", "贞观"},
           Case{"blanks stay, so they prevent a match", u" 贞观\r\n", " 贞观\r\n"},
           Case{"empty", u"", ""},
           Case{"ends at the first zero", zeroEarly, "贞观"},
           Case{"eight characters fill 16 bytes", u"一二三四五六七八", "一二三四五六七八"},
           Case{"nine characters are 18 bytes", u"一二三四五六七八九", std::nullopt},
           Case{"16 single-byte characters", u"abcdefghijklmnop", "abcdefghijklmnop"},
           Case{"17 single-byte characters", u"abcdefghijklmnopq", std::nullopt},
           Case{"10 MB", huge, std::nullopt},
           Case{"no GBK form (Thai)", u"ก", std::nullopt},
           Case{"no GBK form (outside the BMP)", u"贞\U0001F600", std::nullopt},
           Case{"lone surrogate", u"\xD800", std::nullopt},
           Case{"lone low surrogate inside", u"贞\xDC00观", std::nullopt},
       }) {
    const std::optional<std::string> want = c.want ? std::optional(G(*c.want)) : std::nullopt;
    EXPECT_EQ(ClipboardEraText(c.copied, 16), want) << c.what;
  }
}

TEST(ClipboardEraText, TheLimitIsTheCallersInBytes) {
  EXPECT_EQ(ClipboardEraText(u"贞观", 4), G("贞观"));
  EXPECT_EQ(ClipboardEraText(u"贞观", 3), std::nullopt);
  EXPECT_EQ(ClipboardEraText(u"abc", 2), std::nullopt);
}

}  // namespace
}  // namespace orrimel
