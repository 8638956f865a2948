// Checks data/variants/ against the rules of data/README.md: the variant table is there as
// received, one character each side, with its licence beside it; every attested form names
// the dictionary that records it, is one the table lacks, and reads as its standard form.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "eras/era_engine.h"
#include "eras/era_index.h"
#include "tables/read_whole_file.h"
#include "tables/table_loader.h"
#include "text/tab_fields.h"
#include "text/utf8.h"

namespace orrimel {
namespace {

const std::string kVariants = std::string(ORRIMEL_VARIANTS_SOURCE_DIR) + "/";

// The lines of a file of data/variants/ that are not empty or comments, without the CR that
// ends each line of the received table.
std::vector<std::string> Lines(const std::string& name) {
  std::vector<std::string> lines;
  for (std::string& line : SplitAt<std::string>(ReadWholeFile(kVariants + name), '\n')) {
    if (line.ends_with('\r')) line.pop_back();
    if (!line.empty() && line[0] != '#') lines.push_back(std::move(line));
  }
  return lines;
}

char32_t OneCharacter(std::string_view text) {
  const auto chars = DecodeUtf8(text);
  return chars && chars->size() == 1 ? (*chars)[0] : 0;
}

TEST(VariantChars, TheTableIsAsReceivedWithItsLicence) {
  const std::vector<std::string> lines = Lines("variant_chars.csv");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Variant,Norm");
  // The count the received README gives.
  EXPECT_EQ(lines.size() - 1, 1715u);
  std::set<char32_t> variants;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const auto fields = SplitAt(lines[k], ',');
    ASSERT_EQ(fields.size(), 2u) << lines[k];
    EXPECT_NE(OneCharacter(fields[0]), 0u) << lines[k];
    EXPECT_NE(OneCharacter(fields[1]), 0u) << lines[k];
    EXPECT_TRUE(variants.insert(OneCharacter(fields[0])).second) << "twice: " << lines[k];
  }
  const std::string licence = ReadWholeFile(kVariants + "LICENSE");
  EXPECT_NE(licence.find("Copyright © 2025 Daniel Patrick MORGAN"), std::string::npos);
  EXPECT_NE(licence.find("The above copyright notice and this permission notice shall be\n"
                         "included in all copies or substantial portions of the Software."),
            std::string::npos);
}

TEST(VariantChars, EveryAttestedFormHasItsSourceAndReadsAsItsStandardForm) {
  std::set<char32_t> inTable;
  for (const std::string& line : Lines("variant_chars.csv"))
    inTable.insert(OneCharacter(SplitAt(line, ',')[0]));
  const EraEngine engine(LoadTables(ORRIMEL_DATA_DIR), std::nullopt);
  const ScriptFold& fold = engine.Index().Fold();
  const std::vector<std::string> rows = Lines("attested_variants.tsv");
  ASSERT_FALSE(rows.empty());
  for (const std::string& row : rows) {
    const auto fields = TabFields(row);
    ASSERT_EQ(fields.size(), 3u) << row;
    const char32_t variant = OneCharacter(fields[0]), standard = OneCharacter(fields[1]);
    ASSERT_NE(variant, 0u) << row;
    ASSERT_NE(standard, 0u) << row;
    EXPECT_FALSE(fields[2].empty()) << "no source: " << row;
    EXPECT_FALSE(inTable.contains(variant)) << "already in variant_chars.csv: " << row;
    EXPECT_EQ(fold(variant), fold(standard)) << row;
    EXPECT_NE(fold(variant), variant) << "not read as another character: " << row;
  }
}

}  // namespace
}  // namespace orrimel
