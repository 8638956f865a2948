// The one era engine under both front ends. Given the tables (and the month table, when
// there is one) it answers a query completely: every era reading with its Common-Era year,
// 干支, ruler and, for a whole date, its day; or why there is none. The window and nianhao
// only present what it answers.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/lunar_date.h"
#include "calendar/month_table.h"
#include "calendar/western_date.h"
#include "eras/emperor_lookup.h"
#include "eras/era_day.h"
#include "eras/era_days.h"
#include "eras/era_index.h"
#include "eras/era_query.h"
#include "eras/source_eras.h"
#include "tables/reference_tables.h"

namespace orrimel {

// The day a date with a month (and a day) names.
struct DayOfDate {
  LunarDay day;
  WesternDate western;
  std::string ganzhi;  // the day's sexagenary sign, UTF-8
  // The sign written before 朔 when the first day bears another one (武德九年六月丁巳朔 where
  // the first is 丙辰), else empty.
  std::string writtenFirstSign = {};
  // The calendar the month was in (UTF-8) when it is not the era's own: the one in force
  // before the regime's own calendar began (武德元年正月 is 隋's), else empty.
  std::string calendarInForce = {};
  // The date named a month without a day: `day` is its first day, and the answer is the
  // whole month, from it to day.month.LastJdn().
  bool wholeMonth = false;
  WesternDate lastWestern = {};  // the month's last day, with wholeMonth
  // The sign written after the day's number (初四庚申), when the day bears another one; else
  // empty. The day is the number's.
  std::string writtenDaySign = {};
  // The era counts its days in the Gregorian calendar (民国): the month is the Western one.
  bool gregorianEra = false;
};

// Whether the era was in use on the day a reading names, as far as the source knows.
enum class DayInUse {
  kUnknown,  // no day, or the source has no days for the era
  kInUse,    //
  kBefore,   // before it was proclaimed: the era is named after the fact (光宅元年五月)
  kAfter,    // after it was given up: a later reader's count
};

// One reading of a query.
struct DateAnswer {
  const EraRecord* record;
  EraAnswer answer;
  std::string written;   // the era and year: as the query wrote them, or 靖康二年 for a year
  std::string yearText;  // 公元629年
  std::string ganzhi;    // 己丑
  // The 朝代 as the answers write it: the record's, or for a ruler's count that of the eras
  // of his regime (唐朝 for 唐太宗三年).
  std::string dynasty;
  std::optional<Ruler> ruler;
  bool bareName = false;      // the query named the era only: its span is worth telling
  bool variantName = false;   // written with a form other than the record's own name
  bool countWritten = false;  // the query wrote the year's number (it may also give its sign)
  std::optional<DayOfDate> day = std::nullopt;
  DayInUse inUse = DayInUse::kUnknown;
  // A year of 民国 after 1949, as 台湾 went on counting them.
  bool taiwan = false;
};

// Why a query, or one era's reading of it, got no answer. `record` is the era it concerns,
// or null when it concerns the whole query.
struct AnswerProblem {
  const EraRecord* record = nullptr;
  std::string text;
  QueryFault fault = QueryFault::kNone;
};

struct QueryAnswer {
  enum Outcome {
    kMatched,  // at least one reading
    kNone,     // a date, but none of the tables' eras reads it
    kBad,      // no date at all, or one that needs what the tables lack
  } outcome = kNone;
  std::vector<DateAnswer> dates;
  std::vector<AnswerProblem> problems;
};

class EraEngine {
 public:
  EraEngine(ReferenceTables tables, std::optional<MonthTable> calendar,
            WesternReckoning reckoning = WesternReckoning::Reform);
  EraEngine(const EraEngine&) = delete;
  EraEngine& operator=(const EraEngine&) = delete;

  // The tables of a directory and the month table beside them, as a complete answer needs
  // them: the era table must be readable, the emperor table may be missing (then no ruler is
  // named) but not unreadable. Raises TableError naming the file, EraTableError for an era
  // record that cannot be used.
  static EraEngine Open(const std::string& directory,
                        WesternReckoning reckoning = WesternReckoning::Reform);

  // A query as a reader writes it (UTF-8): an era date, a bare era name, a Common-Era year
  // or a Western date, any of them after a dynasty.
  QueryAnswer Answer(std::string_view query) const;

  const EraIndex& Index() const { return index_; }
  const ReferenceTables& Tables() const { return tables_; }
  DayPrecision Days() const { return {calendar_ ? &*calendar_ : nullptr, reckoning_}; }

 private:
  QueryAnswer AnswerWesternDate(const ParsedQuery& parsed) const;
  DateAnswer Reading(const EraAnswer& answer) const;
  // The day of a date in 民国, counted in the Gregorian calendar; or none, and `fault` says
  // why.
  std::optional<DayOfDate> GregorianEraDay(std::int64_t year, const MonthDayText& text,
                                           AnswerProblem& fault) const;
  // 民国's reading of a day or a year after 1911, when the qualifier allows it.
  std::optional<DateAnswer> MinguoReading(std::int64_t year, const std::u32string& qualifier) const;
  DayInUse InUse(std::size_t record, std::int32_t jdn) const;

  ReferenceTables tables_;
  std::vector<SourceEra> sourceEras_;  // the month table's source's list, as the build packed it
  EraIndex index_;
  std::optional<MonthTable> calendar_;
  WesternReckoning reckoning_;
  // By record, with the month table; joined at the first day asked about, so that a query
  // without a day costs nothing for it.
  mutable std::once_flag daysInUseJoined_;
  mutable std::vector<std::optional<DaysInUse>> daysInUse_;
};

}  // namespace orrimel
