// Who reigned: the window's emperor lookup, which finds the emperor whose reign covers a
// whole era, and the ruler every answer of the engine names, built on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eras/era_index.h"
#include "tables/records.h"

namespace orrimel {

// "BC" + digits reads as minus the digits; any other text as itself. Raises
// EConvertError quoting the converted text ("-" + the bytes after "BC").
std::int32_t ReignYearValue(std::string_view text);

// The first record, in table order, whose reign covers the era and whose ChaoDai equals
// dynastyName. A reign covers the era when the whole era lies within it, or when it is a
// one-year reign in the era's first year. Both reign years of every visited record are
// converted before any comparison, so a bad year text stops every lookup that reaches it.
const RDiWang* EmperorCoveringEra(std::string_view dynastyName, std::int32_t eraStart,
                                  std::int32_t eraEnd, const std::vector<RDiWang>& list);

struct Ruler {
  std::string title;  // UTF-8
  std::string name;
};

// The ruler of a year of an era: the emperor the window's lookup finds for the whole era;
// when no reign covers all of it, the one who reigned in that year. Raises EConvertError for
// a reign year text that is no integer.
std::optional<Ruler> RulerOf(const EraRecord& record, std::int64_t year,
                             const std::vector<RDiWang>& emperors);

}  // namespace orrimel
