// The date reader with carried dates on arbitrary bytes, over a small table made here and the
// month table packed from data/calendar/. It may not fault; the sink must be given every
// byte once and in order, each date at its own offsets; what it finds must not depend on
// where the text is cut into pieces; a carried date's day must lie in its month and bear its
// sign; and the plain insertions must strip back to the input. Any difference aborts, which
// libFuzzer reports.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "annotation/annotator.h"
#include "annotation_input.h"
#include "eras/era_dates_support.h"
#include "formats/insertion_writer.h"
#include "support/test_support.h"

namespace {

using namespace orrimel;

void Fail(const char* what) {
  std::fprintf(stderr, "carried dates: %s\n", what);
  std::abort();
}

const EraIndex& Index() {
  // Eras a chronicle carries (建武, 天授 with 武周's 一月), names that are also words (长安, 建康),
  // one name of two regimes (太元), one-year and long eras, an era counted on (洪武).
  static const EraIndex index({
      test::Era("建武", "东汉", "25", "56"),
      test::Era("建武中元", "东汉", "56", "57"),
      test::Era("建康", "东汉", "144", "144"),
      test::Era("太元", "十六国前凉", "324", "346"),
      test::Era("太元", "东晋", "376", "396"),
      test::Era("大业", "隋朝", "605", "618"),
      test::Era("贞观", "唐朝", "627", "649"),
      test::Era("天授", "唐朝", "690", "692"),
      test::Era("长安", "唐朝", "701", "704"),
      test::Era("洪武", "明朝", "1368", "1398"),
  });
  return index;
}

const EraNameAutomaton& Automaton() {
  static const EraNameAutomaton automaton(Index());
  return automaton;
}

struct Found {
  std::string bytes;  // every byte the sink was given, in order
  std::vector<FoundDate> dates;
};

class CheckingSink : public DateSink {
 public:
  explicit CheckingSink(Found& found) : found_(found) {}
  void Text(std::string_view bytes) override { found_.bytes.append(bytes); }
  void Date(std::string_view bytes, const FoundDate& date) override {
    if (date.start != found_.bytes.size()) Fail("a date does not start where the text stands");
    found_.bytes.append(bytes);
    if (date.end != found_.bytes.size() || date.end <= date.start) Fail("a date's end");
    if (date.yearEnd < date.start || date.yearEnd > date.end) Fail("a date's year end");
    for (const FoundReading& r : date.readings) {
      if (r.year == 0) Fail("a reading in the year 0");
      if (!r.day) continue;
      const LunarMonth& m = r.day->month;
      if (r.day->jdn < m.jdn || r.day->jdn > m.LastJdn()) Fail("a day outside its month");
      if (m.projected) Fail("a projected day");
    }
    if (date.carried && date.dayWritten && !date.readings.empty() && !date.readings.front().day)
      Fail("a carried day turned into a year");
    found_.dates.push_back(date);
  }

 private:
  Found& found_;
};

Found Read(std::string_view text, std::size_t piece, AnnotatorOptions options) {
  Found found;
  CheckingSink sink(found);
  Annotator annotator(Index(), Automaton(), TextEncoding::kUtf8, {&fuzz::Calendar()}, options,
                      sink);
  fuzz::FeedInPieces(annotator, text, piece);
  return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the piece size; the rest is the text.
  const std::size_t piece = 1 + data[0] % 7;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const Found whole = Read(text, 0, {true});
  if (whole.bytes != text) Fail("the sink was not given the input");
  const Found cut = Read(text, piece, {true});
  if (cut.dates.size() != whole.dates.size()) Fail("the dates depend on the pieces");
  for (std::size_t i = 0; i < cut.dates.size(); ++i) {
    const FoundDate& a = cut.dates[i];
    const FoundDate& b = whole.dates[i];
    if (a.start != b.start || a.end != b.end || a.readings.size() != b.readings.size() ||
        a.carried != b.carried || a.reason != b.reason)
      Fail("a date depends on the pieces");
  }
  // Without carried dates, every era date is found all the same, read the same way.
  const Found plain = Read(text, 0, {false});
  std::size_t at = 0;
  for (const FoundDate& d : whole.dates) {
    if (d.carried) continue;
    while (at < plain.dates.size() && plain.dates[at].start < d.start) ++at;
    if (at == plain.dates.size() || plain.dates[at].end != d.end ||
        plain.dates[at].readings.size() != d.readings.size()) {
      std::fprintf(stderr, "carried dates: the era date at bytes %llu-%llu (%zu readings, %s)\n",
                   static_cast<unsigned long long>(d.start), static_cast<unsigned long long>(d.end),
                   d.readings.size(), d.reason.c_str());
      Fail("carrying changed an era date");
    }
  }
  if (text.find("（") == std::string_view::npos) {
    std::string out;
    InsertionWriter writer(Index(), TextEncoding::kUtf8, WesternReckoning::Reform, out);
    Annotator annotator(Index(), Automaton(), TextEncoding::kUtf8, {&fuzz::Calendar()}, {true},
                        writer);
    fuzz::FeedInPieces(annotator, text, 0);
    if (test::StripInsertions(out) != text) Fail("removing the insertions does not give the input");
  }
  return 0;
}
