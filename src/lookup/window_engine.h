// The era engine the window reads copied texts with, made from the tables the window shows
// and the month table beside them. Building it (the era index, its script fold, the name
// automaton, the month table) costs more than the window's first frame may wait for, so the
// window makes it at the first copied text that needs it.
#pragma once

#include <string>

#include "eras/era_engine.h"
#include "lookup/copied_date.h"
#include "tables/reference_tables.h"

namespace orrimel {

class WindowEngine {
 public:
  // `tables` are the window's; a record whose years the engine cannot use (a year text that
  // is no integer, or 0) is left out, so that the window still answers the others. Without a
  // readable month table in `directory` whole dates get no day.
  WindowEngine(const ReferenceTables& tables, const std::string& directory);

  const EraEngine& Engine() const { return engine_; }
  const CopiedTextReader& Reader() const { return reader_; }

 private:
  EraEngine engine_;
  CopiedTextReader reader_;
};

}  // namespace orrimel
