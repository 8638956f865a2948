// Packs the records of the two tables into tables.bin (src/tables/packed_tables.h), read from
// the texts exactly as the loader reads them, so that a run opens them without parsing.
//
//   pack_tables <tables.bin> <Diwang.xml> <NianHao.xml>

#include <iostream>
#include <stdexcept>

#include "tables/packed_tables.h"
#include "tables/read_whole_file.h"
#include "tool_files.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: pack_tables <tables.bin> <Diwang.xml> <NianHao.xml>\n";
    return 2;
  }
  try {
    orrimel::tools::WriteWholeFile(argv[1], orrimel::PackTables(orrimel::ReadWholeFile(argv[2]),
                                                                orrimel::ReadWholeFile(argv[3])));
  } catch (const std::exception& e) {
    std::cerr << "pack_tables: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
