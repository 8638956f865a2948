// The reader of tables.bin on arbitrary bytes. An input whose first byte is even is a table
// text: packed and read back beside itself, it must give exactly what the tag-text reader
// reads. Any other input, less that byte, is a pack beside a small pair of tables: reading it
// must never fault, and whatever it gives must be records each of whose values is a piece of
// its table within its field's capacity. So that runs get past the header to the records, a
// pack long enough has the tables' own lengths and checksums written into its header.
// Any difference aborts, which libFuzzer reports.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tables/packed_tables.h"
#include "tables/table_loader.h"
#include "tables/table_schema.h"

namespace {

using namespace orrimel;

void Fail(const char* what) {
  std::fprintf(stderr, "tables pack mismatch: %s\n", what);
  std::abort();
}

void Store(std::string& pack, std::size_t at, std::uint64_t value, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) pack[at + i] = static_cast<char>(value >> (8 * i));
}

template <class Record>
void CheckWithin(const std::vector<Record>& list, std::string_view text) {
  for (const Record& record : list)
    for (const auto& field : FieldsOf<Record>()) {
      const std::string_view value = field.value(record);
      if (value.size() > field.capacity || (!value.empty() && text.find(value) == text.npos))
        Fail("a value that is no piece of its table");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    const auto unpacked = UnpackTables(PackTables(rest, rest), rest, rest);
    if (!unpacked) Fail("a fresh pack was not taken");
    if (unpacked->DiWangList != ParseDiWang(rest)) Fail("emperor records");
    if (unpacked->NianHaoList != ParseNianHao(rest)) Fail("era records");
    return 0;
  }
  static const std::string diwang =
      "<ITEM><\xb5\xdb\xcd\xf5>T</\xb5\xdb\xcd\xf5><\xb5\xdb\xcd\xf5\xbc\xf2\xbd\xe9>"
      "a biography</\xb5\xdb\xcd\xf5\xbc\xf2\xbd\xe9></ITEM>";
  static const std::string nianhao =
      "<ITEM><\xc4\xea\xba\xc5>AB</\xc4\xea\xba\xc5><\xc6\xf0\xca\xbc\xc4\xea>627"
      "</\xc6\xf0\xca\xbc\xc4\xea></ITEM><ITEM></ITEM>";
  std::string pack(rest);
  if (pack.size() >= packed_tables::kHeaderSize) {
    std::size_t at = sizeof packed_tables::kMagic;
    for (const std::string* text : {&diwang, &nianhao}) {
      Store(pack, at, text->size(), 8);
      Store(pack, at + 8, TextChecksum(*text), 8);
      at += packed_tables::kTextHeaderSize;
    }
  }
  if (const auto tables = UnpackTables(pack, diwang, nianhao)) {
    CheckWithin(tables->DiWangList, diwang);
    CheckWithin(tables->NianHaoList, nianhao);
  }
  return 0;
}
