#include "calendar/month_day_text.h"
#include "cli/answer_output.h"
#include "cli/commands.h"
#include "eras/era_day.h"
#include "eras/years.h"
#include "text/ganzhi_name.h"
#include "text/gbk_codec.h"
#include "text/numerals.h"
#include "text/utf8.h"

namespace orrimel::cli {

namespace {

enum class Outcome { kMatched, kNone, kBad };

// Why a date names no day, for the reader: the fault, and the listed reason of a gap in the
// calendar's months where there is one.
std::string DayProblem(LunarDateError::Fault fault, const CalendarGap* gap, const MonthText& month,
                       int days) {
  std::string problem;
  switch (fault) {
    case LunarDateError::Fault::NoSuchYear:
      problem = "the calendar has no months in that year";
      break;
    case LunarDateError::Fault::NoSuchMonth:
      problem =
          "that year has no such month" + std::string(month.leap ? " (no leap month there)" : "");
      break;
    case LunarDateError::Fault::NoSuchDay:
      problem = "that month has " + std::to_string(days) + " days";
      break;
    case LunarDateError::Fault::NoSuchSign:
      problem = "no day of that sign falls in that month";
      break;
  }
  if (gap) problem += "：" + GbkToUtf8(gap->reason);
  return problem;
}

// The day an era date with a month names in the record's calendar, or the reason there is
// none.
std::optional<DayOfDate> DayOf(const EraRecord& record, std::int64_t year, const MonthDayText& text,
                               const DayPrecision& days, std::string& problem) {
  const MonthTable& table = *days.calendar;
  const EraDay found = DayOfEraDate(table, CalendarsOfEra(table, record), year, text);
  if (found.noCalendar) {
    problem = "the month table has no calendar for " + record.chaoDai;
    return std::nullopt;
  }
  if (!found.day) {
    problem = DayProblem(found.fault, found.gap, text.month, found.monthDays);
    return std::nullopt;
  }
  return DayOfDate{*found.day, WesternFromJdn(found.day->jdn, days.reckoning)};
}

// A Western date: its date in the calendar of every era in use that day.
Outcome RunWesternDate(const std::string& query, const ParsedQuery& parsed, bool json,
                       const EraIndex& index, const std::vector<RDiWang>& emperors,
                       const DayPrecision& days, std::ostream& out, std::ostream& err) {
  if (!days.calendar) {
    err << "nianhao: " << query << ": no month table (" << kCalendarFile
        << ") beside the tables, so no day can be converted\n";
    return Outcome::kBad;
  }
  const auto jdn =
      JdnFromWestern(static_cast<int>(parsed.year.year), parsed.month, parsed.day, days.reckoning);
  if (!jdn) {
    err << "nianhao: " << query << ": no such day in the "
        << (days.reckoning == WesternReckoning::Reform ? "Julian or Gregorian" : "Gregorian")
        << " calendar\n";
    return Outcome::kBad;
  }
  const MonthTable& table = *days.calendar;
  bool any = false;
  for (std::size_t k = 0; k < index.Records().size(); ++k) {
    const EraRecord& record = index.Records()[k];
    if (!parsed.year.qualifier.empty() && !EraIndex::Names(parsed.year.qualifier, record)) continue;
    const std::vector<std::size_t> chain = CalendarsOfEra(table, record);
    for (std::size_t calendar : chain) {
      const auto day = LunarOfJdn(table, calendar, *jdn);
      if (!day || day->date.year < record.first || day->date.year > record.last ||
          table.CalendarOfYear(chain, day->date.year) != calendar)
        continue;
      const std::int64_t n = CommonEraToEraYear(record.first, day->date.year);
      AnswerLine line{query,
                      {},
                      &record,
                      EraAnswer{k, n, day->date.year, true},
                      RulerOf(record, day->date.year, emperors),
                      false,
                      false,
                      DayOfDate{*day, WesternFromJdn(*jdn, days.reckoning)}};
      line.written = record.nameUtf8 + ChineseYearNumeral(static_cast<int>(n)) + "年" +
                     MonthName(day->date.month, day->date.leap) + DayName(day->date.day);
      out << (json ? JsonLine(line) : TextLine(line)) << "\n";
      any = true;
      break;
    }
  }
  if (!any) err << "nianhao: " << query << ": no era of the tables counted that day\n";
  return any ? Outcome::kMatched : Outcome::kNone;
}

Outcome RunQuery(const std::string& query, bool json, const EraIndex& index,
                 const std::vector<RDiWang>& emperors, const DayPrecision& days, std::ostream& out,
                 std::ostream& err) {
  const auto chars = DecodeUtf8(query);
  if (!chars) {
    err << "nianhao: " << query << ": not valid UTF-8\n";
    return Outcome::kBad;
  }
  const ParsedQuery parsed = ParseQuery(*chars, index);
  std::vector<EraAnswer> answers;
  switch (parsed.kind) {
    case ParsedQuery::kMalformed:
      err << "nianhao: " << query << ": " << parsed.problem << "\n";
      return Outcome::kBad;
    case ParsedQuery::kUnknown:
      err << "nianhao: " << query << ": no era of that name"
          << " in the tables\n";
      return Outcome::kNone;
    case ParsedQuery::kEraDate:
      answers = AnswerEraDate(parsed.date, index);
      break;
    case ParsedQuery::kWesternDate:
      return RunWesternDate(query, parsed, json, index, emperors, days, out, err);
    case ParsedQuery::kYear:
      answers = AnswerYear(parsed.year, index);
      if (answers.empty()) {
        const std::string year = YearText(parsed.year.year);
        if (parsed.year.year < index.Earliest()) {
          err << "nianhao: " << query << ": " << year << " is before the first era in the tables ("
              << YearText(index.Earliest()) << ")\n";
        } else {
          err << "nianhao: " << query << ": no era in the tables was in use in " << year << "\n";
        }
        return Outcome::kNone;
      }
      break;
  }
  const bool withDay = parsed.kind == ParsedQuery::kEraDate && parsed.date.monthDay;
  if (withDay && !days.calendar) {
    err << "nianhao: " << query << ": no month table (" << kCalendarFile
        << ") beside the tables, so no day can be converted\n";
    return Outcome::kBad;
  }
  bool anyDay = false;
  for (const EraAnswer& answer : answers) {
    const EraRecord& record = index.Records()[answer.record];
    AnswerLine line{query, {},   &record, answer, RulerOf(record, answer.year, emperors),
                    false, false};
    if (withDay) {
      std::string problem;
      line.day = DayOf(record, answer.year, *parsed.date.monthDay, days, problem);
      if (!line.day) {
        err << "nianhao: " << query << " (" << record.chaoDai << " " << record.nameUtf8
            << "): no such day: " << problem << "\n";
        continue;
      }
      anyDay = true;
    }
    if (parsed.kind == ParsedQuery::kEraDate) {
      line.written = EncodeUtf8(parsed.date.written);
      line.bareName = !parsed.date.yearInEra;
      if (line.bareName) line.written += "元年";
      line.variantName = record.name != parsed.date.name;
    } else {
      line.written =
          record.nameUtf8 + ChineseYearNumeral(static_cast<int>(answer.yearInEra)) + "年";
    }
    out << (json ? JsonLine(line) : TextLine(line)) << "\n";
  }
  return withDay && !anyDay ? Outcome::kNone : Outcome::kMatched;
}

}  // namespace

int RunQueries(const std::vector<std::string>& queries, bool json, const EraIndex& index,
               const std::vector<RDiWang>& emperors, const DayPrecision& days, std::ostream& out,
               std::ostream& err) {
  bool matched = false, bad = false;
  for (const std::string& query : queries) {
    switch (RunQuery(query, json, index, emperors, days, out, err)) {
      case Outcome::kMatched:
        matched = true;
        break;
      case Outcome::kBad:
        bad = true;
        break;
      case Outcome::kNone:
        break;
    }
  }
  return bad ? 2 : matched ? 0 : 1;
}

}  // namespace orrimel::cli
