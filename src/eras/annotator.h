// Annotating a text: after every era date (an era name or variant form, in simplified or
// traditional script, then a year numeral, then 年 or 载) the Common-Era year is inserted
// in full-width parentheses, as the window writes it: 贞观三年（公元629年）. Every input byte
// is copied unchanged, invalid ones too, so removing the insertions gives the input back.
//
// A whole date, the year followed by a month and a day (武德九年六月庚申, 崇祯十七年三月十九日,
// 贞观三年闰十二月朔), gets its day instead, after the day: 武德九年六月庚申（公元626年7月2日）,
// in the Julian calendar before 15 October 1582 and the Gregorian after, or the Gregorian
// throughout when asked. Only a day that every chosen record's calendar really has is
// given; a day that does not exist (the thirtieth of a short month, a sign that does not
// fall in the month, a leap month the year lacked), one that the month table only projects
// past the era's real use, a month without a day, and any date when there is no month
// table, keep the year's insertion after 年.
//
// Which record a date means, when several of that name hold its year:
//   1. the one of a dynasty named right before the date (唐太和九年);
//   2. otherwise the one of the group of the nearest earlier date that resolved to a
//      single record;
//   3. otherwise all of them, each as 朝代 plus year text (or day text), separated by "；".
// When no record of the name holds the year (洪武三十五年, counted on after the era's end),
// the record whose span ends nearest before its converted year is used.
//
// The text streams through in pieces of any size: a date may be cut anywhere between two
// pieces, and memory does not grow with the text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "calendar/month_day_text.h"
#include "eras/era_day.h"
#include "eras/era_index.h"
#include "eras/era_name_automaton.h"
#include "eras/era_query.h"
#include "text/text_encoding.h"

namespace orrimel {

// The records an annotation names for year n of a name: rules 1 to 3 and the
// nearest-earlier rule above. `before` holds the folded characters right before the
// name, `contextGroup` the group of the last date resolved to one record (-1: none).
std::vector<EraAnswer> ChooseRecords(const std::u32string& name, int n, std::u32string_view before,
                                     int contextGroup, const EraIndex& index);

// The insertion for the chosen records, UTF-8: （公元629年）, or
// （唐朝公元835年；南北朝北魏公元485年）. `textOf(i)` gives the text of the i-th answer in UTF-8:
// the window's year text of its year, or the Western date of its day.
template <typename TextOf>
std::string AnnotationText(const std::vector<EraAnswer>& answers, const EraIndex& index,
                           TextOf&& textOf) {
  std::string text = "（";
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (answers.size() > 1) {
      if (i > 0) text += "；";
      text += index.Records()[answers[i].record].chaoDai;
    }
    text += textOf(i);
  }
  return text + "）";
}

// The days of whole dates: each record's calendars, looked up once.
class WholeDates {
 public:
  WholeDates(const EraIndex& index, DayPrecision days);

  bool Enabled() const { return days_.calendar != nullptr; }
  // The insertion for a month and day after the year of the chosen records, UTF-8
  // (（公元626年7月2日）, or one day per record as AnnotationText lists years); nothing unless
  // the text names a day and every record's calendar has that day, not as a projection.
  std::optional<std::string> Insertion(const std::vector<EraAnswer>& chosen,
                                       const MonthDayText& text);

 private:
  const EraIndex& index_;
  DayPrecision days_;
  std::vector<std::optional<std::vector<std::size_t>>> calendars_;  // by record
};

class Annotator {
 public:
  // Without a month table in `days`, every date gets its year alone.
  Annotator(const EraIndex& index, const EraNameAutomaton& automaton,
            TextEncoding encoding = TextEncoding::kUtf8, DayPrecision days = {});

  // Appends the piece to `out`, with the insertions.
  void Feed(std::string_view piece, std::string& out);
  // The end of the text: bytes of a character cut off by the end are copied as invalid.
  void Finish(std::string& out);

  std::uint64_t InvalidBytes() const { return invalid_; }

 private:
  // Characters after an era name while they may still be its year.
  struct Tail {
    int name;  // into the automaton's names
    // Folded characters before the name, and the year numeral so far.
    std::array<char32_t, 8> before;
    std::size_t beforeLength;
    std::array<char32_t, 8> numeral;
    std::size_t numeralLength;
  };

  // A character after a date's year, while it may be part of a month and day.
  struct MonthDayChar {
    char32_t ch;
    std::uint32_t symbol;
    std::uint32_t bytes;  // its length in the input
  };

  void Consume(std::string_view bytes, std::string& out);
  // One character, outside a month and day under way: true when it ends a year (年, 载),
  // with chosen_ and insertion_ then holding its records and the year's insertion.
  bool Advance(char32_t ch, std::uint32_t symbol);
  bool Step(char32_t ch, std::uint32_t symbol);
  // The characters after the year are all in: writes the held bytes with the day's
  // insertion after the month and day when they make a whole date, the year's right after
  // 年 otherwise, and reads the characters past the date as usual.
  void EndMonthDay(std::string& out);
  // An era name ended with the last character: what follows may be its year.
  void StartDate(int name);
  char32_t Folded(char32_t ch) const { return automaton_.Fold(ch); }
  void Break();  // an invalid byte: no date runs across it
  void Remember(char32_t ch) { history_[count_++ % history_.size()] = ch; }

  const EraIndex& index_;
  const EraNameAutomaton& automaton_;
  TextEncoding encoding_;
  CharReader reader_;
  TextWriter writer_;
  EraNameAutomaton::State state_ = EraNameAutomaton::kStart;
  std::vector<Tail> tails_;
  std::array<char32_t, 32> history_{};
  std::uint64_t count_ = 0;
  int contextGroup_ = -1;
  std::string insertion_;
  std::vector<EraAnswer> chosen_;
  WholeDates wholeDates_;
  // After a year, while a month and day may follow: the characters so far, and the bytes of
  // those that earlier pieces held (not yet written).
  bool afterYear_ = false;
  std::array<MonthDayChar, kMonthDayReach> monthDay_{};
  std::size_t monthDayLength_ = 0;
  std::string held_;
  std::unordered_map<std::int64_t, std::string> yearTexts_;  // UTF-8, by year
  std::string carry_;  // the start of a character cut off by the end of a piece
  std::uint64_t invalid_ = 0;
};

}  // namespace orrimel
