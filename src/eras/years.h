// How years are counted and written. Historians' numbering has no year 0: the year after
// 1 BCE (-1) is 1 CE. The window's year arithmetic, fixed long before, counts year 0 as an
// ordinary year; it is kept as a rule of its own (OffsetYear) so that nothing else uses it.
#pragma once

#include <cstdint>
#include <string>

namespace orrimel {

// Year n of an era whose first year is `first` (n = 1 gives `first`), skipping year 0.
std::int64_t EraYearToCommonEra(std::int64_t first, std::int64_t n);

// Which year of such an era a year is: 1 for its first year.
std::int64_t CommonEraToEraYear(std::int64_t first, std::int64_t year);

// The window's count: offset + eraStartYear - 1, year 0 an ordinary year.
std::int64_t OffsetYear(std::int64_t offset, std::int32_t eraStartYear);

// "公元前N年" before the Common Era, "公元N年" otherwise (UTF-8); 0 reads "公元0年".
std::string YearText(std::int64_t year);

// "(1-N)" with N = span + 1, a minus sign included when N is negative.
std::string RangeLabel(std::int64_t span);

// The sexagenary name (干支) of a year, UTF-8: 4 CE is 甲子, 629 is 己丑, -140 is 辛丑.
std::string GanZhi(std::int64_t year);

// Its place in the cycle: 0 for 甲子.
int GanzhiOfYear(std::int64_t year);

}  // namespace orrimel
