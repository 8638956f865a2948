/*
 * Runs an annotator over a text with the shipped tables and records what its sink receives. Found
 * wires a fresh sink to a fresh annotator, feeds the text and calls Finish before handing back the
 * record.
 */
#include "annotation/found_dates.h"

#include <gtest/gtest.h>

#include "calendar/calendar_fixture.h"
#include "eras/era_dates_support.h"

namespace orrimel::test {

namespace {

class RecordingSink : public DateSink {
 public:
  explicit RecordingSink(Recorded& r) : r_(r) {}
  void Text(std::string_view bytes) override { r_.bytes.append(bytes); }
  void Date(std::string_view bytes, const FoundDate& date) override {
    // The start is checked before the date's bytes are appended and the end after, so both must be
    // offsets into all the bytes sent so far.
    EXPECT_EQ(date.start, r_.bytes.size());
    r_.bytes.append(bytes);
    EXPECT_EQ(date.end, r_.bytes.size());
    r_.dates.emplace_back(std::string(bytes), date);
  }

 private:
  Recorded& r_;
};

}  // namespace

const EraNameAutomaton& ShippedAutomaton() {
  static const EraNameAutomaton automaton(ShippedIndex());
  return automaton;
}

DayPrecision JulianDays() { return {&ShippedCalendar(), WesternReckoning::Reform}; }

Recorded Found(std::string_view text, AnnotatorOptions options, std::size_t piece) {
  Recorded recorded;
  RecordingSink sink(recorded);
  Annotator annotator(ShippedIndex(), ShippedAutomaton(), TextEncoding::kUtf8, JulianDays(),
                      options, sink);
  // Pieces are cut by bytes, so one may end inside a character.
  while (piece > 0 && text.size() > piece) {
    annotator.Feed(text.substr(0, piece));
    text.remove_prefix(piece);
  }
  annotator.Feed(text);
  annotator.Finish();
  return recorded;
}

}  // namespace orrimel::test
