// Reading the dates of a run of date characters: pure functions over the folded characters,
// which say what a date there is written as; what it means is the context's.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "annotation/date_context.h"
#include "calendar/month_day_text.h"

namespace orrimel {

// A year as a date writes it after its era name, or as a chronicle heads it: a count (十有三, and
// 元 alone after a name whose 元 counts its first year: 景帝中元年), then 年 (or 载 after an era
// name), then maybe a month and a day, or a season alone (三年夏).
struct YearText {
  int count;
  bool hundreds;         // the count is written with 百 or 千 (承平百年)
  std::size_t yearWord;  // where its 年 stands in the text read
  std::optional<MonthDayText> monthDay;
  bool seasonAfter;  // a season follows 年, and no month
  std::size_t end;   // the character after what was read
};

// `after` is the character after the text, when the text ends a run (0 when none counts).
std::optional<YearText> ReadYear(std::u32string_view text, bool zaiToo,
                                 bool nameCountsItsFirstYear = false, char32_t after = 0);

// A date without its era at `at` of a run: a year heading (三年春正月), a month (夏四月) or a lone
// day sign (丁未). `before` is the character before it (0 when none may count).
struct CarriedRead {
  CarriedDateText text;
  std::size_t end;       // the character after it, in the run
  std::size_t yearWord;  // of a year heading
  // False for what reads as a date but is none of the chronicle's: a month of another year
  // (去年十二月), a month or year the text speaks of (用二月吉), a sign after a 月 not read.
  bool date = true;
};

// `after` is the character right after the run, when the date ends it (0 when none counts).
std::optional<CarriedRead> ReadCarried(std::u32string_view run, std::size_t at, char32_t before,
                                       char32_t after = 0);

// A day written as one numeral without 日 (三月五苓夷: 三月, then 五苓夷) is no day: chronicles
// write the first ten days 初五 or 五日. The month read keeps only its month then.
// So is 朔 or 晦 that begins a word with the character after it: 三月朔方總管 is 三月, then the
// 朔方 commander (朔州, 朔漠, 朔野, 朔風, 朔望, 晦冥).
void DropBareDay(std::u32string_view text, char32_t after, std::optional<MonthDayText>& monthDay);

}  // namespace orrimel
