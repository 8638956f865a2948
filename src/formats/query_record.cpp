/*
 * Writes the answer to one query as plain lines, TSV rows or JSON records. QueryRecords writes one
 * for each reading; without readings it writes an error row or record made from the answer's
 * problems, or nothing in the plain format, whose failure text comes from QueryFailureLine. The
 * forms share ReadingNotes for notes and FaultWord and FailureText for failures, so a change there
 * shows in several outputs. Problems may also accompany readings; those tied to an era then become
 * notes about other eras of the same name.
 */
#include "formats/query_record.h"

#include <algorithm>

#include "calendar/month_day_text.h"
#include "eras/answer_text.h"
#include "eras/years.h"
#include "formats/record_fields.h"
#include "text/numerals.h"

namespace orrimel {

namespace {

// The plain line has one field for the ruler, so title and name are joined here; the TSV and JSON
// forms keep them apart.
std::string RulerText(const DateAnswer& reading) {
  if (!reading.ruler) return {};
  if (reading.ruler->name.empty()) return reading.ruler->title;
  return reading.ruler->title + " " + reading.ruler->name;
}

// The problems of a query in groups of one key, in the order the keys first come; those the
// key leaves out (an empty key) are in no group.
using ProblemGroups = std::vector<std::pair<std::string, std::vector<const AnswerProblem*>>>;
template <typename KeyOf>
ProblemGroups Grouped(const QueryAnswer& answer, KeyOf&& keyOf) {
  // A vector with a linear search keeps the groups in first-seen order: keys A, B, A give A with
  // two problems, then B with one. The stored pointers lead into answer.problems, so the answer
  // must outlive the groups unchanged.
  ProblemGroups groups;
  for (const AnswerProblem& p : answer.problems) {
    const std::string key = keyOf(p);
    if (key.empty()) continue;
    auto it =
        std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
    if (it == groups.end()) it = groups.insert(groups.end(), {key, {}});
    it->second.push_back(&p);
  }
  return groups;
}

// The eras of the query's name that have no such day, grouped by what they lack: 此月, 此日,
// or a calendar to count by.
ProblemGroups OtherEras(const QueryAnswer& answer) {
  return Grouped(answer, [](const AnswerProblem& p) -> std::string {
    if (!p.record) return {};
    // Every fault other than these two is worded 无此日, so a new fault that can carry a record needs
    // its own branch if that wording does not fit.
    return p.fault == QueryFault::kNoSuchMonth  ? "无此月"
           : p.fault == QueryFault::kNoCalendar ? "无历可推此日"
                                                : "无此日";
  });
}

// {"era":…,"dynasty":…,"error":…,"reason":…} for each era without such a day.
std::string OtherErasJson(const QueryAnswer& answer) {
  // One entry for each problem with a record: nothing is merged, so an era with two problems
  // appears twice.
  std::vector<std::string> eras;
  for (const AnswerProblem& p : answer.problems) {
    if (!p.record) continue;
    JsonObject one;
    one.String("era", p.record->nameUtf8)
        .String("dynasty", p.record->chaoDai)
        .String("error", FaultWord(p.fault))
        .String("reason", p.text);
    eras.push_back(one.Text());
  }
  return JsonArray(eras);
}

// Empty parts keep their separators, which the rows rely on to hold their columns: "a", "" and "b"
// joined by tabs give two tabs between a and b.
std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += separator;
    text += parts[i];
  }
  return text;
}

