#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/commands.h"
#include "eras/annotator.h"
#include "eras/insertion_writer.h"

namespace orrimel::cli {

namespace {

constexpr std::size_t kPiece = 1 << 20;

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
                AnnotatorOptions options,
                const EraEngine& engine, std::ostream& err) {
  const auto textEncoding = EncodingNamed(encoding);
  if (!textEncoding) {
    err << "nianhao: --encoding " << encoding << ": not one of UTF-8, GBK, GB18030, Big5\n";
    return 2;
  }
  const EraIndex& index = engine.Index();
  const DayPrecision days = engine.Days();
  const EraNameAutomaton automaton(index);
  std::vector<std::string> names = files;
  if (names.empty()) names.push_back("-");

  std::string piece(kPiece, '\0');
  std::string out;
  out.reserve(kPiece * 2);
  for (const std::string& name : names) {
    // Each file is a text of its own: no date and no context runs from one into the next.
    InsertionWriter writer(index, *textEncoding, days.reckoning, out);
    Annotator annotator(index, automaton, *textEncoding, days, options, writer);
    const bool standardInput = name == "-";
    const int fd = standardInput ? STDIN_FILENO : open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      err << "nianhao: " << name << ": " << std::strerror(errno) << "\n";
      return 2;
    }
    for (;;) {
      const ssize_t n = read(fd, piece.data(), piece.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        err << "nianhao: " << (standardInput ? "standard input" : name) << ": "
            << std::strerror(errno) << "\n";
        if (!standardInput) close(fd);
        return 2;
      }
      if (n == 0) break;
      out.clear();
      annotator.Feed(std::string_view(piece.data(), static_cast<std::size_t>(n)));
      if (!WriteAll(out)) {
        err << "nianhao: standard output: " << std::strerror(errno) << "\n";
        if (!standardInput) close(fd);
        return 2;
      }
    }
    if (!standardInput) close(fd);
    out.clear();
    annotator.Finish();
    if (!WriteAll(out)) {
      err << "nianhao: standard output: " << std::strerror(errno) << "\n";
      return 2;
    }
    if (annotator.InvalidBytes() > 0) {
      err << "nianhao: warning: " << (standardInput ? "standard input" : name) << ": "
          << annotator.InvalidBytes() << " byte" << (annotator.InvalidBytes() == 1 ? "" : "s")
          << " not valid " << encoding << ", copied unchanged\n";
    }
  }
  return 0;
}

}  // namespace orrimel::cli
