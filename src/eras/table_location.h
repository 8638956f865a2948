// Where nianhao finds NianHao.xml and Diwang.xml, and reading them.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tables/records.h"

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

struct Tables {
  std::vector<RNianHao> eras;
  std::vector<RDiWang> emperors;
};

// Both tables of a directory. NianHao.xml must be readable; Diwang.xml may be missing
// (then no ruler is named) but not unreadable. Raises TableError naming the file.
Tables ReadTables(const std::string& directory);

// <prefix>/share/orrimel for the program installed in <prefix>/bin.
std::string InstalledTablesDirectory();

}  // namespace orrimel
