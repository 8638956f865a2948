// The month table's source's own list of eras (data/calendar/eras.tsv) and the days each was in
// use (era_days.tsv), for the two things the engine takes from them: the days each era of the
// tables was in use, and the reigns that sources count by their ruler. The build reads both
// files with the readers below and packs what they give into arrays compiled in
// (tools/pack_source_eras), so that no start parses them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/records.h"

namespace orrimel {

// One row; the texts are UTF-8, views into the list.
struct SourceEra {
  std::string_view regime, era, calendar, emperor;
  std::int64_t first;     // the Common-Era year of the era's year 1
  std::int64_t yearFrom;  // the era's years this row holds
  std::int64_t yearTo;
  std::int64_t id;  // ddbc_era_id, the key of era_days.tsv
};

// The fields of each line of one of the source's tab-separated files, after its header line,
// without a CR, each given to visit(fields) in turn in one buffer reused from row to row; empty
// lines are left out.
template <class Visit>
void ForEachSourceRow(std::string_view tsv, Visit visit) {
  std::vector<std::string_view> fields;
  bool header = true;
  while (!tsv.empty()) {
    const std::size_t end = std::min(tsv.find('\n'), tsv.size());
    std::string_view line = tsv.substr(0, end);
    tsv.remove_prefix(std::min(end + 1, tsv.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    if (header) {
      header = false;
      continue;
    }
    fields.clear();
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab - start));
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
    visit(std::as_const(fields));
  }
}

// A whole number field, or nothing.
std::optional<std::int64_t> SourceNumber(std::string_view field);

// The rows of the list; a row that is short or whose numbers do not read is left out.
std::vector<SourceEra> ReadSourceEras(std::string_view tsv);

// Julian Day Numbers, both included.
struct DaysInUse {
  std::int32_t first;
  std::int32_t last;
};

// The days of era_days.tsv (ddbc_era_id TAB first day TAB last day) by era id; a row that is
// short or whose numbers do not read is left out, and a later row of an id replaces an earlier.
std::map<std::int64_t, DaysInUse> ReadEraDays(std::string_view tsv);

struct SourceEraDays {
  std::int64_t id;
  DaysInUse days;
};

// What ReadSourceEras and ReadEraDays give for the shipped files, as the build packed them; the
// days ordered by id.
extern const std::span<const SourceEra> kBuiltInSourceEras;
extern const std::span<const SourceEraDays> kBuiltInEraDays;

// The reigns sources count by their ruler, as era records named by the ruler's title: those
// before `before` (the tables' first era) of 秦, 楚 and 西汉 without an era name, with the
// period's name for the Han's unnamed periods (景帝中元, 文帝后元), and every ruler's years over
// the eras he used, counted from the first year of the first era he proclaimed (唐太宗 from
// 贞观元年, not from 武德九年, when he came to the throne). A reign without eras ends where the
// next of its regime begins.
std::vector<RNianHao> ReignsOfSource(const std::vector<SourceEra>& eras, std::int64_t before);

}  // namespace orrimel
