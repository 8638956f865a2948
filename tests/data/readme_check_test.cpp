// The instructions the about panel opens: UTF-8, as the desktop's editors read a text file,
// and no placeholder for the maker's address: the configured contact, or no address at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "text/utf8.h"

namespace orrimel {
namespace {

std::string Readme() {
  std::ifstream in(ORRIMEL_DATA_DIR "/readme.txt", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(Readme, IsUtf8AndNamesOnlyTheConfiguredContact) {
  const std::string readme = Readme();
  ASSERT_FALSE(readme.empty());
  EXPECT_TRUE(DecodeUtf8(readme).has_value());
  EXPECT_NE(readme.find("使用说明"), std::string::npos);
  EXPECT_EQ(readme.find("example.org"), std::string::npos);
  // The one address is the configured contact; none without one.
  const std::string contact = ORRIMEL_CONTACT;
  EXPECT_EQ(std::count(readme.begin(), readme.end(), '@'), contact.empty() ? 0 : 1);
  if (!contact.empty()) {
    EXPECT_NE(readme.find(contact), std::string::npos);
  }
}

}  // namespace
}  // namespace orrimel
