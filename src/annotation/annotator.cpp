#include "annotation/annotator.h"

#include <algorithm>

#include "eras/era_query.h"
#include "text/ganzhi_name.h"
#include "text/numerals.h"

namespace orrimel {

namespace {

bool RoundHundreds(std::u32string_view numeral) {
  return numeral.find_first_of(U"百千") != std::u32string_view::npos;
}

// 年 goes on 於兹 (四年於兹): a length of time, not a date.
bool ContinuesADuration(char32_t raw) {
  return raw == U'兹' || raw == U'茲' || raw == U'玆' || raw == U'今';
}

// A character of running text, not punctuation: a name after one may end a sentence that the
// text does not mark.
bool IsIdeograph(char32_t ch) {
  return (ch >= 0x3400 && ch <= 0x9fff) || (ch >= 0xf900 && ch <= 0xfaff) || ch >= 0x20000;
}

// 年 before a month not counted (去年, 明年), or 去, 明, 前 and 昨 before a season: a year
// counted from the writer's, not the running one.
bool IsRelativeYear(char32_t ch) {
  return ch == U'年' || ch == U'去' || ch == U'明' || ch == U'前' || ch == U'昨';
}

bool IsWei(char32_t raw) { return raw == U'為' || raw == U'为' || raw == U'爲'; }

// A chapter heading names its 卷 or 紀 with a number (卷第一, 唐紀九, 紀上卷第九).
bool NumbersAChapter(std::u32string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != U'紀' && line[i] != U'纪' && line[i] != U'卷') continue;
    std::size_t j = i + 1;
    while (j < line.size() &&
           std::u32string_view(U"上中下第苐卷").find(line[j]) != std::u32string_view::npos)
      ++j;
    if (j < line.size() && IsNumeralChar(line[j])) return true;
  }
  return false;
}

}  // namespace

Annotator::Annotator(const EraIndex& index, const EraNameAutomaton& automaton,
                     TextEncoding encoding, DayPrecision days, AnnotatorOptions options,
                     DateSink& sink)
    : index_(index),
      automaton_(automaton),
      options_(options),
      sink_(sink),
      reader_(encoding),
      utf8_(encoding == TextEncoding::kUtf8),
      context_(index, days) {}

void Annotator::Feed(std::string_view piece) {
  std::string joined;
  if (!carry_.empty()) {
    // A character was cut off by the last piece: read on from its first byte.
    joined = std::move(carry_);
    carry_.clear();
    joined.append(piece);
    piece = joined;
  }
  piece_ = piece;
  const std::size_t consumed = Consume(piece);
  carry_.assign(piece.substr(consumed));
  const std::uint64_t end = base_ + consumed;

  // Give the sink what no date can take any more: dates reach back at most over an era name
  // and a dynasty before the run of date characters.
  const std::uint64_t reach = index_.LongestName() + index_.LongestQualifier() + 2;
  const std::uint64_t from = runLength_ > 0 ? runStart_ : count_;
  std::uint64_t keep = from > reach ? from - reach : 0;
  keep = std::max({keep, validFrom_, lastDateEnd_});
  EmitText(keep < count_ ? At(keep).start : end);

  // Hold the rest for the next piece.
  std::string held;
  if (emitted_ < base_) held.assign(held_, emitted_ - heldStart_, base_ - emitted_);
  const std::uint64_t fromPiece = std::max(emitted_, base_);
  held.append(piece.substr(fromPiece - base_, end - fromPiece));
  held_ = std::move(held);
  heldStart_ = emitted_;
  base_ = end;
  piece_ = {};
}

void Annotator::Finish() {
  Break();
  EmitText(base_);
  if (!carry_.empty()) {
    invalid_ += carry_.size();
    sink_.Text(carry_);
    emitted_ += carry_.size();
    base_ += carry_.size();
    carry_.clear();
  }
  held_.clear();
  heldStart_ = emitted_;
}

void Annotator::EmitText(std::uint64_t upTo) {
  if (upTo <= emitted_) return;
  if (emitted_ < base_) {
    const std::uint64_t to = std::min(upTo, base_);
    sink_.Text(std::string_view(held_).substr(emitted_ - heldStart_, to - emitted_));
    emitted_ = to;
  }
  if (upTo > emitted_) {
    sink_.Text(piece_.substr(emitted_ - base_, upTo - emitted_));
    emitted_ = upTo;
  }
}

void Annotator::Report(std::uint64_t from, std::uint64_t to, std::uint64_t yearEnd,
                       FoundDate found) {
  EmitText(from);
  found.start = from;
  found.end = to;
  found.yearEnd = yearEnd;
  std::string_view bytes;
  if (from >= base_) {
    bytes = piece_.substr(from - base_, to - from);
  } else if (to <= base_) {
    bytes = std::string_view(held_).substr(from - heldStart_, to - from);
  } else {
    scratch_.assign(held_, from - heldStart_, base_ - from);
    scratch_.append(piece_.substr(0, to - base_));
    bytes = scratch_;
  }
  sink_.Date(bytes, found);
  emitted_ = to;
}

