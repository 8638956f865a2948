// The days each era was in use, from the source of the month table: its own list of eras
// (data/calendar/eras.tsv) and the first and last day of each (era_days.tsv, packed by id). An era
// is named after the fact on the days before it was proclaimed (光宅元年五月: 光宅 began in 九月),
// and a reader of a Western date wants the eras in use on that very day.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "calendar/month_table.h"
#include "eras/era_index.h"
#include "eras/source_eras.h"

namespace orrimel {

// For each record of the index, its days in use when the source knows them: from the first to
// the last day of the source's eras of that name and first year whose calendar is one the
// record counts its days by (an era continued by the next ruler is several of the source's
// eras, one after the other). Nothing for a record the source lists no such era for.
std::vector<std::optional<DaysInUse>> EraDaysInUse(
    const EraIndex& index, const MonthTable& table, const std::vector<SourceEra>& eras,
    std::span<const SourceEraDays> daysById = kBuiltInEraDays);

}  // namespace orrimel
