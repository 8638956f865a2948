// What the annotator gives a sink, recorded for the tests: every byte once, in order, and each
// date with its bytes.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "annotation/annotator.h"
#include "annotation/era_name_automaton.h"
#include "annotation/found_date.h"
#include "eras/era_day.h"

namespace orrimel::test {

// The shipped tables' automaton.
const EraNameAutomaton& ShippedAutomaton();
// Days in the Julian calendar before the reform, from the shipped month table.
DayPrecision JulianDays();

struct Recorded {
  std::string bytes;
  std::vector<std::pair<std::string, FoundDate>> dates;
};

// The dates found in a UTF-8 text, fed in pieces of `piece` bytes (0: at once).
Recorded Found(std::string_view text, AnnotatorOptions options, std::size_t piece = 0);

}  // namespace orrimel::test
