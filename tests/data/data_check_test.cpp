// Checks the shipped tables: loads the generated GBK files with the program's own loader
// and runs the program's own lookups over every record.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <set>

#include "eras/emperor_lookup.h"
#include "lookup/clipboard_match.h"
#include "lookup/dynasty_list.h"
#include "lookup/emperor_display.h"
#include "lookup/gbk_texts.h"
#include "support/test_support.h"
#include "tables/packed_tables.h"
#include "tables/read_whole_file.h"
#include "tables/table_loader.h"
#include "text/gbk_codec.h"
#include "text/int_conversion.h"

namespace orrimel {
namespace {

using test::G;

struct Group {
  std::string key;  // GBK
  int from, to;     // the period the dynasty box names
};

std::vector<Group> Groups() {
  std::vector<Group> groups;
  for (std::string_view item : kDynastyItems) {
    const std::string key = DynastyKeyOf(item);
    const std::string utf8 = GbkToUtf8(item);
    const auto open = utf8.find('(');
    const auto dashes = utf8.find("--");
    std::string from = utf8.substr(open + 1, dashes - open - 1);
    const bool bc = from.starts_with("B.C.");
    if (bc) from = from.substr(4);
    const int start = (bc ? -1 : 1) * std::stoi(from);
    groups.push_back({key, start, std::stoi(utf8.substr(dashes + 2))});
  }
  return groups;
}

// Regimes whose eras run outside the period their group's item names, with the period
// they really cover and why.
struct Period {
  int from, to;
  const char* why;
};
const std::map<std::string, Period> kRegimePeriods = {
    {"东汉玄汉", {23, 25, "更始 came before the restored Han of 25"}},
    {"西晋", {265, 317, "建兴 stayed in use south of the Yangtze until 317"}},
    {"十六国成汉", {303, 347, "李特 proclaimed 建初 in 303"}},
    {"十六国北凉", {397, 460, "the 高昌 remnant kept 承平 until 460"}},
    {"十六国仇池", {436, 442, "仇池 proclaimed 建义 after 439"}},
    {"南北朝北魏", {386, 534, "北魏 was founded in 386, before the period of the south"}},
    {"南北朝北周", {557, 581, "北周 lasted until 581"}},
    {"南北朝陈", {557, 589, "陈 lasted until 589"}},
    {"南北朝西梁", {555, 587, "西梁 lasted until 587"}},
    {"隋朝", {581, 619, "皇泰 of 杨侗 ran into 619"}},
    {"五代后周", {951, 960, "显德 ran until the Song took over in 960"}},
    {"五代晋", {904, 923, "晋 counted 唐's 天祐 from 904 until 后唐 was proclaimed in 923"}},
    {"五代吴", {904, 937, "吴 counted 唐's 天祐 from 904"}},
    {"五代前蜀", {901, 925, "前蜀 counted 唐's 天复 from 901"}},
    {"五代后汉", {936, 950, "后汉 counted 后晋's 天福 from 936"}},
    {"五代南唐", {937, 975, "the Ten Kingdoms outlived the Five Dynasties"}},
    {"五代后蜀", {934, 965, "后蜀 lasted until 965"}},
    {"五代南汉", {917, 971, "南汉 lasted until 971"}},
    {"五代北汉", {948, 979, "北汉 counted 后汉's 乾祐 from 948 and lasted until 979"}},
    {"五代吴越", {907, 978, "吴越 lasted until 978"}},
    {"十六国前凉", {301, 387, "前凉 rulers reigned before 304; 张大豫 revived it in 386"}},
    {"辽国西辽", {1124, 1218, "西辽 continued after 1125"}},
    {"元朝", {1260, 1370, "至正 stayed in use until 1370"}},
    {"明朝南明", {1644, 1662, "南明 continued after 1644"}},
};

struct SourceEra {
  std::string proclaimer;  // GBK XingMing, or "*reason"
  std::string continues;   // GBK ChaoDai of the regime whose era this one carried on, or ""
};

// A regime that took up another regime's era says so in its reason: "*沿用<朝代>年号…".
std::string ContinuedChaoDai(const std::string& utf8Reason) {
  const std::string mark = "*沿用";
  const std::string end = "年号";
  if (!utf8Reason.starts_with(mark)) return {};
  const auto stop = utf8Reason.find(end, mark.size());
  if (stop == std::string::npos) return {};
  return G(utf8Reason.substr(mark.size(), stop - mark.size()));
}

// The readable sources, in the order the build writes them into the table.
std::vector<std::string> SourceFiles(std::string_view list) {
  std::vector<std::string> files;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find('|', start), list.size());
    files.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
  return files;
}

// The fifth column of the readable sources: who proclaimed each era, in table order.
std::vector<SourceEra> ReadProclaimers() {
  const auto files = SourceFiles(ORRIMEL_NIANHAO_SOURCES);
  std::vector<SourceEra> eras;
  for (const auto& file : files) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      const std::string reason = line.substr(line.rfind('\t') + 1);
      eras.push_back({G(reason), ContinuedChaoDai(reason)});
    }
  }
  return eras;
}

class ShippedTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    LoadNianHao(ORRIMEL_DATA_DIR, eras_);
    LoadDiWang(ORRIMEL_DATA_DIR, emperors_);
  }
  static std::vector<RNianHao> eras_;
  static std::vector<RDiWang> emperors_;
};
std::vector<RNianHao> ShippedTables::eras_;
std::vector<RDiWang> ShippedTables::emperors_;

std::string Show(const RNianHao& r) {
  return GbkToUtf8(r.NianHao.str()) + "[" + GbkToUtf8(r.ChaoDai.str()) + "] " + r.QiShiNian.str() +
         ".." + r.JieShuNian.str();
}

TEST_F(ShippedTables, EveryEraBelongsToAGroupAndEveryGroupHasEras) {
  ASSERT_GT(eras_.size(), 690u);
  const auto groups = Groups();
  std::map<std::string, int> perGroup;
  for (const RNianHao& r : eras_) {
    std::string_view dynasty = r.ChaoDai.str();
    const auto group = std::find_if(groups.begin(), groups.end(),
                                    [&](const Group& g) { return dynasty.starts_with(g.key); });
    if (group == groups.end()) {
      ADD_FAILURE() << "no group for " << Show(r);
      continue;
    }
    ++perGroup[group->key];
  }
  for (const Group& g : groups) EXPECT_GT(perGroup[g.key], 0) << GbkToUtf8(g.key);
}

TEST_F(ShippedTables, EraYearsConvertAreOrderedAndLieInTheirGroupsPeriod) {
  const auto groups = Groups();
  std::map<std::string, std::int32_t> lastStartOfRegime;
  std::set<std::string> seen;
  for (const RNianHao& r : eras_) {
    std::int32_t from = 0, to = 0;
    ASSERT_TRUE(TryStrToInt(r.QiShiNian.str(), from)) << Show(r);
    ASSERT_TRUE(TryStrToInt(r.JieShuNian.str(), to)) << Show(r);
    EXPECT_LE(from, to) << Show(r);
    EXPECT_TRUE(seen.insert(EraItemText(r) + r.QiShiNian.str() + "|" + r.JieShuNian.str()).second)
        << "duplicate " << Show(r);

    auto last = lastStartOfRegime.find(r.ChaoDai.str());
    if (last != lastStartOfRegime.end()) {
      EXPECT_LE(last->second, from) << "out of order: " << Show(r);
    }
    lastStartOfRegime[r.ChaoDai.str()] = from;

    int periodFrom = 0, periodTo = 0;
    if (auto own = kRegimePeriods.find(GbkToUtf8(r.ChaoDai.str())); own != kRegimePeriods.end()) {
      periodFrom = own->second.from;
      periodTo = own->second.to;
    } else {
      for (const Group& g : groups) {
        if (std::string_view(r.ChaoDai.str()).starts_with(g.key)) {
          periodFrom = g.from;
          periodTo = g.to;
        }
      }
    }
    EXPECT_GE(from, periodFrom) << "before its period: " << Show(r);
    EXPECT_LE(to, periodTo) << "after its period: " << Show(r);
  }
}

