// Year numerals as sources write them after an era name: 元 for the first year, Chinese
// numerals (三, 十二, 廿, 卅, 六十一, 一百零五), Arabic digits (3) and full-width digits (３).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orrimel {

struct NumeralRead {
  int value;           // at least 1
  std::size_t length;  // characters taken
};

// The longest year numeral at the start of the text; nothing when none starts there or
// it reads as 0. Digit strings take at most four digits.
std::optional<NumeralRead> ReadYearNumeral(std::u32string_view text);

// True for every character a year numeral can hold.
bool IsNumeralChar(char32_t ch);

// The word that follows a year numeral: 年, or 载 (載 folds to it).
inline bool IsYearWord(char32_t ch) { return ch == U'年' || ch == U'载'; }

// The digits 0-9 in ASCII or full width, else -1.
int DigitValue(char32_t ch);

// How a chronology writes year n of an era, UTF-8: 元 for 1, then 二, 十, 十一, 二十一,
// 一百零五.
std::string ChineseYearNumeral(int n);

}  // namespace orrimel
