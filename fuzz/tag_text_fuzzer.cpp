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

void Fail(const char* what, std::size_t record) {
  std::fprintf(stderr, "tag text mismatch: %s (record %zu)\n", what, record);
  std::abort();
}

template <std::size_t N>
void Same(const BoundedText<N>& real, const BoundedText<N>& literal, const char* what,
          std::size_t record) {
  if (real.str() != literal.str()) Fail(what, record);
}

void CompareEras(const std::vector<RNianHao>& real, const std::vector<RNianHao>& literal) {
  if (real.size() != literal.size()) Fail("era record count", real.size());
  for (std::size_t i = 0; i < real.size(); ++i) {
    Same(real[i].NianHao, literal[i].NianHao, "NianHao", i);
    Same(real[i].QiShiNian, literal[i].QiShiNian, "QiShiNian", i);
    Same(real[i].JieShuNian, literal[i].JieShuNian, "JieShuNian", i);
    Same(real[i].ChaoDai, literal[i].ChaoDai, "ChaoDai (era)", i);
  }
}

void CompareEmperors(const std::vector<RDiWang>& real, const std::vector<RDiWang>& literal) {
  if (real.size() != literal.size()) Fail("emperor record count", real.size());
  for (std::size_t i = 0; i < real.size(); ++i) {
    Same(real[i].DiWang, literal[i].DiWang, "DiWang", i);
    Same(real[i].XingMing, literal[i].XingMing, "XingMing", i);
    Same(real[i].ChaoDai, literal[i].ChaoDai, "ChaoDai (emperor)", i);
    Same(real[i].JiWeiYuanNian, literal[i].JiWeiYuanNian, "JiWeiYuanNian", i);
    Same(real[i].TuiWeiMoNian, literal[i].TuiWeiMoNian, "TuiWeiMoNian", i);
    if (real[i].DiWangJianJie != literal[i].DiWangJianJie) Fail("DiWangJianJie", i);
  }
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
    CompareEras(eras, reference::LiteralParseNianHao(bytes));
    CompareEmperors(emperors, reference::LiteralParseDiWang(bytes));
  }
  return 0;
}
