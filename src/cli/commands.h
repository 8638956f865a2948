// The two things nianhao does, over tables already read. Each returns the exit status:
// 0 something matched (or the text was annotated), 1 nothing matched, 2 bad input.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "calendar/month_table.h"
#include "calendar/western_date.h"
#include "eradates/era_index.h"
#include "tables/records.h"

namespace orrimel::cli {

// What a date with a month and a day needs: the month table (nullptr when the tables'
// directory has none) and how Western dates are written.
struct DayPrecision {
  const MonthTable* calendar;
  WesternReckoning reckoning;
};

int RunQueries(const std::vector<std::string>& queries, bool json, const EraIndex& index,
               const std::vector<RDiWang>& emperors, const DayPrecision& days, std::ostream& out,
               std::ostream& err);

// Annotates the files in turn ("-" or none: standard input) onto standard output.
int RunAnnotate(const std::vector<std::string>& files, const std::string& encoding,
                const EraIndex& index, std::ostream& err);

}  // namespace orrimel::cli
