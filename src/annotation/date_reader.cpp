#include "annotation/date_reader.h"

#include "annotation/date_words.h"
#include "eras/era_query.h"
#include "text/ganzhi_name.h"
#include "text/numerals.h"

namespace orrimel {

std::optional<YearText> ReadYear(std::u32string_view text, bool zaiToo, bool nameCountsItsFirstYear,
                                 char32_t after) {
  const auto numeral = ReadEraYearCount(text, nameCountsItsFirstYear);
  if (!numeral || numeral->length >= text.size()) return std::nullopt;
  const char32_t word = text[numeral->length];
  if (word != U'年' && !(zaiToo && IsYearWord(word))) return std::nullopt;
  YearText year{numeral->value,
                text.substr(0, numeral->length).find_first_of(U"百千") != std::u32string_view::npos,
                numeral->length,
                ReadMonthDay(text.substr(numeral->length + 1)),
                false,
                numeral->length + 1};
  DropBareDay(text.substr(year.end), after, year.monthDay);
  if (year.monthDay) year.end += year.monthDay->length;
  year.seasonAfter = !year.monthDay && year.end < text.size() && IsSeason(text[year.end]);
  return year;
}

void DropBareDay(std::u32string_view text, char32_t after, std::optional<MonthDayText>& monthDay) {
  if (!monthDay || monthDay->length < 2) return;
  const std::size_t last = monthDay->length - 1;
  const bool firstOrLast =
      monthDay->day.kind == DayText::kFirst || monthDay->day.kind == DayText::kLast;
  if (firstOrLast && monthDay->length == text.size() &&
      std::u32string_view(U"方州漠野风風望冥").find(after) != std::u32string_view::npos) {
    monthDay->day = DayText{};
    monthDay->length = last;
    return;
  }
  if (monthDay->day.kind != DayText::kNumber || text[last - 1] != U'月' ||
      std::u32string_view(U"一二三四五六七八九").find(text[last]) == std::u32string_view::npos)
    return;
  monthDay->day = DayText{};
  monthDay->length = last;
}

std::optional<CarriedRead> ReadCarried(std::u32string_view run, std::size_t at, char32_t before,
                                       char32_t after) {
  const std::u32string_view chars = run.substr(at);
  // No date starts inside a number (十二月 holds no 二月).
  if (InsideNumeral(run, at)) return std::nullopt;
  CarriedRead read{};
  // A heading counts its year with 年, or with 载 as 唐 did 744–758 (三載春正月), then with its
  // season or month.
  std::optional<YearText> year = ReadYear(chars, true, false, after);
  if (year && chars[year->yearWord] != U'年' && !year->monthDay && !year->seasonAfter) year.reset();
  if (year) {
    if (year->hundreds) return std::nullopt;
    read.yearWord = at + year->yearWord;
    read.end = at + year->end;
    // A year the text speaks of (詔以三年正月封禪, 至七年六月始成): no heading.
    if (SpeaksOfAMonth(before)) {
      read.end = read.yearWord + 1;
      read.date = false;
      return read;
    }
    read.text.count = year->count;
    read.text.monthDay = year->monthDay;
    read.text.seasonWritten =
        year->yearWord + 1 < chars.size() && IsSeason(chars[year->yearWord + 1]);
    // A year heading goes on with its month, or with its season alone (三年夏).
    read.text.seasonOrMonthAfter = year->monthDay.has_value() || year->seasonAfter;
    return read;
  }
  // 后 after 太 or 皇 is the empress (皇太后八月): the month is 八月, not a later 八月.
  if ((chars[0] == U'后' || chars[0] == U'後') && (before == U'太' || before == U'皇'))
    return std::nullopt;
  if (auto monthDay = ReadMonthDay(chars)) {
    DropBareDay(chars, after, monthDay);
    read.text.monthDay = monthDay;
    read.end = at + monthDay->length;
    // A month of another year than the running one (去年十二月, 去冬, 明年正月), or one the text
    // speaks of (用二月吉): not carried.
    read.date = !IsRelativeYear(before) && !SpeaksOfAMonth(before);
    return read;
  }
  if (chars.size() >= 2 && StemIndex(chars[0]) && BranchAfterStem(chars[1])) {
    read.text.daySign = ReadSign(chars);
    if (!read.text.daySign) return std::nullopt;
    read.end = at + 2;
    // Right after a 月 the reader could not read (夏曰月戊子, a misprint of 夏四月), the sign
    // is that month's day, not the running month's.
    read.date = before != U'月';
    // A sign before 歲 or 年 names a year (移閏于庚辰嵗), not a day.
    const char32_t next = at + 2 < run.size() ? run[at + 2] : after;
    if (std::u32string_view(U"年岁歲嵗").find(next) != std::u32string_view::npos) read.date = false;
    return read;
  }
  return std::nullopt;
}

}  // namespace orrimel
