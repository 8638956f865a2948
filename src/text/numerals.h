// Numerals: the value of every digit sources write (ASCII, full width, Chinese), year
// numerals as sources write them after an era name (元 for the first year, 三, 十二, 廿, 卅,
// 六十一, 一百零五, 十有三, 3, ３), and the Chinese numbers the answers write for years, months and
// days.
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

// True for every character a year numeral can hold, but for 有, which only joins tens and
// units (see JoinsTensAndUnits) and is a word of its own everywhere else.
bool IsNumeralChar(char32_t ch);

// True when text[at] is the 有 with which the old style joins tens and units (十有三, 二十有五,
// 十有二月): the tens stand before it, and a unit digit must follow.
bool JoinsTensAndUnits(std::u32string_view text, std::size_t at);

// True when text[at] goes on a numeral begun before it (十二 holds no 二, 十有二 none either):
// no count starts there.
bool InsideNumeral(std::u32string_view text, std::size_t at);

// The word that follows a year numeral: 年, or 载 (載 folds to it).
inline bool IsYearWord(char32_t ch) { return ch == U'年' || ch == U'载'; }

// The digits 0-9 in ASCII or full width, else -1.
int DigitValue(char32_t ch);

// The Chinese digits 〇 (or 零) and 一 … 九, else -1.
int ChineseDigitValue(char32_t ch);

// The characters that write whole tens: 十 10, 廿 20, 卅 30, 卌 40; else -1.
int TensValue(char32_t ch);

// A number written in Chinese, UTF-8: 一, 十, 十一, 二十, 二十一, 一百零五, 一百一十. Nothing for
// 0 and below; from 1000 on, Arabic digits.
std::string ChineseNumber(int n);

// How a chronology writes year n of an era, UTF-8: 元 for 1, then as ChineseNumber.
std::string ChineseYearNumeral(int n);

}  // namespace orrimel
