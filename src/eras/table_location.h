// Where the engine finds NianHao.xml and Diwang.xml for a program started anywhere.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace orrimel {

// The first of: the --tables directory, $ORRIMEL_TABLES, the working directory, the
// installed share/orrimel. A directory named by the option or the variable must hold
// NianHao.xml; the working directory is passed over when it holds none.
struct TableSearch {
  std::optional<std::string> option;
  std::optional<std::string> environment;
  std::string workingDirectory;
  std::string installed;
};

class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The directory to read; raises TableError saying where it looked.
std::string LocateTables(const TableSearch& search);

// <prefix>/share/orrimel for the program installed in <prefix>/bin.
std::string InstalledTablesDirectory();

}  // namespace orrimel
