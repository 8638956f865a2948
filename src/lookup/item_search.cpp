#include "lookup/item_search.h"

namespace orrimel {

namespace {

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsLeadByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x81 && byte <= 0xFE;
}

bool BeginsWith(std::string_view item, std::string_view text) {
  if (item.size() < text.size()) return false;
  for (std::size_t i = 0; i < text.size();) {
    if (IsLeadByte(text[i]) && i + 1 < text.size()) {
      if (item[i] != text[i] || item[i + 1] != text[i + 1]) return false;
      i += 2;
    } else {
      if (FoldAscii(item[i]) != FoldAscii(text[i])) return false;
      ++i;
    }
  }
  return true;
}

}  // namespace

int FirstItemBeginningWith(const std::vector<std::string>& items, std::string_view text) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (BeginsWith(items[i], text)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace orrimel
