// The lunar month table of every calendar (calendar.bin), loaded once and read-only after.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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
  friend bool operator==(const LunarMonth&, const LunarMonth&) = default;
};

class MonthTable;

// Consecutive months of one calendar, read from the table on access (parallel calendars
// share their months in the table, so a calendar's months are not one array in memory).
class MonthList {
 public:
  MonthList() = default;
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  LunarMonth operator[](std::size_t i) const;
  LunarMonth front() const { return (*this)[0]; }
  LunarMonth back() const { return (*this)[count_ - 1]; }
  MonthList Sub(std::size_t from, std::size_t count) const {
    return MonthList(table_, first_ + from, count);
  }

  class Iterator {
   public:
    Iterator(const MonthList* list, std::size_t i) : list_(list), i_(i) {}
    LunarMonth operator*() const { return (*list_)[i_]; }
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return i_ != other.i_; }

   private:
    const MonthList* list_;
    std::size_t i_;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, count_}; }

 private:
  friend class MonthTable;
  MonthList(const MonthTable* table, std::size_t first, std::size_t count)
      : table_(table), first_(first), count_(count) {}
  const MonthTable* table_ = nullptr;
  std::size_t first_ = 0;  // into the table's month index
  std::size_t count_ = 0;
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
  MonthList Months(std::size_t calendar) const;
  // The months of one Chinese year (empty when the calendar has none that year).
  MonthList MonthsOfYear(std::size_t calendar, int year) const;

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
    int firstYear;           // the year of the first month
    std::size_t yearsFirst;  // into yearStarts_
  };

  friend class MonthList;
  LunarMonth MonthAt(std::size_t index) const;
  // How many years the calendar's first to last month span.
  std::size_t CalendarYears(std::size_t calendar) const;

  // Fills the table from bytes_, checking everything.
  void Parse();

  std::unique_ptr<char[]> bytes_;  // the file: its month array is read on access
  std::size_t size_ = 0;
  std::size_t monthsStart_ = 0;  // where that array starts in bytes_
  std::vector<std::string> names_;
  std::vector<Range> calendars_;      // into index_
  std::vector<std::uint32_t> index_;  // every calendar's months as places in the month
                                      // array, kProjected set for projected ones
  // For each calendar, the place (within the calendar) of the first month of each year from
  // its first to its last, and one past its last month; a year without months has the
  // place of the next year's first month.
  std::vector<std::uint32_t> yearStarts_;
  std::vector<std::vector<CalendarGap>> gaps_;
  std::vector<Rule> rules_;  // ordered by dynasty, so that an era's rules are found by halving
};

}  // namespace orrimel
