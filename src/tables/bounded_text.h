// A text field that holds at most N bytes. Storing a longer text keeps its first N
// bytes, even when the cut falls between the two bytes of one GBK character: the
// tables are byte-exact, so the lone lead byte stays.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orrimel {

template <std::size_t N>
class BoundedText {
 public:
  static constexpr std::size_t kCapacity = N;

  BoundedText() = default;
  BoundedText(std::string_view text) { assign(text); }  // NOLINT: implicit by design

  BoundedText& operator=(std::string_view text) {
    assign(text);
    return *this;
  }
  void assign(std::string_view text) { value_.assign(text.substr(0, N)); }

  const std::string& str() const { return value_; }
  operator const std::string&() const { return value_; }  // NOLINT
  bool empty() const { return value_.empty(); }
  std::size_t size() const { return value_.size(); }

  friend bool operator==(const BoundedText&, const BoundedText&) = default;
  friend bool operator==(const BoundedText& a, std::string_view b) { return a.value_ == b; }

 private:
  std::string value_;
};

}  // namespace orrimel
