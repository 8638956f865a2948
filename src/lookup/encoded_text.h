// Texts that carry their encoding in their type: GBK bytes as the tables and the boxes hold
// them, and UTF-8 as the window's own texts and the era engine's answers are written. Neither
// converts to the other or to a plain string by itself, so that a control is given the one it
// is shown as (the window's ShowGbk and ShowUtf8), and a GBK text is never shown as UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace orrimel {

template <class Encoding>
class EncodedText {
 public:
  EncodedText() = default;
  explicit EncodedText(std::string bytes) : bytes_(std::move(bytes)) {}
  explicit EncodedText(std::string_view bytes) : bytes_(bytes) {}
  explicit EncodedText(const char* bytes) : bytes_(bytes) {}

  const std::string& Bytes() const { return bytes_; }
  bool empty() const { return bytes_.empty(); }

  friend bool operator==(const EncodedText&, const EncodedText&) = default;
  // Against bytes known to be of the same encoding (a table's field, a test's expectation).
  friend bool operator==(const EncodedText& text, std::string_view bytes) {
    return text.bytes_ == bytes;
  }

 private:
  std::string bytes_;
};

struct GbkEncoding;
struct Utf8Encoding;
using GbkText = EncodedText<GbkEncoding>;
using Utf8Text = EncodedText<Utf8Encoding>;

}  // namespace orrimel
