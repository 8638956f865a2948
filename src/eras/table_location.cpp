#include "eras/table_location.h"

#include <filesystem>

#include "tables/table_loader.h"

namespace orrimel {

namespace fs = std::filesystem;

namespace {

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

}  // namespace

std::string LocateTables(const TableSearch& search) {
  const auto mustHold = [](const std::string& dir, const std::string& where) {
    if (!Exists(TablePath(dir, kNianHaoFile)))
      throw TableError(TablePath(dir, kNianHaoFile) + ": no such file (" + where + ")");
    return dir;
  };
  if (search.option) return mustHold(*search.option, "--tables");
  if (search.environment && !search.environment->empty())
    return mustHold(*search.environment, "ORRIMEL_TABLES");
  if (Exists(TablePath(search.workingDirectory, kNianHaoFile))) return search.workingDirectory;
  if (Exists(TablePath(search.installed, kNianHaoFile))) return search.installed;
  throw TableError(std::string("no ") + kNianHaoFile + " in the working directory or in " +
                   search.installed + " (name a directory with --tables or ORRIMEL_TABLES)");
}

std::string InstalledTablesDirectory() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return ORRIMEL_INSTALLED_TABLES;
  return (program.parent_path().parent_path() / ORRIMEL_RELATIVE_TABLES).string();
}

}  // namespace orrimel