// The flags of a reading, as the TSV's flags column names them.
std::vector<std::string> Flags(const DateAnswer& reading) {
  std::vector<std::string> flags;
  const auto flag = [&](bool set, const char* word) {
    if (set) flags.push_back(word);
  };
  flag(reading.record->reign, "reign");
  // A Taiwan reading is flagged as such and not also as beyond the span. The JSON within_span key
  // still reports the bare span test.
  flag(!reading.answer.withinSpan && !reading.taiwan, "beyond_span");
  flag(reading.taiwan, "taiwan");
  flag(reading.answer.fromSign, "year_from_sign");
  flag(reading.answer.signDisagrees, "sign_disagrees");
  flag(reading.variantName, "variant_name");
  if (const auto& d = reading.day) {
    flag(d->day.date.leap, "leap_month");
    flag(d->day.date.repeat, "later_month");
    flag(d->wholeMonth, "whole_month");
    // The month of the Gregorian reform: its last day is written in the new calendar.
    flag(d->wholeMonth && d->lastWestern.calendar != d->western.calendar, "calendar_changes");
    flag(d->day.month.projected, "projected");
    flag(!d->calendarInForce.empty(), "other_calendar");
    flag(!d->writtenFirstSign.empty(), "first_sign_differs");
    flag(!d->writtenDaySign.empty(), "day_sign_differs");
  }
  // Days in use and days whose use is unknown both get no flag here; the JSON record tells them
  // apart by whether in_use is present.
  flag(reading.inUse == DayInUse::kBefore, "before_proclamation");
  flag(reading.inUse == DayInUse::kAfter, "after_ceased");
  return flags;
}

// What the query's failure is, without the query: the one problem, or each group of eras
// with the same fault.
std::string FailureText(const QueryAnswer& answer) {
  // An answer with neither readings nor problems still gets a reason; FaultWord gives no_reading
  // for the same case.
  if (answer.problems.empty()) return "no reading";
  if (answer.problems.size() == 1) {
    const AnswerProblem& p = answer.problems[0];
    if (!p.record) return p.text;
    return p.record->chaoDai + " " + p.record->nameUtf8 + ": " + p.text;
  }
  std::vector<std::string> parts;
  // Eras failing with the same text are named together: two with text T and one with U give "T
  // (era, era); U (era)". A problem with an empty text falls out of the grouping.
  for (const auto& [text, problems] :
       Grouped(answer, [](const AnswerProblem& p) { return p.text; })) {
    std::vector<std::string> eras;
    for (const AnswerProblem* p : problems)
      if (p->record) eras.push_back(p->record->chaoDai + " " + p->record->nameUtf8);
    parts.push_back(eras.empty() ? text : text + " (" + Joined(eras, ", ") + ")");
  }
  return Joined(parts, "; ");
}

// One word has to stand for the whole answer. Equal faults keep theirs; mixed ones, such as
// kNoSuchMonth beside kNoCalendar, become kNoSuchDay, and the differences are left to the reason
// text.
QueryFault FaultOfAnswer(const QueryAnswer& answer) {
  if (answer.problems.empty()) return QueryFault::kNone;
  const QueryFault first = answer.problems[0].fault;
  const bool same = std::all_of(answer.problems.begin(), answer.problems.end(),
                                [&](const AnswerProblem& p) { return p.fault == first; });
  return same ? first : QueryFault::kNoSuchDay;
}

std::string PlainLine(const DateAnswer& reading, const QueryAnswer& answer) {
  // Both stay empty for a reading without a day, but their tabs are still written, so the eighth
  // field is the notes either way.
  std::string date, sign;
  if (const auto& d = reading.day) {
    date = DayDateText(*d);
    sign = DaySignText(*d);
  }
  return Joined({reading.written, reading.dynasty, reading.yearText, reading.ganzhi,
                 RulerText(reading), date, sign, Joined(ReadingNotes(reading, answer), "；")},
                "\t") +
         "\n";
}

// A field of a TSV row: tabs and line breaks, which would shift the columns, become spaces.
std::string Field(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return text;
}

