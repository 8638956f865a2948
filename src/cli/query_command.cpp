#include "cli/answer_output.h"
#include "cli/commands.h"

namespace orrimel::cli {

int RunQueries(const std::vector<std::string>& queries, bool json, const EraEngine& engine,
               std::ostream& out, std::ostream& err) {
  bool matched = false, bad = false;
  for (const std::string& query : queries) {
    const QueryAnswer answer = engine.Answer(query);
    for (const DateAnswer& reading : answer.dates)
      out << (json ? JsonLine(query, reading) : TextLine(reading)) << "\n";
    for (const AnswerProblem& problem : answer.problems) {
      err << "nianhao: " << query;
      if (problem.record)
        err << " (" << problem.record->chaoDai << " " << problem.record->nameUtf8 << ")";
      err << ": " << problem.text << "\n";
    }
    matched = matched || answer.outcome == QueryAnswer::kMatched;
    bad = bad || answer.outcome == QueryAnswer::kBad;
  }
  return bad ? 2 : matched ? 0 : 1;
}

}  // namespace orrimel::cli
