// The two things nianhao does, over tables already read. Each returns the exit status:
// 0 every query matched (or the text was annotated), 1 some query matched nothing, 2 bad
// input (a query that is no date).
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "annotation/annotator.h"
#include "cli/command_line.h"
#include "eras/era_engine.h"

namespace orrimel::cli {

// Each query's readings onto `out` in the format asked for (a TSV under its header), or its
// error record; one line onto `err` for each query without a reading. The queries are
// `queries`, or, when `lines` is given, its lines (blank ones skipped).
int RunQueries(const std::vector<std::string>& queries, std::istream* lines, QueryFormat format,
               const EraEngine& engine, std::ostream& out, std::ostream& err);

// Annotates the files in turn ("-" or none: standard input) onto standard output in the
// format asked for; whole dates get their day when the engine has a month table.
int RunAnnotate(const std::vector<std::string>& files, const std::string& encoding,
                AnnotationFormat format, AnnotatorOptions options, const EraEngine& engine,
                std::ostream& err);

}  // namespace orrimel::cli
