// Small helpers for the core tests: readable fixtures in UTF-8, turned into GBK.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orrimel::test {

// The GBK bytes of a UTF-8 text (the test fails loudly if it has none).
std::string G(std::string_view utf8);

// A fresh directory under the system's temporary directory, removed by the destructor.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  void Write(const std::string& name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

}  // namespace orrimel::test
