// nianhao: era dates to Common-Era years and back, and annotated texts, on the command
// line (see docs/nianhao.1.scd).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "cli/nianhao.h"
#include "eras/table_location.h"

int main(int argc, char** argv) {
  using namespace orrimel;
  std::ios::sync_with_stdio(false);
  const char* tables = std::getenv("ORRIMEL_TABLES");
  std::error_code error;
  const cli::ProgramPlace place{tables ? std::optional<std::string>(tables) : std::nullopt,
                                std::filesystem::current_path(error).string(),
                                InstalledTablesDirectory(),
                                isatty(STDIN_FILENO) ? nullptr : &std::cin};
  return cli::RunNianhao(std::vector<std::string>(argv + 1, argv + argc), place, ORRIMEL_VERSION,
                         std::cout, std::cerr);
}
