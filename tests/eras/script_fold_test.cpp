// Traditional and variant character forms read as the table's forms, without the damage
// a plain traditional-to-simplified conversion does to era names.
#include "eras/script_fold.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>

#include "eras/era_dates_support.h"
#include "eras/era_name_script.h"
#include "support/test_support.h"
#include "text/utf8.h"

namespace orrimel {
namespace {

using test::ShippedIndex;

std::string Folded(const char* text) {
  return EncodeUtf8(ShippedIndex().Fold().Fold(*DecodeUtf8(text)));
}

TEST(ScriptFold, TraditionalFormsReadAsTheTablesForms) {
  EXPECT_EQ(Folded("貞觀"), "贞观");
  EXPECT_EQ(Folded("開元"), "开元");
  EXPECT_EQ(Folded("天寶八載"), "天宝八载");
  EXPECT_EQ(Folded("東漢建武"), "东汉建武");
  EXPECT_EQ(Folded("南北朝北魏"), "南北朝北魏");
}

// Every character of the shipped era names that a plain conversion changes, with an era
// that holds it. A new such character in the tables fails the first check until it has
// its own case here.
struct Damaged {
  const char* character;
  const char* plainConversion;
  const char* era;
};
const Damaged kDamaged[] = {
    {"乾", "干", "乾隆"},
    {"昇", "升", "昇元"},
};

TEST(ScriptFold, EveryCharacterAPlainConversionDamagesIsCovered) {
  std::unordered_set<char32_t> known;
  for (const EraRecord& r : ShippedIndex().Records()) known.insert(r.name.begin(), r.name.end());
  std::vector<std::string> damaged;
  for (char32_t ch : CharactersPlainConversionDamages(known))
    damaged.push_back(EncodeUtf8(std::u32string(1, ch)));
  std::sort(damaged.begin(), damaged.end());
  std::vector<std::string> covered;
  for (const Damaged& d : kDamaged) covered.push_back(d.character);
  std::sort(covered.begin(), covered.end());
  EXPECT_EQ(damaged, covered);
}

TEST(ScriptFold, ACharacterTheEraNamesUseIsNeverChanged) {
  for (const Damaged& d : kDamaged) {
    EXPECT_EQ(Folded(d.era), d.era) << d.character;
    // What a plain conversion does to it (the reason for this test).
    const ScriptFold plain(std::unordered_set<char32_t>{(*DecodeUtf8(d.plainConversion))[0]});
    EXPECT_EQ(EncodeUtf8(plain.Fold(*DecodeUtf8(d.character))), d.plainConversion);
  }
}

}  // namespace
}  // namespace orrimel

namespace orrimel {
namespace {

TEST(EraNameScript, ACopiedTextReadsInTheScriptOfTheEraNames) {
  const std::vector<RNianHao> eras = {test::Era("贞观", "唐朝", "627", "649"),
                                      test::Era("开元", "唐朝", "713", "741"),
                                      test::Era("乾元", "唐朝", "758", "760")};
  const EraNameScript script(eras);
  struct Case {
    std::string copied;  // GBK
    const char* read;    // nullptr: nothing to change
  } const cases[] = {
      {test::G("貞觀"), "贞观"},
      {test::G("開元"), "开元"},
      {test::G("乾元"), nullptr},
      {test::G("贞观"), nullptr},
      {"abc", nullptr},
      {test::G("貞觀三年"), "贞观三年"},
      // A byte that starts no GBK character: the text is left to the lookup as it is.
      {test::G("貞觀") + "\xff", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> read = script.Read(c.copied);
    if (!c.read) {
      EXPECT_FALSE(read) << c.copied;
    } else {
      ASSERT_TRUE(read) << c.copied;
      EXPECT_EQ(*read, test::G(c.read)) << c.copied;
    }
  }
  // With no era names there is no script to read a copied text in.
  EXPECT_FALSE(EraNameScript({}).Read(test::G("貞觀")));
}

}  // namespace
}  // namespace orrimel
