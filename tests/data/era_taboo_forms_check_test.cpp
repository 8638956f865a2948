// Checks data/era_taboo_forms.tsv: every row names one era of the tables, its form differs
// from the era's name only in the tabooed character, that character is in the personal name
// of the Qing emperor the row names, the form adds a reading the script fold and the variant
// list do not already give, and a form that is another era's name is marked to be read only
// after its dynasty.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "eras/era_engine.h"
#include "eras/era_index.h"
#include "eras/era_taboo_forms.h"
#include "eras/source_eras.h"
#include "tables/table_loader.h"
#include "text/gbk_codec.h"
#include "text/tab_fields.h"
#include "text/utf8.h"

namespace orrimel {
namespace {

std::u32string Chars(std::string_view utf8) { return DecodeUtf8(utf8).value_or(U""); }

// Every name and variant name of another era the source and the tables know, but the row's own.
std::set<std::string> OtherErasNames(const EraTabooForm& row, const EraIndex& index) {
  std::set<std::string> names;
  std::ifstream in(std::string(ORRIMEL_CALENDAR_SOURCE_DIR) + "/eras.tsv", std::ios::binary);
  EXPECT_TRUE(in) << "eras.tsv";
  std::ostringstream text;
  text << in.rdbuf();
  ForEachSourceRow(text.str(), [&](const std::vector<std::string_view>& f) {
    if (f.size() < 10 || (f[1] == row.name && SourceNumber(f[2]) == row.first)) return;
    names.emplace(f[1]);
    for (std::string_view alt : SplitAt(f[9], ',')) names.emplace(alt);
  });
  for (const EraRecord& r : index.Records())
    if (!(r.nameUtf8 == row.name && r.chaoDai == row.chaoDai && r.first == row.first))
      names.insert(r.nameUtf8);
  return names;
}

// The forms data/era_variants.tsv gives the row's era.
std::set<std::string> VariantForms(const EraTabooForm& row) {
  std::set<std::string> forms;
  for (std::string_view line : SplitAt(kEraVariantsTsv, '\n')) {
    const auto f = TabFields(line);
    if (f.size() == 4 && f[0] == row.name && f[1] == row.chaoDai &&
        f[2] == std::to_string(row.first))
      for (std::string_view form : SplitAt(f[3], ',')) forms.emplace(form);
  }
  return forms;
}

TEST(EraTabooForms, EveryRowFollowsTheRule) {
  const EraEngine engine(LoadTables(ORRIMEL_DATA_DIR), std::nullopt);
  const ReferenceTables& tables = engine.Tables();
  const EraIndex& index = engine.Index();
  const std::vector<EraTabooForm> rows = ParseEraTabooForms();
  // Every line that is no comment is a row.
  std::size_t lines = 0;
  for (std::string_view line : SplitAt(kEraTabooFormsTsv, '\n'))
    lines += !line.empty() && line[0] != '#';
  ASSERT_EQ(rows.size(), lines) << "a line without its eight fields or its year";
  ASSERT_FALSE(rows.empty());
  std::set<std::string> seen;
  for (const EraTabooForm& row : rows) {
    const std::string where = row.form + " (" + row.name + " " + row.chaoDai + ")";
    EXPECT_TRUE(seen.insert(row.form + row.chaoDai + std::to_string(row.first)).second)
        << "twice: " << where;
    std::vector<std::size_t> matching;
    for (std::size_t k = 0; k < index.Records().size(); ++k) {
      const EraRecord& r = index.Records()[k];
      if (r.nameUtf8 == row.name && r.chaoDai == row.chaoDai && r.first == row.first)
        matching.push_back(k);
    }
    ASSERT_EQ(matching.size(), 1u) << "no single era for " << where;

    // The form is the name with its tabooed character, every time it occurs, replaced.
    const std::u32string tabooed = Chars(row.tabooed), substitute = Chars(row.substitute);
    ASSERT_EQ(tabooed.size(), 1u) << where;
    ASSERT_EQ(substitute.size(), 1u) << where;
    EXPECT_NE(tabooed, substitute) << where;
    std::u32string expected = Chars(row.name);
    EXPECT_NE(expected.find(tabooed[0]), std::u32string::npos) << where;
    std::replace(expected.begin(), expected.end(), tabooed[0], substitute[0]);
    EXPECT_EQ(EncodeUtf8(expected), row.form) << where;

    // The character is in the personal name of the Qing emperor the row names.
    const auto avoided =
        std::find_if(tables.DiWangList.begin(), tables.DiWangList.end(), [&](const RDiWang& d) {
          return GbkToUtf8(d.ChaoDai.str()) == "清朝" &&
                 GbkToUtf8(d.DiWang.str()) + " " + GbkToUtf8(d.XingMing.str()) == row.avoided;
        });
    ASSERT_NE(avoided, tables.DiWangList.end()) << "no emperor " << row.avoided << ": " << where;
    const std::u32string personal = index.Fold().Fold(Chars(GbkToUtf8(avoided->XingMing.str())));
    EXPECT_NE(personal.find(index.Fold()(tabooed[0])), std::u32string::npos) << where;

    // The row adds a reading: the fold does not make the form the name, and the variant list
    // does not hold it.
    const std::u32string folded = index.Fold().Fold(Chars(row.form));
    EXPECT_NE(folded, index.Fold().Fold(Chars(row.name))) << "the fold reads it already: " << where;
    EXPECT_FALSE(VariantForms(row).contains(row.form)) << "era_variants.tsv has it: " << where;

    // A form that is another era's name is read only after its dynasty, and marked so.
    EXPECT_EQ(row.afterDynastyOnly, OtherErasNames(row, index).contains(row.form))
        << "the last field must be 是 exactly when the form is another era's name: " << where;
    const auto& named = index.Named(folded);
    const auto& afterDynasty = index.NamedAfterDynasty(folded);
    const auto finds = [&](const std::vector<std::size_t>& list) {
      return std::find(list.begin(), list.end(), matching[0]) != list.end();
    };
    EXPECT_EQ(finds(named), !row.afterDynastyOnly) << where;
    EXPECT_EQ(finds(afterDynasty), row.afterDynastyOnly) << where;
  }
}

}  // namespace
}  // namespace orrimel
