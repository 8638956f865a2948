// The table reader on arbitrary bytes: it must never fault, both tables must have exactly
// as many records as the item loop makes passes, and on inputs small enough for the
// quadratic literal reader every record must equal the literal reader's byte for byte.
// Any difference aborts, which libFuzzer reports.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "reference/literal_tag_text.h"
#include "tables/table_loader.h"
#include "tables/tag_text.h"

namespace {

using namespace orrimel;

// The literal reader copies and searches the rest of the text on every pass; beyond this
// size a run would spend its time there instead of exploring. The malformed layouts where
// the two readers could part (unclosed, missing or reordered markers) all fit in 1 KB; the
// record-count checks above still cover every size.
constexpr std::size_t kLiteralLimit = 1024;

void Fail(const char* what, std::size_t records) {
  std::fprintf(stderr, "tag text mismatch: %s (%zu records)\n", what, records);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t passes = CountItemsInText(text);
  const auto eras = ParseNianHao(text);
  const auto emperors = ParseDiWang(text);
  if (eras.size() != passes) Fail("era records against passes", eras.size());
  if (emperors.size() != passes) Fail("emperor records against passes", emperors.size());

  if (size <= kLiteralLimit) {
    const std::string bytes(text);
    if (reference::LiteralCountItems(bytes) != passes) Fail("pass count", passes);
    if (eras != reference::LiteralParseNianHao(bytes)) Fail("era records", eras.size());
    if (emperors != reference::LiteralParseDiWang(bytes)) Fail("emperor records", emperors.size());
  }
  return 0;
}
