// Reading a query: an era date (贞观三年, 開元廿年, 贞观３年, 天宝八载), a bare era name
// (贞观), or a Common-Era year (629, 公元629年, -140, 前140, 公元前140年), any of them after
// a dynasty that narrows the matches (唐, 东汉, 北魏, 南北朝北魏).
//
// A date is read in steps (dynasty, era name, year, 年), so that a month and a day can
// follow the year as further steps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/month_day_text.h"
#include "eras/era_index.h"
#include "text/numerals.h"

namespace orrimel {

struct EraDate {
  std::u32string qualifier;              // folded; empty: any dynasty
  std::u32string name;                   // folded, as the index knows it
  std::u32string written;                // the date as the query wrote it, dynasty and all
  std::optional<int> yearInEra;          // nothing: a bare era name, or a year named by its sign
  std::optional<MonthDayText> monthDay;  // a month, and maybe a day, after the year
  std::optional<int> yearSign;  // the year's 干支 (0 for 甲子): 嘉靖甲子, 贞观三年岁次己丑
  bool zai = false;             // the year written with 载, as 唐 wrote its years 744-758
  std::u32string ruler;         // a ruler before the era (唐太宗贞观三年): the eras he used
  // A day's sign written after its number (武德九年六月初四庚申): both name the day, and the
  // answer checks one against the other.
  std::optional<int> daySign = std::nullopt;
};

// What kind of fault a query, or one era's reading of it, has: the records name it by a word
// of their own, so that a pipeline can tell the faults apart.
enum class QueryFault {
  kNone,
  kNotADate,       // no query form at all (貞觀之治, abc)
  kNotUtf8,        //
  kNoYearZero,     //
  kUnknownEra,     // shaped like an era date, but no era of that name
  kNotOfDynasty,   // the era exists, but not under the dynasty written before it (宋貞觀三年)
  kNoSuchYear,     // the era has no year of that sign
  kNoSuchMonth,    // a month no year has (十三月), or one that year lacks
  kNoSuchDay,      // a day the month lacks
  kNoCalendar,     // the month table has no calendar for the era's regime
  kNoMonthTable,   // a day asked for, but the tables' directory has no month table
  kNoEraThatYear,  // a Common-Era year no era of the tables was in use in
  kNoEraThatDay,   // a Western day no era's calendar counted
};

struct CommonEraYear {
  std::u32string qualifier;
  std::int64_t year;  // never 0
};

struct ParsedQuery {
  enum Kind {
    kEraDate,
    kYear,
    kWesternDate,  // 626-07-02, 公元626年7月2日, 前141年11月4日: year, month and day
    kUnknown,      // shaped like an era date, but no era of that name and dynasty
    kMalformed,    // no query form at all; `problem` says why
  } kind;
  EraDate date;
  CommonEraYear year;
  std::string problem;
  QueryFault fault = QueryFault::kNone;  // with `problem`
  // kUnknown: the era name that exists, though not under the dynasty written (貞觀 of 宋),
  // and the dynasty as written.
  std::u32string nameElsewhere = {};
  std::u32string dynastyWritten = {};
  int month = 0, day = 0;  // of a Western date, whose year is in `year`
};

ParsedQuery ParseQuery(std::u32string_view query, const EraIndex& index);

// The count of years at the start of what follows an era name: a year numeral (三, 廿一,
// 十有三, 元), or, after a name whose own 元 counts its first year too, nothing at all before
// 年 (文帝後元年 is 文帝后元元年: value 1, length 0). Nothing when no count is there.
std::optional<NumeralRead> ReadEraYearCount(std::u32string_view rest, bool nameCountsItsFirstYear);
// True when some record of the name is one of the Han's unnamed periods (景帝中元, 文帝后元),
// whose 元 may count the first year as well: only they, for 开元年间 is no 开元元年; and, after
// the ruler's title (`afterRuler`: 武帝後元年), the one period the table names as an era (后元).
bool NameCountsItsFirstYear(const std::vector<std::size_t>& named, const EraIndex& index,
                            bool afterRuler = false);

// One converted date.
struct EraAnswer {
  std::size_t record;  // into EraIndex::Records()
  std::int64_t yearInEra;
  std::int64_t year;  // historical numbering, never 0
  bool withinSpan;
  // With a year sign written: this reading's year comes from the sign (the count was not
  // written, or disagrees with it), or it comes from a count whose year bears another sign.
  bool fromSign = false;
  bool signDisagrees = false;
};

// Every record of the date's name (and variant forms, and after a dynasty the taboo forms
// AnswerAfterDynasty reads) and dynasty: those whose span holds
// the year first, then those it lies beyond; within each, in the dynasty box's order of
// groups, then table order.
std::vector<EraAnswer> AnswerEraDate(const EraDate& date, const EraIndex& index);

// Of those, only the readings of a taboo form that is another era's own name too, after a
// dynasty that names its era (北涼元始元年: 北凉's 玄始; EraIndex::NamedAfterDynasty); empty
// without a dynasty.
std::vector<EraAnswer> AnswerAfterDynasty(const EraDate& date, const EraIndex& index);

// Every era in use in the year, with its year number.
std::vector<EraAnswer> AnswerYear(const CommonEraYear& year, const EraIndex& index);

}  // namespace orrimel
