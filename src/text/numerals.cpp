#include "text/numerals.h"

#include "text/utf8.h"

namespace orrimel {

namespace {

constexpr std::u32string_view kChineseDigits = U"〇一二三四五六七八九";

// Year numerals also write 2 as 两 (两年).
int YearDigit(char32_t ch) { return ch == U'两' ? 2 : ChineseDigitValue(ch); }

std::optional<NumeralRead> ReadDigits(std::u32string_view text) {
  int value = 0;
  std::size_t length = 0;
  while (length < text.size() && length < 4 && DigitValue(text[length]) >= 0)
    value = value * 10 + DigitValue(text[length++]);
  if (length == 0 || value == 0) return std::nullopt;
  return NumeralRead{value, length};
}

// [d]百 [零] ([d]十 | 十 | 廿 | 卅 | 卌) [d], each part optional, at least one present.
std::optional<NumeralRead> ReadChinese(std::u32string_view text) {
  std::size_t at = 0;
  const auto digitAt = [&](std::size_t i) { return i < text.size() ? YearDigit(text[i]) : -1; };
  const auto is = [&](std::size_t i, char32_t ch) { return i < text.size() && text[i] == ch; };
  int value = 0;
  bool hundreds = false;
  if (digitAt(at) > 0 && is(at + 1, U'百')) {
    value += 100 * digitAt(at), at += 2, hundreds = true;
  } else if (is(at, U'百')) {
    value += 100, at += 1, hundreds = true;
  }
  if (hundreds && (is(at, U'零') || is(at, U'〇'))) ++at;
  bool tens = true;
  if (at < text.size() && TensValue(text[at]) > 0) {
    value += TensValue(text[at]), at += 1;
  } else if (digitAt(at) > 0 && is(at + 1, U'十')) {
    value += 10 * digitAt(at), at += 2;
  } else {
    tens = false;
  }
  if (tens && JoinsTensAndUnits(text, at)) ++at;
  if (digitAt(at) > 0) value += digitAt(at), at += 1;
  if (value == 0) return std::nullopt;
  return NumeralRead{value, at};
}

}  // namespace

int DigitValue(char32_t ch) {
  if (ch >= U'0' && ch <= U'9') return static_cast<int>(ch - U'0');
  if (ch >= U'０' && ch <= U'９') return static_cast<int>(ch - U'０');
  return -1;
}

int ChineseDigitValue(char32_t ch) {
  if (ch == U'零') return 0;
  const auto at = kChineseDigits.find(ch);
  return at == std::u32string_view::npos ? -1 : static_cast<int>(at);
}

int TensValue(char32_t ch) {
  switch (ch) {
    case U'十':
      return 10;
    case U'廿':
      return 20;
    case U'卅':
      return 30;
    case U'卌':
      return 40;
    default:
      return -1;
  }
}

bool JoinsTensAndUnits(std::u32string_view text, std::size_t at) {
  return at + 1 < text.size() && text[at] == U'有' && YearDigit(text[at + 1]) > 0;
}

bool InsideNumeral(std::u32string_view text, std::size_t at) {
  if (at == 0 || at >= text.size() || !IsNumeralChar(text[at])) return false;
  if (IsNumeralChar(text[at - 1])) return true;
  return at >= 2 && TensValue(text[at - 2]) > 0 && JoinsTensAndUnits(text, at - 1);
}

bool IsNumeralChar(char32_t ch) {
  return DigitValue(ch) >= 0 || YearDigit(ch) >= 0 || TensValue(ch) > 0 || ch == U'百' ||
         ch == U'元';
}

std::optional<NumeralRead> ReadYearNumeral(std::u32string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] == U'元') return NumeralRead{1, 1};
  if (DigitValue(text[0]) >= 0) return ReadDigits(text);
  return ReadChinese(text);
}

std::string ChineseNumber(int n) {
  if (n <= 0) return {};
  if (n >= 1000) return std::to_string(n);
  std::u32string text;
  const int hundreds = n / 100, tens = n / 10 % 10, units = n % 10;
  if (hundreds > 0) {
    text += kChineseDigits[hundreds];
    text += U'百';
    if (tens == 0 && units != 0) text += U'零';
  }
  if (tens > 0) {
    // 十, 十一 alone; 一十 after the hundreds (一百一十).
    if (tens > 1 || hundreds > 0) text += kChineseDigits[tens];
    text += U'十';
  }
  if (units > 0) text += kChineseDigits[units];
  return EncodeUtf8(text);
}

std::string ChineseYearNumeral(int n) { return n == 1 ? "元" : ChineseNumber(n); }

}  // namespace orrimel
