#include "tables/reference_tables.h"

#include <unistd.h>

#include <filesystem>

#include "tables/table_loader.h"

namespace orrimel {

namespace {

TableFile StateOf(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return TableFile::kMissing;
  // The loader reads an unreadable file as an empty one, as it reads a missing one.
  if (access(path.c_str(), R_OK) != 0 || std::filesystem::is_directory(path, error))
    return TableFile::kUnreadable;
  return TableFile::kRead;
}

}  // namespace

ReferenceTables LoadTables(const std::string& workDir) {
  // Both loaders are made before either runs, and the emperors are read first.
  TReadXmlthread diwang("diwang", workDir);
  TReadXmlthread nianhao("nianhao", workDir);
  diwang.Execute();
  nianhao.Execute();
  return {std::move(diwang.DiWangList), std::move(nianhao.NianHaoList)};
}

TableFiles TableFilesIn(const std::string& workDir) {
  return {StateOf(TablePath(workDir, kDiWangFile)), StateOf(TablePath(workDir, kNianHaoFile))};
}

}  // namespace orrimel
