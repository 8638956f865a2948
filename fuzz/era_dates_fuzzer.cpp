// The query reader and the annotator on arbitrary bytes, over a small table made here and the
// month table packed from data/calendar/ (whole dates get their days), or none.
// Neither may fault; every answer to a query must be a year of its era's count (never 0);
// annotation must not depend on where the text is cut into pieces, in UTF-8 and in GBK,
// and removing the insertions must give
// back the input. Any difference aborts, which libFuzzer reports.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "annotation/annotator.h"
#include "annotation_input.h"
#include "calendar/month_table.h"
#include "eras/era_dates_support.h"
#include "eras/era_query.h"
#include "eras/years.h"
#include "formats/insertion_writer.h"
#include "support/test_support.h"
#include "text/utf8.h"

namespace {

using namespace orrimel;

void Fail(const char* what) {
  std::fprintf(stderr, "era dates: %s\n", what);
  std::abort();
}

const EraIndex& Index() {
  // Shared names (贞观, 建元, 太和), a variant form (太和 for 唐 大和), an era across the
  // start of the Common Era, traditional forms, one-year and long eras.
  static const EraIndex index({
      test::Era("建元", "西汉", "-140", "-135"), test::Era("元寿", "西汉", "-2", "-1"),
      test::Era("元始", "西汉", "1", "5"), test::Era("建武", "东汉", "25", "56"),
      test::Era("建武中元", "东汉", "56", "57"), test::Era("太和", "三国魏", "227", "233"),
      test::Era("建元", "十六国前秦", "365", "385"), test::Era("太和", "南北朝北魏", "477", "499"),
      test::Era("贞观", "唐朝", "627", "649"), test::Era("开元", "唐朝", "713", "741"),
      test::Era("天宝", "唐朝", "742", "756"), test::Era("乾元", "唐朝", "758", "760"),
      test::Era("大和", "唐朝", "827", "835"), test::Era("天祐", "唐朝", "904", "907"),
      test::Era("贞观", "西夏", "1101", "1113"), test::Era("洪武", "明朝", "1368", "1398"),
      test::Era("崇祯", "明朝", "1628", "1644"),  // its calendar runs on as a projection
  });
  return index;
}

const EraNameAutomaton& Automaton() {
  static const EraNameAutomaton automaton(Index());
  return automaton;
}

void CheckQuery(std::string_view bytes) {
  const auto chars = DecodeUtf8(bytes);
  if (!chars) return;
  const ParsedQuery parsed = ParseQuery(*chars, Index());
  std::vector<EraAnswer> answers;
  if (parsed.kind == ParsedQuery::kEraDate) answers = AnswerEraDate(parsed.date, Index());
  if (parsed.kind == ParsedQuery::kYear) answers = AnswerYear(parsed.year, Index());
  for (const EraAnswer& a : answers) {
    const EraRecord& r = Index().Records()[a.record];
    if (a.year == 0) Fail("an answer in the year 0");
    if (EraYearToCommonEra(r.first, a.yearInEra) != a.year) Fail("year and year in era differ");
    if (a.withinSpan != (a.yearInEra >= 1 && a.yearInEra <= r.Length())) Fail("span flag");
  }
}

std::string Annotate(std::string_view text, TextEncoding encoding, std::size_t piece,
                     DayPrecision days, AnnotatorOptions options) {
  std::string out;
  InsertionWriter writer(Index(), encoding, days.reckoning, out);
  Annotator annotator(Index(), Automaton(), encoding, days, options, writer);
  fuzz::FeedInPieces(annotator, text, piece);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = fuzz::ReadAnnotationInput(data, size);
  if (!input) return 0;
  const auto [piece, days, options, text] = *input;
  CheckQuery(text);
  for (TextEncoding encoding :
       {TextEncoding::kUtf8, TextEncoding::kGbk, TextEncoding::kGb18030, TextEncoding::kBig5}) {
    const std::string whole = Annotate(text, encoding, 0, days, options);
    if (Annotate(text, encoding, piece, days, options) != whole)
      Fail("annotation depends on the pieces");
    // An input that already holds a full-width parenthesis could hold what looks like an
    // insertion; the round trip is checked on all others.
    if (encoding == TextEncoding::kUtf8 && text.find("（") == std::string_view::npos &&
        test::StripInsertions(whole) != text)
      Fail("removing the insertions does not give back the input");
  }
  return 0;
}
