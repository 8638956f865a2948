#include "cli/command_line.h"

#include <cctype>

namespace orrimel::cli {

const char* const kUsage =
    "usage: nianhao [--tables DIR] [--json | --format plain|tsv|jsonl] [--gregorian] [QUERY...]\n"
    "       nianhao [--tables DIR] [--encoding ENC] [--gregorian] [--carry]\n"
    "               [--format plain|jsonl|tei] --annotate [FILE...]\n"
    "A QUERY is an era date (贞观三年, 開元廿年, 贞观3年, 天宝八载), an era name (贞观) or a year\n"
    "(629, 公元629年, -140, 前140, 公元前140年), optionally after a dynasty (唐, 东汉, 北魏).\n"
    "An era date may go on with a month and a day (武德九年六月初四, 六月庚申, 闰四月朔): the\n"
    "answer is then the Julian date before 1582-10-15 and the Gregorian after, or the\n"
    "Gregorian for every day with --gregorian. Without a QUERY, each line of standard input\n"
    "is one. --json (--format jsonl) writes a JSON record per reading or failed query,\n"
    "--format tsv a header and a row each. --annotate writes the year, or the day of a\n"
    "whole date, after every era date of the text; --format jsonl writes a JSON line per\n"
    "date found instead, --format tei the text as TEI with a <date> around every date, and\n"
    "--carry also dates a year or month that takes its era from the dates before it.\n"
    "See nianhao(1).\n";

namespace {

std::optional<AnnotationFormat> AnnotationFormatNamed(const std::string& name) {
  if (name == "plain") return AnnotationFormat::kPlain;
  if (name == "jsonl") return AnnotationFormat::kJsonLines;
  if (name == "tei") return AnnotationFormat::kTei;
  return std::nullopt;
}

std::optional<QueryFormat> QueryFormatNamed(const std::string& name) {
  if (name == "plain") return QueryFormat::kPlain;
  if (name == "tsv") return QueryFormat::kTsv;
  if (name == "jsonl") return QueryFormat::kJsonLines;
  return std::nullopt;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool optionsEnded = false;
  bool annotate = false;
  bool json = false;
  std::optional<std::string> format;
  const auto fail = [](std::string message) { return ParsedCommandLine{std::nullopt, message}; };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    const bool option = !optionsEnded && a.size() > 1 && a[0] == '-' &&
                        !std::isdigit(static_cast<unsigned char>(a[1]));
    if (!option) {
      line.operands.push_back(a);
      continue;
    }
    if (a == "--") {
      optionsEnded = true;
    } else if (a == "--json") {
      json = true;
    } else if (a == "--gregorian") {
      line.gregorian = true;
    } else if (a == "--carry") {
      line.carry = true;
    } else if (a == "--annotate") {
      annotate = true;
    } else if (a == "--help" || a == "-h") {
      line.mode = CommandLine::kHelp;
      return {line, {}};
    } else if (a == "--version") {
      line.mode = CommandLine::kVersion;
      return {line, {}};
    } else if (a == "--tables" || a == "--encoding" || a == "--format" ||
               a.starts_with("--tables=") || a.starts_with("--encoding=") ||
               a.starts_with("--format=")) {
      std::string value;
      if (const auto eq = a.find('='); eq != std::string::npos) {
        value = a.substr(eq + 1);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      } else {
        return fail(a + " needs a value");
      }
      if (value.empty()) return fail(a + " needs a value");
      if (a.starts_with("--tables")) {
        line.tables = value;
      } else if (a.starts_with("--encoding")) {
        line.encoding = value;
      } else {
        format = value;
      }
    } else {
      return fail("unknown option " + a);
    }
  }
  if (annotate) {
    if (json) return fail("--json does not go with --annotate (--format jsonl does)");
    if (format) {
      const auto named = AnnotationFormatNamed(*format);
      if (!named) return fail("--format " + *format + ": not one of plain, jsonl, tei");
      line.annotationFormat = *named;
    }
    line.mode = CommandLine::kAnnotate;
    return {line, {}};
  }
  if (line.encoding) return fail("--encoding is for --annotate");
  if (line.carry) return fail("--carry is for --annotate");
  if (format) {
    const auto named = QueryFormatNamed(*format);
    if (!named)
      return fail("--format " + *format + ": not one of plain, tsv, jsonl" +
                  (*format == "tei" ? " (tei is for --annotate)" : ""));
    if (json && *named != QueryFormat::kJsonLines)
      return fail("--json does not go with --format " + *format);
    line.queryFormat = *named;
  }
  if (json) line.queryFormat = QueryFormat::kJsonLines;
  return {line, {}};
}

}  // namespace orrimel::cli
