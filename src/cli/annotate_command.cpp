/*
 * Streams each named text, or standard input, through an Annotator onto standard output. The
 * annotator reports to the sink of an AnnotationOutput, whose text gathers in one shared string;
 * the loop writes that string out and empties it after each piece read. At the end of a text the
 * annotator finishes first and the output second, and the remainder is written before the next
 * file is opened. A failed open, read or write ends the run with status 2, while invalid bytes
 * only bring a warning.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "annotation/annotator.h"
#include "cli/annotation_output.h"
#include "cli/commands.h"
#include "formats/tei_writer.h"

namespace orrimel::cli {

namespace {

constexpr std::size_t kPiece = 1 << 20;

// One write may take only part of the bytes, so the loop moves on by what was taken: of 100 bytes
// with 60 accepted, the next call offers the last 40. An interrupted call is simply repeated, and
// an empty string succeeds without a call.
bool WriteAll(const std::string& bytes) {
  const char* at = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = write(STDOUT_FILENO, at, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

int RunAnnotate(const std::vector<std::string>& files, const std::string& encoding,
                AnnotationFormat format, AnnotatorOptions options, const EraEngine& engine,
                std::ostream& err) {
  const auto textEncoding = EncodingNamed(encoding);
  if (!textEncoding) {
    err << "nianhao: --encoding " << encoding << ": not one of UTF-8, GBK, GB18030, Big5\n";
    return 2;
  }
  const EraIndex& index = engine.Index();
  const DayPrecision days = engine.Days();
  // Built once ahead of the loop and shared by the annotators of all the files.
  const EraNameAutomaton automaton(index);
  std::vector<std::string> names = files;
  if (names.empty()) names.push_back("-");
  std::vector<std::string> sources;
  for (const std::string& name : names) sources.push_back(name == "-" ? "standard input" : name);
  const auto writeFailed = [&err] {
    err << "nianhao: standard output: " << std::strerror(errno) << "\n";
    return 2;
  };
  // Several texts in TEI are one XML document all the same: a corpus of one TEI each.
  const bool corpus = format == AnnotationFormat::kTei && names.size() > 1;
  if (corpus && !WriteAll(TeiCorpusStart(sources))) return writeFailed();

  std::string piece(kPiece, '\0');
  std::string out;
  out.reserve(kPiece * 2);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    const std::string& source = sources[i];
    // Standard input is not opened here, so it must not be closed here either: this flag guards
    // each close below.
    const bool standardInput = name == "-";
    const int fd = standardInput ? STDIN_FILENO : open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      err << "nianhao: " << name << ": " << std::strerror(errno) << "\n";
      return 2;
    }
    // Each file is a text of its own: no date and no context runs from one into the next.
    AnnotationOutput output(format, index, *textEncoding, days.reckoning, source, corpus, out);
    // Declared after output, so that it is destroyed before the sink it was given.
    Annotator annotator(index, automaton, *textEncoding, days, options, output.Sink());
    for (;;) {
      const ssize_t n = read(fd, piece.data(), piece.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        err << "nianhao: " << source << ": " << std::strerror(errno) << "\n";
        if (!standardInput) close(fd);
        return 2;
      }
      // An empty file comes straight here and still gets both Finish calls, hence the format's
      // beginning and end.
      if (n == 0) break;
      annotator.Feed(std::string_view(piece.data(), static_cast<std::size_t>(n)));
      if (!WriteAll(out)) {
        if (!standardInput) close(fd);
        return writeFailed();
      }
      // Without this the next write would send the same bytes again.
      out.clear();
    }
    if (!standardInput) close(fd);
    // Anything the annotator still has to report must reach the sink before the format's end is
    // appended.
    annotator.Finish();
    output.Finish();
    if (!WriteAll(out)) return writeFailed();
    out.clear();
    const std::uint64_t invalid = annotator.InvalidBytes();
    if (invalid > 0) {
      // One bad byte in a plain UTF-8 run reads "1 byte not valid UTF-8, copied unchanged". The
      // encoding appears as the user spelled it, and the exit status stays 0.
      err << "nianhao: warning: " << source << ": " << invalid << " byte"
          << (invalid == 1 ? "" : "s") << " not valid " << encoding << output.InvalidBytesFate()
          << (*textEncoding == TextEncoding::kUtf8
                  ? " (a text in GBK, GB18030 or Big5 is read with --encoding GBK and the like)"
                  : "")
          << "\n";
    }
    if (const std::uint64_t disallowed = output.DisallowedChars(); disallowed > 0) {
      err << "nianhao: warning: " << source << ": " << disallowed << " character"
          << (disallowed == 1 ? "" : "s") << " not allowed in XML, written as U+FFFD\n";
    }
  }
  if (corpus && !WriteAll(std::string(kTeiCorpusEnd))) return writeFailed();
  return 0;
}

}  // namespace orrimel::cli
