// The instructions the about panel opens: UTF-8, as the desktop's editors read a text file,
// and no placeholder for the maker's address: the configured contact, or no address at all.
#include <gtest/gtest.h>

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
  EXPECT_EQ(readme.find('@'), std::string(ORRIMEL_CONTACT).empty() ? std::string::npos
                                                                   : readme.find(ORRIMEL_CONTACT));
}

}  // namespace
}  // namespace orrimel