std::string TsvRow(std::string_view query, const DateAnswer& reading, const QueryAnswer& answer) {
  const EraRecord& r = *reading.record;
  // The fields must follow kTsvHeader in order: ten here, nine for the day, then flags, note and
  // error, 22 in all. A new column has to be added to the header and here at the same position.
  std::vector<std::string> f{Field(std::string(query)),
                             reading.written,
                             r.nameUtf8,
                             reading.dynasty,
                             std::to_string(reading.answer.yearInEra),
                             std::to_string(reading.answer.year),
                             reading.yearText,
                             reading.ganzhi,
                             reading.ruler ? reading.ruler->title : "",
                             reading.ruler ? reading.ruler->name : ""};
  if (const auto& d = reading.day) {
    const LunarDate& l = d->day.date;
    const int month = l.month == kLaYue ? 12 : l.month == kYiYue ? 1 : l.month;
    f.push_back(std::to_string(month));
    // In the Gregorian era the month is a plain number, so 10 gives 十月, with no leap or repeated
    // month to name.
    f.push_back(d->gregorianEra ? ChineseNumber(l.month) + "月"
                                : MonthName(l.month, l.leap, l.repeat));
    // For a whole month the day and its sign stay empty, while date, last_date and days describe
    // the span. For a single day it is last_date and days that stay empty.
    f.push_back(d->wholeMonth ? "" : std::to_string(l.day));
    f.push_back(IsoDate(d->western));
    f.push_back(d->wholeMonth ? IsoDate(d->lastWestern) : "");
    f.push_back(d->wholeMonth ? std::to_string(d->day.month.days) : "");
    f.push_back(std::string(CalendarWord(d->western.calendar)));
    f.push_back(std::to_string(d->day.jdn));
    f.push_back(d->wholeMonth ? "" : d->ganzhi);
  } else {
    // Stands in for the nine pushes of the other branch. The two counts must agree, or flags, note
    // and error slide into other columns.
    f.resize(f.size() + 9);
  }
  f.push_back(Joined(Flags(reading), ","));
  f.push_back(Joined(ReadingNotes(reading, answer), "；"));
  // The error column is empty in a row that has a reading; TsvErrorRow is what fills it.
  f.push_back("");
  return Joined(f, "\t") + "\n";
}

constexpr std::string_view kTsvHeader =
    "query\twritten\tera\tdynasty\tyear_in_era\tyear\tyear_text\tganzhi\truler\truler_name\t"
    "month\tmonth_name\tday\tdate\tlast_date\tdays\tcalendar\tjdn\tday_ganzhi\tflags\tnote\terror";
// Columns are one more than tabs: 21 tabs, 22 columns. The count is taken from the header, so
// error rows grow with it, while TsvRow must be extended by hand.
constexpr std::size_t kTsvColumns = std::count(kTsvHeader.begin(), kTsvHeader.end(), '\t') + 1;

std::string TsvErrorRow(std::string_view query, const QueryAnswer& answer) {
  std::vector<std::string> f(kTsvColumns);
  f[0] = Field(std::string(query));
  // Note and error are reached from the end, so they must remain the last two columns. The reason
  // goes under note and the fault word under error; the columns between them and the query stay
  // empty.
  f[kTsvColumns - 2] = Field(FailureText(answer));
  f[kTsvColumns - 1] = std::string(FaultWord(FaultOfAnswer(answer)));
  return Joined(f, "\t") + "\n";
}

