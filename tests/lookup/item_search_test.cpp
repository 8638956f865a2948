// Finding a list item by its beginning, as the boxes do while the user types.
#include "lookup/item_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace orrimel {
namespace {

using test::G;

TEST(FirstItemBeginningWith, FoldsAsciiLettersOnlyAndComparesCharactersWhole) {
  // In GBK 癮 is B0 61 and 癆 is B0 41: their trail bytes are the letters a and A.
  const std::vector<std::string> items = {G("癮疾"), G("癆病"), "Tang", "tai", G("唐朝")};
  struct Case {
    const char* what;
    std::string typed;
    int want;
  };
  for (const Case& c : {
           Case{"a character whose trail byte is a capital letter", G("癆"), 1},
           Case{"a character whose trail byte is a small letter", G("癮"), 0},
           Case{"letters in another case", "TA", 2},
           Case{"the first item that begins so", "tai", 3},
           Case{"Chinese after Latin items", G("唐"), 4},
           Case{"nothing begins so", G("宋"), -1},
           Case{"longer than every item", G("唐朝末年"), -1},
           Case{"nothing typed", "", 0},
       }) {
    EXPECT_EQ(FirstItemBeginningWith(items, c.typed), c.want) << c.what;
  }
}

}  // namespace
}  // namespace orrimel
