// The writer of one annotated text in the format asked for: the plain insertions, JSON
// Lines or TEI, and what it says when the text is done.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "annotation/found_date.h"
#include "calendar/western_date.h"
#include "cli/command_line.h"
#include "eras/era_index.h"
#include "formats/format_sink.h"
#include "text/text_encoding.h"

namespace orrimel {
class TeiWriter;
}  // namespace orrimel

namespace orrimel::cli {

class AnnotationOutput {
 public:
  // Writes to `out`, the caller emptying it as it writes it out; the format's beginning of
  // the text (a TEI document's start) goes there at once. `source` names the text (for TEI's
  // header), `inCorpus` says a TEI document is one of several in a corpus.
  AnnotationOutput(AnnotationFormat format, const EraIndex& index, TextEncoding encoding,
                   WesternReckoning reckoning, std::string_view source, bool inCorpus,
                   std::string& out);
  ~AnnotationOutput();

  DateSink& Sink() { return *sink_; }
  // The text has ended (the annotator has finished): the format's end (a TEI document is
  // closed).
  void Finish();

  // What became of the input's invalid bytes: ", copied unchanged" or the like.
  std::string_view InvalidBytesFate() const;
  // Characters written as U+FFFD because XML does not allow them (TEI only).
  std::uint64_t DisallowedChars() const;

 private:
  AnnotationFormat format_;
  std::unique_ptr<FormatSink> sink_;
  TeiWriter* tei_ = nullptr;  // sink_, when it writes TEI
};

}  // namespace orrimel::cli
