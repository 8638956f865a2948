// The handlers' work, per call, on the shipped tables: switching dynasty (the era items of
// a dynasty) and choosing an era (its years and the reigning emperor); and switching to a
// dynasty that lists 120,000 eras.

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "lookup/dynasty_list.h"
#include "lookup/emperor_display.h"
#include "lookup/era_selection.h"
#include "lookup/gbk_texts.h"
#include "tables/table_loader.h"

namespace orrimel {
namespace {

struct Shipped {
  std::vector<RNianHao> eras;
  std::vector<RDiWang> emperors;
  Shipped() {
    LoadNianHao(ORRIMEL_DATA_DIR, eras);
    LoadDiWang(ORRIMEL_DATA_DIR, emperors);
    if (eras.empty() || emperors.empty())
      throw std::runtime_error("no tables in " ORRIMEL_DATA_DIR ": build the tables first");
  }
};

const Shipped& Tables() {
  static const Shipped shipped;
  return shipped;
}

// Every dynasty in the box's order, one per call.
void ChangeDynastyShipped(benchmark::State& state) {
  const auto& eras = Tables().eras;
  std::size_t d = 0, listed = 0;
  for (auto _ : state) {
    const auto choice = ChangeDynasty(kDynastyItems[d], eras);
    listed += choice->eraItems.size();
    d = (d + 1) % kDynastyItems.size();
    benchmark::DoNotOptimize(choice->eraItems.data());
  }
  state.counters["eras/call"] =
      benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ChangeDynastyShipped);

// What choosing an item of the era box does: find the era's record, then its emperor.
struct EraChoiceInput {
  std::string item;
  std::size_t occurrence;
};

std::vector<EraChoiceInput> EveryEraItem() {
  std::vector<EraChoiceInput> inputs;
  for (std::string_view dynasty : kDynastyItems) {
    const std::vector<std::string> items = ChangeDynasty(dynasty, Tables().eras)->eraItems;
    for (std::size_t i = 0; i < items.size(); ++i) {
      std::size_t before = 0;
      for (std::size_t j = 0; j < i; ++j) before += items[j] == items[i];
      inputs.push_back({items[i], before});
    }
  }
  return inputs;
}

void SelectEraShipped(benchmark::State& state) {
  const auto inputs = EveryEraItem();
  const auto& tables = Tables();
  std::size_t e = 0, found = 0;
  for (auto _ : state) {
    const EraChoiceInput& in = inputs[e];
    const EraChoice choice = SelectEra(in.item, in.occurrence, tables.eras);
    const auto emperor = FindReigningEmperor(SplitEraItem(in.item).DynastyName, choice.startYear,
                                             choice.endYear, tables.emperors);
    found += emperor.has_value();
    benchmark::DoNotOptimize(choice.yearLabel.Bytes().data());
    e = (e + 1) % inputs.size();
  }
  state.counters["eras"] = static_cast<double>(inputs.size());
  state.counters["emperor found"] =
      benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(SelectEraShipped);

// One dynasty with 120,000 eras: the era box receives every one of them.
void ChangeDynasty120k(benchmark::State& state) {
  constexpr std::size_t kItems = 120000;
  const std::string_view tang = kDynastyItems[8];
  std::vector<RNianHao> eras(kItems);
  for (std::size_t i = 0; i < kItems; ++i) {
    eras[i].NianHao = "E" + std::to_string(i);
    eras[i].ChaoDai = tang.substr(0, 4);
    eras[i].QiShiNian = std::to_string(i % 1000);
    eras[i].JieShuNian = std::to_string(i % 1000 + 3);
  }
  std::vector<std::string> items;
  for (auto _ : state) {
    items = ChangeDynasty(tang, eras)->eraItems;
    benchmark::DoNotOptimize(items.data());
  }
  if (items.size() != kItems) state.SkipWithError("the dynasty did not list every era");
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(items.size()));
}
BENCHMARK(ChangeDynasty120k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orrimel

BENCHMARK_MAIN();
