#include "lookup/window_engine.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "calendar/month_table.h"
#include "text/int_conversion.h"

namespace orrimel {

namespace {

bool UsableYear(std::string_view text) {
  std::int32_t year = 0;
  return text.empty() || (TryStrToInt(text, year) && year != 0);
}

ReferenceTables UsableTables(const ReferenceTables& tables) {
  ReferenceTables usable{tables.DiWangList, {}};
  for (const RNianHao& r : tables.NianHaoList)
    if (UsableYear(r.QiShiNian.str()) && UsableYear(r.JieShuNian.str()))
      usable.NianHaoList.push_back(r);
  return usable;
}

std::optional<MonthTable> MonthTableIn(const std::string& directory) {
  const std::string path = (std::filesystem::path(directory) / kCalendarFile).string();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  try {
    return MonthTable::Load(path);
  } catch (const CalendarTableError&) {
    return std::nullopt;  // a broken month table costs the days, not the years
  }
}

}  // namespace

WindowEngine::WindowEngine(const ReferenceTables& tables, const std::string& directory)
    : engine_(UsableTables(tables), MonthTableIn(directory)), reader_(engine_) {}

}  // namespace orrimel
