/*
 * Picks one of three writers by format and drives it through the FormatSink interface: Begin in
 * the constructor, the dates through Sink, End in Finish. The shared output string therefore holds
 * the beginning of the text before the first date can arrive.
 */
#include "cli/annotation_output.h"

#include "formats/insertion_writer.h"
#include "formats/json_lines_writer.h"
#include "formats/tei_writer.h"

namespace orrimel::cli {

AnnotationOutput::AnnotationOutput(AnnotationFormat format, const EraIndex& index,
                                   TextEncoding encoding, WesternReckoning reckoning,
                                   std::string_view source, bool inCorpus, std::string& out)
    : format_(format) {
  switch (format) {
    case AnnotationFormat::kPlain:
      sink_ = std::make_unique<InsertionWriter>(index, encoding, reckoning, out);
      break;
    case AnnotationFormat::kJsonLines:
      sink_ = std::make_unique<JsonLinesWriter>(index, encoding, reckoning, out);
      break;
    case AnnotationFormat::kTei: {
      auto tei = std::make_unique<TeiWriter>(
          encoding, source, inCorpus ? TeiWriter::kInCorpus : TeiWriter::kDocument, out);
      // The plain pointer is taken before the move, which leaves tei null. Ownership stays with
      // sink_, so tei_ is valid for as long as sink_ holds this writer.
      tei_ = tei.get();
      sink_ = std::move(tei);
      break;
    }
  }
  sink_->Begin();
}

AnnotationOutput::~AnnotationOutput() = default;

void AnnotationOutput::Finish() { sink_->End(); }

std::string_view AnnotationOutput::InvalidBytesFate() const {
  switch (format_) {
    case AnnotationFormat::kPlain:
      return ", copied unchanged";
    case AnnotationFormat::kTei:
      return ", written as U+FFFD";
    case AnnotationFormat::kJsonLines:
      break;
  }
  // JSON Lines copies no text but the dates'.
  return "";
}

std::uint64_t AnnotationOutput::DisallowedChars() const {
  // A null tei_ means another format, for which the count is 0.
  return tei_ ? tei_->DisallowedChars() : 0;
}

}  // namespace orrimel::cli
