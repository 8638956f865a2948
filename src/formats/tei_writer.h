// --annotate --format tei: the text as a TEI document in UTF-8, every dated date of it a
// <date> element around its own text, everything else the text as it is (XML-escaped).
// Removing the tags and resolving the escapes gives the text back.
//
// A date with one reading has `when`, in the proleptic Gregorian calendar and TEI's form
// of XML Schema dates (year -0141 is 141 BCE; there is no year 0000): the day when the
// date names one, the year alone otherwise. A day before 15 October 1582 also has
// `when-custom`, the same day in the Julian calendar, with datingMethod="#julian" naming
// the calendar the header describes. A date the text leaves between several eras is a
// <date> without `when`: JSON Lines lists its readings. Dates without a reading are text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "annotation/found_date.h"
#include "formats/format_sink.h"
#include "formats/input_decoder.h"

namespace orrimel {

class TeiWriter : public FormatSink {
 public:
  // A document of its own (with the XML declaration and the header's calendars), or one
  // of a corpus, whose header holds the calendars for all of them.
  enum Place { kDocument, kInCorpus };

  // Appends to `out`, which the caller empties as it writes it; `source` (UTF-8) is what
  // the header says the text came from.
  TeiWriter(TextEncoding encoding, std::string_view source, Place place, std::string& out);

  void Text(std::string_view bytes) override;
  void Date(std::string_view bytes, const FoundDate& date) override;
  // The document's start, with its header.
  void Begin() override;
  // The end of the text: the document is closed.
  void End() override;

  // Characters of the text that XML does not allow (control characters other than tab,
  // newline and carriage return; U+FFFE, U+FFFF), each written as U+FFFD. Invalid bytes,
  // written as U+FFFD too, are counted by the annotator.
  std::uint64_t DisallowedChars() const { return disallowed_; }

 private:
  void AppendChar(char32_t ch);

  std::string& out_;
  InputDecoder decoder_;
  std::uint64_t disallowed_ = 0;
  std::string source_;
  Place place_;
};

// Several texts: a teiCorpus whose header names every source, around one TeiWriter
// document (kInCorpus) each.
std::string TeiCorpusStart(const std::vector<std::string>& sources);
inline constexpr std::string_view kTeiCorpusEnd = "</teiCorpus>\n";

}  // namespace orrimel
