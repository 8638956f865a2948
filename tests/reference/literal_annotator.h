// Annotation written literally, for UTF-8 text: the whole text decoded first, and at every
// character every era name compared in place. Slow, kept only as the reference that the
// streaming annotator with its automaton must match byte for byte.
#pragma once

#include <string>
#include <string_view>

#include "eradates/era_index.h"

namespace orrimel::reference {

std::string LiteralAnnotate(std::string_view text, const EraIndex& index);

}  // namespace orrimel::reference
