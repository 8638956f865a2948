// The two things nianhao does, over tables already read. Each returns the exit status:
// 0 something matched (or the text was annotated), 1 nothing matched, 2 bad input.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "annotation/annotator.h"
#include "cli/command_line.h"
#include "eras/era_engine.h"

namespace orrimel::cli {

// Each query's readings onto `out`, why it has none (or why some era has no such day) onto
// `err`.
int RunQueries(const std::vector<std::string>& queries, bool json, const EraEngine& engine,
               std::ostream& out, std::ostream& err);

// Annotates the files in turn ("-" or none: standard input) onto standard output in the
// format asked for; whole dates get their day when the engine has a month table.
int RunAnnotate(const std::vector<std::string>& files, const std::string& encoding,
                AnnotationFormat format, AnnotatorOptions options, const EraEngine& engine,
                std::ostream& err);

}  // namespace orrimel::cli
