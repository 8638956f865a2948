#include "support/test_support.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "text/gbk_codec.h"

namespace orrimel::test {

std::string G(std::string_view utf8) {
  auto gbk = Utf8ToGbk(utf8);
  if (!gbk) throw std::invalid_argument("fixture text has no GBK form");
  return *gbk;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orrimel-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(const std::string& name, std::string_view bytes) const {
  std::ofstream out(path_ / name, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace orrimel::test
