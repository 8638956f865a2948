// Checks data/era_variants.tsv against the shipped tables: every row names one era of the
// tables by 年号, 朝代 and first year, and each of its forms finds that era.
#include <gtest/gtest.h>

#include <set>

#include "eras/era_engine.h"
#include "eras/era_index.h"
#include "tables/read_whole_file.h"
#include "tables/table_loader.h"
#include "text/utf8.h"

namespace orrimel {
namespace {

struct Row {
  std::string line, name, chaoDai;
  std::int64_t first;
  std::vector<std::string> forms;
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const std::string& line : Split(std::string(kEraVariantsTsv), '\n')) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = Split(line, '\t');
    EXPECT_EQ(fields.size(), 4u) << line;
    if (fields.size() != 4) continue;
    rows.push_back({line, fields[0], fields[1], std::stoll(fields[2]), Split(fields[3], ',')});
  }
  return rows;
}

TEST(EraVariants, EveryRowNamesOneEraAndEachFormFindsIt) {
  // The engine's eras: the table's, and the reigns it counts by their ruler (高祖 written 高帝).
  const EraEngine engine(LoadTables(ORRIMEL_DATA_DIR), std::nullopt);
  const EraIndex& index = engine.Index();
  const std::vector<Row> rows = Rows();
  ASSERT_FALSE(rows.empty());
  std::set<std::string> seen;
  for (const Row& row : rows) {
    EXPECT_TRUE(seen.insert(row.name + row.chaoDai + std::to_string(row.first)).second)
        << "twice: " << row.line;
    std::vector<std::size_t> matching;
    for (std::size_t k = 0; k < index.Records().size(); ++k) {
      const EraRecord& r = index.Records()[k];
      if (r.nameUtf8 == row.name && r.chaoDai == row.chaoDai && r.first == row.first)
        matching.push_back(k);
    }
    ASSERT_EQ(matching.size(), 1u) << "no single era for: " << row.line;
    for (const std::string& form : row.forms) {
      EXPECT_NE(form, row.name) << row.line;
      const auto& named = index.Named(index.Fold().Fold(*DecodeUtf8(form)));
      EXPECT_NE(std::find(named.begin(), named.end(), matching[0]), named.end())
          << form << " does not find " << row.line;
    }
  }
}

}  // namespace
}  // namespace orrimel
