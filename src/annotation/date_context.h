// What a text has said so far about the date it is at, and the rules that read each date it
// writes against it. A chronicle names an era once and then writes 三年春正月戊午, 夏四月壬寅,
// 丁未: the running era, year and month carry such dates. The same context chooses among eras
// of one name (the chapter's regime, the running date) and turns away readings a historian
// would not take (長安。三年 read as 長安三年 in a 隋 chapter, 建康四年 of a one-year era, 百年,
// 四年於兹). When unsure it dates nothing: a wrong date costs a reader more than a missing one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "annotation/found_date.h"
#include "annotation/heading_rules.h"
#include "calendar/month_day_text.h"
#include "eras/era_day.h"
#include "eras/era_index.h"
#include "eras/era_query.h"

namespace orrimel {

// An era date as the text writes it: an era name and a year count, then maybe a month and day.
struct NamedDateText {
  const std::u32string* name;  // folded, as the index knows it
  std::u32string_view before;  // folded characters right before the name (a dynasty, a ruler)
  int count;                   // the year count
  bool hundreds = false;  // the count is written with 百 or 千 (承平百年): no era's count
  std::optional<MonthDayText> monthDay = {};
  bool duration = false;  // 年 goes on 於兹 (四年於兹): a length of time on the throne
  bool renames = false;  // right after 為 that follows the date before (以建平二年為太初元年)
  bool afterWord = false;    // a character of running text stands right before the name
  bool seasonAfter = false;  // a season follows the year (建武三年春)
  // The year's sign printed with it: in a note right before ((己/亥)建武三年) or after 年.
  std::optional<int> yearSign = {};
};

// A date without its era, read from what is carried: a year heading (三年春正月), a month (夏四月,
// 閏月) or a lone day sign (丁未).
struct CarriedDateText {
  std::optional<int> count;  // 三年
  std::optional<MonthDayText> monthDay;
  std::optional<int> daySign;       // a lone 丁未 (0 = 甲子)
  bool seasonOrMonthAfter = false;  // the count is followed by a season or a month
  bool seasonWritten = false;       // by a season (三年春正月, not 五年八月)
  std::optional<int> yearSign;      // the year's sign printed with the heading
  // The month follows an era date with only a note between (太興元年(…)春三月).
  bool afterNamedDate = false;
};

class DateContext {
 public:
  DateContext(const EraIndex& index, DayPrecision days);

  // An era date, read against the context: its readings (chosen among eras of one name by the
  // clues around it), its day, and whether its count is rather the running era's next year
  // heading (a place name ending a sentence, then 三年; another state's new era, then the
  // chronicle's 五年春), which the reader may read again as a carried date. The date moves the
  // running date only where it stands as the chronicle's heading; any other is a citation,
  // dated when it reads clearly and leaving the chronicle where it was. A date in an
  // interlinear note (`inNote`) leaves it too, unless the note is the year's heading
  // (NoteEnded).
  struct NamedReading {
    FoundDate found;
    bool countIsYearHeading = false;
  };
  NamedReading Named(const NamedDateText& text, bool inNote = false);

  // A date read from the running era, year and month; nothing when the text does not stand
  // where such a date does (no running era, a count that is no next year, a month before the
  // running one). A day sign that is not in the running month is found but not dated. The
  // context follows every one alike whether or not the reader gives carried dates, so that
  // the era dates read the same either way; without `giveDays` (no carried dates are given)
  // only their days are not looked for.
  std::optional<FoundDate> Carried(const CarriedDateText& text, bool giveDays = true);

  // An interlinear note has ended; `yearSign` when it opened with the year's sign, as
  // chronicles print the heading of a year whose whole date stands in the note
  // ((辛宋元嘉二十八年魏/夘太平真君十二年)春正月): its first date that bears the sign is then the
  // running date.
  void NoteEnded(std::optional<int> yearSign);

  // A chapter heading (後漢光武皇帝紀卷第一, 唐紀九, 元史續編卷一), folded, up to its 紀 or 卷: the
  // dynasty it names, when it names one, prefers that dynasty's eras among eras of one name,
  // and the chronicle may start anew.
  void Heading(std::u32string_view line);

  // Whether a character can be part of any date the context reads (numerals, 年, seasons,
  // months, days, stems and branches), folded.
  static bool MayBeInDate(char32_t folded);
  // Every character MayBeInDate holds for.
  static std::u32string_view DateCharacters();

 private:
  // The texts right before the date being read that name a dynasty, the longest first (东汉
  // before 汉); looked up once for the date.
  const std::vector<std::u32string>& DynastiesBefore(std::u32string_view before);
  // The readings the era engine gives the date, those sources may count on to, and the choice
  // among them; the reason when none is left.
  std::vector<EraAnswer> Readings(const NamedDateText& text, std::string& reason);
  // A year renamed by 為: the era of the new name that began in the year the date before names.
  FoundDate Renamed(const NamedDateText& text);
  // The day (or the month) of each reading; the reason when a written day is not given.
  void AddDays(FoundDate& found, const std::optional<MonthDayText>& monthDay,
               std::optional<LunarDay>* month);
  // The first day of a month of the year, without a day: where the running month is.
  std::optional<LunarDay> MonthOf(std::size_t record, std::int64_t year, const MonthText& month);
  const std::vector<std::size_t>& CalendarsOf(std::size_t record);
  void SetMonth(FoundDate& found, const MonthText& month) const;
  // The one step that moves the chronicle to a heading's date; `wentOn`: the heading counts
  // as one that went on from where it was (unless it starts anew).
  void MoveTo(const RunningDate& date, bool wentOn);
  // The chronicle has lost its place (a heading it could not date, a month that went back):
  // nothing is carried until a heading restores it.
  void Lose(bool restorable);

  const EraIndex& index_;
  DayPrecision days_;
  Flow flow_;
  int group_ = -1;                        // of the last date that resolved to one era
  std::optional<std::int64_t> lastYear_;  // and its year
  std::vector<FoundReading> last_;        // the readings of the last date
  std::u32string lastName_;               // the era name and count of the last era date
  int lastCount_ = 0;
  // The first date of the note being read that resolved to one era: the running date, if
  // the note is the year's heading.
  std::optional<RunningDate> noteDate_;
  // The last era date, had it a season or month after it, would be the heading: one that
  // follows it past a note makes it one.
  std::optional<RunningDate> pendingHeading_;
  std::vector<std::optional<std::vector<std::size_t>>> calendars_;  // by record
  std::u32string text_;                    // a dynasty text being looked up
  std::vector<std::u32string> dynasties_;  // DynastiesBefore's, for the date being read
  bool dynastiesRead_ = false;
};

}  // namespace orrimel
