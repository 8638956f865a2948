#include "text/int_conversion.h"

#include <gtest/gtest.h>

namespace orrimel {
namespace {

TEST(StrToInt, AcceptsExactlyTheIntegerForms) {
  struct Case {
    std::string_view text;
    std::int32_t want;
  };
  for (const Case& c :
       {Case{"627", 627}, Case{"-140", -140}, Case{"+5", 5}, Case{"   627", 627}, Case{"007", 7},
        Case{"0", 0}, Case{"-0", 0}, Case{"2147483647", 2147483647}, Case{"-2147483648", INT32_MIN},
        Case{"$1F", 31}, Case{"x1f", 31}, Case{"X10", 16}, Case{"0x10", 16}, Case{"0XfF", 255},
        Case{"-$10", -16}, Case{"$FFFFFFFF", -1}, Case{"$80000000", INT32_MIN},
        Case{"-$80000000", INT32_MIN}, Case{" -x7FFFFFFF", -2147483647}}) {
    std::int32_t got = 0;
    EXPECT_TRUE(TryStrToInt(c.text, got)) << c.text;
    EXPECT_EQ(got, c.want) << c.text;
  }
}

TEST(StrToInt, RejectsEverythingElseQuotingTheWholeText) {
  for (std::string_view text :
       {"",     " ",     "-",    "+",    "$",          "0x",          "x",           "627 ",
        "6 27", "\t627", "--5",  "+-5",  "2147483648", "-2147483649", "99999999999", "$123456789",
        "1e3",  "62a",   "0x1g", "00x1", "BC140",      "\xb9\xab"}) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

}  // namespace
}  // namespace orrimel
