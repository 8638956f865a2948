// The lunar month table of every calendar (calendar.bin), loaded once and read-only after.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orrimel {

inline constexpr const char* kCalendarFile = "calendar.bin";

// Month codes besides 1–12: the 建子 calendar of 690–700 named its months 正月 (the 子 month,
// code 1), 腊月 (the 丑 month) and 一月 (the 寅 month), then 二月 … 十月 as usual.
inline constexpr int kLaYue = -1;
inline constexpr int kYiYue = -2;

// One lunar month of one calendar.
struct LunarMonth {
  std::int32_t jdn;   // Julian Day Number of day 1
  std::int16_t year;  // the Chinese year it belongs to, numbered as the Common-Era year that
                      // year mostly falls in (negative before the Common Era, never 0)
  std::int8_t code;   // 1–12, kLaYue or kYiYue
  bool leap;          // 闰 month (also the 后九月 of Qin and early Han)
  std::uint8_t days;  // 29 or 30
  bool projected;     // the source only has it as a projection past the era's real use
  std::int32_t LastJdn() const { return jdn + days - 1; }
};

// Years in which a calendar has no months or misses some, and why (GBK).
struct CalendarGap {
  int firstYear;
  int lastYear;
  std::string reason;
};

// A missing, short, malformed or inconsistent calendar.bin.
class CalendarTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MonthTable {
 public:
  // Reads calendar.bin's bytes; throws CalendarTableError, naming what is wrong, unless
  // every count, offset and month is consistent and each calendar's months run forwards.
  static MonthTable FromBytes(std::string_view bytes);
  // Reads the file at path; throws CalendarTableError when it cannot be read or is bad.
  static MonthTable Load(const std::string& path);

  std::size_t CalendarCount() const { return names_.size(); }
  // The calendar's key in the source (GBK): 西汉, 曹魏, 武周 …
  const std::string& Name(std::size_t calendar) const { return names_[calendar]; }
  std::optional<std::size_t> Find(std::string_view name) const;

  // The calendar's months in order of their first day; a calendar's years never go back.
  std::span<const LunarMonth> Months(std::size_t calendar) const;
  // The months of one Chinese year (empty when the calendar has none that year).
  std::span<const LunarMonth> MonthsOfYear(std::size_t calendar, int year) const;

  // The listed gap of the calendar that holds the year, or nullptr.
  const CalendarGap* GapAt(std::size_t calendar, int year) const;

  // The calendars an era record counts its days by, tried year by year in this order; empty
  // when its regime has no calendar in the source. Nothing when no rule names its 朝代.
  std::optional<std::vector<std::size_t>> ForEra(std::string_view dynasty, std::string_view era,
                                                 int firstYear) const;
  // The first calendar of such a list that has months in the year, or nothing.
  std::optional<std::size_t> CalendarOfYear(std::span<const std::size_t> chain, int year) const;

 private:
  struct Rule {
    std::string dynasty;
    std::string era;  // empty: every era of the dynasty
    std::int32_t firstYear;
    std::vector<std::size_t> chain;
  };
  struct Range {
    std::size_t first, count;
  };

  std::vector<std::string> names_;
  std::vector<Range> calendars_;    // into months_
  std::vector<LunarMonth> months_;  // every calendar's months, one calendar after another
  std::vector<std::vector<CalendarGap>> gaps_;
  std::vector<Rule> rules_;
};

}  // namespace orrimel
