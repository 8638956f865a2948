// Annotating a text: after every era date (an era name or variant form, in simplified or
// traditional script, then a year numeral, then 年 or 载) the Common-Era year is inserted
// in full-width parentheses, as the window writes it: 贞观三年（公元629年）. Every input byte
// is copied unchanged, invalid ones too, so removing the insertions gives the input back.
//
// Which record a date means, when several of that name hold its year:
//   1. the one of a dynasty named right before the date (唐太和九年);
//   2. otherwise the one of the group of the nearest earlier date that resolved to a
//      single record;
//   3. otherwise all of them, each as 朝代 plus year text, separated by "；".
// When no record of the name holds the year (洪武三十五年, counted on after the era's end),
// the record whose span ends nearest before its converted year is used.
//
// The text streams through in pieces of any size: a date may be cut anywhere between two
// pieces, and memory does not grow with the text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "eradates/era_index.h"
#include "eradates/era_name_automaton.h"
#include "eradates/era_query.h"
#include "eradates/text_encoding.h"

namespace orrimel {

// The records an annotation names for year n of a name: rules 1 to 3 and the
// nearest-earlier rule above. `before` holds the folded characters right before the
// name, `contextGroup` the group of the last date resolved to one record (-1: none).
std::vector<EraAnswer> ChooseRecords(const std::u32string& name, int n, std::u32string_view before,
                                     int contextGroup, const EraIndex& index);

// The insertion for the chosen records, UTF-8: （公元629年）, or
// （唐朝公元835年；南北朝北魏公元485年）. `yearText` gives the window's year text of a year in
// UTF-8.
template <typename YearTextOf>
std::string AnnotationText(const std::vector<EraAnswer>& answers, const EraIndex& index,
                           YearTextOf&& yearText) {
  std::string text = "（";
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (answers.size() > 1) {
      if (i > 0) text += "；";
      text += index.Records()[answers[i].record].chaoDai;
    }
    text += yearText(answers[i].year);
  }
  return text + "）";
}

class Annotator {
 public:
  Annotator(const EraIndex& index, const EraNameAutomaton& automaton,
            TextEncoding encoding = TextEncoding::kUtf8);

  // Appends the piece to `out`, with the insertions.
  void Feed(std::string_view piece, std::string& out);
  // The end of the text: bytes of a character cut off by the end are copied as invalid.
  void Finish(std::string& out);

  std::uint64_t InvalidBytes() const { return invalid_; }
  std::uint64_t Insertions() const { return insertions_; }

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

  void Consume(std::string_view bytes, std::string& out);
  // True when the character ends a date: insertion_ then holds its annotation.
  bool Step(char32_t ch, std::uint32_t symbol);
  // An era name ended with the last character: what follows may be its year.
  void StartDate(int name);
  char32_t Folded(char32_t ch) const {
    return ch < foldBmp_.size() ? foldBmp_[ch] : index_.Fold()(ch);
  }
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
  std::vector<char32_t> foldBmp_;  // the fold of every character below U+10000
  std::string insertion_;
  std::unordered_map<std::int64_t, std::string> yearTexts_;  // UTF-8, by year
  std::string carry_;  // the start of a character cut off by the end of a piece
  std::uint64_t invalid_ = 0;
  std::uint64_t insertions_ = 0;
};

}  // namespace orrimel
