// The integer conversion that every year text goes through.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orrimel {

// Raised when a text is no integer; the message quotes the whole text.
class EConvertError : public std::runtime_error {
 public:
  explicit EConvertError(std::string_view text);
};

// Leading blanks (spaces only), at most one sign, then decimal digits or a hexadecimal
// number introduced by "$", "x", "X", "0x" or "0X"; nothing may follow. Decimal values
// must fit 32 bits; hexadecimal ones take up to eight digits and are read as a 32-bit
// pattern ("$FFFFFFFF" is -1).
std::int32_t StrToInt(std::string_view text);

// The same rule without raising: false when the text is rejected.
bool TryStrToInt(std::string_view text, std::int32_t& value);

// Plain digits, a minus sign for negatives, no grouping.
std::string Decimal(std::int64_t value);

}  // namespace orrimel