TEST_F(ShippedTables, EveryEraResolvesToTheRulerWhoProclaimedIt) {
  const auto proclaimers = ReadProclaimers();
  ASSERT_EQ(proclaimers.size(), eras_.size());
  std::size_t resolved = 0, multiReign = 0, shown = 0;
  for (std::size_t i = 0; i < eras_.size(); ++i) {
    const RNianHao& r = eras_[i];
    const auto found = FindReigningEmperor(r.ChaoDai.str(), StrToInt(r.QiShiNian.str()),
                                           StrToInt(r.JieShuNian.str()), emperors_);
    shown += found.has_value();
    if (proclaimers[i].proclaimer.starts_with("*")) {
      ++multiReign;
      continue;
    }
    if (!found) {
      ADD_FAILURE() << "no ruler for " << Show(r);
      continue;
    }
    EXPECT_EQ(GbkToUtf8(found->XingMing.Bytes()), GbkToUtf8(proclaimers[i].proclaimer)) << Show(r);
    resolved += found->XingMing == proclaimers[i].proclaimer;
  }
  const double share = 100.0 * static_cast<double>(shown) / static_cast<double>(eras_.size());
  std::cout << "resolved " << resolved << " of " << eras_.size() << " eras; " << multiReign
            << " span several reigns; a ruler is shown for " << shown << " (" << std::fixed
            << std::setprecision(1) << share << " %)\n";
  // Eras that span several reigns show no ruler; they must stay the exception.
  EXPECT_GE(share, 96.0);
}

// An era taken up by another regime goes on with that era's count, so its record starts in
// the era's first year (北汉 乾祐 in 948, not 951) and ends in the last year the regime used
// it.
TEST_F(ShippedTables, ContinuedEraCountsFromTheFirstYearOfTheEraItContinues) {
  const auto sources = ReadProclaimers();
  ASSERT_EQ(sources.size(), eras_.size());
  std::size_t continued = 0;
  for (std::size_t i = 0; i < eras_.size(); ++i) {
    if (sources[i].continues.empty()) continue;
    ++continued;
    const RNianHao& r = eras_[i];
    EXPECT_NE(sources[i].continues, r.ChaoDai.str()) << "continues its own regime: " << Show(r);
    std::vector<const RNianHao*> originals;
    for (const RNianHao& o : eras_) {
      if (o.NianHao.str() == r.NianHao.str() && o.ChaoDai.str() == sources[i].continues)
        originals.push_back(&o);
    }
    ASSERT_EQ(originals.size(), 1u)
        << "the era continued by " << Show(r) << " under " << GbkToUtf8(sources[i].continues);
    const RNianHao& original = *originals.front();
    EXPECT_EQ(StrToInt(r.QiShiNian.str()), StrToInt(original.QiShiNian.str()))
        << Show(r) << " continues " << Show(original);
  }
  EXPECT_GT(continued, 0u);
}

// A copied era name selects the last dynasty item that matches its record's 朝代, which must
// then list that record, so every regime, also one named within a group (五代晋, 东晋桓楚),
// is reached the way its group's other regimes are.
TEST_F(ShippedTables, CopiedEraReachesItsOwnItemThroughItsGroup) {
  for (const RNianHao& r : eras_) {
    std::string_view chosen;
    for (std::string_view item : kDynastyItems)
      if (DynastyItemMatches(item, r.ChaoDai.str())) chosen = item;
    if (chosen.empty()) {
      ADD_FAILURE() << "no dynasty item for " << Show(r);
      continue;
    }
    const auto items = EraItemsFor(DynastyKeyOf(chosen), eras_);
    const auto selected = EraItemsToSelect(items, r);
    ASSERT_FALSE(selected.empty()) << Show(r);
    EXPECT_EQ(GbkToUtf8(items[selected.back()]), GbkToUtf8(EraItemText(r))) << Show(r);
  }
}

