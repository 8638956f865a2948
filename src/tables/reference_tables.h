// The two tables every lookup reads, loaded together from one directory: the one loader of
// both front ends.
#pragma once

#include <string>
#include <vector>

#include "tables/records.h"

namespace orrimel {

struct ReferenceTables {
  std::vector<RDiWang> DiWangList;    // emperors, in file order
  std::vector<RNianHao> NianHaoList;  // era names, in file order
  friend bool operator==(const ReferenceTables&, const ReferenceTables&) = default;
};

// What became of one table's file.
enum class TableFile { kRead, kMissing, kUnreadable };

struct TableFiles {
  TableFile DiWang = TableFile::kMissing;
  TableFile NianHao = TableFile::kMissing;
};

// Diwang.xml and then NianHao.xml from workDir, as their own loaders read them. A missing or
// unreadable file gives an empty table and no report. The records come from tables.bin beside
// them when it was packed from these very texts (see packed_tables.h), else from the texts.
ReferenceTables LoadTables(const std::string& workDir);

// What LoadTables makes of each file of workDir, for a caller that needs a table to be there.
TableFiles TableFilesIn(const std::string& workDir);

}  // namespace orrimel
