#include "text/iconv_converter.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace orrimel {

struct IconvConverter::Descriptor {
  iconv_t cd;
};

IconvConverter::IconvConverter(const char* to, const char* from)
    : descriptor_(std::make_unique<Descriptor>(Descriptor{iconv_open(to, from)})) {
  if (descriptor_->cd == reinterpret_cast<iconv_t>(-1))
    throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
}

IconvConverter::~IconvConverter() { iconv_close(descriptor_->cd); }

bool IconvConverter::Convert(std::string_view& in, std::string& out) {
  char buffer[1024];
  // iconv takes a non-const input pointer but only reads through it.
  char* from = const_cast<char*>(in.data());
  std::size_t left = in.size();
  bool converted = true;
  while (left > 0) {
    char* to = buffer;
    std::size_t room = sizeof buffer;
    const std::size_t rc = iconv(descriptor_->cd, &from, &left, &to, &room);
    out.append(buffer, static_cast<std::size_t>(to - buffer));
    if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
      converted = false;
      break;
    }
  }
  in.remove_prefix(in.size() - left);
  return converted;
}

void IconvConverter::Reset() { iconv(descriptor_->cd, nullptr, nullptr, nullptr, nullptr); }

}  // namespace orrimel
