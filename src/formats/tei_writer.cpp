/*
 * Turns decoded text and the dates found in it into one TEI document, appended piece by piece to
 * the caller's string. Begin comes first, then Text and Date in the order of the text, then End.
 * One decoder serves all these calls, so bytes held after one Text call can be completed by the
 * next. The text's characters pass through AppendChar, which counts those XML forbids before they
 * are escaped; source names in the header take a separate path and leave that count alone.
 */
#include "formats/tei_writer.h"

#include <cstdio>

#include "calendar/western_date.h"
#include "formats/record_fields.h"
#include "text/utf8.h"

namespace orrimel {

namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr std::string_view kNamespace = " xmlns=\"http://www.tei-c.org/ns/1.0\"";
// What datingMethod="#julian" points to.
constexpr std::string_view kCalendars =
    "<profileDesc><calendarDesc><calendar xml:id=\"julian\"><p>The Julian calendar, as the "
    "day was written before 15 October 1582.</p></calendar></calendarDesc></profileDesc>\n";

// The gaps between the ranges leave out the surrogates (U+D800 to U+DFFF), U+FFFE and U+FFFF.
bool AllowedInXml(char32_t ch) {
  return ch == 0x9 || ch == 0xa || ch == 0xd || (ch >= 0x20 && ch <= 0xd7ff) ||
         (ch >= 0xe000 && ch <= 0xfffd) || (ch >= 0x10000 && ch <= 0x10ffff);
}

// Text as XML character data; a carriage return is a reference, or a parser would read it
// as a newline.
void AppendEscaped(std::string& out, char32_t ch) {
  switch (ch) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '\r':
      out += "&#13;";
      break;
    default:
      AppendUtf8(out, AllowedInXml(ch) ? ch : kReplacementChar);
  }
}

// A name from outside (a file's), taken as UTF-8.
std::string EscapedName(std::string_view name) {
  std::string out;
  InputDecoder decoder(TextEncoding::kUtf8);
  const auto append = [&out](char32_t ch) { AppendEscaped(out, ch); };
  decoder.Decode(name, append);
  decoder.Flush(append);
  return out;
}

// `title` goes in as it stands, so the caller must have escaped it; `sources` are raw names and
// are escaped here.
std::string Header(std::string_view title, const std::vector<std::string>& sources,
                   bool calendars) {
  std::string header = "<teiHeader>\n<fileDesc>\n<titleStmt><title>";
  header += title;
  header +=
      "</title></titleStmt>\n"
      "<publicationStmt><p>Era dates marked by nianhao.</p></publicationStmt>\n<sourceDesc>";
  for (const std::string& source : sources) header += "<bibl>" + EscapedName(source) + "</bibl>";
  header += "</sourceDesc>\n</fileDesc>\n";
  if (calendars) header += kCalendars;
  return header + "</teiHeader>\n";
}

std::string DateStartTag(const FoundDate& date) {
  // Date has already turned away a date without readings, so this is the case of several: no
  // single day or year can be given.
  if (date.readings.size() != 1) return "<date>";
  const FoundReading& reading = date.readings[0];
  if (!reading.day) return "<date when=\"" + IsoYear(static_cast<int>(reading.year)) + "\">";
  const std::int32_t jdn = reading.day->jdn;
  std::string tag =
      "<date when=\"" + IsoDate(WesternFromJdn(jdn, WesternReckoning::ProlepticGregorian)) + "\"";
  // On the eve of the reform the two attributes differ by ten days: `when` is 1582-10-14 and
  // `when-custom` is 1582-10-04. From the reform day on they would be equal, so only `when` is
  // written.
  if (jdn < kGregorianReformJdn)
    tag += " when-custom=\"" + IsoDate(WesternFromJdn(jdn, WesternReckoning::Reform)) +
           "\" datingMethod=\"#julian\"";
  return tag + ">";
}

}  // namespace

// `out` is kept by reference and must outlive the writer; the source name is copied.
TeiWriter::TeiWriter(TextEncoding encoding, std::string_view source, Place place, std::string& out)
    : out_(out), decoder_(encoding), source_(source), place_(place) {}

void TeiWriter::Begin() {
  if (place_ == kDocument) out_ += kDeclaration;
  out_ += "<TEI";
  out_ += kNamespace;
  out_ += ">\n";
  // An xml:id must be unique within an XML document, so a member of a corpus leaves the calendars
  // to the corpus header. A second "julian" would make the whole invalid.
  out_ += Header("Era dates in " + EscapedName(source_), {source_}, place_ == kDocument);
  out_ += "<text xml:lang=\"zh\"><body><ab>";
}

void TeiWriter::AppendChar(char32_t ch) {
  // Counted here because AppendEscaped replaces the character without telling its caller.
  if (!AllowedInXml(ch)) ++disallowed_;
  AppendEscaped(out_, ch);
}

void TeiWriter::Text(std::string_view bytes) {
  decoder_.Decode(bytes, [this](char32_t ch) { AppendChar(ch); });
}

void TeiWriter::Date(std::string_view bytes, const FoundDate& date) {
  const auto append = [this](char32_t ch) { AppendChar(ch); };
  // No tag is written, so there is no flush either: the bytes are decoded as if they had come
  // through Text.
  if (date.readings.empty()) {
    decoder_.Decode(bytes, append);
    return;
  }
  // A date starts and ends on a character: nothing held runs into it or out of it.
  decoder_.Flush(append);
  out_ += DateStartTag(date);
  decoder_.Decode(bytes, append);
  decoder_.Flush(append);
  out_ += "</date>";
}

void TeiWriter::End() {
  // A character cut off by the end of the text may still be held; it has to come out before the
  // closing tags to stay inside the text.
  decoder_.Flush([this](char32_t ch) { AppendChar(ch); });
  out_ += "</ab></body></text>\n</TEI>\n";
}

std::string TeiCorpusStart(const std::vector<std::string>& sources) {
  std::string start(kDeclaration);
  start += "<teiCorpus";
  start += kNamespace;
  start += ">\n";
  return start + Header("Era dates in " + std::to_string(sources.size()) + " texts", sources, true);
}

}  // namespace orrimel