std::size_t Annotator::Consume(std::string_view bytes) {
  const unsigned char* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  const bool utf8 = utf8_;
  std::size_t at = 0;
  while (at < size) {
    const unsigned char lead = begin[at];
    const std::size_t start = at;
    char32_t ch;
    if (lead < 0x80) {
      if (lead == '\n') {
        LineBreak();
        ++at;
        continue;
      }
      if (lead == '\r') {
        ++at;
        continue;
      }
      if (lead >= '0' && lead <= '9') {
        // Digits count years, months and days (乾隆3年, 8月19日).
        ++at;
        Character(lead, base_ + start, 1);
        continue;
      }
      // Other ASCII: no date holds such a byte, so skip the run, minding the parentheses of
      // interlinear notes.
      Break();
      while (at < size && begin[at] < 0x80 && begin[at] != '\n' && begin[at] != '\r' &&
             (begin[at] < '0' || begin[at] > '9')) {
        // A note that runs over several columns opens each with "(" and closes once.
        if (begin[at] == '(') inNote_ = true;
        if (begin[at] == ')') inNote_ = false;
        ++at;
      }
      lineLong_ = true;
      continue;
    }
    if (utf8 && lead >= 0xe1 && lead <= 0xef && lead != 0xed && at + 2 < size &&
        (begin[at + 1] & 0xc0) == 0x80 && (begin[at + 2] & 0xc0) == 0x80) {
      // The common case of Chinese text in UTF-8, read in place.
      ch = static_cast<char32_t>(lead & 0x0f) << 12 |
           static_cast<char32_t>(begin[at + 1] & 0x3f) << 6 | (begin[at + 2] & 0x3f);
      at += 3;
    } else {
      const Utf8Step step = reader_.Read(bytes.substr(at));
      if (step.kind == Utf8Step::kIncomplete) return at;
      if (step.kind == Utf8Step::kInvalid) {
        ++invalid_;
        ++at;
        Break();
        continue;
      }
      ch = step.ch;
      at += step.length;
    }
    Character(ch, base_ + start, at - start);
  }
  return at;
}

[[gnu::always_inline]] inline void Annotator::Character(char32_t raw, std::uint64_t start,
                                                        std::size_t length) {
  // An empty line between two characters: nothing joins across it.
  if (lineBreaks_ > 0) {
    if (lineBreaks_ >= 2) Break();
    lineBreaks_ = 0;
  }
  const EraNameAutomaton::CharClass c = automaton_.ClassOf(raw);
  if (lookingAhead_) EndRun(ContinuesADuration(raw));
  if (c.marked) Marked(raw);
  if (runLength_ > 0 && !c.dateChar && !lookingAhead_) EndRun();

  state_ = automaton_.Next(state_, c.symbol);
  At(count_) = {start, c.folded, static_cast<std::int16_t>(automaton_.NameEndingAt(state_)),
                static_cast<std::uint8_t>(length)};
  ++count_;
  if (c.dateChar) {
    if (runLength_ == 0) runStart_ = count_ - 1;
    if (++runLength_ >= kLongestRun) EndRun();
  }
}

void Annotator::Marked(char32_t raw) {
  // A chapter heading numbers its 卷 or 紀.
  if (raw == U'卷' || raw == U'紀' || raw == U'纪') {
    lineNumbersChapter_ = true;
    return;
  }
  if (raw == U'（' || raw == U'）') {
    if (runLength_ > 0) EndRun();
    inNote_ = raw == U'（';
    return;
  }
  // 於 or 于 after 年: 於兹 may follow, which makes the count a length of time.
  if (runLength_ > 0 && IsYearWord(At(runStart_ + runLength_ - 1).folded)) lookingAhead_ = true;
}

