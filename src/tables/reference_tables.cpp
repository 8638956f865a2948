#include "tables/reference_tables.h"

#include <unistd.h>

#include <filesystem>

#include "tables/packed_tables.h"
#include "tables/read_whole_file.h"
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
  // The emperors are read first, as the window's loaders read them.
  const std::string diwang = ReadWholeFile(TablePath(workDir, kDiWangFile));
  const std::string nianhao = ReadWholeFile(TablePath(workDir, kNianHaoFile));
  // The pack beside the tables spares the parse when it was made from these very texts; a
  // missing, damaged or stale one is passed over.
  if (auto packed =
          UnpackTables(ReadWholeBinaryFile(TablePath(workDir, kTablesPackFile)), diwang, nianhao))
    return std::move(*packed);
  return {ParseDiWang(diwang), ParseNianHao(nianhao)};
}

TableFiles TableFilesIn(const std::string& workDir) {
  return {StateOf(TablePath(workDir, kDiWangFile)), StateOf(TablePath(workDir, kNianHaoFile))};
}

}  // namespace orrimel
