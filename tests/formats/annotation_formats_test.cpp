// The JSON Lines and TEI writers of annotation, fed found dates made here over a small
// era table: what each writes for a date with a day, a year alone, several readings, no
// day or no date, a carried date, days before the Common Era and after 1582, and text that
// must be escaped.
#include <gtest/gtest.h>

#include "eras/era_dates_support.h"
#include "formats/json_lines_writer.h"
#include "formats/tei_writer.h"
#include "support/test_support.h"

namespace orrimel::cli {
namespace {

// Records 0 to 5, in this order; no variant forms.
const EraIndex& Index() {
  // Built on the first call and then shared. The first number of a FoundReading is a position in
  // this list, so reordering the records would change what the cases below name. 太和 stands at both
  // 2 and 3, which lets one written year have two readings.
  static const EraIndex index(
      {test::Era("武德", "唐朝", "618", "626"), test::Era("贞观", "唐朝", "627", "649"),
       test::Era("太和", "南北朝北魏", "477", "499"), test::Era("太和", "唐朝", "827", "835"),
       test::Era("建元", "西汉", "-140", "-135"), test::Era("宣统", "清朝", "1909", "1911")},
      "");
  return index;
}

// A day of the month table as the annotator would give it.
LunarDay Day(int year, int month, int day, std::int32_t jdn) {
  // The month's first day is counted back from the given day: day 4 with jdn 1949887 gives
  // 1949884. The casts are needed because narrowing an int inside braces does not compile. Nothing
  // checks jdn against year, month and day, so the caller must pass a day number that fits them.
  const LunarMonth lunarMonth{
      jdn - day + 1, static_cast<std::int16_t>(year), static_cast<std::int8_t>(month), false, 30,
      false};
  return {0, LunarDate{year, month, false, day}, jdn, lunarMonth};
}

FoundDate Found(std::string_view text, std::vector<FoundReading> readings,
                std::optional<int> month = {}, std::string reason = "") {
  FoundDate date;
  date.start = 3;  // after the "前" of Written()
  // Offsets count UTF-8 bytes, three for a Chinese character here: 武德九年六月庚申 has 8 characters, so
  // it runs from 3 to 27, the numbers its JSON case expects.
  date.end = date.start + text.size();
  date.yearEnd = date.end;
  date.readings = std::move(readings);
  date.month = month;
  // A month given here also marks the day as written, so a case that names a month without a day
  // has to reset this, as the carried one does.
  date.dayWritten = month.has_value();
  date.reason = std::move(reason);
  return date;
}

struct FormatCase {
  const char* name;
  std::string text;  // the date's bytes
  FoundDate date;
  // Each part is searched for after the end of the one before, so the parts must follow the
  // writer's key order but may leave gaps.
  std::vector<std::string> json;  // what the JSON line holds, in this order
  // Compared whole with what stands between 前 and 后. A date without readings is expected as bare
  // text, one with several readings as a date element without attributes.
  std::string tei;                // the date's element (or text) in the TEI body
};

// The 武德 case must stay first, since the reckoning test takes it by position. Its day 1949887 is 2
// July 626 in the Julian calendar and 5 July in the Gregorian, so TEI carries the Gregorian day in
// when and the Julian one in when-custom. In the 建元 case the reading's year is -140 but the day
// falls in November 141 BC, so the western year of a day cannot be taken from the reading.
std::vector<FormatCase> Cases() {
  FoundDate carried = Found("三年春正月", {{1, 3, 629, std::nullopt}}, 1);
  carried.carried = true;
  carried.dayWritten = false;
  return {
      {"a day before 1582",
       "武德九年六月庚申",
       Found("武德九年六月庚申", {{0, 9, 626, Day(626, 6, 4, 1949887)}}, 6),
       {R"({"start":3,"end":27,"text":"武德九年六月庚申","carried":false,)",
        R"("era":"武德","dynasty":"唐朝","year_in_era":9,"year":626,"year_text":"公元626年",)",
        R"("month":6,"month_name":"六月","leap_month":false,"day":4,"calendar":"julian",)",
        R"("jdn":1949887,"day_ganzhi":"庚申","date_text":"公元626年7月2日","reason":null,"stands_for":null})"},
       R"(<date when="0626-07-05" when-custom="0626-07-02" datingMethod="#julian">)"
       "武德九年六月庚申</date>"},
      {"a year alone",
       "贞观三年",
       Found("贞观三年", {{1, 3, 629, std::nullopt}}),
       {R"("era":"贞观","dynasty":"唐朝","year_in_era":3,"year":629,"year_text":"公元629年",)",
        R"("month":null,"month_name":null,"leap_month":null,"day":null,"calendar":null,)",
        R"("jdn":null,"day_ganzhi":null,"date_text":null,"reason":null,"stands_for":null})"},
       R"(<date when="0629">贞观三年</date>)"},
      {"several readings",
       "太和九年",
       Found("太和九年", {{2, 9, 485, std::nullopt}, {3, 9, 835, std::nullopt}}),
       {R"("carried":false,"era":null,"dynasty":null,"year_in_era":null,"year":null,)",
        R"("reason":")" + std::string(kSeveralErasReason) + R"(","stands_for":null,"readings":[)",
        R"({"era":"太和","dynasty":"南北朝北魏","year_in_era":9,"year":485,)",
        R"({"era":"太和","dynasty":"唐朝","year_in_era":9,"year":835,"year_text":"公元835年",)",
        R"("date_text":null}]})"},
       "<date>太和九年</date>"},
      {"no day, with the reason",
       "武德九年五月三十",
       Found("武德九年五月三十", {{0, 9, 626, std::nullopt}}, 5, "that month has 29 days"),
       {R"("year":626,)", R"("month":5,"month_name":"五月","leap_month":false,"day":null,)",
        R"("reason":"that month has 29 days","stands_for":null})"},
       R"(<date when="0626">武德九年五月三十</date>)"},
      {"no date, with the reason",
       "贞观〇年",
       Found("贞观〇年", {}, {}, "there is no year 0"),
       {R"("era":null,)", R"("date_text":null,"reason":"there is no year 0","stands_for":null})"},
       "贞观〇年"},
      {"carried from the context",
       "三年春正月",
       carried,
       {R"("carried":true,"era":"贞观",)", R"("year":629,)", R"("month":1,"month_name":"正月",)"},
       R"(<date when="0629">三年春正月</date>)"},
      {"a day before the Common Era",
       "建元元年十月初一",
       Found("建元元年十月初一", {{4, 1, -140, Day(-140, 10, 1, 1670231)}}, 10),
       {R"("year":-140,"year_text":"公元前140年","month":10,)",
        R"("calendar":"julian","jdn":1670231,)", R"("date_text":"公元前141年11月4日",)"},
       R"(<date when="-0141-11-01" when-custom="-0141-11-04" datingMethod="#julian">)"
       "建元元年十月初一</date>"},
      {"a day after 1582",
       "宣统三年八月十九日",
       Found("宣统三年八月十九日", {{5, 3, 1911, Day(1911, 8, 19, 2419320)}}, 8),
       {R"("year":1911,)", R"("day":19,"calendar":"gregorian","jdn":2419320,)",
        R"("date_text":"公元1911年10月10日",)"},
       R"(<date when="1911-10-10">宣统三年八月十九日</date>)"},
      {"characters to escape",
       "a&b<c>\"d\\\x01\r",
       Found("a&b<c>\"d\\\x01\r", {{1, 3, 629, std::nullopt}}),
       {R"("text":"a&b<c>\"d\\\u0001\u000d",)"},
       "<date when=\"0629\">a&amp;b&lt;c&gt;\"d\\\xef\xbf\xbd&#13;</date>"},
  };
}

// The JSON line and the TEI body of 前 + the date + 后.
std::string JsonOf(const std::string& text, const FoundDate& date,
                   WesternReckoning reckoning = WesternReckoning::Reform) {
  std::string out;
  JsonLinesWriter writer(Index(), TextEncoding::kUtf8, reckoning, out);
  writer.Text("前");
  writer.Date(text, date);
  writer.Text("后");
  return out;
}

std::string Body(const std::string& document) {
  // Skips the four characters of the opening tag. The document must hold the ab element. A
  // less-than sign in the text is written as an entity, so the first closing tag found is the real
  // one.
  const std::size_t start = document.find("<ab>") + 4;
  return document.substr(start, document.find("</ab>") - start);
}

std::string TeiBodyOf(const std::string& text, const FoundDate& date) {
  std::string out;
  TeiWriter writer(TextEncoding::kUtf8, "in.txt", TeiWriter::kDocument, out);
  writer.Begin();
  writer.Text("前");
  writer.Date(text, date);
  writer.Text("后");
  writer.End();
  return Body(out);
}

TEST(JsonLinesWriter, WritesOneLineWithEveryKeyPerDate) {
  for (const FormatCase& c : Cases()) {
    const std::string line = JsonOf(c.text, c.date);
    ASSERT_TRUE(line.ends_with("}\n")) << c.name << ": " << line;
    EXPECT_EQ(line.find('\n'), line.size() - 1) << c.name;
    std::size_t at = 0;
    for (const std::string& part : c.json) {
      const std::size_t found = line.find(part, at);
      EXPECT_NE(found, std::string::npos) << c.name << ": " << part << "\nin " << line;
      if (found != std::string::npos) at = found + part.size();
    }
    // The same keys in the same order, whatever the date holds.
    for (const char* key : {"\"start\":", "\"text\":", "\"carried\":", "\"era\":", "\"year_text\":",
                            "\"month_name\":", "\"day\":", "\"jdn\":", "\"date_text\":",
                            "\"reason\":", "\"stands_for\":"})
      EXPECT_NE(line.find(key), std::string::npos) << c.name << ": " << key;
    // Neither a single reading nor none may bring the list of readings.
    EXPECT_EQ(line.find("\"readings\":") != std::string::npos, c.date.readings.size() > 1)
        << c.name;
  }
}

TEST(JsonLinesWriter, WritesTheDayInTheReckoningAsked) {
  // A copy, because the vector returned by Cases() is gone at the end of this statement.
  const FormatCase day = Cases()[0];
  // The day number and 庚申 must stay as in the Julian line, since they name the same day in either
  // reckoning; the date text moves from 2 to 5 July.
  const std::string line = JsonOf(day.text, day.date, WesternReckoning::ProlepticGregorian);
  EXPECT_NE(line.find(R"("calendar":"gregorian","jdn":1949887,"day_ganzhi":"庚申",)"
                      R"("date_text":"公元626年7月5日")"),
            std::string::npos)
      << line;
}

TEST(JsonLinesWriter, DecodesTheDateFromTheInputEncoding) {
  std::string out;
  JsonLinesWriter writer(Index(), TextEncoding::kGbk, WesternReckoning::Reform, out);
  const std::string gbk = test::G("贞观三年");
  // The text is 8 GBK bytes and a stray 0xFF, while Found measures the 12 bytes of the UTF-8 form,
  // so the offsets do not fit it and just the text is checked. The stray byte must come out as
  // U+FFFD.
  writer.Date(gbk + "\xff", Found("贞观三年", {{1, 3, 629, std::nullopt}}));
  EXPECT_NE(out.find("\"text\":\"贞观三年\xef\xbf\xbd\""), std::string::npos) << out;
}

// In the escaping case the carriage return is expected as a character reference, because an XML
// parser would turn a raw one into a line feed.
TEST(TeiWriter, MarksDatedDatesAndEscapesTheRest) {
  for (const FormatCase& c : Cases())
    EXPECT_EQ(TeiBodyOf(c.text, c.date), "前" + c.tei + "后") << c.name;
}

TEST(TeiWriter, EscapesTextAndReplacesWhatXmlDoesNotAllow) {
  std::string out;
  TeiWriter writer(TextEncoding::kUtf8, "a&b.txt", TeiWriter::kDocument, out);
  writer.Begin();
  // A character cut between two pieces, an invalid byte, a control character.
  writer.Text("x < y && z > w\t\n\xe8\xb4");
  // 0x9E completes the 贞 begun by the piece before, so the writer has to keep the two earlier
  // bytes between calls. 0xFF, U+0001 and U+FFFE then become one U+FFFD each.
  writer.Text("\x9e\xff\x01\xef\xbf\xbe");
  writer.End();
  EXPECT_EQ(Body(out), "x &lt; y &amp;&amp; z &gt; w\t\n贞\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd");
  EXPECT_EQ(writer.DisallowedChars(), 2u);  // U+0001 and U+FFFE; the invalid byte is not one
  EXPECT_TRUE(out.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TEI xmlns=")) << out;
  EXPECT_NE(out.find("<sourceDesc><bibl>a&amp;b.txt</bibl></sourceDesc>"), std::string::npos);
  EXPECT_NE(out.find("<calendar xml:id=\"julian\">"), std::string::npos);
  EXPECT_TRUE(out.ends_with("</ab></body></text>\n</TEI>\n")) << out;
}

TEST(TeiWriter, ADocumentOfACorpusLeavesTheCalendarsToTheCorpus) {
  const std::string corpus = TeiCorpusStart({"a.txt", "b.txt"});
  EXPECT_NE(corpus.find("<bibl>a.txt</bibl><bibl>b.txt</bibl>"), std::string::npos) << corpus;
  EXPECT_NE(corpus.find("<calendar xml:id=\"julian\">"), std::string::npos);
  std::string out;
  TeiWriter writer(TextEncoding::kUtf8, "a.txt", TeiWriter::kInCorpus, out);
  writer.Begin();
  writer.End();
  EXPECT_TRUE(out.starts_with("<TEI ")) << out;
  // An xml:id must be unique within an XML document, so the corpus declares the julian calendar
  // once and its members must not repeat it.
  EXPECT_EQ(out.find("xml:id"), std::string::npos) << out;
}

TEST(TeiWriter, ReadsTheInputEncoding) {
  std::string out;
  TeiWriter writer(TextEncoding::kBig5, "-", TeiWriter::kDocument, out);
  writer.Begin();
  const std::string big5 = "\xb6\x7d\xa4\xb8\xa4\x51\xa6\x7e";  // 開元十年
  // 0xB6 alone is half of 開, and the second byte 0x7D is a closing brace in ASCII. The writer must
  // hold the half until the next call, or the body would not read 開元十年.
  writer.Text(big5.substr(0, 1));
  writer.Text(big5.substr(1));
  writer.End();
  EXPECT_EQ(Body(out), "開元十年");
}

}  // namespace
}  // namespace orrimel::cli