std::string JsonRecord(std::string_view query, const DateAnswer& reading,
                       const QueryAnswer& answer) {
  // The record must be set, as it is dereferenced unchecked. The set of keys varies: a reading
  // without a day has no month or day keys at all, where the annotation records write nulls.
  const EraRecord& r = *reading.record;
  JsonObject json;
  json.String("query", query).String("written", reading.written);
  EraFields(json, r, reading.dynasty, reading.answer.yearInEra, reading.answer.year);
  json.String("ganzhi", reading.ganzhi)
      .Bool("reign", r.reign)
      .Bool("within_span", reading.answer.withinSpan);
  // These three are written when true and left out otherwise, unlike reign and within_span, so a
  // consumer has to take absence as false.
  if (reading.answer.fromSign) json.Bool("year_from_sign", true);
  if (reading.answer.signDisagrees) json.Bool("sign_disagrees", true);
  if (reading.taiwan) json.Bool("taiwan", true);
  json.Number("era_first", r.first).Number("era_last", r.last).Number("era_years", r.Length());
  if (reading.ruler) {
    JsonObject ruler;
    ruler.String("title", reading.ruler->title);
    // A ruler known by title alone keeps the emperor object with a null name; without a ruler,
    // emperor itself is null.
    if (reading.ruler->name.empty()) {
      ruler.Null("name");
    } else {
      ruler.String("name", reading.ruler->name);
    }
    json.Json("emperor", ruler.Text());
  } else {
    json.Null("emperor");
  }
  if (const auto& d = reading.day) {
    const LunarDate& l = d->day.date;
    // Here l.month is a calendar month and not a month-table code, so it must not go through the
    // code mapping in MonthFields.
    if (d->gregorianEra) {
      WesternMonthFields(json, l.month);
    } else {
      MonthFields(json, l.month, l.leap, l.repeat);
    }
    if (d->wholeMonth) {
      // Writes the same keys as DayFields, with day and sign null, and adds the end and length of
      // the month. A key added to DayFields is needed here too.
      json.Null("day")
          .String("calendar", CalendarWord(d->western.calendar))
          .Number("jdn", d->day.jdn)
          .Null("day_ganzhi")
          .String("date_text", DayDateText(*d))
          .Number("last_jdn", d->day.month.LastJdn())
          .String("last_calendar", CalendarWord(d->lastWestern.calendar))
          .Number("days", d->day.month.days);
    } else {
      DayFields(json, l.day, d->day.jdn, d->western);
    }
    json.Number("date_year", d->western.year)
        .Number("date_month", d->western.month)
        .Number("date_day", d->western.day)
        .Bool("projected", d->day.month.projected);
    // An absent in_use means unknown, which is not the same as false. When it is false, not_in_use
    // tells on which side of the era's use the day lies.
    if (reading.inUse != DayInUse::kUnknown) {
      json.Bool("in_use", reading.inUse == DayInUse::kInUse);
      if (reading.inUse != DayInUse::kInUse)
        json.String("not_in_use",
                    reading.inUse == DayInUse::kBefore ? "before_proclamation" : "after_ceased");
    }
    if (!d->writtenFirstSign.empty()) json.String("written_first_sign", d->writtenFirstSign);
    if (!d->writtenDaySign.empty()) json.String("written_day_sign", d->writtenDaySign);
    if (!d->calendarInForce.empty()) json.String("calendar_in_force", d->calendarInForce);
  }
  std::vector<std::string> notes;
  // JsonArray joins values that are already JSON, so each note has to be quoted and escaped first.
  for (const std::string& note : ReadingNotes(reading, answer)) notes.push_back(JsonString(note));
  json.Json("notes", JsonArray(notes));
  // Problems about the query as a whole have no era to list; without this test they would leave an
  // empty other_eras array.
  if (std::any_of(answer.problems.begin(), answer.problems.end(),
                  [](const AnswerProblem& p) { return p.record != nullptr; }))
    json.Json("other_eras", OtherErasJson(answer));
  return json.Text() + "\n";
}

std::string JsonError(std::string_view query, const QueryAnswer& answer) {
  JsonObject json;
  json.String("query", query)
      .String("error", FaultWord(FaultOfAnswer(answer)))
      .String("reason", FailureText(answer));
  // The reason above covers the problems in one text; eras lists those tied to an era one by one,
  // and is left out when there are none.
  if (std::any_of(answer.problems.begin(), answer.problems.end(),
                  [](const AnswerProblem& p) { return p.record != nullptr; }))
    json.Json("eras", OtherErasJson(answer));
  return json.Text() + "\n";
}

}  // namespace

std::string QueryTsvHeader() { return std::string(kTsvHeader) + "\n"; }

