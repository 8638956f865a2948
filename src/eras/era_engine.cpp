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

}  // namespace

EraEngine::EraEngine(ReferenceTables tables, std::optional<MonthTable> calendar,
                     WesternReckoning reckoning)
    : tables_(std::move(tables)),
      sourceEras_(kBuiltInSourceEras.begin(), kBuiltInSourceEras.end()),
      index_(WithModernEras(tables_.NianHaoList), kEraVariantsTsv,
             ReignsOfSource(sourceEras_, EarliestYear(tables_.NianHaoList))),
      calendar_(std::move(calendar)),
      reckoning_(reckoning) {}

DayInUse EraEngine::InUse(std::size_t record, std::int32_t jdn) const {
  std::call_once(daysInUseJoined_, [this] {
    if (calendar_) daysInUse_ = EraDaysInUse(index_, *calendar_, sourceEras_);
  });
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
  check(files.NianHao, kNianHaoFile, false);
  check(files.DiWang, kDiWangFile, true);
  ReferenceTables tables = LoadTables(directory);
  // Without the month table only dates with a day fail, and annotation gives whole dates
  // their year alone.
  std::optional<MonthTable> calendar;
  const std::string calendarPath = directory + "/" + kCalendarFile;
  std::error_code error;
  if (std::filesystem::exists(calendarPath, error)) calendar = MonthTable::Load(calendarPath);
  return EraEngine(std::move(tables), std::move(calendar), reckoning);
}

DateAnswer EraEngine::Reading(const EraAnswer& answer) const {
  const EraRecord& record = index_.Records()[answer.record];
  DateAnswer reading{&record,
                     answer,
                     {},
                     YearText(answer.year),
                     GanZhi(answer.year),
                     RulerOf(record, answer.year, tables_.DiWangList)};
  return reading;
}

QueryAnswer EraEngine::AnswerWesternDate(const ParsedQuery& parsed) const {
  QueryAnswer result;
  if (!calendar_) {
    result.outcome = QueryAnswer::kBad;
    result.problems.push_back({nullptr, NoMonthTable()});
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
             " calendar"});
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
      break;
    }
  }
  // A day an era counted is read by the era; a ruler's count only where no era is there.
  if (std::any_of(result.dates.begin(), result.dates.end(),
                  [](const DateAnswer& d) { return !d.record->reign; }))
    std::erase_if(result.dates, [](const DateAnswer& d) { return d.record->reign; });
  if (result.dates.empty()) {
    result.problems.push_back({nullptr, "no era of the tables counted that day"});
    return result;
  }
  // The eras in use that day first; after them, marked, those a later reader counts the day's
  // year by (an era proclaimed later in the year, or one given up earlier in it).
  std::stable_partition(result.dates.begin(), result.dates.end(), [](const DateAnswer& d) {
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
    result.problems.push_back({nullptr, "not valid UTF-8"});
    return result;
  }
  const ParsedQuery parsed = ParseQuery(*chars, index_);
  std::vector<EraAnswer> answers;
  switch (parsed.kind) {
    case ParsedQuery::kMalformed:
      result.outcome = QueryAnswer::kBad;
      result.problems.push_back({nullptr, parsed.problem});
      return result;
    case ParsedQuery::kUnknown:
      result.problems.push_back({nullptr, "no era of that name in the tables"});
      return result;
    case ParsedQuery::kWesternDate:
      return AnswerWesternDate(parsed);
    case ParsedQuery::kEraDate:
      answers = AnswerEraDate(parsed.date, index_);
      break;
    case ParsedQuery::kYear:
      answers = AnswerYear(parsed.year, index_);
      if (answers.empty()) {
        const std::string year = YearText(parsed.year.year);
        result.problems.push_back({nullptr, parsed.year.year < index_.Earliest()
                                                ? year +
                                                      " is before the first era in the tables (" +
                                                      YearText(index_.Earliest()) + ")"
                                                : "no era in the tables was in use in " + year});
        return result;
      }
      break;
  }
  const bool withDay = parsed.kind == ParsedQuery::kEraDate && parsed.date.monthDay;
  if (withDay && !calendar_) {
    result.outcome = QueryAnswer::kBad;
    result.problems.push_back({nullptr, NoMonthTable()});
    return result;
  }
  for (const EraAnswer& answer : answers) {
    const EraRecord& record = index_.Records()[answer.record];
    DateAnswer reading = Reading(answer);
    if (withDay) {
      const MonthDayText& text = *parsed.date.monthDay;
      const EraDay found =
          DayOfEraDate(*calendar_, CalendarsOfEra(*calendar_, record), answer.year, text);
      if (found.noCalendar) {
        result.problems.push_back(
            {&record, "no such day: the month table has no calendar for " + record.chaoDai});
        continue;
      }
      if (!found.day) {
        result.problems.push_back({&record, "no such day: " + DayFault(found, text.month)});
        continue;
      }
      reading.day = DayOfDate{*found.day, WesternFromJdn(found.day->jdn, reckoning_),
                              GanzhiName(DayGanzhi(found.day->jdn))};
      if (found.firstSignDiffers) reading.day->writtenFirstSign = GanzhiName(*text.day.firstSign);
      if (found.otherCalendar)
        reading.day->calendarInForce = GbkToUtf8(calendar_->Name(found.day->calendar));
      reading.inUse = InUse(answer.record, found.day->jdn);
    }
    if (parsed.kind == ParsedQuery::kEraDate) {
      reading.written = EncodeUtf8(parsed.date.written);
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
