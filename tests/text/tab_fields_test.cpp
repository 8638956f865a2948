// Splitting lines and fields: every separator makes a part, empty ones included.
#include "text/tab_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace orrimel {
namespace {

TEST(TabFields, EverySeparatorMakesAPart) {
  struct Case {
    std::string_view text;
    std::vector<std::string_view> parts;
  } const cases[] = {
      {"贞观\t唐朝\t627\t正观", {"贞观", "唐朝", "627", "正观"}},
      {"", {""}},
      {"one", {"one"}},
      {"\t", {"", ""}},
      {"a\t\tb\t", {"a", "", "b", ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TabFields(c.text), c.parts) << c.text;
    const std::vector<std::string> copies(c.parts.begin(), c.parts.end());
    EXPECT_EQ(TabFields<std::string>(c.text), copies) << c.text;
  }
  EXPECT_EQ(SplitAt("a,b c", ','), (std::vector<std::string_view>{"a", "b c"}));
}

}  // namespace
}  // namespace orrimel
