// OpenCC's character dictionaries as text, embedded by the build from Debian's OpenCC data
// (one entry per line: a character, a tab, its candidates separated by blanks).
#pragma once

#include <string_view>

namespace orrimel {

// Traditional characters and their simplified candidates, the most usual first.
extern const std::string_view kOpenccTraditionalToSimplified;
// Regional variant forms (Taiwan, Hong Kong) and the traditional form OpenCC takes as
// standard.
extern const std::string_view kOpenccVariantsToTraditional;

}  // namespace orrimel
