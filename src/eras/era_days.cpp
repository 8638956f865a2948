#include "eras/era_days.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "eras/era_day.h"
#include "text/gbk_codec.h"
#include "text/tab_fields.h"

namespace orrimel {

namespace {

std::optional<std::int64_t> Integer(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The data lines of a source file: not its header, not empty, without a CR.
template <typename Visit>
void EachRow(std::string_view tsv, Visit visit) {
  bool header = true;
  for (std::string_view line : SplitAt(tsv, '\n')) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || std::exchange(header, false)) continue;
    visit(TabFields(line));
  }
}

}  // namespace

std::vector<std::optional<DaysInUse>> EraDaysInUse(const EraIndex& index, const MonthTable& table,
                                                   std::string_view erasTsv,
                                                   std::string_view daysTsv) {
  std::map<std::int64_t, DaysInUse> daysOf;  // by the source's era id
  EachRow(daysTsv, [&](const std::vector<std::string_view>& f) {
    if (f.size() < 3) return;
    const auto id = Integer(f[0]), first = Integer(f[1]), last = Integer(f[2]);
    if (id && first && last)
      daysOf[*id] = {static_cast<std::int32_t>(*first), static_cast<std::int32_t>(*last)};
  });
  // The source's eras by name and first year, each with its calendar (GBK, as the month table
  // names calendars) and days.
  std::multimap<std::pair<std::string, std::int64_t>, std::pair<std::string, DaysInUse>> source;
  std::map<std::string, std::optional<std::string>, std::less<>> gbkNames;  // a few dozen
  EachRow(erasTsv, [&](const std::vector<std::string_view>& f) {
    if (f.size() < 9) return;
    const auto first = Integer(f[2]), id = Integer(f[8]);
    auto name = gbkNames.find(f[3]);
    if (name == gbkNames.end()) name = gbkNames.emplace(std::string(f[3]), Utf8ToGbk(f[3])).first;
    if (!first || !id || !name->second || !daysOf.contains(*id)) return;
    source.emplace(std::pair{std::string(f[1]), *first}, std::pair{*name->second, daysOf[*id]});
  });

  std::vector<std::optional<DaysInUse>> inUse(index.Records().size());
  for (std::size_t k = 0; k < inUse.size(); ++k) {
    const EraRecord& record = index.Records()[k];
    const std::vector<std::size_t> calendars = CalendarsOfEra(table, record);
    const auto [from, to] = source.equal_range({record.nameUtf8, record.first});
    for (auto it = from; it != to; ++it) {
      const std::string& calendar = it->second.first;
      const DaysInUse& days = it->second.second;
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
