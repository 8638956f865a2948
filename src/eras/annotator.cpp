#include "eras/annotator.h"

#include <algorithm>
#include <limits>

#include "calendar/western_date.h"
#include "eras/years.h"
#include "text/gbk_codec.h"
#include "text/numerals.h"

namespace orrimel {

std::vector<EraAnswer> ChooseRecords(const std::u32string& name, int n, std::u32string_view before,
                                     int contextGroup, const EraIndex& index) {
  std::vector<EraAnswer> all =
      AnswerEraDate({{}, name, name, n, std::nullopt, std::nullopt, false, {}}, index);
  // A text names a reign by its ruler too often in other senses (文帝 of many dynasties) to
  // be dated by it.
  std::erase_if(all, [&](const EraAnswer& a) { return index.Records()[a.record].reign; });
  std::vector<EraAnswer> chosen;
  for (const EraAnswer& a : all)
    if (a.withinSpan) chosen.push_back(a);
  if (chosen.empty()) {
    // Counted on after the era's recorded end: the record that ended nearest before.
    std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
    for (const EraAnswer& a : all)
      nearest = std::min(nearest, a.year - index.Records()[a.record].last);
    for (const EraAnswer& a : all)
      if (a.year - index.Records()[a.record].last == nearest) chosen.push_back(a);
  }
  if (chosen.size() < 2) return chosen;

  const auto keep = [&](auto&& wanted) {
    std::vector<EraAnswer> kept;
    for (const EraAnswer& a : chosen)
      if (wanted(index.Records()[a.record])) kept.push_back(a);
    if (!kept.empty()) chosen = std::move(kept);
  };
  // 1. A dynasty named right before the date, the longest text first.
  bool named = false;
  for (std::size_t k = std::min(before.size(), index.LongestQualifier()); k > 0 && !named; --k) {
    const std::u32string qualifier(before.substr(before.size() - k));
    if (!index.IsQualifier(qualifier)) continue;
    const std::size_t was = chosen.size();
    keep([&](const EraRecord& r) { return EraIndex::Names(qualifier, r); });
    named = chosen.size() < was;
  }
  // 2. The group of the nearest earlier resolved date.
  if (chosen.size() > 1 && contextGroup >= 0)
    keep([&](const EraRecord& r) { return r.group == contextGroup; });
  // 3. Whatever is left, all of it.
  return chosen;
}

WholeDates::WholeDates(const EraIndex& index, DayPrecision days)
    : index_(index), days_(days), calendars_(days.calendar ? index.Records().size() : 0) {}

std::optional<std::string> WholeDates::Insertion(const std::vector<EraAnswer>& chosen,
                                                 const MonthDayText& text) {
  if (!days_.calendar || text.day.kind == DayText::kNone) return std::nullopt;
  std::vector<std::string> dates;
  for (const EraAnswer& answer : chosen) {
    auto& calendars = calendars_[answer.record];
    if (!calendars) calendars = CalendarsOfEra(*days_.calendar, index_.Records()[answer.record]);
    const EraDay found = DayOfEraDate(*days_.calendar, *calendars, answer.year, text);
    // A day the text names wrongly (丁巳朔 on a 丙辰) is not given: the year alone is.
    if (!found.day || found.day->month.projected || found.firstSignDiffers) return std::nullopt;
    dates.push_back(WesternDateText(WesternFromJdn(found.day->jdn, days_.reckoning)));
  }
  return AnnotationText(chosen, index_,
                        [&](std::size_t i) -> const std::string& { return dates[i]; });
}

Annotator::Annotator(const EraIndex& index, const EraNameAutomaton& automaton,
                     TextEncoding encoding, DayPrecision days)
    : index_(index),
      automaton_(automaton),
      encoding_(encoding),
      reader_(encoding),
      writer_(encoding, TraditionalFormsOf),
      wholeDates_(index, days) {}

void Annotator::Feed(std::string_view piece, std::string& out) {
  if (carry_.empty()) {
    Consume(piece, out);
    return;
  }
  // A character was cut off by the last piece: read on from its first byte.
  std::string joined = std::move(carry_);
  carry_.clear();
  joined.append(piece);
  Consume(joined, out);
}

// The step of every character: kept in the reading loop.
[[gnu::always_inline]] inline bool Annotator::Advance(char32_t ch, std::uint32_t symbol) {
  if (!tails_.empty()) return Step(ch, symbol);
  // Between dates: one table step, and a date can only start here.
  Remember(ch);
  state_ = automaton_.Next(state_, symbol);
  const int name = automaton_.NameEndingAt(state_);
  if (name >= 0) StartDate(name);
  return false;
}

void Annotator::Consume(std::string_view bytes, std::string& out) {
  const unsigned char* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  std::size_t at = 0;
  std::size_t copied = 0;  // the bytes before this one are in `out` (or held_)
  const bool utf8 = encoding_ == TextEncoding::kUtf8;
  // The bytes read so far that are not yet written: to `out`, unless a month and day that
  // may follow a year holds them back.
  const auto pass = [&](std::size_t end) {
    (afterYear_ ? held_ : out).append(bytes.data() + copied, end - copied);
    copied = end;
  };
  while (at < size) {
    const unsigned char lead = begin[at];
    const std::size_t start = at;
    char32_t ch;
    if (lead < 0x80) {
      if (state_ == EraNameAutomaton::kStart && tails_.empty() && !afterYear_) {
        // ASCII between dates: no name or dynasty holds such a byte, so skip the run.
        while (at < size && begin[at] < 0x80) ++at;
        Remember(0);
        continue;
      }
      ch = lead;
      ++at;
    } else if (utf8 && lead >= 0xe1 && lead <= 0xef && lead != 0xed && at + 2 < size &&
               (begin[at + 1] & 0xc0) == 0x80 && (begin[at + 2] & 0xc0) == 0x80) {
      // The common case of Chinese text in UTF-8, read in place.
      ch = static_cast<char32_t>(lead & 0x0f) << 12 |
           static_cast<char32_t>(begin[at + 1] & 0x3f) << 6 | (begin[at + 2] & 0x3f);
      at += 3;
    } else {
      const Utf8Step step = reader_.Read(bytes.substr(at));
      if (step.kind == Utf8Step::kIncomplete) {
        pass(at);
        carry_.assign(bytes.substr(at));
        return;
      }
      if (step.kind == Utf8Step::kInvalid) {
        if (afterYear_) {
          pass(at);
          EndMonthDay(out);
        }
        ++invalid_;
        ++at;
        Break();
        continue;
      }
      ch = step.ch;
      at += step.length;
    }
    // The automaton's alphabet reads traditional forms as their folds already.
    const std::uint32_t symbol = automaton_.SymbolOf(ch);
    if (afterYear_) {
      if (MayBeInMonthDay(Folded(ch))) {
        monthDay_[monthDayLength_++] = {ch, symbol, static_cast<std::uint32_t>(at - start)};
        if (monthDayLength_ == monthDay_.size()) {
          pass(at);
          EndMonthDay(out);
        }
        continue;
      }
      pass(start);
      EndMonthDay(out);
    }
    if (Advance(ch, symbol)) {
      // The year's insertion follows this character, or the day's after a month and day.
      pass(at);
      if (wholeDates_.Enabled()) {
        afterYear_ = true;
        monthDayLength_ = 0;
      } else {
        writer_.Append(out, insertion_);
      }
    }
  }
  pass(at);
}

void Annotator::EndMonthDay(std::string& out) {
  afterYear_ = false;
  std::array<char32_t, kMonthDayReach> folded{};
  for (std::size_t i = 0; i < monthDayLength_; ++i) folded[i] = Folded(monthDay_[i].ch);
  const auto text = ReadMonthDay(std::u32string_view(folded.data(), monthDayLength_));
  const auto day = text ? wholeDates_.Insertion(chosen_, *text) : std::nullopt;
  // The characters of the month and day are the date's: no era name ends among them.
  const std::size_t taken = day ? text->length : 0;
  std::size_t split = 0;
  for (std::size_t i = 0; i < taken; ++i) {
    split += monthDay_[i].bytes;
    Remember(monthDay_[i].ch);
    state_ = automaton_.Next(state_, monthDay_[i].symbol);
  }
  out.append(held_, 0, split);
  writer_.Append(out, day ? *day : insertion_);
  out.append(held_, split);
  held_.clear();
  // What follows may start a date, but holds no 年 or 载 to end one.
  for (std::size_t i = taken; i < monthDayLength_; ++i)
    Advance(monthDay_[i].ch, monthDay_[i].symbol);
  monthDayLength_ = 0;
}

void Annotator::Break() {
  state_ = EraNameAutomaton::kStart;
  tails_.clear();
  Remember(0);
}

bool Annotator::Step(char32_t ch, std::uint32_t symbol) {
  // Dates already under way take the character first: it may end one.
  bool ended = false;
  const char32_t folded = Folded(ch);  // only called with dates under way
  for (std::size_t i = 0; i < tails_.size();) {
    Tail& tail = tails_[i];
    if (IsNumeralChar(folded) && tail.numeralLength < tail.numeral.size()) {
      tail.numeral[tail.numeralLength++] = folded;
      ++i;
      continue;
    }
    const std::u32string_view numeralText(tail.numeral.data(), tail.numeralLength);
    const auto numeral = ReadYearNumeral(numeralText);
    if (IsYearWord(folded) && numeral && numeral->length == numeralText.size()) {
      chosen_ = ChooseRecords(automaton_.Names()[tail.name], numeral->value,
                              std::u32string_view(tail.before.data(), tail.beforeLength),
                              contextGroup_, index_);
      if (!chosen_.empty()) {
        if (chosen_.size() == 1) contextGroup_ = index_.Records()[chosen_[0].record].group;
        insertion_ = AnnotationText(chosen_, index_, [this](std::size_t i) -> const std::string& {
          const std::int64_t year = chosen_[i].year;
          auto it = yearTexts_.find(year);
          if (it == yearTexts_.end()) it = yearTexts_.emplace(year, YearText(year)).first;
          return it->second;
        });
        ended = true;
        break;
      }
    }
    tails_.erase(tails_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (ended) tails_.clear();

  Remember(ch);
  state_ = automaton_.Next(state_, symbol);
  const int name = automaton_.NameEndingAt(state_);
  if (name >= 0 && !ended) StartDate(name);
  return ended;
}

void Annotator::StartDate(int name) {
  // The characters before the name, for a dynasty written there.
  const std::size_t length = automaton_.Names()[name].size();
  Tail tail{name, {}, 0, {}, 0};
  const std::size_t wanted =
      length + 1 >= history_.size()
          ? 0
          : std::min({index_.LongestQualifier(), history_.size() - length - 1, tail.before.size()});
  for (std::size_t k = wanted; k > 0; --k) {
    if (count_ < length + k) continue;
    tail.before[tail.beforeLength++] = Folded(history_[(count_ - length - k) % history_.size()]);
  }
  tails_.push_back(tail);
}

void Annotator::Finish(std::string& out) {
  if (afterYear_) EndMonthDay(out);
  invalid_ += carry_.size();
  out.append(carry_);
  carry_.clear();
  Break();
}

}  // namespace orrimel
