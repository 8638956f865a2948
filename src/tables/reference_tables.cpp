#include "tables/reference_tables.h"

#include "tables/table_loader.h"

namespace orrimel {

ReferenceTables LoadTables(const std::string& workDir) {
  // Both loaders are made before either runs, and the emperors are read first.
  TReadXmlthread diwang("diwang", workDir);
  TReadXmlthread nianhao("nianhao", workDir);
  diwang.Execute();
  nianhao.Execute();
  return {std::move(diwang.DiWangList), std::move(nianhao.NianHaoList)};
}

}  // namespace orrimel
