// Where the window reads its tables, as nianhao finds them for a program started anywhere:
// the working directory when it holds the era table, else $ORRIMEL_TABLES, else the installed
// share/orrimel.
#pragma once

#include <string>

namespace orrimel {

struct WindowTables {
  std::string directory;  // the working directory when no place holds the era table
  // Empty when found; else the message that says where the window looked (UTF-8).
  std::string notFound;
};

WindowTables FindWindowTables(const std::string& workDir);

}  // namespace orrimel
