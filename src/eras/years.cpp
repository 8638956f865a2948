#include "eras/years.h"

#include "text/ganzhi_name.h"
#include "text/int_conversion.h"

namespace orrimel {

namespace {

// Astronomical numbering has a year 0 (1 BCE), so differences are plain subtraction.
std::int64_t ToAstronomical(std::int64_t year) { return year < 0 ? year + 1 : year; }
std::int64_t FromAstronomical(std::int64_t year) { return year <= 0 ? year - 1 : year; }

std::int64_t Modulo(std::int64_t a, std::int64_t m) { return ((a % m) + m) % m; }

}  // namespace

std::int64_t EraYearToCommonEra(std::int64_t first, std::int64_t n) {
  return FromAstronomical(ToAstronomical(first) + n - 1);
}

std::int64_t CommonEraToEraYear(std::int64_t first, std::int64_t year) {
  return ToAstronomical(year) - ToAstronomical(first) + 1;
}

std::int64_t OffsetYear(std::int64_t offset, std::int32_t eraStartYear) {
  return offset + eraStartYear - 1;
}

std::string YearText(std::int64_t year) {
  if (year < 0) {
    // Magnitude through unsigned arithmetic, so even the lowest 64-bit value reads right.
    const std::uint64_t magnitude = 0u - static_cast<std::uint64_t>(year);
    return "公元前" + std::to_string(magnitude) + "年";
  }
  return "公元" + Decimal(year) + "年";
}

std::string RangeLabel(std::int64_t span) { return "(1-" + Decimal(span + 1) + ")"; }

int GanzhiOfYear(std::int64_t year) {
  return static_cast<int>(Modulo(ToAstronomical(year) - 4, 60));
}

std::string GanZhi(std::int64_t year) { return GanzhiName(GanzhiOfYear(year)); }

}  // namespace orrimel
