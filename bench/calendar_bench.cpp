// Day-precise dates on the shipped month table: loading calendar.bin (file read, checks and
// the unpacking of shared months), and one conversion each way once it is loaded.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "calendar/lunar_date.h"
#include "calendar/month_table.h"
#include "calendar/western_date.h"
#include "tables/table_loader.h"
#include "text/int_conversion.h"

namespace orrimel {
namespace {

const std::string kPath = std::string(ORRIMEL_DATA_DIR) + "/" + kCalendarFile;

const MonthTable& Loaded() {
  static const MonthTable table = MonthTable::Load(kPath);
  return table;
}

void LoadCalendar(benchmark::State& state) {
  for (auto _ : state) {
    MonthTable table = MonthTable::Load(kPath);
    benchmark::DoNotOptimize(table.CalendarCount());
  }
}
BENCHMARK(LoadCalendar)->Unit(benchmark::kMillisecond);

// One query as a front end makes it: an era record, a year of the era, a month and a day, to
// the Western date, through the era's calendar rule. The dates are every era of the shipped
// table in turn, with a month and day drawn at random, so that the lookups are not all
// answered from one cache line.
struct Query {
  std::string dynasty, era;
  int first, year, month, day;
};

std::vector<Query> Queries() {
  std::vector<RNianHao> eras;
  LoadNianHao(ORRIMEL_DATA_DIR, eras);
  std::mt19937 random(17);
  std::vector<Query> queries;
  for (const RNianHao& r : eras) {
    const int first = StrToInt(r.QiShiNian.str());
    const int last = StrToInt(r.JieShuNian.str());
    int year = first + static_cast<int>(random() % static_cast<unsigned>(last - first + 1));
    if (year == 0) year = 1;
    queries.push_back({r.ChaoDai.str(), r.NianHao.str(), first, year,
                       static_cast<int>(random() % 12) + 1, static_cast<int>(random() % 29) + 1});
  }
  return queries;
}

void ChineseDateToWestern(benchmark::State& state) {
  const MonthTable& table = Loaded();
  const auto queries = Queries();
  std::size_t i = 0, answered = 0;
  for (auto _ : state) {
    const Query& q = queries[i];
    i = (i + 1) % queries.size();
    const auto chain = table.ForEra(q.dynasty, q.era, q.first);
    if (!chain) continue;
    const auto calendar = table.CalendarOfYear(*chain, q.year);
    if (!calendar) continue;
    try {
      const LunarDay day = DayOfLunar(table, *calendar, {q.year, q.month, false, q.day});
      benchmark::DoNotOptimize(WesternFromJdn(day.jdn, WesternReckoning::Reform));
      ++answered;
    } catch (const LunarDateError&) {
    }
  }
  state.counters["answered"] =
      benchmark::Counter(static_cast<double>(answered), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ChineseDateToWestern);

// A Western date to the Chinese date of every calendar that has that day (the rows of a
// Western-date query), over days spread across the table.
void WesternDateToChinese(benchmark::State& state) {
  const MonthTable& table = Loaded();
  std::mt19937 random(17);
  std::vector<WesternDate> dates;
  for (int k = 0; k < 4096; ++k)
    dates.push_back(WesternFromJdn(1641025 + static_cast<std::int32_t>(random() % 780000),
                                   WesternReckoning::Reform));
  std::size_t i = 0, rows = 0;
  for (auto _ : state) {
    const WesternDate& d = dates[i];
    i = (i + 1) % dates.size();
    const auto jdn = JdnFromWestern(d.year, d.month, d.day, WesternReckoning::Reform);
    const auto found = LunarDatesOn(table, *jdn);
    rows += found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["rows"] =
      benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(WesternDateToChinese);

}  // namespace
}  // namespace orrimel

BENCHMARK_MAIN();
