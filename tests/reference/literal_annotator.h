// Annotation written literally, for UTF-8 text: the whole text decoded first, and at every
// character every era name compared in place; after a year, the characters that follow read
// as a month and day in one go. Slow, kept only as the reference that the streaming
// annotator with its automaton must match byte for byte.
#pragma once

#include <string>
#include <string_view>

#include "eras/era_day.h"
#include "eras/era_index.h"

namespace orrimel::reference {

// Without a month table in `days`, every date gets its year alone.
std::string LiteralAnnotate(std::string_view text, const EraIndex& index, DayPrecision days = {});

}  // namespace orrimel::reference
