// Packs the records of the two tables into tables.bin (src/tables/packed_tables.h), read from
// the texts exactly as the loader reads them, so that a run opens them without parsing.
//
//   pack_tables <tables.bin> <Diwang.xml> <NianHao.xml>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "tables/packed_tables.h"
#include "tables/read_whole_file.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: pack_tables <tables.bin> <Diwang.xml> <NianHao.xml>\n";
    return 2;
  }
  try {
    const std::string pack =
        orrimel::PackTables(orrimel::ReadWholeFile(argv[2]), orrimel::ReadWholeFile(argv[3]));
    // Written aside and renamed, so that an interrupted build leaves no half pack.
    const std::string part = std::string(argv[1]) + ".part";
    std::ofstream out(part, std::ios::binary);
    out.write(pack.data(), static_cast<std::streamsize>(pack.size()));
    if (!out.flush()) throw std::runtime_error(part + ": cannot be written");
    out.close();
    if (std::rename(part.c_str(), argv[1]) != 0)
      throw std::runtime_error(std::string(argv[1]) + ": cannot be written");
  } catch (const std::exception& e) {
    std::cerr << "pack_tables: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
