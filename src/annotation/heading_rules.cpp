#include "annotation/heading_rules.h"

#include <algorithm>
#include <cstdlib>

#include "annotation/date_context.h"
#include "annotation/date_words.h"
#include "annotation/reading_choice.h"
#include "eras/years.h"

namespace orrimel {

namespace {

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
// Further than this from the running year, a reading is far from the flow.
constexpr std::int64_t kFarFromFlow = 60;

bool IsEra(const EraRecord& record) { return !(record.reign && !record.period); }

// The era of the group that counts the year as written: where the era changed and the text did
// not say so.
std::optional<RunningDate> EraCountingYear(const EraIndex& index, int group, int count,
                                           std::int64_t year) {
  const auto& records = index.Records();
  for (std::size_t k = 0; k < records.size(); ++k) {
    const EraRecord& r = records[k];
    if (r.group == group && IsEra(r) && r.first + count - 1 == year && year <= r.last)
      return RunningDate{k, count, year, std::nullopt, std::nullopt};
  }
  return std::nullopt;
}

}  // namespace

std::int64_t CountingOnAllowed(const EraRecord& record) {
  return std::clamp<std::int64_t>(record.Length(), 1, 10);
}

bool ShapedAsHeading(const NamedDateText& text) {
  return text.monthDay || text.seasonAfter || text.yearSign;
}

bool GoesOnFrom(const Flow& flow, const EraAnswer& reading, const NamedDateText& text,
                bool dynastyBefore, const EraIndex& index) {
  if (flow.newStart || !flow.last) return true;
  // The year's sign printed with it: the chronicle's own heading, wherever it leads.
  if (text.yearSign && YearBearsSign(reading.year, *text.yearSign)) return true;
  const std::int64_t ahead = reading.year - flow.last->year;
  if (ahead >= 0 && ahead <= kHeadingAhead) return true;
  if (!dynastyBefore) return false;
  return !flow.Established() ||
         (!flow.chapterRegime.empty() &&
          EraIndex::Names(flow.chapterRegime, index.Records()[reading.record]));
}

bool FarFromFlow(const Flow& flow, const std::vector<EraAnswer>& readings,
                 const NamedDateText& text, bool dynastyBefore, const EraIndex& index) {
  if (!flow.last || flow.newStart || dynastyBefore) return false;
  if (!flow.Established() && !ProclaimsAnEra(text.before)) return false;
  const auto& records = index.Records();
  const int group = records[flow.last->record].group;
  return std::none_of(readings.begin(), readings.end(), [&](const EraAnswer& a) {
    return std::abs(a.year - flow.last->year) <= kFarFromFlow || records[a.record].group == group ||
           (!flow.chapterRegime.empty() &&
            EraIndex::Names(flow.chapterRegime, records[a.record])) ||
           (text.yearSign && YearBearsSign(a.year, *text.yearSign));
  });
}

bool CountIsNextHeading(const Flow& flow, const NamedDateText& text,
                        const std::vector<EraAnswer>& readings, bool dynastyBefore,
                        const EraIndex& index) {
  if (!flow.running) return false;
  const RunningDate& running = *flow.running;
  const auto& records = index.Records();
  const EraRecord& record = records[running.record];
  if (text.count <= running.yearInEra || text.count > record.Length() + CountingOnAllowed(record))
    return false;
  if (text.yearSign && !YearBearsSign(EraYearToCommonEra(record.first, text.count), *text.yearSign))
    return false;
  // Another state's new era, then the chronicle's own year heading.
  if (ProclaimsAnEra(text.before) && (text.monthDay || text.seasonAfter) &&
      text.count <= running.yearInEra + kCarriedAhead)
    return true;
  // A word that ends a sentence the text does not mark: every reading lies far after the
  // running date, and the count follows the running one.
  return text.afterWord && text.count <= running.yearInEra + 2 && !dynastyBefore &&
         std::all_of(readings.begin(), readings.end(), [&](const EraAnswer& a) {
           return a.year - running.year > kFarFromRunning &&
                  !EraIndex::Names(flow.chapterRegime, records[a.record]);
         });
}

std::optional<RunningDate> CarriedYearHeading(const Flow& flow, const CarriedDateText& text,
                                              const EraIndex& index) {
  if (!flow.running || !text.count || (!text.seasonOrMonthAfter && !text.yearSign))
    return std::nullopt;
  const RunningDate& from = *flow.running;
  const EraRecord& record = index.Records()[from.record];
  const int n = *text.count;
  if (n <= from.yearInEra) return std::nullopt;
  // A text that goes on counting an era year by year (嗣聖三年, 四年 … where 武周 is not
  // recognised) may go on past the counting on sources allow.
  std::int64_t limit = record.Length() + CountingOnAllowed(record);
  if (n == from.yearInEra + 1) limit = std::max<std::int64_t>(limit, n);
  const std::int64_t year = EraYearToCommonEra(record.first, n);
  const RunningDate counted{from.record, n, year, std::nullopt, std::nullopt};
  // Without its sign, a heading that passes over years writes its season (五年春正月): 給復五年
  // 八月 is five years' exemption, then the running year's 八月.
  const int ahead = text.yearSign ? kSignedAhead : text.seasonWritten ? kCarriedAhead : 1;
  if (n <= from.yearInEra + ahead && n <= limit &&
      (!text.yearSign || YearBearsSign(year, *text.yearSign)))
    return counted;
  if (!text.yearSign) return std::nullopt;
  // A sign one character of which is misprinted ((乙/亥) for 乙卯), before a count that goes
  // on as a heading's does: the count.
  if (n <= from.yearInEra + kCarriedAhead && n <= limit &&
      OneSignCharacterAgrees(GanzhiOfYear(year), *text.yearSign))
    return counted;
  // The count and the sign disagree: the year is the next of the chronicle's flow that bears
  // the sign, in an era of the running group that counts it as written (the era changed where
  // the text did not say), else the running era's.
  std::int64_t next = from.year + 1;
  while (!YearBearsSign(next, *text.yearSign)) ++next;
  if (auto era = EraCountingYear(index, record.group, n, next)) return era;
  // So far on, only an era that counts that year as written is believed.
  if (next - from.year > kHeadingAhead) return std::nullopt;
  if (next - record.first + 1 <= record.Length() + CountingOnAllowed(record))
    return RunningDate{from.record, next - record.first + 1, next, std::nullopt, std::nullopt};
  return std::nullopt;
}

}  // namespace orrimel
