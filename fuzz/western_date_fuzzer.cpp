// The Western-date reader (626-07-02, 公元626年7月2日, 前141年11月4日) on arbitrary bytes, through
// the query reader, over a small table made here. Whatever it takes for a Western date must be
// what a plain pattern of those forms takes, with the same year, month and day; a dynasty may
// stand before it only when the rest is such a date. Each date so read must be a day exactly
// when a plain model of the two calendars (Julian before 15 October 1582 and Gregorian after,
// or Gregorian throughout) says so; its day must come back from its Julian Day Number as the
// same date, the next day must be the next number, and the date's own text must read back as
// the same date. Any difference aborts, which libFuzzer reports.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <tuple>

#include "calendar/month_day_text.h"
#include "calendar/western_date.h"
#include "eras/era_dates_support.h"
#include "eras/era_query.h"
#include "text/utf8.h"

namespace {

using namespace orrimel;

void Fail(const char* what, std::string_view input) {
  std::fprintf(stderr, "western date: %s: %.*s\n", what, static_cast<int>(input.size()),
               input.data());
  std::abort();
}

const EraIndex& Index() {
  static const EraIndex index({
      test::Era("建元", "西汉", "-140", "-135"), test::Era("贞观", "唐朝", "627", "649"),
      test::Era("公元", "测试朝", "100", "101"),  // an era named like the Western prefix
  });
  return index;
}

struct Day {
  int year, month, day;
  auto operator<=>(const Day&) const = default;
};

// A run of 1–5 digits, ASCII or full-width, as the pattern below matched it.
int DigitsValue(const std::string& digits) {
  int value = 0;
  for (std::size_t i = 0; i < digits.size();) {
    const unsigned char c = static_cast<unsigned char>(digits[i]);
    if (c < 0x80) {
      value = value * 10 + (c - '0');
      ++i;
    } else {
      value = value * 10 + (static_cast<unsigned char>(digits[i + 2]) - 0x90);  // ０ is EF BC 90
      i += 3;
    }
  }
  return value;
}

// The forms written out as a pattern: [公元][前|-]Y(-|年)M(-|月)D[日], with at most five digits
// to a number, a month up to 12 and a day up to 31, blanks around, after `dynasty` if given.
std::optional<Day> PatternDay(const std::string& utf8, const std::string& dynasty = "") {
  static const std::string blanks = "(?: |\t|　)*", digit = "(?:[0-9]|\xEF\xBC[\x90-\x99])";
  static const std::string date = "(?:公元)?(前|-)?(" + digit + "{1,5})(?:-|年)(" + digit +
                                  "{1,5})(?:-|月)(" + digit + "{1,5})(?:日)?";
  static const std::regex alone("^" + blanks + date + blanks + "$");
  std::smatch m;
  // Dynasties are Chinese characters only: nothing in them is special to the pattern.
  if (!std::regex_match(
          utf8, m,
          dynasty.empty() ? alone : std::regex("^" + blanks + dynasty + date + blanks + "$")))
    return std::nullopt;
  const int year = DigitsValue(m[2]), month = DigitsValue(m[3]), day = DigitsValue(m[4]);
  if (month > 12 || day > 31) return std::nullopt;
  return Day{m[1].matched ? -year : year, month, day};
}

bool Leap(int year, bool julian) {
  const int a = year < 0 ? year + 1 : year;  // 1 BCE is a leap year, as 0 would be
  if (a % 4 != 0) return false;
  return julian || a % 100 != 0 || a % 400 == 0;
}

bool Julian(const Day& d, WesternReckoning reckoning) {
  return reckoning == WesternReckoning::Reform && d < Day{1582, 10, 15};
}

int MonthLength(const Day& d, WesternReckoning reckoning) {
  static constexpr int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return d.month == 2 && Leap(d.year, Julian(d, reckoning)) ? 29 : kLength[d.month - 1];
}

// Whether the date is a day that JDN 0 (1 January 4713 BCE in the Julian calendar, 24 November
// 4714 BCE in the Gregorian) to the end of 9999 holds.
bool IsDay(const Day& d, WesternReckoning reckoning) {
  if (d.year == 0 || d.month < 1 || d.month > 12 || d.day < 1) return false;
  if (d.day > MonthLength(d, reckoning)) return false;
  if (reckoning == WesternReckoning::Reform && Day{1582, 10, 5} <= d && d <= Day{1582, 10, 14})
    return false;
  const Day first = reckoning == WesternReckoning::Reform ? Day{-4713, 1, 1} : Day{-4714, 11, 24};
  return first <= d && d.year <= 9999;
}

Day NextDay(Day d, WesternReckoning reckoning) {
  if (reckoning == WesternReckoning::Reform && d == Day{1582, 10, 4}) return {1582, 10, 15};
  if (d.day < MonthLength(d, reckoning)) return {d.year, d.month, d.day + 1};
  if (d.month < 12) return {d.year, d.month + 1, 1};
  return {d.year == -1 ? 1 : d.year + 1, 1, 1};
}

std::optional<Day> ReadBack(const std::string& utf8) {
  const auto chars = DecodeUtf8(utf8);
  if (!chars) return std::nullopt;
  const ParsedQuery parsed = ParseQuery(*chars, Index());
  if (parsed.kind != ParsedQuery::kWesternDate || !parsed.year.qualifier.empty())
    return std::nullopt;
  return Day{static_cast<int>(parsed.year.year), parsed.month, parsed.day};
}

void CheckDay(const Day& d, std::string_view input) {
  for (WesternReckoning reckoning :
       {WesternReckoning::Reform, WesternReckoning::ProlepticGregorian}) {
    const auto jdn = JdnFromWestern(d.year, d.month, d.day, reckoning);
    if (jdn.has_value() != IsDay(d, reckoning)) Fail("a day, or not, against the model", input);
    if (!jdn) continue;
    const WesternDate back = WesternFromJdn(*jdn, reckoning);
    if (Day{back.year, back.month, back.day} != d) Fail("the day's number gives another", input);
    if ((back.calendar == WesternCalendar::Julian) != Julian(d, reckoning))
      Fail("the calendar of the day", input);
    const Day next = NextDay(d, reckoning);
    if (IsDay(next, reckoning) && JdnFromWestern(next.year, next.month, next.day, reckoning) !=
                                      std::optional<std::int32_t>(*jdn + 1))
      Fail("the next day is not the next number", input);
    if (ReadBack(WesternDateText(back)) != d) Fail("the date's text reads back otherwise", input);
    const std::string dashed =
        std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
    if (ReadBack(dashed) != d) Fail("the dashed date reads back otherwise", input);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (size > 100) return 0;  // every form is short: longer inputs only slow the search
  const auto chars = DecodeUtf8(input);
  if (!chars) return 0;
  const ParsedQuery parsed = ParseQuery(*chars, Index());
  // Folding changes no blank and makes none.
  const std::string folded = EncodeUtf8(Index().Fold().Fold(*chars));

  const auto whole = PatternDay(folded);
  const bool western = parsed.kind == ParsedQuery::kWesternDate;
  const Day read{static_cast<int>(parsed.year.year), parsed.month, parsed.day};
  if (whole) {
    if (!western || !parsed.year.qualifier.empty() || read != *whole)
      Fail("a date of the pattern read otherwise", input);
  } else if (western) {
    // Read after a dynasty: the rest must be a date of the pattern, the same one.
    const std::u32string& qualifier = parsed.year.qualifier;
    if (qualifier.empty() || !Index().IsQualifier(qualifier))
      Fail("a date read that the pattern does not take", input);
    const auto rest = PatternDay(folded, EncodeUtf8(qualifier));
    if (!rest || read != *rest) Fail("a date after a dynasty read otherwise", input);
  }
  if (western) CheckDay(read, input);
  return 0;
}
