#include "calendar/month_day_text.h"

#include <algorithm>

#include "text/ganzhi_name.h"
#include "text/numerals.h"

namespace orrimel {
namespace {

// 一 … 九 as months and days write them, else 0: 〇 and 零 stand in no month or day.
int ChineseDigit(char32_t ch) { return std::max(ChineseDigitValue(ch), 0); }

struct Number {
  int value;
  std::size_t length;
};

// A number below 100 as months and days are written: 五, 十, 十五, 二十, 二十三, 廿, 廿三, 卅,
// 卅一, 十有二; or one or two digits.
std::optional<Number> ReadSmallNumber(std::u32string_view text) {
  if (text.empty()) return std::nullopt;
  if (DigitValue(text[0]) >= 0) {
    int value = DigitValue(text[0]);
    std::size_t length = 1;
    if (text.size() > 1 && DigitValue(text[1]) >= 0)
      value = value * 10 + DigitValue(text[length++]);
    if (value == 0) return std::nullopt;
    return Number{value, length};
  }
  int tens = 0;
  std::size_t length = 0;
  // 十, 廿, 卅; no month or day reaches 卌 (40).
  if (const int whole = TensValue(text[0]); whole > 0 && whole <= 30) {
    tens = whole / 10;
    length = 1;
  } else if (ChineseDigit(text[0]) && text.size() > 1 && text[1] == U'十') {
    tens = ChineseDigit(text[0]);
    length = 2;
  }
  // 十有二月, 二十有三日: the old style joins tens and units with 有.
  if (tens > 0 && JoinsTensAndUnits(text, length)) ++length;
  const int units = length < text.size() ? ChineseDigit(text[length]) : 0;
  if (tens == 0 && units == 0) return std::nullopt;
  return Number{tens * 10 + units, length + (units ? 1 : 0)};
}

// The month itself, after any season and 闰.
std::optional<std::pair<MonthText, std::size_t>> ReadMonth(std::u32string_view text) {
  auto month = [](MonthText::Kind kind, int value, std::size_t length) {
    return std::optional<std::pair<MonthText, std::size_t>>({MonthText{kind, value}, length});
  };
  if (text.size() >= 2 && text[1] == U'月') {
    if (text[0] == U'正') return month(MonthText::kNumbered, 1, 2);
    if (text[0] == U'腊' || text[0] == U'臘') return month(MonthText::kLa, 12, 2);
    if (text[0] == U'冬') return month(MonthText::kNumbered, 11, 2);
  }
  if (text.size() >= 2 && text[0] == U'建') {
    const auto branch = BranchIndex(text[1]);
    if (!branch) return std::nullopt;
    const std::size_t length = text.size() > 2 && text[2] == U'月' ? 3 : 2;
    return month(MonthText::kBranch, *branch, length);
  }
  const auto number = ReadSmallNumber(text);
  // The length is tested before the character after the number is looked at, as the text may end
  // with the number. Without 月 there it is no month: 十二 alone is refused.
  if (!number || number->value > 12 || number->length >= text.size() ||
      text[number->length] != U'月')
    return std::nullopt;
  auto read = month(MonthText::kNumbered, number->value, number->length + 1);
  read->first.yi = text[0] == U'一';
  return read;
}

std::optional<std::pair<DayText, std::size_t>> ReadDay(std::u32string_view text) {
  auto day = [&](DayText::Kind kind, int value, std::size_t length) {
    // A day may end in 日; after 朔 and 晦 it begins the next words (朔日有食之).
    if (length < text.size() && text[length] == U'日' && kind != DayText::kFirst &&
        kind != DayText::kLast)
      ++length;
    return std::optional<std::pair<DayText, std::size_t>>(
        {DayText{kind, value, std::nullopt}, length});
  };
  if (text.empty()) return std::nullopt;
  if (text[0] == U'朔') return day(DayText::kFirst, 1, 1);
  if (text[0] == U'晦') return day(DayText::kLast, 0, 1);
  if (text.size() >= 2) {
    if (StemIndex(text[0]) && BranchAfterStem(text[1])) {
      const auto sign = ReadSign(text);
      if (!sign) return std::nullopt;
      if (text.size() > 2 && text[2] == U'朔') {
        auto first = day(DayText::kFirst, 1, 3);
        first->first.firstSign = sign;
        return first;
      }
      return day(DayText::kSign, *sign, 2);
    }
  }
  if (text[0] == U'初') {
    const auto number = ReadSmallNumber(text.substr(1));
    if (!number || number->value > 10) return std::nullopt;
    return day(DayText::kNumber, number->value, number->length + 1);
  }
  const auto number = ReadSmallNumber(text);
  if (!number) return std::nullopt;
  // Digits are a day only with 日 (5日); a Chinese numeral stands alone (十五, 廿三), but not
  // before 月: that is the next month (正月⏎十二月, where a line break joined two headings).
  const bool digits = DigitValue(text[0]) >= 0;
  const char32_t next = number->length < text.size() ? text[number->length] : U'\0';
  if ((digits && next != U'日') || next == U'月') return std::nullopt;
  return day(DayText::kNumber, number->value, number->length);
}

}  // namespace

std::optional<MonthDayText> ReadMonthDay(std::u32string_view text) {
  std::size_t at = 0;
  // A season (春正月, 冬十月), but not 冬月 itself.
  if (!text.empty() &&
      std::u32string_view(U"春夏秋冬").find(text[0]) != std::u32string_view::npos &&
      !(text.size() >= 2 && text[0] == U'冬' && text[1] == U'月'))
    at = 1;
  bool leap = false, later = false;
  if (at < text.size() && (text[at] == U'闰' || text[at] == U'閏')) {
    leap = true;
    ++at;
  } else if (at < text.size() && (text[at] == U'后' || text[at] == U'後')) {
    later = true;
    ++at;
  }
  if (leap && at < text.size() && text[at] == U'月') {
    // 闰月 alone: the leap month of the year, whichever it follows.
    MonthDayText read{{MonthText::kNumbered, 0, true}, {}, at + 1};
    if (auto day = ReadDay(text.substr(at + 1))) {
      read.day = day->first;
      read.length += day->second;
    }
    return read;
  }
  auto month = ReadMonth(text.substr(at));
  if (!month || (later && month->first.kind != MonthText::kNumbered)) return std::nullopt;
  month->first.later = later;
  month->first.leap = leap;
  at += month->second;
  MonthDayText read{month->first, {}, at};
  if (auto day = ReadDay(text.substr(at))) {
    read.day = day->first;
    read.length += day->second;
  }
  return read;
}

bool MayBeInMonthDay(char32_t ch) {
  static constexpr std::u32string_view kOthers = U"春夏秋冬闰閏后後正腊臘建月日初朔晦十廿卅有";
  return DigitValue(ch) >= 0 || ChineseDigit(ch) > 0 || StemIndex(ch) || BranchIndex(ch) ||
         IsPrintedBranchForm(ch) || kOthers.find(ch) != kOthers.npos;
}

LunarMonth ResolveMonth(const MonthTable& table, std::size_t calendar, int year,
                        const MonthText& month) {
  const MonthList months = table.MonthsOfYear(calendar, year);
  bool ziCalendar = false;
  for (const LunarMonth m : months) ziCalendar = ziCalendar || m.code == kLaYue || m.code == kYiYue;
  LunarDate date{year, month.value, month.leap};
  if (month.kind == MonthText::kNumbered && month.value == 0) {
    for (const LunarMonth m : months)
      if (m.leap) return m;
    if (months.empty())
      throw LunarDateError(LunarDateError::Fault::NoSuchYear, table.GapAt(calendar, year),
                           "the calendar has no months in that year");
    throw LunarDateError(LunarDateError::Fault::NoSuchMonth, table.GapAt(calendar, year),
                         "the year has no leap month");
  }
  switch (month.kind) {
    case MonthText::kNumbered:
      if (month.yi && ziCalendar && !month.leap) date.month = kYiYue;
      if (month.later) {
        // The second month of that name where the year has it twice, else the leap month
        // that follows the month of that name.
        date.repeat = true;
        try {
          return FindMonth(table, calendar, date);
        } catch (const LunarDateError&) {
          date.repeat = false;
          date.leap = true;
        }
      }
      break;
    case MonthText::kLa:
      if (ziCalendar && !month.leap) date.month = kLaYue;
      break;
    case MonthText::kBranch: {
      const auto found = MonthsWithBranch(months, month.value);
      if (!found.empty() && !month.leap) return found.front();
      // 闰 after a 建 names the leap month that follows that month.
      if (!found.empty()) {
        date.month = found.front().code;
        break;
      }
      if (months.empty())
        throw LunarDateError(LunarDateError::Fault::NoSuchYear, table.GapAt(calendar, year),
                             "the calendar has no months in that year");
      throw LunarDateError(LunarDateError::Fault::NoSuchMonth, table.GapAt(calendar, year),
                           "the year has no such month");
    }
  }
  return FindMonth(table, calendar, date);
}

int ResolveDay(const LunarMonth& month, const DayText& day) {
  switch (day.kind) {
    case DayText::kNone:
    case DayText::kFirst:
      return 1;
    case DayText::kLast:
      return month.days;
    case DayText::kSign:
      return DayWithGanzhi(month, day.value);
    case DayText::kNumber:
      // Only the upper end needs a test, as ReadSmallNumber returns nothing for 0.
      if (day.value > month.days)
        throw LunarDateError(LunarDateError::Fault::NoSuchDay, nullptr,
                             "the month has no such day");
      return day.value;
  }
  return 1;
}

std::string MonthName(int code, bool leap, bool later) {
  std::string name = leap ? "闰" : later ? "后" : "";
  if (code == kLaYue) return name + "腊月";
  if (code == kYiYue) return name + "一月";
  if (code == 1) return name + "正月";
  return name + ChineseNumber(code) + "月";
}

std::string DayName(int day) {
  if (day <= 10) return "初" + ChineseNumber(day);
  // 20 and 30 fall through to be written 二十 and 三十, while 23 becomes 廿三.
  if (day > 20 && day < 30) return "廿" + ChineseNumber(day - 20);
  return ChineseNumber(day);
}

std::string WesternDateText(const WesternDate& date) {
  // Years before the era are negative and there is no year 0, so -141 is written 公元前141 with the
  // sign dropped.
  const std::string year =
      date.year < 0 ? "公元前" + std::to_string(-date.year) : "公元" + std::to_string(date.year);
  return year + "年" + std::to_string(date.month) + "月" + std::to_string(date.day) + "日";
}

}  // namespace orrimel
