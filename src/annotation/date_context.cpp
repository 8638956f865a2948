#include "annotation/date_context.h"

#include <algorithm>
#include <limits>

#include "annotation/date_words.h"
#include "annotation/reading_choice.h"
#include "eras/era_query.h"
#include "eras/years.h"
#include "text/ganzhi_name.h"
#include "text/numerals.h"
#include "text/utf8.h"

namespace orrimel {

namespace {

// Days a month may lie before the running one and be the same month of another calendar
// (閏月, then 二月 where the month table has 閏二月).
constexpr std::int32_t kOneMonth = 30;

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
         U"春夏秋冬闰閏后後正腊臘建月日初朔晦甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥"
         // The printed forms: 有 of 十有三年, the branches' shapes after a stem (丁夘, 甲戍).
         U"有夘戼㝙丒丣戍";
}

bool DateContext::MayBeInDate(char32_t ch) {
  return IsNumeralChar(ch) || IsYearWord(ch) || MayBeInMonthDay(ch);
}

void DateContext::Heading(std::u32string_view line) {
  // The chronicle may start anew: a chapter opens where it will, and where it last was is no
  // place to go on from after it lost its way.
  flow_.newStart = true;
  flow_.restorable = false;
  // The dynasty nearest before the 紀 or 卷 (資治通鑑卷一百六晉紀: 晉), the longest that ends
  // there.
  for (std::size_t end = line.size(); end > 0; --end) {
    for (std::size_t k = std::min(index_.LongestQualifier(), end); k > 0; --k) {
      std::u32string qualifier(line.substr(end - k, k));
      if (!index_.IsQualifier(qualifier)) continue;
      flow_.chapterRegime = std::move(qualifier);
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
  // A taboo form that is another era's own name too (元始 for 北凉's 玄始) reads as its era only
  // after a dynasty that names it (北涼元始元年); the dynasty written before it then keeps that
  // dynasty's.
  if (!index_.NamedAfterDynasty(*text.name).empty()) {
    for (const std::u32string& dynasty : DynastiesBefore(text.before)) {
      const auto more = AnswerAfterDynasty(
          {dynasty, *text.name, *text.name, text.count, std::nullopt, std::nullopt, false, {}},
          index_);
      all.insert(all.end(), more.begin(), more.end());
    }
  }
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
  clues.chapterRegime = flow_.chapterRegime;
  if (flow_.last) {
    clues.runningYear = flow_.last->year;
    clues.runningGroup = records[flow_.last->record].group;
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
  if (FarFromFlow(flow_, chosen, text, !DynastiesBefore(text.before).empty(), index_)) {
    reason = "far from the chronicle's running date, and nothing in the text names its dynasty";
    return {};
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

void DateContext::MoveTo(const RunningDate& date, bool wentOn) {
  if (wentOn && flow_.last && !flow_.newStart) ++flow_.headings;
  flow_.running = date;
  flow_.last = date;
  flow_.newStart = false;
}

void DateContext::Lose(bool restorable) {
  flow_.running.reset();
  flow_.restorable = restorable;
}

FoundDate DateContext::Renamed(const NamedDateText& text) {
  const auto& records = index_.Records();
  FoundDate found;
  // The name written counts the year the date before names: 洪武三十五年 is 建文四年, 1402.
  for (std::size_t k : index_.Named(*text.name)) {
    if (records[k].reign && !records[k].period) continue;
    const std::int64_t year = EraYearToCommonEra(records[k].first, text.count);
    for (const FoundReading& r : last_)
      if (r.year == year) {
        found.readings.push_back({k, text.count, year, {}});
        break;
      }
  }
  std::vector<FoundReading> before;
  for (const FoundReading& r : last_) before.push_back({r.record, r.yearInEra, r.year, {}});
  // 以至元七年為至正元年: the era of the new name that began in a year an era of the name
  // before counts (後至元七年, 1341), which is then the date it stands for.
  if (found.readings.empty() && text.count == 1) {
    for (std::size_t k : index_.Named(*text.name)) {
      if (records[k].reign && !records[k].period) continue;
      for (std::size_t j : index_.Named(lastName_))
        if (EraYearToCommonEra(records[j].first, lastCount_) == records[k].first) {
          found.readings.push_back({k, 1, records[k].first, {}});
          before = {{j, lastCount_, records[k].first, {}}};
          break;
        }
    }
  }
  if (found.readings.empty()) {
    // 以建平二年為太初元年, where the tables name that era otherwise (太初元将): that year, as
    // the date before reads.
    found.readings = std::move(before);
  } else {
    found.standsFor = std::move(before);
  }
  last_ = found.readings;
  return found;
}

DateContext::NamedReading DateContext::Named(const NamedDateText& text, bool inNote) {
  if (!inNote) pendingHeading_.reset();
  if (text.renames && !last_.empty()) return {Renamed(text)};
  NamedReading read;
  FoundDate& found = read.found;
  const auto& records = index_.Records();
  // What a renamed year may follow: this date, once it is read (none when it is turned away).
  lastName_ = *text.name;
  lastCount_ = text.count;
  last_.clear();
  if (text.duration) {
    found.reason = "a length of time (年於兹), not a date";
    return read;
  }
  if (text.hundreds) {
    found.reason = "no era counted a hundred years";
    return read;
  }
  // The dynasty texts before the date are read only when a rule needs them.
  dynastiesRead_ = false;
  dynasties_.clear();
  const std::vector<EraAnswer> chosen = Readings(text, found.reason);
  if (chosen.empty()) {
    if (found.reason.empty()) found.reason = "no era of that name counts that year";
    return read;
  }
  const bool dynastyBefore = !DynastiesBefore(text.before).empty();
  if (!inNote && CountIsNextHeading(flow_, text, chosen, dynastyBefore, index_)) {
    read.countIsYearHeading = true;
    found.reason = "reads as the running era's year heading after " + EncodeUtf8(*text.name);
    return read;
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
    return RunningDate{
        a.record, a.yearInEra, a.year, month,
        text.monthDay ? std::optional<MonthText>(text.monthDay->month) : std::nullopt};
  };
  if (inNote) {
    if (!noteDate_ && chosen.size() == 1) noteDate_ = running(chosen.front());
    return read;
  }
  if (ProclaimsAnEra(text.before) || CitesTheDate(text.before)) return read;
  const auto goesOn = [&](const EraAnswer& a) {
    return GoesOnFrom(flow_, a, text, dynastyBefore, index_);
  };
  if (!ShapedAsHeading(text)) {
    // Its season may stand past a note (太興元年(…)春三月): the month there makes it a heading.
    if (chosen.size() == 1 && goesOn(chosen.front())) pendingHeading_ = running(chosen.front());
    return read;
  }
  if (chosen.size() == 1) {
    if (goesOn(chosen.front())) MoveTo(running(chosen.front()), true);
  } else if (std::any_of(chosen.begin(), chosen.end(), goesOn)) {
    // A heading the text leaves between eras: where the chronicle is, is not known.
    Lose(false);
  }
  return read;
}

void DateContext::NoteEnded(std::optional<int> yearSign) {
  std::optional<RunningDate> date = std::move(noteDate_);
  noteDate_.reset();
  if (yearSign && date && YearBearsSign(date->year, *yearSign)) MoveTo(*date, false);
}

std::optional<FoundDate> DateContext::Carried(const CarriedDateText& text, bool giveDays) {
  std::optional<RunningDate> pending = std::move(pendingHeading_);
  pendingHeading_.reset();
  if (pending && text.afterNamedDate && !text.count && !text.daySign && text.monthDay)
    MoveTo(*pending, true);
  if (text.count && !flow_.running && flow_.last && flow_.restorable) flow_.running = flow_.last;
  if (!flow_.running) return std::nullopt;
  FoundDate found;
  found.carried = true;
  RunningDate next = *flow_.running;
  if (text.count) {
    // A year heading: the next years of the running era, followed by their season or month.
    std::optional<RunningDate> heading = CarriedYearHeading(flow_, text, index_);
    if (!heading) {
      // A heading with its sign that the chronicle's flow cannot reach: it is lost.
      if (text.yearSign && text.seasonOrMonthAfter) Lose(false);
      return std::nullopt;
    }
    next = *heading;
    ++flow_.headings;
  }
  found.readings.push_back({next.record, next.yearInEra, next.year, std::nullopt});
  if (text.daySign) {
    // A lone day sign: a day of the running month. It moves nothing, so a reader who gives no
    // carried dates need not find it.
    if (!giveDays) return found;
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
  const RunningDate& running = *flow_.running;
  std::optional<LunarDay> probe;  // the month's first day, once looked up
  if (monthDay && !text.count && running.month) {
    // A month of the running year goes forward: an earlier one is no heading.
    if (!days_.calendar) return std::nullopt;
    probe = MonthOf(next.record, next.year, monthDay->month);
    if (!probe) return std::nullopt;
    // One month back is the text's calendar placing a month (its leap month most often)
    // otherwise than the month table.
    if (probe->month.jdn + kOneMonth < running.month->month.jdn) {
      // Further back, where the text wrote no year: the chronicle has likely gone on to a
      // year it did not head, so nothing is carried until it does.
      Lose(true);
      return std::nullopt;
    }
    if (probe->month.jdn == running.month->month.jdn && monthDay->day.kind == DayText::kNone)
      return std::nullopt;
  }
  std::optional<LunarDay> month;
  if (monthDay && (monthDay->day.kind == DayText::kNone || !giveDays)) {
    // Only the month is wanted: the one already looked up, else its first day. (A day found in
    // it would be of the same month, so the chronicle moves alike either way.)
    SetMonth(found, monthDay->month);
    month = probe ? probe : MonthOf(next.record, next.year, monthDay->month);
    if (month) {
      found.month = month->date.month;
      found.leapMonth = month->date.leap;
    }
  } else {
    AddDays(found, monthDay, &month);
  }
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
  flow_.running = next;
  flow_.last = next;
  return found;
}

}  // namespace orrimel