void Annotator::LineBreak() {
  if (lineBreaks_++ > 0) return;
  // The end of a line: a chapter heading names the dynasty of what follows.
  const std::uint64_t length = count_ - std::max(lineStart_, validFrom_);
  if (lineNumbersChapter_ && !lineLong_ && length > 0 && length <= 24 &&
      count_ - lineStart_ == length) {
    std::array<char32_t, 24> line{};
    for (std::size_t i = 0; i < length; ++i) line[i] = At(lineStart_ + i).folded;
    const std::u32string_view text(line.data(), length);
    if (NumbersAChapter(text)) context_.Heading(text);
  }
  lineStart_ = count_;
  lineLong_ = false;
  lineNumbersChapter_ = false;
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
  for (std::size_t i = 0; i < length; ++i) chars[i] = At(runStart_ + i).folded;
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
  const std::uint64_t low = std::max(validFrom_, lastDateEnd_);
  // The name ends right before the run or inside it (太元十年, 永初元年): the earliest end
  // whose rest reads as a year.
  for (std::size_t q = at; q < length; ++q) {
    if (runStart_ + q < 1 + low) continue;
    const std::uint64_t last = runStart_ + q - 1;  // the name's last character
    const int name = At(last).name;
    if (name < 0) continue;
    const std::u32string& nameText = automaton_.Names()[static_cast<std::size_t>(name)];
    if (last + 1 < nameText.size() + low) continue;
    const std::uint64_t first = last + 1 - nameText.size();
    const std::u32string_view rest = chars.substr(q);
    const auto numeral =
        ReadEraYearCount(rest, NameCountsItsFirstYear(index_.Named(nameText), index_));
    if (!numeral || numeral->length >= rest.size() || !IsYearWord(rest[numeral->length])) continue;
    const std::size_t yearWord = q + numeral->length;  // in the run
    std::size_t end = yearWord + 1;
    const auto monthDay = ReadMonthDay(chars.substr(end));
    if (monthDay) end += monthDay->length;

    // The characters right before the name: a dynasty, a ruler, or 為 after the date before.
    std::array<char32_t, 8> before{};
    std::size_t beforeLength = std::min<std::uint64_t>(
        {first - std::min(first, validFrom_), before.size(), index_.LongestQualifier()});
    for (std::size_t k = 0; k < beforeLength; ++k) before[k] = At(first - beforeLength + k).folded;
    const bool renames = anyNamed_ && first > validFrom_ && IsWei(At(first - 1).folded) &&
                         lastNamedEnd_ + 1 == first;

    NamedDateText text{&nameText,      {before.data(), beforeLength},
                       numeral->value, RoundHundreds(rest.substr(0, numeral->length)),
                       monthDay,       duration && end == length,
                       renames,        first > validFrom_ && IsIdeograph(At(first - 1).folded)};
    bool heading = false;
    FoundDate found = context_.Named(text, inNote_, &heading);
    // The count read as the running era's year heading: the carried date, when it is one, is
    // what the text says. The context follows it either way, so that what comes next is
    // read alike with and without carried dates given.
    if (heading) {
      const std::uint64_t reported = lastDateEnd_;
      const std::size_t carried = ReadCarriedDate(chars, q);
      if (carried && lastDateEnd_ != reported) return carried;
    }
    Report(At(first).start, At(runStart_ + end - 1).End(), At(runStart_ + yearWord).End(),
           std::move(found));
    lastDateEnd_ = runStart_ + end;
    lastNamedEnd_ = lastDateEnd_;
    anyNamed_ = true;
    return end;
  }
  return 0;
}

std::size_t Annotator::ReadCarriedDate(std::u32string_view run, std::size_t at) {
  const std::u32string_view chars = run.substr(at);
  // No date starts inside a number (十二月 holds no 二月).
  if (InsideNumeral(run, at)) return 0;
  // A note's dates are its own: the chronicle's carry on around them.
  if (inNote_) return 0;
  CarriedDateText text;
  std::size_t end = at;
  std::size_t yearWord = 0;
  if (const auto numeral = ReadYearNumeral(chars);
      numeral && numeral->length < chars.size() && chars[numeral->length] == U'年') {
    if (RoundHundreds(chars.substr(0, numeral->length))) return 0;
    text.count = numeral->value;
    yearWord = at + numeral->length;
    end = yearWord + 1;
    text.monthDay = ReadMonthDay(chars.substr(numeral->length + 1));
    // A year heading goes on with its month, or with its season alone (三年夏).
    const std::u32string_view after = chars.substr(numeral->length + 1);
    text.seasonOrMonthAfter = text.monthDay.has_value() ||
                              (!after.empty() && std::u32string_view(U"春夏秋冬").find(after[0]) !=
                                                     std::u32string_view::npos);
    if (text.monthDay) end += text.monthDay->length;
  } else if (const auto monthDay = ReadMonthDay(chars)) {
    text.monthDay = monthDay;
    end = at + monthDay->length;
    // A month of another year than the running one (去年十二月, 去冬, 明年正月): not carried.
    if (runStart_ + at > validFrom_ && IsRelativeYear(At(runStart_ + at - 1).folded)) return end;
  } else if (chars.size() >= 2 && StemIndex(chars[0]) && BranchAfterStem(chars[1])) {
    text.daySign = ReadSign(chars);
    if (!text.daySign) return 0;
    end = at + 2;
    // Right after a 月 the reader could not read (夏曰月戊子, a misprint of 夏四月), the sign
    // is that month's day, not the running month's.
    if (runStart_ + at > validFrom_ && At(runStart_ + at - 1).folded == U'月') return end;
  } else {
    return 0;
  }
  // A date the context does not take is no date at all; nothing inside it is one either.
  std::optional<FoundDate> found = context_.Carried(text, options_.carry);
  if (!found) return end;
  if (options_.carry) {
    const std::uint64_t start = At(runStart_ + at).start;
    Report(start, At(runStart_ + end - 1).End(),
           text.count ? At(runStart_ + yearWord).End() : start, std::move(*found));
    lastDateEnd_ = runStart_ + end;
  }
  return end;
}

}  // namespace orrimel
