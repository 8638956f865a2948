/*
 * Turns a query string into readings. ParseQuery decides its kind: era dates and years get their
 * eras from AnswerEraDate and AnswerYear, while a Western date is tried against the index's
 * records one by one. Either way Reading builds each answer from the record and year, and the
 * caller then adds the written form and the day, taken from the month table's calendars or, for
 * 民国, from Gregorian arithmetic. Answers and problems point into the index's records, so the
 * engine must outlive them. After construction only the joined days in use are written, once,
 * behind a once_flag, by methods that are otherwise const.
 */
#include "eras/era_engine.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <utility>

#include "calendar/month_day_text.h"
#include "eras/table_location.h"
#include "eras/years.h"
#include "tables/table_loader.h"
#include "text/ganzhi_name.h"
#include "text/gbk_codec.h"
#include "text/int_conversion.h"
#include "text/numerals.h"
#include "text/utf8.h"

namespace orrimel {

namespace {

// The eras the engine reads beyond the window's table: 民国, whose years every modern edition
// writes (民国元年 is 1912), counted in the Gregorian calendar, so the month table has no
// months for it. The window's dynasty box lists none of them.
std::vector<RNianHao> WithModernEras(std::vector<RNianHao> list) {
  // IsGregorianEra recognises this record by its name and 朝代, so a change to either must be made
  // there too; otherwise dates in 民国 would be sent to the month table. The bytes are GBK, like the
  // rest of the list.
  RNianHao minguo;
  minguo.NianHao = "\xc3\xf1\xb9\xfa";                  // 民国
  minguo.ChaoDai = "\xd6\xd0\xbb\xaa\xc3\xf1\xb9\xfa";  // 中华民国
  minguo.QiShiNian = "1912";
  minguo.JieShuNian = "1949";
  list.push_back(std::move(minguo));
  return list;
}

// The first year of the table's first era: the reigns counted by their ruler are those before.
std::int64_t EarliestYear(const std::vector<RNianHao>& list) {
  // Rows whose first year is no integer are passed over. If none can be read, the result stays at
  // the largest value, a limit later than every year.
  std::int64_t earliest = std::numeric_limits<std::int64_t>::max();
  for (const RNianHao& r : list)
    if (std::int32_t year; TryStrToInt(r.QiShiNian.str(), year))
      earliest = std::min<std::int64_t>(earliest, year);
  return earliest;
}

std::string NoMonthTable() {
  return std::string("no month table (") + kCalendarFile +
         ") beside the tables, so no day can be converted";
}

// How a chronology writes year n of an era, with 年.
std::string EraYearWritten(const EraRecord& record, std::int64_t n) {
  return record.nameUtf8 + ChineseYearNumeral(static_cast<int>(n)) + "年";
}

// 民国, the era whose days are Gregorian.
bool IsGregorianEra(const EraRecord& record) {
  return record.nameUtf8 == "民国" && record.chaoDai == "中华民国";
}

// A ruler's title as a reign record names it: 景帝 for 景帝中元.
std::string RulerTitle(const EraRecord& reign) {
  // Titles are cut by bytes: 景帝中元 is twelve in UTF-8, and dropping the six of 中元 leaves 景帝.
  // Without the record's period mark the ending is kept, as it may belong to the name.
  std::string title = reign.nameUtf8;
  for (std::string_view period : {"中元", "后元"})
    if (reign.period && title.ends_with(period)) title.resize(title.size() - period.size());
  return title;
}

// A missing year, day or sign all come out as kNoSuchDay; the finer reason survives only in the
// text DayFault writes.
QueryFault FaultOf(LunarDateError::Fault fault) {
  return fault == LunarDateError::Fault::NoSuchMonth ? QueryFault::kNoSuchMonth
                                                     : QueryFault::kNoSuchDay;
}

}  // namespace

// Members are initialised in the order the class declares them, so tables_ and sourceEras_ must
// stay declared before index_, which is built from both. The parameter has been moved from by
// then, hence tables_ in the later initialisers. WithModernEras works on a copy, so Tables() does
// not list 民国.
EraEngine::EraEngine(ReferenceTables tables, std::optional<MonthTable> calendar,
                     WesternReckoning reckoning)
    : tables_(std::move(tables)),
      sourceEras_(kBuiltInSourceEras.begin(), kBuiltInSourceEras.end()),
      index_(WithModernEras(tables_.NianHaoList), kEraVariantsTsv,
             ReignsOfSource(sourceEras_, EarliestYear(tables_.NianHaoList))),
      calendar_(std::move(calendar)),
      reckoning_(reckoning) {}

// call_once makes concurrent first callers wait for one join, and lets a later call try again if
// the join throws. The vector must not be read before it.
DayInUse EraEngine::InUse(std::size_t record, std::int32_t jdn) const {
  std::call_once(daysInUseJoined_, [this] {
    if (calendar_) daysInUse_ = EraDaysInUse(index_, *calendar_, sourceEras_);
  });
  // Without a month table the vector stays empty, so the size test also covers that case. Below,
  // the first and last days themselves count as in use.
  if (record >= daysInUse_.size() || !daysInUse_[record]) return DayInUse::kUnknown;
  const DaysInUse& days = *daysInUse_[record];
  return jdn < days.first  ? DayInUse::kBefore
         : jdn > days.last ? DayInUse::kAfter
                           : DayInUse::kInUse;
}

EraEngine EraEngine::Open(const std::string& directory, WesternReckoning reckoning) {
  const TableFiles files = TableFilesIn(directory);
  const auto check = [&](TableFile state, const char* name, bool mayBeMissing) {
    if (state == TableFile::kRead || (mayBeMissing && state == TableFile::kMissing)) return;
    throw TableError(TablePath(directory, name) +
                     (state == TableFile::kMissing ? ": no such file" : ": cannot be read"));
  };
  // Both files are checked before loading, so that the error names the file and tells a missing
  // one from one that cannot be read.
  check(files.NianHao, kNianHaoFile, false);
  check(files.DiWang, kDiWangFile, true);
  ReferenceTables tables = LoadTables(directory);
  // Without the month table only dates with a day fail, and annotation gives whole dates
  // their year alone.
  std::optional<MonthTable> calendar;
  const std::string calendarPath = directory + "/" + kCalendarFile;
  std::error_code error;
  // With an error code, exists returns false instead of throwing when the path cannot be examined,
  // which then counts as having no month table.
  if (std::filesystem::exists(calendarPath, error)) calendar = MonthTable::Load(calendarPath);
  // The once_flag member makes the engine neither copyable nor movable. Returning it works only
  // because the object is built directly in the caller's place; a named local would not compile.
  return EraEngine(std::move(tables), std::move(calendar), reckoning);
}

// Fills in what follows from the era and the year alone. The written form, the day and its use are
// left at their defaults for the caller to set.
DateAnswer EraEngine::Reading(const EraAnswer& answer) const {
  const EraRecord& record = index_.Records()[answer.record];
  // The values go in by position, so their order must follow the fields of DateAnswer; the empty
  // one is the written form.
  DateAnswer reading{&record,
                     answer,
                     {},
                     YearText(answer.year),
                     GanZhi(answer.year),
                     record.chaoDai,
                     RulerOf(record, answer.year, tables_.DiWangList)};
  if (record.reign) {
    // A ruler's count reads as the eras of his regime do: their 朝代, and the ruler the era in
    // use that year names; best an era he proclaimed himself.
    const EraRecord* era = nullptr;
    // Candidates are proclaimed eras whose years include this one, both ends counted, and which at
    // least one of the reign's qualifiers names.
    for (const EraRecord& other : index_.Records()) {
      if (other.reign || other.first > answer.year || other.last < answer.year) continue;
      if (std::none_of(record.qualifiers.begin(), record.qualifiers.end(),
                       [&](const std::u32string& q) { return EraIndex::Names(q, other); }))
        continue;
      // The first match is kept unless it began before this ruler's count and a later match did
      // not. For a count from 100, an era from 98 gives way to one from 100, and one from 101 then
      // changes nothing.
      if (!era || (era->first < record.first && other.first >= record.first)) era = &other;
    }
    if (era) {
      reading.dynasty = era->chaoDai;
      if (!reading.ruler) reading.ruler = RulerOf(*era, answer.year, tables_.DiWangList);
    }
    // The last resort: the reign's own title with no personal name, so a ruler's count never goes
    // without a ruler.
    if (!reading.ruler) reading.ruler = Ruler{RulerTitle(record), ""};
  }
  reading.taiwan = IsGregorianEra(record) && answer.year > record.last;
  return reading;
}

std::optional<DateAnswer> EraEngine::MinguoReading(std::int64_t year,
                                                   const std::u32string& qualifier) const {
  for (std::size_t k = 0; k < index_.Records().size(); ++k) {
    const EraRecord& record = index_.Records()[k];
    if (!IsGregorianEra(record)) continue;
    // An empty qualifier allows the reading. The record is already the right one here, so a
    // refusal ends the search instead of going on to the next.
    if (year < record.first || (!qualifier.empty() && !EraIndex::Names(qualifier, record)))
      return std::nullopt;
    // The last field says whether the year lies within the record: 1950 becomes year 39 with
    // false, and Reading marks it as 台湾's.
    return Reading(EraAnswer{k, CommonEraToEraYear(record.first, year), year, year <= record.last});
  }
  return std::nullopt;
}

std::optional<DayOfDate> EraEngine::GregorianEraDay(std::int64_t year, const MonthDayText& text,
                                                    AnswerProblem& fault) const {
  const MonthText& m = text.month;
  if (m.kind != MonthText::kNumbered || m.leap || m.later || m.value < 1 || m.value > 12) {
    fault.text = "no such month: 民国 counts its months in the Gregorian calendar, 一月 to 十二月";
    fault.fault = QueryFault::kNoSuchMonth;
    return std::nullopt;
  }
  // Set once here for both failures below; the month fault above has already returned.
  fault.fault = QueryFault::kNoSuchDay;
  const int y = static_cast<int>(std::clamp<std::int64_t>(year, -9999, 9999));
  // The month's length is the distance between its first day and the next month's, which for
  // December is in the following year. February so gets 28 or 29 days without a table of lengths.
  const auto first = JdnFromWestern(y, m.value, 1, WesternReckoning::ProlepticGregorian);
  const auto next = m.value == 12
                        ? JdnFromWestern(y + 1, 1, 1, WesternReckoning::ProlepticGregorian)
                        : JdnFromWestern(y, m.value + 1, 1, WesternReckoning::ProlepticGregorian);
  if (!first || !next) {
    fault.text = "no such day in the Gregorian calendar";
    return std::nullopt;
  }
  const int days = *next - *first;
  int day = 1;
  switch (text.day.kind) {
    case DayText::kNone:
    case DayText::kFirst:
      break;
    case DayText::kLast:
      day = days;
      break;
    case DayText::kNumber:
      day = text.day.value;
      break;
    case DayText::kSign:
      // Zero means not found and fails the range check below. Signs repeat every 60 days, so a
      // month cannot hold the same one twice and the loop finds at most one day.
      day = 0;
      for (int d = 1; d <= days; ++d)
        if (DayGanzhi(*first + d - 1) == text.day.value) day = d;
      break;
  }
  if (day < 1 || day > days) {
    fault.text = text.day.kind == DayText::kSign
                     ? std::string("no such day: no day of that sign falls in that month")
                     : "no such day: that month has " + std::to_string(days) + " days";
    return std::nullopt;
  }
  const std::int32_t jdn = *first + day - 1;
  // Built by hand because no month table supplies it. Answer needs its first day and length for
  // LastJdn when the date names a whole month.
  const LunarMonth month{*first, static_cast<std::int16_t>(y),    static_cast<std::int8_t>(m.value),
                         false,  static_cast<std::uint8_t>(days), false};
  // The leading 0 only fills the place of the calendar index, since 民国 has no calendar in the
  // month table; gregorianEra marks such a day.
  DayOfDate found{LunarDay{0, {y, m.value, false, day, false}, jdn, month},
                  WesternFromJdn(jdn, reckoning_), GanzhiName(DayGanzhi(jdn))};
  found.gregorianEra = true;
  return found;
}

// Every record is tried, not just those of the Western year, because the calendars' years begin
// later: a day in early January usually belongs to the year before.
QueryAnswer EraEngine::AnswerWesternDate(const ParsedQuery& parsed) const {
  QueryAnswer result;
  if (!calendar_) {
    result.outcome = QueryAnswer::kBad;
    result.problems.push_back({nullptr, NoMonthTable(), QueryFault::kNoMonthTable});
    return result;
  }
  const auto jdn =
      JdnFromWestern(static_cast<int>(parsed.year.year), parsed.month, parsed.day, reckoning_);
  if (!jdn) {
    result.outcome = QueryAnswer::kBad;
    result.problems.push_back(
        {nullptr,
         std::string("no such day in the ") +
             (reckoning_ == WesternReckoning::Reform ? "Julian or Gregorian" : "Gregorian") +
             " calendar",
         QueryFault::kNoSuchDay});
    return result;
  }
  const MonthTable& table = *calendar_;
  // Every era whose calendar counted that day, each with its date there.
  for (std::size_t k = 0; k < index_.Records().size(); ++k) {
    const EraRecord& record = index_.Records()[k];
    if (!parsed.year.qualifier.empty() && !EraIndex::Names(parsed.year.qualifier, record)) continue;
    const std::vector<std::size_t> chain = CalendarsOfEra(table, record);
    for (std::size_t calendar : chain) {
      const auto day = LunarOfJdn(table, calendar, *jdn);
      // The day must fall in a year of the era, and this calendar must be the one the era counted
      // that year by. Without the last test, overlapping calendars of one regime could give a date
      // the era never used.
      if (!day || day->date.year < record.first || day->date.year > record.last ||
          table.CalendarOfYear(chain, day->date.year) != calendar)
        continue;
      const std::int64_t n = CommonEraToEraYear(record.first, day->date.year);
      DateAnswer reading = Reading(EraAnswer{k, n, day->date.year, true});
      reading.written = EraYearWritten(record, n) +
                        MonthName(day->date.month, day->date.leap, day->date.repeat) +
                        DayName(day->date.day);
      reading.day = DayOfDate{*day, WesternFromJdn(*jdn, reckoning_), GanzhiName(DayGanzhi(*jdn))};
      reading.inUse = InUse(k, *jdn);
      result.dates.push_back(std::move(reading));
      // One reading for each record is enough, so its remaining calendars are not tried.
      break;
    }
  }
  // 民国 counts the Gregorian calendar's days: its date is the Western one.
  const WesternDate gregorian = WesternFromJdn(*jdn, WesternReckoning::ProlepticGregorian);
  // The Gregorian year is used whatever the engine's reckoning, since 民国 counts that way. Days
  // before 1912 give no reading.
  if (auto minguo = MinguoReading(gregorian.year, parsed.year.qualifier)) {
    const MonthDayText text{{MonthText::kNumbered, gregorian.month},
                            {DayText::kNumber, gregorian.day, std::nullopt},
                            0};
    // Required by the call and then dropped: a reading left without a day is simply not added.
    AnswerProblem fault;
    minguo->day = GregorianEraDay(gregorian.year, text, fault);
    minguo->written = EraYearWritten(*minguo->record, minguo->answer.yearInEra) +
                      ChineseNumber(gregorian.month) + "月" + ChineseNumber(gregorian.day) + "日";
    if (minguo->day) result.dates.push_back(std::move(*minguo));
  }
  // A day an era counted is read by the era; a ruler's count only where no era is there.
  if (std::any_of(result.dates.begin(), result.dates.end(),
                  [](const DateAnswer& d) { return !d.record->reign; }))
    std::erase_if(result.dates, [](const DateAnswer& d) { return d.record->reign; });
  // The outcome keeps its default, kNone: the date is real, but nothing reads it.
  if (result.dates.empty()) {
    result.problems.push_back(
        {nullptr, "no era of the tables counted that day", QueryFault::kNoEraThatDay});
    return result;
  }
  // The eras in use that day first; after them, marked, those a later reader counts the day's
  // year by (an era proclaimed later in the year, or one given up earlier in it).
  std::stable_partition(result.dates.begin(), result.dates.end(), [](const DateAnswer& d) {
    // Unknown ranks with in use, so eras without listed days, and 民国, for which InUse is not
    // asked, are not pushed back. The stable partition keeps the index's order within both groups.
    return d.inUse == DayInUse::kInUse || d.inUse == DayInUse::kUnknown;
  });
  result.outcome = QueryAnswer::kMatched;
  return result;
}

QueryAnswer EraEngine::Answer(std::string_view query) const {
  QueryAnswer result;
  const auto chars = DecodeUtf8(query);
  if (!chars) {
    result.outcome = QueryAnswer::kBad;
    result.problems.push_back({nullptr, "not valid UTF-8", QueryFault::kNotUtf8});
    return result;
  }
  const ParsedQuery parsed = ParseQuery(*chars, index_);
  std::vector<EraAnswer> answers;
  switch (parsed.kind) {
    case ParsedQuery::kMalformed:
      // A month no year has is a date that names nothing, as a day no month has is; any
      // other fault leaves no date to read.
      result.outcome =
          parsed.fault == QueryFault::kNoSuchMonth ? QueryAnswer::kNone : QueryAnswer::kBad;
      result.problems.push_back({nullptr, parsed.problem, parsed.fault});
      return result;
    case ParsedQuery::kUnknown:
      // The outcome stays kNone here, unlike the malformed case above.
      result.problems.push_back({nullptr, parsed.problem, parsed.fault});
      return result;
    case ParsedQuery::kWesternDate:
      return AnswerWesternDate(parsed);
    case ParsedQuery::kEraDate:
      answers = AnswerEraDate(parsed.date, index_);
      break;
    case ParsedQuery::kYear:
      answers = AnswerYear(parsed.year, index_);
      break;
  }
  if (parsed.kind == ParsedQuery::kYear && answers.empty()) {
    // The years of 民国 after 1949, counted on in 台湾.
    if (auto taiwan = MinguoReading(parsed.year.year, parsed.year.qualifier)) {
      taiwan->written = EraYearWritten(*taiwan->record, taiwan->answer.yearInEra);
      result.dates.push_back(std::move(*taiwan));
      result.outcome = QueryAnswer::kMatched;
      return result;
    }
    const std::string year = YearText(parsed.year.year);
    result.problems.push_back(
        {nullptr,
         parsed.year.year < index_.Earliest()
             ? year + " is before the first era in the tables (" + YearText(index_.Earliest()) + ")"
             : "no era in the tables was in use in " + year,
         QueryFault::kNoEraThatYear});
    return result;
  }
  const bool withDay = parsed.kind == ParsedQuery::kEraDate && parsed.date.monthDay;
  // Dates read only by 民国 can be answered without the month table. If even one other era is among
  // the answers, its absence refuses the whole query.
  const bool needsTable = std::any_of(answers.begin(), answers.end(), [&](const EraAnswer& a) {
    return !IsGregorianEra(index_.Records()[a.record]);
  });
  if (withDay && needsTable && !calendar_) {
    result.outcome = QueryAnswer::kBad;
    result.problems.push_back({nullptr, NoMonthTable(), QueryFault::kNoMonthTable});
    return result;
  }
  for (const EraAnswer& answer : answers) {
    const EraRecord& record = index_.Records()[answer.record];
    DateAnswer reading = Reading(answer);
    if (withDay && IsGregorianEra(record)) {
      // The record is set beforehand, because GregorianEraDay fills in only the text and the kind
      // of fault.
      AnswerProblem fault{&record, {}};
      reading.day = GregorianEraDay(answer.year, *parsed.date.monthDay, fault);
      if (!reading.day) {
        result.problems.push_back(std::move(fault));
        continue;
      }
    } else if (withDay) {
      const MonthDayText& text = *parsed.date.monthDay;
      const EraDay found =
          DayOfEraDate(*calendar_, CalendarsOfEra(*calendar_, record), answer.year, text);
      // Tested before the day, because without a calendar the fault still holds its default and
      // would tell the wrong reason.
      if (found.noCalendar) {
        result.problems.push_back(
            {&record, "no such day: the month table has no calendar for " + record.chaoDai,
             QueryFault::kNoCalendar});
        continue;
      }
      // A failure drops this era's reading only; the loop goes on to the others.
      if (!found.day) {
        result.problems.push_back(
            {&record, "no such day: " + DayFault(found, text.month), FaultOf(found.fault)});
        continue;
      }
      reading.day = DayOfDate{*found.day, WesternFromJdn(found.day->jdn, reckoning_),
                              GanzhiName(DayGanzhi(found.day->jdn))};
      // firstSignDiffers is set only when the text has a first sign, so the optional holds a value
      // here.
      if (found.firstSignDiffers) reading.day->writtenFirstSign = GanzhiName(*text.day.firstSign);
      if (found.otherCalendar)
        reading.day->calendarInForce = GbkToUtf8(calendar_->Name(found.day->calendar));
      reading.inUse = InUse(answer.record, found.day->jdn);
    }
    // A reading has a day only when the date gave a month, so monthDay can be read here without a
    // test of its own.
    if (reading.day && parsed.date.monthDay->day.kind == DayText::kNone) {
      reading.day->wholeMonth = true;
      reading.day->lastWestern = WesternFromJdn(reading.day->day.month.LastJdn(), reckoning_);
    }
    if (reading.day && parsed.date.daySign &&
        DayGanzhi(reading.day->day.jdn) != *parsed.date.daySign)
      reading.day->writtenDaySign = GanzhiName(*parsed.date.daySign);
    if (parsed.kind == ParsedQuery::kEraDate) {
      reading.written = EncodeUtf8(parsed.date.written);  // with the dynasty written
      // A name with neither a year number nor a year sign is written out with 元年 below: 武德 becomes
      // 武德元年.
      reading.bareName = !parsed.date.yearInEra && !parsed.date.yearSign;
      reading.countWritten = parsed.date.yearInEra.has_value();
      if (reading.bareName) reading.written += "元年";
      reading.variantName = record.name != parsed.date.name;
    } else {
      reading.written = EraYearWritten(record, answer.yearInEra);
    }
    result.dates.push_back(std::move(reading));
  }
  // A whole date none of whose eras has that day answers nothing; otherwise the readings
  // found stand, with a problem for each era that has no such day.
  result.outcome = withDay && result.dates.empty() ? QueryAnswer::kNone : QueryAnswer::kMatched;
  return result;
}

}  // namespace orrimel
