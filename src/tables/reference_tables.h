// The two tables every lookup reads, loaded together from one working directory.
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

// Diwang.xml and then NianHao.xml from workDir, each through its own loader. A missing or
// unreadable file gives an empty table and no report.
ReferenceTables LoadTables(const std::string& workDir);

}  // namespace orrimel
