#include "eradates/historical_year.h"

#include "calendar/ganzhi_name.h"
#include "platform/gbk_codec.h"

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

std::string GanZhi(std::int64_t year) {
  return GbkToUtf8(GanzhiName(static_cast<int>(Modulo(ToAstronomical(year) - 4, 60))));
}

}  // namespace orrimel
