// Where something lies in a text being read for its dates: a byte of the input (what the
// formats report and copy) or a character of the reader's count (what the date reader looks
// back over). Each is a type of its own, so that one is never taken for the other.
#pragma once

#include <compare>
#include <cstdint>

namespace orrimel {

template <typename Tag>
struct TextPosition {
  std::uint64_t value = 0;

  constexpr auto operator<=>(const TextPosition&) const = default;
  constexpr TextPosition operator+(std::uint64_t n) const { return {value + n}; }
  constexpr TextPosition operator-(std::uint64_t n) const { return {value - n}; }
  // How far apart two positions are.
  constexpr std::uint64_t operator-(TextPosition other) const { return value - other.value; }
  constexpr TextPosition& operator++() {
    ++value;
    return *this;
  }
};

using ByteOffset = TextPosition<struct ByteOffsetTag>;
using CharIndex = TextPosition<struct CharIndexTag>;

}  // namespace orrimel
