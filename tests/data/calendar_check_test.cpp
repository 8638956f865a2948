// Checks the shipped month table: calendar.bin holds exactly the rows of months.tsv, with the
// months of corrections.tsv corrected, and every
// era of the era table counts its days by a calendar that covers its years, or the years it
// does not cover are listed with their reason.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "calendar/month_table.h"
#include "eras/source_eras.h"
#include "support/test_support.h"
#include "tables/table_loader.h"
#include "text/gbk_codec.h"
#include "text/int_conversion.h"

namespace orrimel {
namespace {

using test::G;

std::vector<std::vector<std::string>> ReadTsv(const std::string& name) {
  std::ifstream in(std::string(ORRIMEL_CALENDAR_SOURCE_DIR) + "/" + name);
  EXPECT_TRUE(in) << name;
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    rows.push_back(fields);
  }
  rows.erase(rows.begin());  // the column header
  return rows;
}

class ShippedCalendar : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    table_ = new MonthTable(MonthTable::Load(std::string(ORRIMEL_DATA_DIR) + "/" + kCalendarFile));
    LoadNianHao(ORRIMEL_DATA_DIR, eras_);
  }
  static void TearDownTestSuite() { delete table_; }
  static const MonthTable* table_;
  static std::vector<RNianHao> eras_;
};
const MonthTable* ShippedCalendar::table_ = nullptr;
std::vector<RNianHao> ShippedCalendar::eras_;

std::string Utf8(std::string_view gbk) { return GbkToUtf8(gbk); }

// A month of months.tsv: calendar, year, number, leap flag and the first day it has there.
using MonthOfSource = std::tuple<std::string, std::string, std::string, std::string, std::string>;

// Each corrected month's first day and length; every correction names a month of the source.
std::map<MonthOfSource, std::pair<std::string, std::string>> Corrections() {
  std::map<MonthOfSource, std::pair<std::string, std::string>> corrections;
  for (const auto& row : ReadTsv("corrections.tsv")) {
    EXPECT_EQ(row.size(), 8u);
    EXPECT_FALSE(row[7].empty()) << "a correction without its evidence";
    corrections[{row[0], row[1], row[2], row[3], row[4]}] = {row[5], row[6]};
  }
  return corrections;
}

TEST_F(ShippedCalendar, HoldsEveryRowOfTheMonthTableExactlyAsCorrected) {
  auto rows = ReadTsv("months.tsv");
  ASSERT_GT(rows.size(), 50000u);
  auto corrections = Corrections();
  ASSERT_EQ(corrections.size(), 77u);
  for (auto& row : rows) {
    const auto it = corrections.find({row[0], row[1], row[2], row[3], row[4]});
    if (it == corrections.end()) continue;
    row[4] = it->second.first;
    row[5] = it->second.second;
    corrections.erase(it);
  }
  EXPECT_TRUE(corrections.empty()) << corrections.size() << " corrections name no month";
  std::map<std::string, std::size_t> next;  // the next month of each calendar
  for (const auto& row : rows) {
    const auto calendar = table_->Find(G(row[0]));
    ASSERT_TRUE(calendar) << row[0];
    const auto months = table_->Months(*calendar);
    std::size_t& at = next[row[0]];
    ASSERT_LT(at, months.size()) << row[0];
    const LunarMonth m = months[at++];
    EXPECT_EQ(std::make_tuple(int{m.year}, int{m.code}, m.leap, m.jdn, int{m.days}, m.projected),
              std::make_tuple(std::stoi(row[1]), std::stoi(row[2]), row[3] == "1",
                              std::stoi(row[4]), std::stoi(row[5]), row[6] == "P"))
        << row[0] << " " << row[1] << "-" << row[2];
  }
  EXPECT_EQ(next.size(), table_->CalendarCount());
  for (const auto& [name, count] : next)
    EXPECT_EQ(table_->Months(*table_->Find(G(name))).size(), count) << name;
}

// A month in which an era changed is one month, whatever the eras: no calendar names a month
// of a year twice, except the three winter months that 太初元年 had twice.
TEST_F(ShippedCalendar, NoMonthIsNamedTwiceInAYearButTaichusWinter) {
  for (std::size_t c = 0; c < table_->CalendarCount(); ++c) {
    std::set<std::tuple<int, int, bool>> seen;
    for (const LunarMonth m : table_->Months(c)) {
      const bool taichu = table_->Name(c) == G("西汉") && m.year == -104 && m.code >= 10;
      if (!seen.insert({m.year, m.code, m.leap}).second && !taichu)
        ADD_FAILURE() << Utf8(table_->Name(c)) << " " << m.year << "-" << int{m.code}
                      << (m.leap ? " leap" : "") << " twice";
    }
  }
}

struct Era {
  std::string dynasty, name;  // GBK
  int from, to;
  std::string Show() const {
    return Utf8(name) + "[" + Utf8(dynasty) + "] " + std::to_string(from) + ".." +
           std::to_string(to);
  }
};

std::vector<Era> Eras(const std::vector<RNianHao>& records) {
  std::vector<Era> eras;
  for (const RNianHao& r : records)
    eras.push_back({r.ChaoDai.str(), r.NianHao.str(), StrToInt(r.QiShiNian.str()),
                    StrToInt(r.JieShuNian.str())});
  return eras;
}

