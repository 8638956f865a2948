// The files of the build's generators: a source read whole, and a generated file written so
// that only a whole one takes its name (an interrupted build leaves no half file for the next
// build to take as done).
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orrimel::tools {

// Every byte of the file; throws std::runtime_error naming a file that cannot be read.
inline std::string ReadSource(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes bytes beside path and renames them over it; throws std::runtime_error naming the
// file that cannot be written.
inline void WriteWholeFile(const std::string& path, std::string_view bytes) {
  const std::string part = path + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error(part + ": cannot be written");
  }
  if (std::rename(part.c_str(), path.c_str()) != 0)
    throw std::runtime_error(path + ": cannot be written");
}

}  // namespace orrimel::tools
