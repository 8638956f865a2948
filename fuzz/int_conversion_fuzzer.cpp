// The integer conversion on arbitrary bytes, against a model written from the rule
// directly: leading spaces, at most one sign, then decimal digits within 32 bits, or a
// hexadecimal number after "$", "x", "X", "0x" or "0X" with one to eight digits, read as a
// 32-bit pattern that the sign negates; nothing else, nothing after. The raising form must
// agree with the other, quote the whole text, and an accepted decimal value must survive
// the way back through Decimal. UndefinedBehaviorSanitizer watches the arithmetic.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "text/int_conversion.h"

namespace {

using namespace orrimel;

constexpr std::string_view kDecimalDigits = "0123456789";
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";

bool AllOf(std::string_view text, std::string_view digits) {
  return text.find_first_not_of(digits) == std::string_view::npos;
}

struct Expected {
  std::int32_t value;
  bool hexadecimal;
};

std::optional<Expected> Model(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view rest = text.substr(first);

  bool negative = false;
  if (rest.starts_with('+') || rest.starts_with('-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }

  if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X') ||
      rest.starts_with("0x") || rest.starts_with("0X")) {
    rest.remove_prefix(rest.front() == '0' ? 2 : 1);
    if (rest.empty() || rest.size() > 8 || !AllOf(rest, kHexDigits)) return std::nullopt;
    const auto pattern = static_cast<std::uint32_t>(std::stoul(std::string(rest), nullptr, 16));
    const std::uint32_t value = negative ? ~pattern + 1u : pattern;
    return Expected{static_cast<std::int32_t>(value), true};
  }

  if (rest.empty() || !AllOf(rest, kDecimalDigits)) return std::nullopt;
  const std::size_t significant = rest.find_first_not_of('0');
  rest = significant == std::string_view::npos ? std::string_view("0") : rest.substr(significant);
  if (rest.size() > 10) return std::nullopt;
  const long long magnitude = std::stoll(std::string(rest));
  if (magnitude > (negative ? 2147483648LL : 2147483647LL)) return std::nullopt;
  return Expected{static_cast<std::int32_t>(negative ? -magnitude : magnitude), false};
}

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "integer conversion: %s for '%.*s'\n", what, static_cast<int>(text.size()),
               text.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<Expected> expected = Model(text);

  std::int32_t value = 0;
  const bool accepted = TryStrToInt(text, value);
  if (accepted != expected.has_value()) Fail(accepted ? "accepted" : "rejected", text);
  if (accepted && value != expected->value) Fail("wrong value", text);

  try {
    const std::int32_t raised = StrToInt(text);
    if (!accepted || raised != value) Fail("StrToInt disagrees with TryStrToInt", text);
  } catch (const EConvertError& e) {
    if (accepted) Fail("StrToInt raised on an accepted text", text);
    // Compared as C strings: a zero byte in the text ends what() early.
    const std::string message = "'" + std::string(text) + "' is not a valid integer value";
    if (std::string_view(e.what()) != std::string_view(message.c_str()))
      Fail("message does not quote the text", text);
  }

  if (accepted && !expected->hexadecimal) {
    std::int32_t back = 0;
    if (!TryStrToInt(Decimal(value), back) || back != value) Fail("no way back", text);
  }
  return 0;
}
