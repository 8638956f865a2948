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
// year heading, is taken for the heading (長安。三年 in a 隋 chapter is not 武周's 長安三年). A
// reading as far before it is a chronicle looking back (貞觀十九年 in a note of 元).
constexpr std::int64_t kFarFromRunning = 12;
// A date this many years before the running one looks back from it (a biography's 更始元年
// inside 建武); one further back is where the text now is (a preface's 乾隆四十六年 before a
// 宋 chronicle).
constexpr std::int64_t kLookingBack = 30;
// Among eras of one name, the one the running date lies this near to is meant.
constexpr std::int64_t kNearRunning = 60;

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
  for (std::size_t at = 0; at < line.size(); ++at) {
    for (std::size_t k = std::min(index_.LongestQualifier(), line.size() - at); k > 0; --k) {
      std::u32string qualifier(line.substr(at, k));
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
  // A taboo form that is another era's own name too (元始 for 北凉's 玄始) reads as its era only
  // after a dynasty that names it (北涼元始元年); rule 1 below then keeps that dynasty's.
  if (!index_.NamedAfterDynasty(*text.name).empty()) {
    for (const std::u32string& dynasty : DynastiesBefore(text.before)) {
      const auto more = AnswerAfterDynasty(
          {dynasty, *text.name, *text.name, text.count, std::nullopt, std::nullopt, false, {}},
          index_);
      all.insert(all.end(), more.begin(), more.end());
    }
  }
  std::vector<EraAnswer> chosen;
  for (const EraAnswer& a : all)
    if (a.withinSpan) chosen.push_back(a);
  if (chosen.empty()) {
    // Counted on after the era's recorded end: the record that ended nearest before, when it
    // ended not too long before.
    std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
    for (const EraAnswer& a : all)
      if (a.yearInEra > 0 &&
          a.yearInEra - records[a.record].Length() <= CountingOnAllowed(records[a.record]))
        nearest = std::min(nearest, a.year - records[a.record].last);
    for (const EraAnswer& a : all)
      if (a.year - records[a.record].last == nearest) chosen.push_back(a);
    if (chosen.empty()) {
      reason = "the count lies far past the recorded end of every era of that name";
      return {};
    }
  }
  const auto keep = [&](auto&& wanted) {
    std::vector<EraAnswer> kept;
    for (const EraAnswer& a : chosen)
      if (wanted(a)) kept.push_back(a);
    if (!kept.empty()) chosen = std::move(kept);
  };
  // 1. A dynasty named right before the date, the longest text first.
  if (chosen.size() > 1) {
    for (const std::u32string& dynasty : DynastiesBefore(text.before)) {
      const std::size_t was = chosen.size();
      keep([&](const EraAnswer& a) { return EraIndex::Names(dynasty, records[a.record]); });
      if (chosen.size() < was) break;
    }
  }
  // 2. The dynasty of the chapter heading.
  if (chosen.size() > 1 && !heading_.empty())
    keep([&](const EraAnswer& a) { return EraIndex::Names(heading_, records[a.record]); });
  // 3. The group of the nearest earlier date that resolved to one era, then the era nearest
  //    the running date.
  if (chosen.size() > 1 && group_ >= 0)
    keep([&](const EraAnswer& a) { return records[a.record].group == group_; });
  if (chosen.size() > 1 && running_) {
    std::int64_t nearest = kNearRunning + 1;
    for (const EraAnswer& a : chosen)
      nearest = std::min(nearest, std::abs(a.year - running_->year));
    if (nearest <= kNearRunning)
      keep([&](const EraAnswer& a) { return std::abs(a.year - running_->year) == nearest; });
  }
  // 4. Whatever is left, all of it.
  return chosen;
}

void DateContext::SetMonth(FoundDate& found, const MonthText& month) const {
  const bool numbered = month.kind == MonthText::kNumbered && month.value > 0;
  found.month = numbered ? std::optional<int>(month.value) : std::nullopt;
  found.leapMonth = month.leap;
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
  if (found.readings.size() == 1 && days[0]) {
    if (month) *month = days[0];
    found.month = days[0]->date.month;
    found.leapMonth = days[0]->date.leap;
  }
  if (!found.dayWritten) return;
  // A day is given only when every reading has it: otherwise the year alone is.
  if (!all) {
    found.reason = fault;
    return;
  }
  for (std::size_t i = 0; i < days.size(); ++i) found.readings[i].day = days[i];
}

FoundDate DateContext::Named(const NamedDateText& text, bool inNote, bool* yearHeading) {
  if (yearHeading) *yearHeading = false;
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
  // The running era's next year heading after a word that ends a sentence (長安。三年): every
  // reading lies far after the running date, and the count follows the running one.
  if (running_ && text.afterWord && text.count > running_->yearInEra &&
      text.count <= running_->yearInEra + 2 &&
      text.count <=
          records[running_->record].Length() + CountingOnAllowed(records[running_->record]) &&
      std::all_of(chosen.begin(), chosen.end(),
                  [&](const EraAnswer& a) {
                    return a.year - running_->year > kFarFromRunning &&
                           !EraIndex::Names(heading_, records[a.record]);
                  }) &&
      DynastiesBefore(text.before).empty()) {
    if (yearHeading) *yearHeading = true;
    found.reason = "reads as the running era's year heading after " + EncodeUtf8(*text.name);
    return found;
  }
  for (const EraAnswer& a : chosen) found.readings.push_back({a.record, a.yearInEra, a.year, {}});
  std::optional<LunarDay> month;
  AddDays(found, text.monthDay, &month);

  // The date resets what is carried; one that could not choose its era leaves nothing to carry.
  // A chronicle goes forward: a date shortly before the running one looks back, and the
  // chronicle's own dates go on from where they were.
  last_ = found.readings;
  if (inNote) return found;
  const auto looksBack = [&](const EraAnswer& a) {
    return running_ && a.year < running_->year && a.year >= running_->year - kLookingBack;
  };
  if (chosen.size() == 1) {
    const EraAnswer& a = chosen.front();
    group_ = records[a.record].group;
    if (!looksBack(a))
      running_ =
          Running{a.record, a.yearInEra, a.year, month,
                  text.monthDay ? std::optional<MonthText>(text.monthDay->month) : std::nullopt};
  } else if (!std::all_of(chosen.begin(), chosen.end(), looksBack)) {
    running_.reset();
  }
  return found;
}

std::optional<FoundDate> DateContext::Carried(const CarriedDateText& text, bool days) {
  if (!running_ || (!days && !text.count)) return std::nullopt;
  const EraRecord& record = index_.Records()[running_->record];
  FoundDate found;
  found.carried = true;
  Running next = *running_;
  if (text.count) {
    // A year heading: the next years of the running era, followed by their season or month.
    const int n = *text.count;
    if (!text.seasonOrMonthAfter || n <= running_->yearInEra || n > running_->yearInEra + 5 ||
        n > record.Length() + CountingOnAllowed(record))
      return std::nullopt;
    next = Running{running_->record, n, EraYearToCommonEra(record.first, n), std::nullopt,
                   std::nullopt};
  }
  found.readings.push_back({next.record, next.yearInEra, next.year, std::nullopt});
  if (!days) {
    running_ = next;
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
    const EraDay probe = DayOfEraDate(*days_.calendar, CalendarsOf(next.record), next.year,
                                      {monthDay->month, {}, 0});
    if (!probe.day || probe.day->month.jdn < running_->month->month.jdn) return std::nullopt;
    if (probe.day->month.jdn == running_->month->month.jdn && monthDay->day.kind == DayText::kNone)
      return std::nullopt;
  }
  std::optional<LunarDay> month;
  AddDays(found, monthDay, &month);
  if (monthDay && found.dayWritten && !found.readings.front().day) {
    // A carried day that is not in its month is not dated, and never turned into a year.
    found.readings.clear();
    if (found.reason.empty()) found.reason = "no such day";
  }
  if (monthDay && !month && !found.dayWritten) {
    found.readings.clear();
    found.reason = "the running year has no such month";
  }
  if (monthDay) {
    next.month = month;
    next.monthText = monthDay->month;
  }
  if (!found.readings.empty() || text.count) {
    running_ = next;
  }
  return found;
}

}  // namespace orrimel
