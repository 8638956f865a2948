// Splitting the readable sources and embedded dictionaries: lines, tab-separated fields and
// the lists inside a field.
#pragma once

#include <string_view>
#include <vector>

namespace orrimel {

// The parts of a text between separators: n separators give n + 1 parts, so an empty text is
// one empty part and a text ending in a separator ends in an empty part. Field is
// std::string_view (parts of the text) or std::string (copies).
template <typename Field = std::string_view>
std::vector<Field> SplitAt(std::string_view text, char separator) {
  std::vector<Field> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The fields of one line of a tab-separated source.
template <typename Field = std::string_view>
std::vector<Field> TabFields(std::string_view line) {
  return SplitAt<Field>(line, '\t');
}

}  // namespace orrimel
