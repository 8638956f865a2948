// Finding a list item by its beginning, as both boxes do while the user types.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orrimel {

// Index of the first item that begins with `text` (GBK), or -1. ASCII letters compare without
// regard to case; a two-byte character compares whole and exactly, so a trail byte that
// happens to be a letter is never folded.
int FirstItemBeginningWith(const std::vector<std::string>& items, std::string_view text);

}  // namespace orrimel