// Every year of every era has months in one of its calendars, or lies in a listed gap of one
// of them; a regime without any calendar is named as such in the rules, with its reason.
TEST_F(ShippedCalendar, EveryEraMapsToACalendarThatCoversItsYearsOrAListedGap) {
  ASSERT_GT(eras_.size(), 690u);
  std::size_t covered = 0, withoutCalendar = 0;
  for (const Era& era : Eras(eras_)) {
    const auto chain = table_->ForEra(era.dynasty, era.name, era.from);
    if (!chain) {
      ADD_FAILURE() << "no calendar rule for " << era.Show();
      continue;
    }
    if (chain->empty()) {
      ++withoutCalendar;
      continue;
    }
    for (int year = era.from; year <= era.to; ++year) {
      if (year == 0) continue;
      if (table_->CalendarOfYear(*chain, year)) continue;
      const bool listed = std::any_of(chain->begin(), chain->end(), [&](std::size_t c) {
        return table_->GapAt(c, year) != nullptr;
      });
      EXPECT_TRUE(listed) << era.Show() << ": no months in " << year << " and no listed gap";
    }
    ++covered;
  }
  std::cout << covered << " eras count by a calendar; " << withoutCalendar
            << " belong to a regime the source has no calendar for\n";
}

// Every override names an era of the table, and every listed gap explains something: a break
// in its calendar's months or a year of an era that its calendar does not reach.
TEST_F(ShippedCalendar, EveryRuleAndEveryListedGapIsUsed) {
  const auto eras = Eras(eras_);
  for (const auto& rule : ReadTsv("era_calendars.tsv")) {
    if (rule[1] == "*") continue;
    const bool used = std::any_of(eras.begin(), eras.end(), [&](const Era& e) {
      return e.dynasty == G(rule[0]) && e.name == G(rule[1]) && e.from == std::stoi(rule[2]);
    });
    EXPECT_TRUE(used) << "rule for no era: " << rule[0] << " " << rule[1] << " " << rule[2];
  }
  for (const auto& gap : ReadTsv("gaps.tsv")) {
    const std::size_t calendar = *table_->Find(G(gap[0]));
    const int first = std::stoi(gap[1]), last = std::stoi(gap[2]);
    bool used = false;
    const auto months = table_->Months(calendar);
    for (std::size_t i = 1; i < months.size(); ++i)
      used = used || (months[i - 1].LastJdn() + 1 != months[i].jdn && first <= months[i].year &&
                      last >= months[i - 1].year);
    for (const Era& era : eras) {
      const auto chain = table_->ForEra(era.dynasty, era.name, era.from);
      if (!chain || std::find(chain->begin(), chain->end(), calendar) == chain->end()) continue;
      for (int year = std::max(first, era.from); year <= std::min(last, era.to); ++year)
        used = used || (year != 0 && !table_->CalendarOfYear(*chain, year));
    }
    EXPECT_TRUE(used) << "gap explains nothing: " << gap[0] << " " << gap[1] << ".." << gap[2];
  }
}

// The source's own era list names the calendar of each of its eras; where it has the same
// era name and first year as one of ours, our calendars include one it names.
TEST_F(ShippedCalendar, CalendarsAgreeWithTheSourcesEraList) {
  std::map<std::pair<std::string, int>, std::set<std::string>> source;
  // Compared in UTF-8: the source writes some names in characters GBK lacks.
  for (const auto& row : ReadTsv("eras.tsv")) source[{row[1], std::stoi(row[2])}].insert(row[3]);
  std::size_t compared = 0;
  for (const Era& era : Eras(eras_)) {
    auto named = source.find({Utf8(era.name), era.from});
    const auto chain = table_->ForEra(era.dynasty, era.name, era.from);
    if (named == source.end() || !chain || chain->empty()) continue;
    ++compared;
    const bool agrees = std::any_of(chain->begin(), chain->end(), [&](std::size_t c) {
      return named->second.count(Utf8(table_->Name(c))) > 0;
    });
    EXPECT_TRUE(agrees) << era.Show() << " counts by " << Utf8(table_->Name(chain->front()));
  }
  EXPECT_GT(compared, 600u);
}

// The source's list of eras and their days are compiled in as the build packed them: exactly
// what the readers give for the shipped files.
TEST(SourceLists, AreBuiltInAsTheReadersReadTheShippedFiles) {
  const auto whole = [](const char* name) {
    std::ifstream in(std::string(ORRIMEL_CALENDAR_SOURCE_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const std::string erasText = whole("eras.tsv");
  const auto fields = [](const SourceEra& e) {
    return std::tuple(e.regime, e.era, e.calendar, e.emperor, e.first, e.yearFrom, e.yearTo, e.id);
  };
  const std::vector<SourceEra> eras = ReadSourceEras(erasText);
  ASSERT_EQ(kBuiltInSourceEras.size(), eras.size());
  EXPECT_GT(eras.size(), 900u);
  for (std::size_t i = 0; i < eras.size(); ++i)
    EXPECT_EQ(fields(kBuiltInSourceEras[i]), fields(eras[i])) << "row " << i;

  const std::map<std::int64_t, DaysInUse> days = ReadEraDays(whole("era_days.tsv"));
  ASSERT_EQ(kBuiltInEraDays.size(), days.size());
  EXPECT_GT(days.size(), 900u);
  std::size_t i = 0;
  for (const auto& [id, inUse] : days) {
    const SourceEraDays& packed = kBuiltInEraDays[i++];
    EXPECT_EQ(std::tuple(packed.id, packed.days.first, packed.days.last),
              std::tuple(id, inUse.first, inUse.last));
  }
}

}  // namespace
}  // namespace orrimel
