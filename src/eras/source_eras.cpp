#include "eras/source_eras.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <tuple>
#include <unordered_map>

#include "eras/years.h"
#include "text/gbk_codec.h"

namespace orrimel {

std::optional<std::int64_t> SourceNumber(std::string_view field) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

std::vector<SourceEra> ReadSourceEras(std::string_view tsv) {
  std::vector<SourceEra> eras;
  ForEachSourceRow(tsv, [&](const std::vector<std::string_view>& f) {
    if (f.size() < 9) return;
    const auto first = SourceNumber(f[2]), from = SourceNumber(f[5]), to = SourceNumber(f[6]),
               id = SourceNumber(f[8]);
    if (!first || !from || !to || !id) return;
    eras.push_back({f[0], f[1], f[3], f[4], *first, *from, *to, *id});
  });
  return eras;
}

std::map<std::int64_t, DaysInUse> ReadEraDays(std::string_view tsv) {
  std::map<std::int64_t, DaysInUse> daysOf;
  ForEachSourceRow(tsv, [&](const std::vector<std::string_view>& f) {
    if (f.size() < 3) return;
    const auto id = SourceNumber(f[0]), first = SourceNumber(f[1]), last = SourceNumber(f[2]);
    if (id && first && last)
      daysOf[*id] = {static_cast<std::int32_t>(*first), static_cast<std::int32_t>(*last)};
  });
  return daysOf;
}

std::vector<RNianHao> ReignsOfSource(const std::vector<SourceEra>& eras, std::int64_t before) {
  struct Reign {
    std::string_view regime;
    std::string name;
    std::int64_t first, last;
    bool unnamed;
    bool proclaimed = false;  // `first` is the first year of an era the ruler proclaimed
  };
  std::vector<Reign> reigns;
  // By regime and ruler; only looked up, so hashed.
  struct RulerHash {
    std::size_t operator()(const std::pair<std::string_view, std::string_view>& k) const {
      const std::hash<std::string_view> hash;
      return hash(k.first) * 31 + hash(k.second);
    }
  };
  std::unordered_map<std::pair<std::string_view, std::string_view>, std::size_t, RulerHash>
      rulerReign;
  for (const SourceEra& e : eras) {
    // A ruler's own years, not those of an era continued under the next ("文帝（景帝）").
    if (e.emperor.empty() || e.emperor.find("（") != std::string_view::npos) continue;
    if (e.first == 0 || e.yearFrom < 1 || e.yearTo < e.yearFrom) continue;
    const std::int64_t last = EraYearToCommonEra(e.first, e.yearTo);
    // From the table's first era on, the table names the Han's periods (武帝's （后元） is its
    // 后元): their years join the ruler's reign as a named era's do, so that 武帝后元元年 is his.
    const bool tableNamesIt = e.regime == "西汉" && e.first >= before && e.era != "（无年号）";
    if (e.era.starts_with("（") && !tableNamesIt) {
      if (e.first >= before || (e.regime != "秦" && e.regime != "楚" && e.regime != "西汉"))
        continue;
      std::string name(e.emperor);
      if (e.era != "（无年号）") name += e.era.substr(3, e.era.size() - 6);  // （中元） → 中元
      reigns.push_back({e.regime, name, e.first, last, true});
      continue;
    }
    // A named era: its years join its ruler's reign.
    const bool proclaimed = e.yearFrom == 1;
    const std::int64_t own = EraYearToCommonEra(e.first, e.yearFrom);
    const auto [at, added] = rulerReign.try_emplace({e.regime, e.emperor}, reigns.size());
    if (added) {
      reigns.push_back({e.regime, std::string(e.emperor), own, last, false, proclaimed});
      continue;
    }
    Reign& same = reigns[at->second];
    if (proclaimed && (!same.proclaimed || own < same.first)) same.first = own;
    if (!proclaimed && !same.proclaimed) same.first = std::min(same.first, own);
    same.proclaimed = same.proclaimed || proclaimed;
    same.last = std::max(same.last, last);
  }
  GbkTextCodec codec;
  std::vector<RNianHao> records;
  // A regime's reigns come together: its name is converted once for the run.
  std::optional<std::string_view> regimeUtf8;
  std::optional<std::string> regime;
  for (const Reign& r : reigns) {
    std::int64_t last = r.last;
    if (r.unnamed)
      for (const Reign& next : reigns)
        if (next.regime == r.regime && next.first > r.first) last = std::min(last, next.first);
    const auto name = codec.FromUtf8(r.name);
    if (regimeUtf8 != r.regime) {
      regimeUtf8 = r.regime;
      regime = codec.FromUtf8(r.regime);
    }
    if (!name || !regime) continue;
    RNianHao record;
    record.NianHao = *name;
    record.ChaoDai = *regime;
    record.QiShiNian = std::to_string(r.first);
    record.JieShuNian = std::to_string(last);
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace orrimel
