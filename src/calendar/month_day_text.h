// A month and a day as sources write them after a year (六月初四, 闰四月, 冬十月, 腊月,
// 六月庚申, 建子月晦, 十月朔, 十有二月, 二月丁夘), and the Chinese and Western names the answers
// give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/lunar_date.h"
#include "calendar/month_table.h"
#include "calendar/western_date.h"

namespace orrimel {

struct MonthText {
  enum Kind {
    kNumbered,  // 正月, 二月 … 十二月, 冬月 (11); 6月
    kLa,        // 腊月: the 丑 month, 十二月 in most years and code -1 in the 建子 calendar
    kBranch,    // 建子月 … 建亥月, by the month's 建
  } kind;
  int value;          // 1–12 for kNumbered (0 with leap: 闰月 alone, the year's leap month),
                      // 0–11 (子 … 亥) for kBranch
  bool leap = false;  // 闰
  bool yi = false;    // written 一月: in the 建子 calendar that is the 寅 month, not 正月
  // written 后 (後): the later month of that name in the year. 太初元年's second 十月 to
  // 十二月, which closed the year, and the 后九月 that Qin and the early Han put after 九月.
  bool later = false;
};

struct DayText {
  enum Kind {
    kNone,    // a month without a day
    kNumber,  // 初五, 五日, 十五, 廿三, 三十, 5日
    kSign,    // 庚申, 庚申日: the day of that sexagenary sign
    kFirst,   // 朔
    kLast,    // 晦
  } kind = kNone;
  int value = 0;  // the day, or the sign's place (0 = 甲子)
  // The sign written before 朔 (丁巳朔), the histories' way of naming the first day: the day
  // is the first all the same, and the sign is to be checked against it.
  std::optional<int> firstSign;
};

struct MonthDayText {
  MonthText month;
  DayText day;
  std::size_t length;  // characters read
};

// The longest month, optionally followed by a day, at the start of the text (characters
// folded to simplified script, 閏 and 臘 accepted); nothing when no month starts there. A
// season before the month (春正月, 冬十月) is read with it.
std::optional<MonthDayText> ReadMonthDay(std::u32string_view text);

// True for every character ReadMonthDay may read (folded, and 閏 and 臘): any other
// character ends a month and day just as the end of the text does.
bool MayBeInMonthDay(char32_t ch);
// No month and day is longer than this, counting the one character the reader looks at
// after it: a reader of a stream may stop gathering characters there.
inline constexpr std::size_t kMonthDayReach = 12;

// The month a text names in a year of a calendar; throws LunarDateError when the year has no
// such month. 一月 and 腊月 mean the 寅 and 丑 months of the 建子 calendar in its years, and
// 正月 and 十二月 elsewhere. Of 太初元年's repeated winter months, the first is meant.
LunarMonth ResolveMonth(const MonthTable& table, std::size_t calendar, int year,
                        const MonthText& month);

// The day of the month a text names (1 when there is none); throws LunarDateError for a day
// past the month's end or a sign that does not fall in it.
int ResolveDay(const LunarMonth& month, const DayText& day);

// UTF-8 names: 正月, 闰六月, 十一月, 腊月 and 一月 (the 建子 calendar's codes -1 and -2), and
// 后十月 for the later of two months of one name in a year (太初元年).
std::string MonthName(int code, bool leap, bool later = false);
// 初一 … 初十, 十一 … 二十, 廿一 … 廿九, 三十.
std::string DayName(int day);
// 公元626年7月2日, 公元前141年11月4日.
std::string WesternDateText(const WesternDate& date);

}  // namespace orrimel