std::string_view FaultWord(QueryFault fault) {
  switch (fault) {
    case QueryFault::kNone:
      // Leaves the switch for the no_reading at the end. The switch has no default, so a compiler
      // that warns about unhandled enumerators can point at a newly added fault.
      break;
    case QueryFault::kNotADate:
      return "not_a_date";
    case QueryFault::kNotUtf8:
      return "not_utf8";
    case QueryFault::kNoYearZero:
      return "no_year_zero";
    case QueryFault::kUnknownEra:
      return "unknown_era";
    case QueryFault::kNotOfDynasty:
      return "not_of_dynasty";
    case QueryFault::kNoSuchYear:
      return "no_such_year";
    case QueryFault::kNoSuchMonth:
      return "no_such_month";
    case QueryFault::kNoSuchDay:
      return "no_such_day";
    case QueryFault::kNoCalendar:
      return "no_calendar";
    case QueryFault::kNoMonthTable:
      return "no_month_table";
    case QueryFault::kNoEraThatYear:
      return "no_era_that_year";
    case QueryFault::kNoEraThatDay:
      return "no_era_that_day";
  }
  return "no_reading";
}

std::vector<std::string> ReadingNotes(const DateAnswer& line, const QueryAnswer& answer) {
  const EraRecord& r = *line.record;
  // The order of the pushes is the order the reader sees: the day first, then the name, the year,
  // the span, and last the other eras.
  std::vector<std::string> notes = DayNotes(line);
  if (line.variantName) notes.push_back((r.reign ? "称号作" : "年号作") + r.nameUtf8);
  // A year written with both a count and a sign that disagree reads both ways.
  if (line.answer.signDisagrees) notes.push_back("按年数，与所书岁次不合");
  // A year taken from a sign alone contradicts nothing, so the note also requires a written count.
  if (line.answer.fromSign && line.countWritten) notes.push_back("按所书岁次，与年数不合");
  // The Taiwan note replaces the span note. Otherwise a bare name within the span gets the era's
  // span, and a year outside it gets the past-span note whether the name was bare or not.
  if (line.taiwan) {
    notes.push_back("一九四九年后台湾沿用之民国纪年");
  } else if (line.bareName || !line.answer.withinSpan) {
    notes.push_back(line.answer.withinSpan ? "年号行用" + SpanText(r) : PastSpanNote(r));
  }
  for (const auto& [lack, eras] : OtherEras(answer)) {
    std::vector<std::string> dynasties;
    // OtherEras has left out problems without a record, so the pointer is not null here.
    for (const AnswerProblem* p : eras) dynasties.push_back(p->record->chaoDai);
    notes.push_back("同名年号" + lack + "者：" + Joined(dynasties, "、"));
  }
  return notes;
}

std::string QueryRecords(QueryFormat format, std::string_view query, const QueryAnswer& answer) {
  std::string out;
  for (const DateAnswer& reading : answer.dates) {
    switch (format) {
      case QueryFormat::kPlain:
        out += PlainLine(reading, answer);
        break;
      case QueryFormat::kTsv:
        out += TsvRow(query, reading, answer);
        break;
      case QueryFormat::kJsonLines:
        out += JsonRecord(query, reading, answer);
        break;
    }
  }
  // One reading is enough to suppress the error output, even when other eras of the name failed.
  if (!answer.dates.empty()) return out;
  if (format == QueryFormat::kTsv) return TsvErrorRow(query, answer);
  if (format == QueryFormat::kJsonLines) return JsonError(query, answer);
  return out;
}

std::string QueryFailureLine(std::string_view query, const QueryAnswer& answer) {
  if (!answer.dates.empty()) return {};
  std::string line = "nianhao: " + std::string(query);
  // A lone era goes in parentheses after the query, "Q (dynasty era): text"; FailureText would put
  // it after the colon and give a line with two of them.
  if (answer.problems.size() == 1 && answer.problems[0].record) {
    const AnswerProblem& p = answer.problems[0];
    return line + " (" + p.record->chaoDai + " " + p.record->nameUtf8 + "): " + p.text + "\n";
  }
  return line + ": " + FailureText(answer) + "\n";
}

}  // namespace orrimel
