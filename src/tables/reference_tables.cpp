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

ReferenceTables LoadTables(const std::string& workDir, TableFiles* files) {
  // Both loaders are made before either runs, and the emperors are read first.
  TReadXmlthread diwang("diwang", workDir);
  TReadXmlthread nianhao("nianhao", workDir);
  diwang.Execute();
  nianhao.Execute();
  if (files) {
    files->DiWang = StateOf(TablePath(workDir, kDiWangFile));
    files->NianHao = StateOf(TablePath(workDir, kNianHaoFile));
  }
  return {std::move(diwang.DiWangList), std::move(nianhao.NianHaoList)};
}

}  // namespace orrimel
