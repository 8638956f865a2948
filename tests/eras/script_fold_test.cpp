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

// The variant shapes printed editions write, read as the tables' forms: from the variant
// table (徳, 厯, 㑹, 𢎞 above U+FFFF), from Unihan (熈) and from the attested forms (閠, 灮, 凞).
struct EditionCase {
  const char* printed;
  const char* read;
};
const EditionCase kEditions[] = {
    {"武徳", "武德"}, {"至徳", "至德"}, {"雍熈", "雍熙"}, {"咸熈", "咸熙"},
    {"慶厯", "庆历"}, {"大厯", "大历"}, {"開寳", "开宝"}, {"熈寜", "熙宁"},
    {"㑹昌", "会昌"}, {"㤗始", "泰始"}, {"元夀", "元寿"}, {"儀鳯", "仪凤"},
    {"𢎞道", "弘道"}, {"聖歴", "圣历"}, {"灮和", "光和"}, {"雍凞", "雍熙"},
};

TEST(ScriptFold, APrintedEditionsShapesReadAsTheirEras) {
  const EraIndex& index = ShippedIndex();
  for (const EditionCase& c : kEditions) {
    EXPECT_EQ(Folded(c.printed), c.read) << c.printed;
    EXPECT_FALSE(index.Named(*DecodeUtf8(c.read)).empty()) << c.read << " is no era";
  }
  // A month's word too, which the month reader takes from folded text.
  EXPECT_EQ(Folded("閠三月"), "闰三月");
}

// The rule every source of the fold keeps: no character of the texts a table is matched
// against is read as another, whatever a variant table pairs it with (the variant table has
// 乾 with 干 and 淸 with 清; Unihan 吴 with 吳).
TEST(ScriptFold, NoCharacterOfTheTablesTextsIsFolded) {
  const EraIndex& index = ShippedIndex();
  std::u32string texts = *DecodeUtf8(
      "〇零一二两三四五六七八九十廿卅卌百元年载春夏秋冬闰后正腊建月日初朔晦"
      "甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥");
  for (const EraRecord& r : index.Records()) {
    texts += r.name;
    for (const std::u32string& q : r.qualifiers) texts += q;
  }
  for (const std::u32string& name : index.AllNames()) texts += name;
  for (char32_t ch : texts) EXPECT_EQ(index.Fold()(ch), ch) << EncodeUtf8(std::u32string(1, ch));
}

}  // namespace
}  // namespace orrimel

namespace orrimel {
namespace {

TEST(EraNameScript, ACopiedTextReadsInTheScriptOfTheEraNames) {
  const std::vector<RNianHao> eras = {
      test::Era("贞观", "唐朝", "627", "649"), test::Era("开元", "唐朝", "713", "741"),
      test::Era("乾元", "唐朝", "758", "760"), test::Era("武德", "唐朝", "618", "626"),
      test::Era("熙宁", "北宋", "1068", "1077")};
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
      // Printed editions' shapes (those GBK can carry).
      {test::G("武徳九年"), "武德九年"},
      {test::G("熈寜元年"), "熙宁元年"},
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
