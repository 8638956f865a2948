#include <string>

#include "cli/commands.h"
#include "formats/query_record.h"

namespace orrimel::cli {

int RunQueries(const std::vector<std::string>& queries, std::istream* lines, QueryFormat format,
               const EraEngine& engine, std::ostream& out, std::ostream& err) {
  bool unmatched = false, bad = false;
  std::size_t answered = 0;
  const auto answer = [&](const std::string& query) {
    ++answered;
    const QueryAnswer answer = engine.Answer(query);
    out << QueryRecords(format, query, answer);
    err << QueryFailureLine(query, answer);
    unmatched = unmatched || answer.outcome != QueryAnswer::kMatched;
    bad = bad || answer.outcome == QueryAnswer::kBad;
  };
  if (format == QueryFormat::kTsv) out << QueryTsvHeader();
  if (!lines) {
    for (const std::string& query : queries) answer(query);
  } else {
    for (std::string line; std::getline(*lines, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.find_first_not_of(" \t") == std::string::npos) continue;
      answer(line);
      // The answers so far go out whenever no more input is at hand, so that a program
      // that writes a query and waits reads its answer; a file is answered in full pieces.
      if (lines->rdbuf()->in_avail() <= 0) out.flush();
    }
    if (answered == 0) {
      err << "nianhao: no query (give one, or pipe queries in, one a line) (see nianhao --help)\n";
      return 2;
    }
  }
  return bad ? 2 : unmatched ? 1 : 0;
}

}  // namespace orrimel::cli
