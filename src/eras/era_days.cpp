#include "eras/era_days.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "eras/era_day.h"
#include "text/gbk_codec.h"

namespace orrimel {

std::vector<std::optional<DaysInUse>> EraDaysInUse(const EraIndex& index, const MonthTable& table,
                                                   const std::vector<SourceEra>& eras,
                                                   std::span<const SourceEraDays> daysById) {
  const auto daysOf = [&](std::int64_t id) -> const DaysInUse* {
    const auto it =
        std::lower_bound(daysById.begin(), daysById.end(), id,
                         [](const SourceEraDays& d, std::int64_t i) { return d.id < i; });
    return it != daysById.end() && it->id == id ? &it->days : nullptr;
  };
  // The source's eras by name and first year, each with its calendar (GBK, as the month table
  // names calendars) and days, sorted by name and year and otherwise in the source's order. The
  // names are views into the source's list, the calendars into gbkNames, both there for the
  // whole join.
  struct Source {
    std::pair<std::string_view, std::int64_t> key;
    const std::string* calendar;
    DaysInUse days;
  };
  std::vector<Source> source;
  std::map<std::string, std::optional<std::string>, std::less<>> gbkNames;  // a few dozen
  for (const SourceEra& e : eras) {
    const DaysInUse* eraDays = daysOf(e.id);
    if (!eraDays) continue;
    auto name = gbkNames.find(e.calendar);
    if (name == gbkNames.end())
      name = gbkNames.emplace(std::string(e.calendar), Utf8ToGbk(e.calendar)).first;
    if (!name->second) continue;
    source.push_back({{e.era, e.first}, &*name->second, *eraDays});
  }
  const auto byKey = [](const Source& a, const Source& b) { return a.key < b.key; };
  std::stable_sort(source.begin(), source.end(), byKey);

  std::vector<std::optional<DaysInUse>> inUse(index.Records().size());
  for (std::size_t k = 0; k < inUse.size(); ++k) {
    const EraRecord& record = index.Records()[k];
    const auto [from, to] = std::equal_range(
        source.begin(), source.end(), Source{{record.nameUtf8, record.first}, nullptr, {}}, byKey);
    if (from == to) continue;
    const std::vector<std::size_t> calendars = CalendarsOfEra(table, record);
    for (auto it = from; it != to; ++it) {
      const std::string& calendar = *it->calendar;
      const DaysInUse& days = it->days;
      const bool counted = std::any_of(calendars.begin(), calendars.end(),
                                       [&](std::size_t c) { return table.Name(c) == calendar; });
      if (!counted) continue;
      std::optional<DaysInUse>& known = inUse[k];
      known = known
                  ? DaysInUse{std::min(known->first, days.first), std::max(known->last, days.last)}
                  : days;
    }
  }
  return inUse;
}

}  // namespace orrimel
