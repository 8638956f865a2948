#include "text/gbk_codec.h"

#include <iconv.h>

#include <bit>
#include <cerrno>
#include <stdexcept>

namespace orrimel {

namespace {
// One conversion descriptor per direction and call; iconv_open is cheap next to a
// window repaint and keeps the codec free of shared state.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  }
  ~Iconv() { iconv_close(cd_); }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  // Converts as much as possible; returns false at the first invalid or incomplete
  // sequence, leaving in/left at it.
  bool Run(const char*& in, std::size_t& left, std::string& out) {
    char buffer[1024];
    while (left > 0) {
      char* dst = buffer;
      std::size_t room = sizeof buffer;
      const std::size_t rc = iconv(cd_, const_cast<char**>(&in), &left, &dst, &room);
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
  }

 private:
  iconv_t cd_;
};
}  // namespace

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  Iconv cd("GBK", "UTF-8");
  const char* in = utf8.data();
  std::size_t left = utf8.size();
  std::string out;
  out.reserve(utf8.size());
  if (!cd.Run(in, left, out)) return std::nullopt;
  return out;
}

std::optional<std::string> Utf16ToGbk(std::u16string_view utf16) {
  Iconv cd("GBK", std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE");
  const char* in = reinterpret_cast<const char*>(utf16.data());
  std::size_t left = utf16.size() * sizeof(char16_t);
  std::string out;
  out.reserve(utf16.size() * 2);
  // A lone surrogate is an invalid sequence, or an incomplete one at the end: no text.
  if (!cd.Run(in, left, out)) return std::nullopt;
  return out;
}

std::string GbkToUtf8(std::string_view gbk) {
  Iconv cd("UTF-8", "GBK");
  const char* in = gbk.data();
  std::size_t left = gbk.size();
  std::string out;
  out.reserve(gbk.size() * 3 / 2);
  while (!cd.Run(in, left, out)) {
    out.append("\xef\xbf\xbd");  // U+FFFD for the byte that starts no character
    ++in;
    --left;
  }
  return out;
}

}  // namespace orrimel
