// Years as historians count them: there is no year 0, the year after 1 BCE (-1) is 1 CE.
#pragma once

#include <cstdint>
#include <string>

namespace orrimel {

// Year n of an era whose first year is `first` (n = 1 gives `first`), skipping year 0.
std::int64_t EraYearToCommonEra(std::int64_t first, std::int64_t n);

// Which year of such an era a year is: 1 for its first year.
std::int64_t CommonEraToEraYear(std::int64_t first, std::int64_t year);

// The sexagenary name (干支) of a year, UTF-8: 4 CE is 甲子, 629 is 己丑, -140 is 辛丑.
std::string GanZhi(std::int64_t year);

}  // namespace orrimel
