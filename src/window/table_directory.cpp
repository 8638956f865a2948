#include "window/table_directory.h"

#include <cstdlib>
#include <filesystem>

#include "eras/table_location.h"
#include "tables/table_loader.h"

namespace orrimel {

namespace {

bool HoldsEraTable(const std::string& directory) {
  std::error_code error;
  return !directory.empty() && std::filesystem::exists(TablePath(directory, kNianHaoFile), error);
}

}  // namespace

WindowTables FindWindowTables(const std::string& workDir) {
  if (HoldsEraTable(workDir)) return {workDir, {}};
  const char* named = std::getenv("ORRIMEL_TABLES");
  const std::string environment = named ? named : "";
  if (HoldsEraTable(environment)) return {environment, {}};
  const std::string installed = InstalledTablesDirectory();
  if (HoldsEraTable(installed)) return {installed, {}};
  return {workDir, std::string("没有找到年号表 ") + kNianHaoFile + "。找过的地方：\n工作目录 " +
                       workDir + "\nORRIMEL_TABLES " +
                       (environment.empty() ? std::string("（未设置）") : environment) +
                       "\n安装目录 " + installed};
}

}  // namespace orrimel
