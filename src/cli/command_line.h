// The command line of nianhao:
//   nianhao [--tables DIR] [--json | --format plain|tsv|jsonl] [--gregorian] [QUERY...]
//   nianhao [--tables DIR] [--encoding ENC] [--format plain|jsonl|tei] [--carry] --annotate
//           [FILE...]
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/query_record.h"

namespace orrimel::cli {

// How --annotate writes what it finds: the text with insertions, JSON Lines, or TEI.
enum class AnnotationFormat { kPlain, kJsonLines, kTei };

struct CommandLine {
  enum Mode { kQuery, kAnnotate, kHelp, kVersion } mode = kQuery;
  std::optional<std::string> tables;
  std::optional<std::string> encoding;
  bool gregorian = false;                         // proleptic Gregorian dates for every day
  QueryFormat queryFormat = QueryFormat::kPlain;  // --json is kJsonLines
  AnnotationFormat annotationFormat = AnnotationFormat::kPlain;
  bool carry = false;                 // annotation dates what the context carries
  std::vector<std::string> operands;  // queries (none: standard input's lines), or files to
                                      // annotate ("-" or none: standard input)
};

// The parsed command line, or the usage error that names the argument at fault. An
// argument that starts with "-" and a digit is a query (-140), not an option; "--" ends
// the options.
struct ParsedCommandLine {
  std::optional<CommandLine> line;
  std::string error;
};
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

extern const char* const kUsage;

}  // namespace orrimel::cli
