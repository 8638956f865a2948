#include "reference/literal_tag_text.h"

#include "tables/table_schema.h"

namespace orrimel::reference {

namespace {
// 1-based position of the first occurrence, 0 if none.
long long Pos(const std::string& needle, const std::string& text) {
  const std::size_t p = text.find(needle);
  return p == std::string::npos ? 0 : static_cast<long long>(p) + 1;
}

std::string CopyText(const std::string& text, long long p, long long n) {
  if (n <= 0) return {};
  if (p < 1) p = 1;
  if (p > static_cast<long long>(text.size())) return {};
  return text.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(n));
}

std::string Extract(const std::string& text, std::string_view tag) {
  const std::string open(tag);
  const std::string close = "</" + open.substr(1);
  const long long L = static_cast<long long>(open.size());
  const long long e = Pos(close, text);
  const long long s = Pos(open, text);
  return CopyText(text, s + L, e - s - L);
}

void DeleteItem(std::string& text) {
  const long long p = Pos(std::string(kItemClose), text);
  text.erase(0, static_cast<std::size_t>(std::min<long long>(p + 6, text.size())));
}

bool HasItem(const std::string& text) { return Pos(std::string(kItemOpen), text) != 0; }
}  // namespace

std::size_t LiteralCountItems(std::string text) {
  std::size_t count = 0;
  while (HasItem(text)) {
    ++count;
    DeleteItem(text);
  }
  return count;
}

namespace {
template <class Record>
std::vector<Record> LiteralParse(std::string text) {
  std::vector<Record> list(LiteralCountItems(text));
  for (std::size_t a = 0; HasItem(text); ++a) {
    for (const auto& field : FieldsOf<Record>()) field.store(list[a], Extract(text, field.tag));
    DeleteItem(text);
  }
  return list;
}
}  // namespace

std::vector<RDiWang> LiteralParseDiWang(std::string text) {
  return LiteralParse<RDiWang>(std::move(text));
}

std::vector<RNianHao> LiteralParseNianHao(std::string text) {
  return LiteralParse<RNianHao>(std::move(text));
}

}  // namespace orrimel::reference