// A copied era name answers with the last record of that name: where a regime beside the
// central line used the same name, the central dynasty's era must come last.
TEST_F(ShippedTables, SharedEraNamesAnswerWithTheCentralDynasty) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"贞观", "唐朝"}, {"贞元", "唐朝"}, {"元光", "西汉"}, {"天禧", "北宋"},
      {"绍兴", "南宋"}, {"乾道", "南宋"}, {"大德", "元朝"}, {"永乐", "明朝"}};
  for (const auto& [name, dynasty] : cases) {
    std::string last;
    for (const RNianHao& r : eras_)
      if (r.NianHao == G(name)) last = r.ChaoDai.str();
    EXPECT_EQ(GbkToUtf8(last), dynasty) << name;
  }
}

TEST_F(ShippedTables, EmperorRecordsAreCompleteAndDistinct) {
  ASSERT_GT(emperors_.size(), 300u);
  std::set<std::string> dynasties;
  for (const RNianHao& r : eras_) dynasties.insert(r.ChaoDai.str());
  std::set<std::string> biographies;
  for (const RDiWang& r : emperors_) {
    const std::string who =
        GbkToUtf8(r.ChaoDai.str() + " " + r.DiWang.str() + " " + r.XingMing.str());
    EXPECT_NO_THROW(ReignYearValue(r.JiWeiYuanNian.str())) << who;
    EXPECT_NO_THROW(ReignYearValue(r.TuiWeiMoNian.str())) << who;
    EXPECT_LE(ReignYearValue(r.JiWeiYuanNian.str()), ReignYearValue(r.TuiWeiMoNian.str())) << who;
    EXPECT_TRUE(dynasties.contains(r.ChaoDai.str())) << "dynasty with no eras: " << who;
    EXPECT_FALSE(r.DiWang.empty()) << who;
    EXPECT_FALSE(r.XingMing.empty()) << who;

    std::size_t wide = 0;
    for (std::size_t i = 0; i < r.DiWangJianJie.size(); ++i) {
      if (static_cast<unsigned char>(r.DiWangJianJie[i]) >= 0x81) {
        ++wide;
        ++i;
      }
    }
    EXPECT_GE(wide, 80u) << who;
    EXPECT_LE(wide, 300u) << who;
    EXPECT_TRUE(biographies.insert(r.DiWangJianJie).second) << "same biography twice: " << who;
  }
}

// The build packs tables.bin from the very files it generates: beside them it is taken, and it
// gives every record exactly as the tag text reads.
TEST_F(ShippedTables, ThePackHoldsEveryRecordAsTheTextsRead) {
  const std::string dir = ORRIMEL_DATA_DIR;
  const auto packed = UnpackTables(ReadWholeBinaryFile(TablePath(dir, kTablesPackFile)),
                                   ReadWholeFile(TablePath(dir, kDiWangFile)),
                                   ReadWholeFile(TablePath(dir, kNianHaoFile)));
  ASSERT_TRUE(packed) << kTablesPackFile << " was not packed from the shipped tables";
  EXPECT_EQ(packed->DiWangList, emperors_);
  EXPECT_EQ(packed->NianHaoList, eras_);
  EXPECT_EQ(LoadTables(dir), *packed);
}

TEST_F(ShippedTables, NamesArriveUncut) {
  // The generator refuses a field over its capacity, so every loaded value must equal the
  // readable source converted whole.
  const auto files = SourceFiles(ORRIMEL_DIWANG_SOURCES);
  std::size_t i = 0;
  for (const auto& file : files) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      ASSERT_LT(i, emperors_.size());
      const auto tab1 = line.find('\t');
      const auto tab2 = line.find('\t', tab1 + 1);
      EXPECT_EQ(emperors_[i].DiWang.str(), G(line.substr(0, tab1)))
          << file << " " << line.substr(0, tab2);
      EXPECT_EQ(emperors_[i].XingMing.str(), G(line.substr(tab1 + 1, tab2 - tab1 - 1))) << file;
      ++i;
    }
  }
  EXPECT_EQ(i, emperors_.size());
}

}  // namespace
}  // namespace orrimel
