#include "annotation/annotator.h"

#include <algorithm>

#include "annotation/date_reader.h"
#include "annotation/date_words.h"
#include "eras/era_query.h"
#include "text/numerals.h"

namespace orrimel {

Annotator::Annotator(const EraIndex& index, const EraNameAutomaton& automaton,
                     TextEncoding encoding, DayPrecision days, AnnotatorOptions options,
                     DateSink& sink)
    : index_(index),
      automaton_(automaton),
      options_(options),
      scanner_(encoding),
      bytes_(sink),
      context_(index, days) {}

void Annotator::Feed(std::string_view piece) {
  std::string joined;
  if (!cutOff_.empty()) {
    // A character was cut off by the last piece: read on from its first byte.
    joined = std::move(cutOff_);
    cutOff_.clear();
    joined.append(piece);
    piece = joined;
  }
  bytes_.Begin(piece);
  const std::size_t consumed = scanner_.Scan(piece, bytes_.Base(), *this);
  cutOff_.assign(piece.substr(consumed));
  const ByteOffset end = bytes_.Base() + consumed;

  // Give the sink what no date can take any more: dates reach back at most over an era name
  // and a dynasty before the run of date characters.
  const std::uint64_t reach = index_.LongestName() + index_.LongestQualifier() + 2;
  const CharIndex from = runLength_ > 0 ? runStart_ : count_;
  CharIndex keep = from.value > reach ? from - reach : CharIndex{};
  keep = std::max({keep, validFrom_, lastDateEnd_});
  bytes_.Text(keep < count_ ? At(keep).start : end);
  bytes_.End(end);
}

void Annotator::Finish() {
  Break();
  scanner_.CountInvalid(cutOff_.size());
  bytes_.Finish(cutOff_);
  cutOff_.clear();
}

void Annotator::Report(CharIndex from, CharIndex to, ByteOffset yearEnd, FoundDate found) {
  found.start = At(from).start.value;
  found.end = At(to - 1).End().value;
  found.yearEnd = yearEnd.value;
  bytes_.Date(std::move(found));
}

[[gnu::always_inline]] inline void Annotator::Character(char32_t raw, ByteOffset start,
                                                        std::size_t length) {
  // An empty line between two characters: nothing joins across it.
  if (lineBreaks_ > 0) {
    if (lineBreaks_ >= 2) Break();
    lineBreaks_ = 0;
  }
  // Indentation and blanks are read through, as line breaks are: a hard-wrapped edition
  // indents the next line (天成二⏎　年).
  if (raw == U'\u3000') return;
  const EraNameAutomaton::CharClass c = automaton_.ClassOf(raw);
  if (chapterMark_) AfterChapterMark(c.folded);
  if (lookingAhead_) EndRun(ContinuesADuration(raw));
  if (c.marked) Marked(raw);
  if (runLength_ > 0 && !c.dateChar && !lookingAhead_) {
    endedBy_ = raw;
    EndRun();
    endedBy_ = 0;
  }

  state_ = automaton_.Next(state_, c.symbol);
  At(count_) = {start, c.folded, static_cast<std::int16_t>(automaton_.NameEndingAt(state_)),
                static_cast<std::uint8_t>(length), mainCount_};
  ++count_;
  if (!inNote_) ++mainCount_;
  if (c.dateChar) {
    if (runLength_ == 0) runStart_ = count_ - 1;
    if (++runLength_ >= kLongestRun) EndRun();
  }
}

void Annotator::Marked(char32_t raw) {
  if (MarksAChapter(raw)) {
    chapterMark_ = count_;
    return;
  }
  if (raw == U'（') {
    if (runLength_ > 0) EndRun();
    NoteOpened();
    return;
  }
  if (raw == U'）') {
    if (runLength_ > 0) EndRun();
    NoteClosed();
    return;
  }
  // 於 or 于 after 年: 於兹 may follow, which makes the count a length of time.
  if (runLength_ > 0 && IsYearWord(At(RunAt(runLength_ - 1)).folded)) lookingAhead_ = true;
}

void Annotator::AfterChapterMark(char32_t folded) {
  if (MayStandBeforeAChapterNumber(folded)) return;
  const CharIndex mark = *chapterMark_;
  chapterMark_.reset();
  if (!StartsAChapterNumber(folded)) return;
  // What stands before the mark names the history or the dynasty (後漢光武皇帝紀, 晉紀).
  constexpr std::uint64_t kTitle = 12;
  const CharIndex from = std::max(validFrom_, mark.value > kTitle ? mark - kTitle : CharIndex{});
  std::array<char32_t, kTitle> title{};
  std::size_t length = 0;
  for (CharIndex i = from; i < mark; ++i) title[length++] = At(i).folded;
  context_.Heading({title.data(), length});
}

void Annotator::NoteOpened() {
  if (inNote_) return;  // the next column of the note
  if (runLength_ > 0 || lookingAhead_) EndRun();
  inNote_ = true;
  noteFirst_ = count_;
  noteColumn_.reset();
}

void Annotator::NoteColumn() {
  if (inNote_ && !noteColumn_) noteColumn_ = count_;
}

void Annotator::NoteClosed() {
  if (!inNote_) return;
  if (runLength_ > 0 || lookingAhead_) EndRun();
  inNote_ = false;
  std::optional<int> sign;
  if (noteColumn_ && noteFirst_ < *noteColumn_ && *noteColumn_ < count_ &&
      count_ - noteFirst_ <= kWindow)
    sign = NoteYearSign(At(noteFirst_).folded, At(*noteColumn_).folded);
  context_.NoteEnded(sign);
  if (sign) {
    noteSign_ = sign;
    noteSignEnd_ = count_;
  } else if (noteSign_ && noteFirst_ <= noteSignEnd_ + 1) {
    // A second note right after the sign's: the heading starts after it.
    noteSignEnd_ = count_;
  }
}

std::optional<int> Annotator::SignBefore(CharIndex first) const {
  if (!noteSign_ || first < noteSignEnd_ || first > noteSignEnd_ + 1) return std::nullopt;
  return noteSign_;
}

void Annotator::Break() {
  if (runLength_ > 0 || lookingAhead_) EndRun();
  state_ = EraNameAutomaton::kStart;
  validFrom_ = count_;
}

void Annotator::EndRun(bool duration) {
  lookingAhead_ = false;
  const std::size_t length = runLength_;
  runLength_ = 0;
  // A year needs its count and 年, a month its 月, a day sign two characters: a single date
  // character is no date, however common (未, 子, 日).
  if (length < 2) return;
  std::array<char32_t, kLongestRun> chars{};
  for (std::size_t i = 0; i < length; ++i) chars[i] = At(RunAt(i)).folded;
  const std::u32string_view run(chars.data(), length);
  std::size_t at = 0;
  while (at + 1 < length) {
    if (const std::size_t next = ReadNamedDate(run, at, duration)) {
      at = next;
      continue;
    }
    if (const std::size_t next = ReadCarriedDate(run, at)) {
      at = next;
      continue;
    }
    ++at;
  }
}

std::size_t Annotator::ReadNamedDate(std::u32string_view chars, std::size_t at, bool duration) {
  const std::size_t length = chars.size();
  const CharIndex low = std::max(validFrom_, lastDateEnd_);
  // The name ends right before the run or inside it (太元十年, 永初元年): the earliest end
  // whose rest reads as a year.
  for (std::size_t q = at; q < length; ++q) {
    if (RunAt(q) < low + 1) continue;
    const CharIndex last = RunAt(q) - 1;  // the name's last character
    const int name = At(last).name;
    if (name < 0) continue;
    const std::u32string& nameText = automaton_.Names()[static_cast<std::size_t>(name)];
    if (last + 1 < low + nameText.size()) continue;
    const CharIndex first = last + 1 - nameText.size();
    std::optional<YearText> year = ReadYear(
        chars.substr(q), true, NameCountsItsFirstYear(index_.Named(nameText), index_), endedBy_);
    if (!year) continue;

    // The characters right before the name: a dynasty, a ruler, or 為 after the date before.
    std::array<char32_t, 8> before{};
    const std::size_t beforeLength = std::min<std::uint64_t>(
        {first > validFrom_ ? first - validFrom_ : 0, before.size(), index_.LongestQualifier()});
    for (std::size_t k = 0; k < beforeLength; ++k) before[k] = At(first - beforeLength + k).folded;
    if (year->monthDay && RenamesNextYear({before.data(), beforeLength})) {
      year->end = year->yearWord + 1;
      year->monthDay.reset();
    }
    const std::size_t yearWord = q + year->yearWord;  // in the run
    const std::size_t end = q + year->end;
    const bool renames = anyNamed_ && first > validFrom_ && IsWei(At(first - 1).folded) &&
                         lastNamedEnd_ + 1 == first;

    NamedDateText text{&nameText,         {before.data(), beforeLength},
                       year->count,       year->hundreds,
                       year->monthDay,    duration && end == length,
                       renames,           first > validFrom_ && IsIdeograph(At(first - 1).folded),
                       year->seasonAfter, SignBefore(first)};
    DateContext::NamedReading read = context_.Named(text, inNote_);
    // The count read as the running era's year heading: the carried date, when it is one, is
    // what the text says. The context follows it either way, so that what comes next is
    // read alike with and without carried dates given.
    if (read.countIsYearHeading) {
      const CharIndex reported = lastDateEnd_;
      const std::size_t carried = ReadCarriedDate(chars, q);
      if (carried && lastDateEnd_ != reported) return carried;
    }
    Report(first, RunAt(end), At(RunAt(yearWord)).End(), std::move(read.found));
    lastDateEnd_ = RunAt(end);
    lastNamedEnd_ = lastDateEnd_;
    lastNamedMainEnd_ = At(RunAt(end - 1)).main + 1;
    anyNamed_ = true;
    return end;
  }
  return 0;
}

std::size_t Annotator::ReadCarriedDate(std::u32string_view run, std::size_t at) {
  // A note's dates are its own: the chronicle's carry on around them.
  if (inNote_) return 0;
  // Right after a date, its 年 is no word before this one (建初元年冬十月, cut where the year
  // is renamed).
  const char32_t before = anyNamed_ && RunAt(at) == lastDateEnd_ ? 0 : Before(RunAt(at));
  std::optional<CarriedRead> read = ReadCarried(run, at, before, endedBy_);
  if (!read) return 0;
  if (!read->date) return read->end;
  CarriedDateText& text = read->text;
  if (text.count) text.yearSign = SignBefore(RunAt(at));
  const std::uint64_t main = At(RunAt(at)).main;
  if (text.monthDay && !text.count) {
    text.afterNamedDate = anyNamed_ && main == lastNamedMainEnd_;
    if (pendingCount_ && main == pendingCount_->mainEnd) {
      // The count before the note was this month's year heading.
      CarriedDateText heading;
      heading.count = pendingCount_->count;
      heading.seasonOrMonthAfter = true;
      heading.seasonWritten = IsSeason(run[at]);
      heading.yearSign = pendingCount_->sign;
      context_.Carried(heading, options_.carry);
      text.afterNamedDate = false;
    }
  }
  pendingCount_.reset();
  // A date the context does not take is no date at all; nothing inside it is one either.
  std::optional<FoundDate> found = context_.Carried(text, options_.carry);
  if (!found) {
    // A count whose season may stand past a note (三年(…)春正月): the month that follows
    // there heads it.
    if (text.count && !text.seasonOrMonthAfter && read->end == run.size())
      pendingCount_ = PendingCount{text.count, At(RunAt(read->yearWord)).main + 1, text.yearSign};
    return read->end;
  }
  if (options_.carry) {
    const ByteOffset start = At(RunAt(at)).start;
    Report(RunAt(at), RunAt(read->end), text.count ? At(RunAt(read->yearWord)).End() : start,
           std::move(*found));
    lastDateEnd_ = RunAt(read->end);
  }
  return read->end;
}

}  // namespace orrimel
