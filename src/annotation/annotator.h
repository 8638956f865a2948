// Reading a text for its dates: every era date (an era name or variant form, in simplified or
// traditional script, then a year numeral, then 年 or 载, then maybe a month and a day), and,
// for chronicles, the dates that carry their era from the context (三年春正月戊午, 夏四月壬寅,
// 丁未). Each date found goes to a sink with its place in the input and what it reads as;
// every input byte reaches the sink unchanged, invalid ones too, so that each format can give
// the input back.
//
// A date may be broken by one line break (貞觀\n三年), as hard-wrapped editions print it; two
// line breaks, any other ASCII character and an invalid byte end it.
//
// Which era a date means, when several of its name hold its year, and which readings are
// turned away, is the context's (annotation/date_context.h). A whole date gets its day when every
// chosen era's calendar really has that day; otherwise the year alone, with the reason.
//
// The text streams through in pieces of any size: a date may be cut anywhere between two
// pieces, and memory does not grow with the text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "annotation/char_scanner.h"
#include "annotation/date_context.h"
#include "annotation/era_name_automaton.h"
#include "annotation/found_date.h"
#include "annotation/held_bytes.h"
#include "annotation/text_position.h"
#include "eras/era_day.h"
#include "eras/era_index.h"
#include "text/text_encoding.h"

namespace orrimel {

struct AnnotatorOptions {
  // Date what the running era, year and month carry (a chronicle's 三年春正月戊午); without it
  // only dates that name their era are given, though the context is followed all the same.
  bool carry = false;
};

class Annotator {
 public:
  // Without a month table in `days`, every date gets its year alone.
  Annotator(const EraIndex& index, const EraNameAutomaton& automaton, TextEncoding encoding,
            DayPrecision days, AnnotatorOptions options, DateSink& sink);

  void Feed(std::string_view piece);
  // The end of the text: bytes of a character cut off by the end are copied as invalid.
  void Finish();

  std::uint64_t InvalidBytes() const { return scanner_.InvalidBytes(); }

 private:
  // What the character scanner gives.
  friend class CharScanner;
  void Character(char32_t raw, ByteOffset start, std::size_t length);
  void LineBreak() { ++lineBreaks_; }
  void Break();
  void NoteOpened();
  void NoteColumn();
  void NoteClosed();

  // A character of the text, as the date reader keeps the last ones.
  struct Char {
    ByteOffset start;  // its first byte
    char32_t folded;
    std::int16_t name;    // the longest era name ending here, or -1
    std::uint8_t length;  // its bytes
    // Characters of the main text before it, notes left out: a heading's season may follow
    // its year after a note ((…)太興元年(漢主劉曜光初元年)春三月).
    std::uint64_t main;
    ByteOffset End() const { return start + length; }
  };
  static constexpr std::size_t kWindow = 64;  // a power of two
  // No date is longer than this many characters after its era name.
  static constexpr std::size_t kLongestRun = 24;

  void Marked(char32_t raw);
  // A character after a 紀 or 卷: whether it makes a chapter heading of what stands before.
  void AfterChapterMark(char32_t folded);
  // The year's sign printed in a note right before the date that starts at `first`.
  std::optional<int> SignBefore(CharIndex first) const;
  // The characters of the run of date characters are all in: reads the dates among them.
  void EndRun(bool duration = false);
  // The date that starts at character `at` of the run, read as an era date or as a carried
  // one: the character after it, or 0 when none starts there.
  std::size_t ReadNamedDate(std::u32string_view run, std::size_t at, bool duration);
  std::size_t ReadCarriedDate(std::u32string_view run, std::size_t at);
  // The character before `at`, when one may count (0 after a break).
  char32_t Before(CharIndex at) { return at > validFrom_ ? At(at - 1).folded : 0; }
  void Report(CharIndex from, CharIndex to, ByteOffset yearEnd, FoundDate found);
  CharIndex RunAt(std::size_t i) const { return runStart_ + i; }
  Char& At(CharIndex index) { return window_[index.value % kWindow]; }
  const Char& At(CharIndex index) const { return window_[index.value % kWindow]; }

  const EraIndex& index_;
  const EraNameAutomaton& automaton_;
  AnnotatorOptions options_;
  CharScanner scanner_;
  HeldBytes bytes_;
  DateContext context_;
  EraNameAutomaton::State state_ = EraNameAutomaton::kStart;

  std::array<Char, kWindow> window_{};
  CharIndex count_;      // characters read (line breaks and blanks not counted)
  CharIndex validFrom_;  // no date reaches back before this character
  CharIndex runStart_;   // the first character of the run of date characters
  std::size_t runLength_ = 0;
  char32_t endedBy_ = 0;       // the character that ended the run being read, raw
  bool lookingAhead_ = false;  // the run ends in 年 and a 於 or 于 followed: 於兹 may come
  CharIndex lastDateEnd_;      // the character after the last date found
  CharIndex lastNamedEnd_;     // the character after the last era date
  std::uint64_t lastNamedMainEnd_ = 0;  // and its place in the main text
  std::uint64_t mainCount_ = 0;         // characters of the main text read
  bool anyNamed_ = false;
  int lineBreaks_ = 0;   // line breaks since the last character
  bool inNote_ = false;  // inside an interlinear note, in parentheses
  // The note being read: its first character and the first after its first "/" (a note
  // printed in two columns), where a year's sign stands as (己/亥).
  CharIndex noteFirst_;
  std::optional<CharIndex> noteColumn_;
  // The year's sign of the last note that printed one, and the character after that note: it
  // belongs to a date that starts right there.
  std::optional<int> noteSign_;
  CharIndex noteSignEnd_;
  // A year count read without its season (三年(…)春正月): the month right after it, past a
  // note, makes it the year heading.
  struct PendingCount {
    std::optional<int> count;
    std::uint64_t mainEnd;  // the place in the main text after its 年
    std::optional<int> sign;
  };
  std::optional<PendingCount> pendingCount_;
  // A 紀 or 卷 just read: a numeral after it makes it a chapter heading.
  std::optional<CharIndex> chapterMark_;

  std::string cutOff_;  // the start of a character cut off by the end of a piece
};

}  // namespace orrimel
