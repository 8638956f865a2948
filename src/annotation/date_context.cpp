#include "annotation/date_context.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "eras/era_query.h"
#include "eras/years.h"
#include "text/ganzhi_name.h"
#include "text/numerals.h"
#include "text/utf8.h"

namespace orrimel {

namespace {

// Sources count on past an era's recorded end for a while (洪武三十五年 for the four years of 建文
// that were struck out, 显德十年 where 宋's first era had not reached), never for long: as many
// years again as the era had, at least one and at most ten (建康 lasted one year: no 建康四年).
std::int64_t CountingOnAllowed(const EraRecord& record) {
  return std::clamp<std::int64_t>(record.Length(), 1, 10);
}

// A reading this far after the running date, whose count also reads as the running era's next
// year heading, is taken for the heading (長安。三年 in a 隋 chapter is not 武周's 長安三年).
constexpr std::int64_t kFarFromRunning = 12;
// A chronicle's heading goes on from the running year: the same year or one of the next few
// (a chronicle passes over years), unless the year's sign printed with it says where it is.
constexpr std::int64_t kHeadingAhead = 12;
// A carried year heading counts on this many years at most, without a sign to confirm it.
constexpr int kCarriedAhead = 5;
// With its sign, as far as one round of the cycle.
constexpr int kSignedAhead = 60;
// A reading further than this from the running year, of another group, that nothing in the
// text supports (a dynasty before it, the chapter's regime, the year's sign), is not taken:
// 張獻忠's 大順 is not 唐's 890 in a chapter of 1644.
constexpr std::int64_t kFarFromFlow = 60;
// So many headings that went on from one another make a chronicle's flow; a text that only
// lists dates (an essay, a table) has none, and any of its dates may lie far from another.
constexpr int kFlowEstablished = 3;
// Days a month may lie before the running one and be the same month of another calendar.
constexpr std::int32_t kOneMonth = 30;

// Whether two signs share their stem or their branch (0 = 甲子).
bool OneSignCharacterAgrees(int a, int b) { return a % 10 == b % 10 || a % 12 == b % 12; }

// The words before an era name that make it another state's new era (改元咸和, 稱保大, 僭號):
// its date is that state's, never the chronicle's heading.
bool ProclaimsAnEra(std::u32string_view before) {
  // The fold keeps some characters as the tables write them (號), so both forms are listed.
  for (std::u32string_view word : {U"改元", U"建元", U"号", U"號", U"称", U"稱", U"僭"})
    if (before.ends_with(word)) return true;
  return false;
}

// The words before an era name that make its date one the text cites, not the year it is
// at: 以明年為開元元年 names next year; 至, 自, 及, 于 and the like point to another time.
bool CitesTheDate(std::u32string_view before) {
  for (std::u32string_view word : {U"明年为", U"来年为", U"次年为", U"明年為", U"來年為"})
    if (before.ends_with(word)) return true;
  if (before.empty()) return false;
  return std::u32string_view(U"至自以及迄于於在当當如比曰言云").find(before.back()) !=
         std::u32string_view::npos;
}

// Why annotation gives a day no date: the query's faults, and the days it would only note.
std::string AnnotationDayFault(const EraDay& found, const MonthText& month) {
  if (found.noCalendar) return "no month table for the era's calendar";
  if (found.day && found.day->month.projected)
    return "the month table only projects that month past the calendar's real use";
  if (found.firstSignDiffers) return "the sign written before 朔 is not the first day's";
  return DayFault(found, month);
}

}  // namespace

DateContext::DateContext(const EraIndex& index, DayPrecision days)
    : index_(index), days_(days), calendars_(index.Records().size()) {}

std::u32string_view DateContext::DateCharacters() {
  return U"0123456789０１２３４５６７８９〇零一二两三四五六七八九十廿卅卌百元年载"
         U"春夏秋冬闰閏后後正腊臘建月日初朔晦甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥";
}

bool DateContext::MayBeInDate(char32_t ch) {
  return IsNumeralChar(ch) || IsYearWord(ch) || MayBeInMonthDay(ch);
}

void DateContext::Heading(std::u32string_view line) {
  // The chronicle may start anew: a chapter opens where it will, and where it last was is no
  // place to go on from after it lost its way.
  newStart_ = true;
  restorable_ = false;
  // The dynasty nearest before the 紀 or 卷 (資治通鑑卷一百六晉紀: 晉), the longest that ends
  // there.
  for (std::size_t end = line.size(); end > 0; --end) {
    for (std::size_t k = std::min(index_.LongestQualifier(), end); k > 0; --k) {
      std::u32string qualifier(line.substr(end - k, k));
      if (!index_.IsQualifier(qualifier)) continue;
      heading_ = std::move(qualifier);
      return;
    }
  }
}

const std::vector<std::size_t>& DateContext::CalendarsOf(std::size_t record) {
  auto& calendars = calendars_[record];
  if (!calendars) calendars = CalendarsOfEra(*days_.calendar, index_.Records()[record]);
  return *calendars;
}

const std::vector<std::u32string>& DateContext::DynastiesBefore(std::u32string_view before) {
  if (dynastiesRead_) return dynasties_;
  dynastiesRead_ = true;
  std::vector<std::u32string>& dynasties = dynasties_;
  dynasties.clear();
  for (std::size_t k = std::min(before.size(), index_.LongestQualifier()); k > 0; --k) {
    // One buffer for every text looked up: most dates have no dynasty before them.
    text_.assign(before.substr(before.size() - k));
    if (index_.IsQualifier(text_)) dynasties.push_back(text_);
  }
  return dynasties;
}

std::vector<EraAnswer> DateContext::Readings(const NamedDateText& text, std::string& reason) {
  const auto& records = index_.Records();
  std::vector<EraAnswer> all = AnswerEraDate(
      {{}, *text.name, *text.name, text.count, std::nullopt, std::nullopt, false, {}}, index_);
  // A text names a reign by its ruler too often in other senses (文帝 of many dynasties) to be
  // dated by it; a ruler with the Han's unnamed period (景帝中元) is a date all the same.
  std::erase_if(all, [&](const EraAnswer& a) {
    return records[a.record].reign && !records[a.record].period;
  });
  // Counted on after the era's recorded end, not too long after (洪武三十五年).
  std::erase_if(all, [&](const EraAnswer& a) {
    return !a.withinSpan && (a.yearInEra <= 0 || a.yearInEra - records[a.record].Length() >
                                                     CountingOnAllowed(records[a.record]));
  });
  if (all.empty()) {
    reason = "the count lies far past the recorded end of every era of that name";
    return {};
  }
  ChoiceClues clues;
  if (all.size() > 1) clues.dynastiesBefore = DynastiesBefore(text.before);
  clues.yearSign = text.yearSign;
  clues.chapterRegime = heading_;
  if (lastRunning_) {
    clues.runningYear = lastRunning_->year;
    clues.runningGroup = records[lastRunning_->record].group;
  }
  clues.lastGroup = group_;
  clues.lastYear = lastYear_;
  std::vector<EraAnswer> chosen = ChooseReadings(std::move(all), clues, index_);
  if (chosen.size() > 1 && !chosen.front().withinSpan) {
    // Only eras counted on are left: the one that ended nearest before.
    std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
    for (const EraAnswer& a : chosen) nearest = std::min(nearest, a.year - records[a.record].last);
    std::erase_if(chosen,
                  [&](const EraAnswer& a) { return a.year - records[a.record].last != nearest; });
  }
  // A reading far from where the chronicle is, that nothing in the text supports.
  // Another state's era is judged so from the first heading on: the text says it is not the
  // chronicle's.
  if (lastRunning_ && !newStart_ && (flow_ >= kFlowEstablished || ProclaimsAnEra(text.before)) &&
      clues.dynastiesBefore.empty()) {
    const int group = records[lastRunning_->record].group;
    const bool supported = std::any_of(chosen.begin(), chosen.end(), [&](const EraAnswer& a) {
      return std::abs(a.year - lastRunning_->year) <= kFarFromFlow ||
             records[a.record].group == group ||
             (!heading_.empty() && EraIndex::Names(heading_, records[a.record])) ||
             (text.yearSign && YearBearsSign(a.year, *text.yearSign)) ||
             !DynastiesBefore(text.before).empty();
    });
    if (!supported) {
      reason = "far from the chronicle's running date, and nothing in the text names its dynasty";
      return {};
    }
  }
  return chosen;
}

void DateContext::SetMonth(FoundDate& found, const MonthText& month) const {
  const bool numbered = month.kind == MonthText::kNumbered && month.value > 0;
  found.month = numbered ? std::optional<int>(month.value) : std::nullopt;
  found.leapMonth = month.leap;
}

std::optional<LunarDay> DateContext::MonthOf(std::size_t record, std::int64_t year,
                                             const MonthText& month) {
  if (!days_.calendar) return std::nullopt;
  const EraDay probe = DayOfEraDate(*days_.calendar, CalendarsOf(record), year, {month, {}, 0});
  if (!probe.day || probe.day->month.projected) return std::nullopt;
  return probe.day;
}

void DateContext::AddDays(FoundDate& found, const std::optional<MonthDayText>& monthDay,
                          std::optional<LunarDay>* month) {
  if (!monthDay) return;
  SetMonth(found, monthDay->month);
  found.dayWritten = monthDay->day.kind != DayText::kNone;
  if (!days_.calendar) {
    if (found.dayWritten) found.reason = "no month table";
    return;
  }
  std::vector<std::optional<LunarDay>> days;
  std::string fault;
  for (const FoundReading& reading : found.readings) {
    const EraDay day =
        DayOfEraDate(*days_.calendar, CalendarsOf(reading.record), reading.year, *monthDay);
    if (!day.day || day.day->month.projected || day.firstSignDiffers) {
      if (fault.empty()) fault = AnnotationDayFault(day, monthDay->month);
      days.emplace_back();
      continue;
    }
    days.push_back(day.day);
  }
  const bool all =
      std::all_of(days.begin(), days.end(), [](const auto& d) { return d.has_value(); });
  if (found.readings.size() == 1) {
    if (days[0]) {
      if (month) *month = days[0];
      found.month = days[0]->date.month;
      found.leapMonth = days[0]->date.leap;
    } else if (month) {
      // A day not in its month: the month is where the chronicle is all the same.
      const FoundReading& r = found.readings.front();
      *month = MonthOf(r.record, r.year, monthDay->month);
    }
  }
  if (!found.dayWritten) return;
  // A day is given only when every reading has it: otherwise the year alone is.
  if (!all) {
    found.reason = fault;
    return;
  }
  for (std::size_t i = 0; i < days.size(); ++i) found.readings[i].day = days[i];
}

bool DateContext::GoesOnFromRunning(const EraAnswer& reading, const NamedDateText& text) {
  if (newStart_ || !lastRunning_) return true;
  // The year's sign printed with it: the chronicle's own heading, wherever it leads.
  if (text.yearSign && YearBearsSign(reading.year, *text.yearSign)) return true;
  const std::int64_t ahead = reading.year - lastRunning_->year;
  if (ahead >= 0 && ahead <= kHeadingAhead) return true;
  // A regime named right before it that the chapter narrates, or any, in a text that has no
  // flow of headings yet (a list of dates, each with its dynasty).
  if (DynastiesBefore(text.before).empty()) return false;
  const EraRecord& record = index_.Records()[reading.record];
  return flow_ < kFlowEstablished || (!heading_.empty() && EraIndex::Names(heading_, record));
}

bool DateContext::CountIsNextHeading(const NamedDateText& text,
                                     const std::vector<EraAnswer>& chosen) {
  if (!running_) return false;
  const auto& records = index_.Records();
  const EraRecord& record = records[running_->record];
  if (text.count <= running_->yearInEra || text.count > record.Length() + CountingOnAllowed(record))
    return false;
  if (text.yearSign && !YearBearsSign(EraYearToCommonEra(record.first, text.count), *text.yearSign))
    return false;
  // Another state's new era, then the chronicle's own year heading (改元咸和五年春 in 大和四年).
  if (ProclaimsAnEra(text.before) && (text.monthDay || text.seasonAfter) &&
      text.count <= running_->yearInEra + kCarriedAhead)
    return true;
  // A word that ends a sentence the text does not mark: every reading lies far after the
  // running date, and the count follows the running one (長安。三年).
  return text.afterWord && text.count <= running_->yearInEra + 2 &&
         std::all_of(chosen.begin(), chosen.end(),
                     [&](const EraAnswer& a) {
                       return a.year - running_->year > kFarFromRunning &&
                              !EraIndex::Names(heading_, records[a.record]);
                     }) &&
         DynastiesBefore(text.before).empty();
}

void DateContext::Lose() { running_.reset(); }

FoundDate DateContext::Named(const NamedDateText& text, bool inNote, bool* yearHeading) {
  if (yearHeading) *yearHeading = false;
  if (!inNote) pendingHeading_.reset();
  FoundDate found;
  const auto& records = index_.Records();
  if (text.renames && !last_.empty()) {
    // 以至元七年為至正元年: the era of the new name that began in a year the date before names;
    // 以建平二年為太初元年, where the tables name that era otherwise (太初元将): that year.
    for (std::size_t k : index_.Named(*text.name)) {
      if (text.count != 1 || (records[k].reign && !records[k].period)) continue;
      for (std::size_t j : index_.Named(lastName_))
        if (EraYearToCommonEra(records[j].first, lastCount_) == records[k].first) {
          found.readings.push_back({k, 1, records[k].first, {}});
          break;
        }
    }
    if (found.readings.empty())
      for (const FoundReading& r : last_)
        found.readings.push_back({r.record, r.yearInEra, r.year, {}});
    last_ = found.readings;
    return found;
  }
  // What a renamed year may follow: this date, once it is read (none when it is turned away).
  lastName_ = *text.name;
  lastCount_ = text.count;
  last_.clear();
  if (text.duration) {
    found.reason = "a length of time (年於兹), not a date";
    return found;
  }
  if (text.hundreds) {
    found.reason = "no era counted a hundred years";
    return found;
  }
  // The dynasty texts before the date are read only when a rule needs them.
  dynastiesRead_ = false;
  dynasties_.clear();
  const std::vector<EraAnswer> chosen = Readings(text, found.reason);
  if (chosen.empty()) {
    if (found.reason.empty()) found.reason = "no era of that name counts that year";
    return found;
  }
  if (!inNote && CountIsNextHeading(text, chosen)) {
    if (yearHeading) *yearHeading = true;
    found.reason = "reads as the running era's year heading after " + EncodeUtf8(*text.name);
    return found;
  }
  for (const EraAnswer& a : chosen) found.readings.push_back({a.record, a.yearInEra, a.year, {}});
  std::optional<LunarDay> month;
  AddDays(found, text.monthDay, &month);
  last_ = found.readings;
  if (chosen.size() == 1) {
    group_ = records[chosen.front().record].group;
    lastYear_ = chosen.front().year;
  }

  const auto running = [&](const EraAnswer& a) {
    return Running{a.record, a.yearInEra, a.year, month,
                   text.monthDay ? std::optional<MonthText>(text.monthDay->month) : std::nullopt};
  };
  if (inNote) {
    if (!noteDate_ && chosen.size() == 1) noteDate_ = running(chosen.front());
    return found;
  }
  // Only the chronicle's own heading moves it: a date followed by its season, month, day or
  // sign, that no word before makes another time's or another state's.
  const bool headingShaped = text.monthDay || text.seasonAfter || text.yearSign;
  if (ProclaimsAnEra(text.before) || CitesTheDate(text.before)) return found;
  if (!headingShaped) {
    if (chosen.size() == 1 && GoesOnFromRunning(chosen.front(), text))
      pendingHeading_ = running(chosen.front());
    return found;
  }
  if (chosen.size() == 1) {
    if (GoesOnFromRunning(chosen.front(), text)) {
      if (!newStart_) ++flow_;
      running_ = running(chosen.front());
      lastRunning_ = running_;
      newStart_ = false;
    }
  } else if (std::any_of(chosen.begin(), chosen.end(),
                         [&](const EraAnswer& a) { return GoesOnFromRunning(a, text); })) {
    // A heading the text leaves between eras: where the chronicle is, is not known.
    Lose();
  }
  return found;
}

void DateContext::NoteEnded(std::optional<int> yearSign) {
  std::optional<Running> date = std::move(noteDate_);
  noteDate_.reset();
  if (!yearSign || !date || !YearBearsSign(date->year, *yearSign)) return;
  running_ = date;
  lastRunning_ = running_;
  newStart_ = false;
}

std::optional<DateContext::Running> DateContext::HeadingYear(const CarriedDateText& text) {
  const std::optional<Running>& from = running_;
  if (!from || (!text.seasonOrMonthAfter && !text.yearSign)) return std::nullopt;
  const auto& records = index_.Records();
  const EraRecord& record = records[from->record];
  const int n = *text.count;
  if (n <= from->yearInEra) return std::nullopt;
  // Sources count on past an era's recorded end for a while; a text that goes on counting
  // it year by year (嗣聖三年, 四年 … where 武周 is not recognised) may go on further.
  std::int64_t limit = record.Length() + CountingOnAllowed(record);
  if (n == from->yearInEra + 1) limit = std::max<std::int64_t>(limit, n);
  const int ahead = text.yearSign ? kSignedAhead : kCarriedAhead;
  const std::int64_t year = EraYearToCommonEra(record.first, n);
  if (n <= from->yearInEra + ahead && n <= limit &&
      (!text.yearSign || YearBearsSign(year, *text.yearSign)))
    return Running{from->record, n, year, std::nullopt, std::nullopt};
  // A sign one character of which is misprinted ((乙/亥) for 乙卯), before a count that goes
  // on as a heading's does: the count.
  if (text.yearSign && n <= from->yearInEra + kCarriedAhead && n <= limit &&
      OneSignCharacterAgrees(GanzhiOfYear(year), *text.yearSign))
    return Running{from->record, n, year, std::nullopt, std::nullopt};
  if (!text.yearSign) return std::nullopt;
  // The count and the sign disagree: the year is the next of the chronicle's flow that bears
  // the sign, in an era of the running group whose span holds it, counted as written where
  // one counts it so (the era changed where the text did not say), else the running era.
  const int sign = *text.yearSign;
  std::int64_t next = from->year + 1;
  while (!YearBearsSign(next, sign)) ++next;
  if (next - from->year > kHeadingAhead) {
    // So far on, only an era that counts that year as written is believed.
    for (std::size_t k = 0; k < records.size(); ++k) {
      const EraRecord& r = records[k];
      if (r.group == record.group && !(r.reign && !r.period) && r.first + n - 1 == next &&
          next <= r.last)
        return Running{k, n, next, std::nullopt, std::nullopt};
    }
    return std::nullopt;
  }
  for (std::size_t k = 0; k < records.size(); ++k) {
    const EraRecord& r = records[k];
    if (r.group == record.group && !(r.reign && !r.period) && r.first + n - 1 == next &&
        next <= r.last)
      return Running{k, n, next, std::nullopt, std::nullopt};
  }
  if (next - record.first + 1 <= record.Length() + CountingOnAllowed(record))
    return Running{from->record, next - record.first + 1, next, std::nullopt, std::nullopt};
  return std::nullopt;
}

std::optional<FoundDate> DateContext::Carried(const CarriedDateText& text, bool days) {
  std::optional<Running> pending = std::move(pendingHeading_);
  pendingHeading_.reset();
  if (pending && text.afterNamedDate && !text.count && !text.daySign && text.monthDay) {
    if (lastRunning_ && !newStart_) ++flow_;
    running_ = pending;
    lastRunning_ = running_;
    newStart_ = false;
  }
  if (text.count && !running_ && lastRunning_ && restorable_) running_ = lastRunning_;
  if (!running_ || (!days && !text.count)) return std::nullopt;
  FoundDate found;
  found.carried = true;
  Running next = *running_;
  if (text.count) {
    // A year heading: the next years of the running era, followed by their season or month.
    std::optional<Running> heading = HeadingYear(text);
    if (!heading) {
      // A heading with its sign that the chronicle's flow cannot reach: it is lost.
      if (text.yearSign && text.seasonOrMonthAfter) {
        restorable_ = false;
        Lose();
      }
      return std::nullopt;
    }
    next = *heading;
    ++flow_;
  }
  found.readings.push_back({next.record, next.yearInEra, next.year, std::nullopt});
  if (!days) {
    running_ = next;
    lastRunning_ = running_;
    return found;
  }

  if (text.daySign) {
    // A lone day sign: a day of the running month.
    found.dayWritten = true;
    if (next.monthText) SetMonth(found, *next.monthText);
    if (!next.month) {
      found.readings.clear();
      found.reason = "no running month to find the day in";
      return found;
    }
    try {
      // The day of the sign in the month, in the calendar the month was found in.
      LunarDay lunar = *next.month;
      lunar.date.day = DayWithGanzhi(lunar.month, *text.daySign);
      lunar.jdn = lunar.month.jdn + lunar.date.day - 1;
      found.readings.front().day = lunar;
    } catch (const LunarDateError&) {
      found.readings.clear();
      found.reason = "no day of the running month bears that sign";
    }
    return found;
  }

  const std::optional<MonthDayText>& monthDay = text.monthDay;
  if (monthDay && !text.count && running_->month) {
    // A month of the running year goes forward: an earlier one is no heading.
    if (!days_.calendar) return std::nullopt;
    const std::optional<LunarDay> probe = MonthOf(next.record, next.year, monthDay->month);
    if (!probe) return std::nullopt;
    // One month back is the text's calendar placing a month (its leap month most often)
    // otherwise than the month table (閏月, then 二月 where the table has 閏二月).
    if (probe->month.jdn + kOneMonth < running_->month->month.jdn) {
      // Further back, where the text wrote no year: the chronicle has likely gone on to a
      // year it did not head, so nothing is carried until it does.
      restorable_ = true;
      Lose();
      return std::nullopt;
    }
    if (probe->month.jdn == running_->month->month.jdn && monthDay->day.kind == DayText::kNone)
      return std::nullopt;
  }
  std::optional<LunarDay> month;
  AddDays(found, monthDay, &month);
  if (monthDay && found.dayWritten && !found.readings.front().day) {
    // A carried day that is not in its month is not dated, and never turned into a year.
    found.readings.clear();
    if (found.reason.empty()) found.reason = "no such day";
  }
  if (monthDay && !month) {
    found.readings.clear();
    if (found.reason.empty()) found.reason = "the running year has no such month";
    if (!text.count) return found;
  }
  if (monthDay) {
    next.month = month;
    next.monthText = monthDay->month;
  }
  running_ = next;
  lastRunning_ = running_;
  return found;
}

}  // namespace orrimel
