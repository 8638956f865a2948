#include "cli/answer_output.h"
#include "cli/commands.h"
#include "eradates/historical_year.h"
#include "eradates/numerals.h"
#include "eradates/utf8.h"
#include "lookup/year_text.h"
#include "platform/gbk_codec.h"

namespace orrimel::cli {

namespace {

enum class Outcome { kMatched, kNone, kBad };

Outcome RunQuery(const std::string& query, bool json, const EraIndex& index,
                 const std::vector<RDiWang>& emperors, std::ostream& out, std::ostream& err) {
  const auto chars = DecodeUtf8(query);
  if (!chars) {
    err << "nianhao: " << query << ": not valid UTF-8\n";
    return Outcome::kBad;
  }
  const ParsedQuery parsed = ParseQuery(*chars, index);
  std::vector<EraAnswer> answers;
  switch (parsed.kind) {
    case ParsedQuery::kMalformed:
      err << "nianhao: " << query << ": " << parsed.problem << "\n";
      return Outcome::kBad;
    case ParsedQuery::kUnknown:
      err << "nianhao: " << query << ": no era of that name"
          << " in the tables\n";
      return Outcome::kNone;
    case ParsedQuery::kEraDate:
      answers = AnswerEraDate(parsed.date, index);
      break;
    case ParsedQuery::kYear:
      answers = AnswerYear(parsed.year, index);
      if (answers.empty()) {
        const std::string year = GbkToUtf8(YearText(parsed.year.year));
        if (parsed.year.year < index.Earliest()) {
          err << "nianhao: " << query << ": " << year << " is before the first era in the tables ("
              << GbkToUtf8(YearText(index.Earliest())) << ")\n";
        } else {
          err << "nianhao: " << query << ": no era in the tables was in use in " << year << "\n";
        }
        return Outcome::kNone;
      }
      break;
  }
  for (const EraAnswer& answer : answers) {
    const EraRecord& record = index.Records()[answer.record];
    AnswerLine line{query, {},   &record, answer, RulerOf(record, answer.year, emperors),
                    false, false};
    if (parsed.kind == ParsedQuery::kEraDate) {
      line.written = EncodeUtf8(parsed.date.written);
      line.bareName = !parsed.date.yearInEra;
      if (line.bareName) line.written += "元年";
      line.variantName = record.name != parsed.date.name;
    } else {
      line.written =
          record.nameUtf8 + ChineseYearNumeral(static_cast<int>(answer.yearInEra)) + "年";
    }
    out << (json ? JsonLine(line) : TextLine(line)) << "\n";
  }
  return Outcome::kMatched;
}

}  // namespace

int RunQueries(const std::vector<std::string>& queries, bool json, const EraIndex& index,
               const std::vector<RDiWang>& emperors, std::ostream& out, std::ostream& err) {
  bool matched = false, bad = false;
  for (const std::string& query : queries) {
    switch (RunQuery(query, json, index, emperors, out, err)) {
      case Outcome::kMatched:
        matched = true;
        break;
      case Outcome::kBad:
        bad = true;
        break;
      case Outcome::kNone:
        break;
    }
  }
  return bad ? 2 : matched ? 0 : 1;
}

}  // namespace orrimel::cli
