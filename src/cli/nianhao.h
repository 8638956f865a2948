// nianhao as a whole, for the program's main and for tests that run it in-process.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace orrimel::cli {

// Where the program runs: what the tables are looked for in besides --tables.
struct ProgramPlace {
  std::optional<std::string> tablesVariable;  // $ORRIMEL_TABLES, when set
  std::string workingDirectory;
  std::string installedTables;  // share/orrimel beside the installed program
  // Standard input, when it is no terminal: without a query, its lines are the queries.
  std::istream* queryLines = nullptr;
};

// Runs nianhao on its arguments (without the program name) and gives its exit status:
// 0 every query matched (or the text was annotated), 1 some query matched nothing, 2 a
// usage error, a query that is no date, or tables that cannot be read.
// Queries write to `out`; annotation writes to standard output, as it streams.
int RunNianhao(const std::vector<std::string>& arguments, const ProgramPlace& place,
               const std::string& version, std::ostream& out, std::ostream& err);

}  // namespace orrimel::cli
