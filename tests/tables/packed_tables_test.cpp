#include "tables/packed_tables.h"

#include <gtest/gtest.h>

#include "support/test_support.h"
#include "tables/table_loader.h"
#include "tables/tag_text_writer.h"

namespace orrimel {
namespace {

using test::G;

std::string EraText() {
  return "<?xml version=\"1.0\" encoding=\"GBK\"?>\r\n<nianhao>\r\n" +
         ItemText<RNianHao>({G("贞观"), "627", "649", G("唐朝")}, kShippedLayout) +
         ItemText<RNianHao>({G("永徽"), "650", "655", G("唐朝")}, kShippedLayout) +
         "</nianhao>\r\n";
}

std::string EmperorText() {
  return ItemText<RDiWang>({G("太宗"), G("李世民"), G("唐朝"), "627", "649", G("第一段\r\n第二段")},
                           kShippedLayout);
}

ReferenceTables Parsed(std::string_view diwang, std::string_view nianhao) {
  return {ParseDiWang(diwang), ParseNianHao(nianhao)};
}

// The texts a pack must give back exactly as the tag-text reader reads them, the reader's odd
// cases included: a value over its field's capacity, an item that borrows a missing field from
// the next one, an unclosed last item, and no items at all.
TEST(PackedTables, GiveBackWhatTheReaderReads) {
  const std::string borrowing = "<ITEM>" + G("<年号>贞观</年号><朝代>唐朝</朝代>") + "</ITEM>" +
                                ItemText<RNianHao>({G("永徽"), "650", "655", G("唐朝")});
  const std::string overCapacity =
      ItemText<RNianHao>({G("天册万岁万岁登封万岁通天"), "1234567", "696", G("唐朝武周南北朝")});
  const std::string unclosed = EraText().substr(0, EraText().size() - 20);
  const std::pair<std::string, std::string> cases[] = {
      {EmperorText(), EraText()},
      {"", borrowing},
      {EmperorText(), overCapacity},
      {"", unclosed},
      {"", ""},
      {"<ITEM><ITEM></ITEM>", "</ITEM><ITEM>"},
  };
  for (const auto& [diwang, nianhao] : cases) {
    const auto unpacked = UnpackTables(PackTables(diwang, nianhao), diwang, nianhao);
    ASSERT_TRUE(unpacked) << nianhao;
    EXPECT_EQ(*unpacked, Parsed(diwang, nianhao)) << nianhao;
  }
}

TEST(PackedTables, AreNotUsedBesideOtherTexts) {
  const std::string diwang = EmperorText(), nianhao = EraText();
  const std::string pack = PackTables(diwang, nianhao);
  std::string sameLength = nianhao;
  sameLength[sameLength.find("627")] = '8';
  EXPECT_FALSE(UnpackTables(pack, diwang, sameLength));
  EXPECT_FALSE(UnpackTables(pack, diwang, nianhao + "\r\n"));
  EXPECT_FALSE(UnpackTables(pack, nianhao, diwang));
  EXPECT_FALSE(UnpackTables(pack, "", nianhao));
}

TEST(PackedTables, AreNotUsedWhenDamaged) {
  const std::string diwang = EmperorText(), nianhao = EraText();
  const std::string pack = PackTables(diwang, nianhao);
  const auto fieldAt = [&](std::size_t record, std::size_t field) {
    return packed_tables::kHeaderSize + (record * 6 + field) * packed_tables::kFieldSize;
  };
  const auto with = [&](std::size_t at, std::uint32_t value) {
    std::string damaged = pack;
    for (int i = 0; i < 4; ++i) damaged[at + i] = static_cast<char>(value >> (8 * i));
    return damaged;
  };
  std::string badMagic = pack;
  badMagic[7] = '9';
  const std::string damaged[] = {
      "",
      pack.substr(0, pack.size() - 1),
      pack + '\0',
      badMagic,
      with(fieldAt(0, 0), static_cast<std::uint32_t>(diwang.size())),  // 帝王 past the text's end
      with(fieldAt(0, 1) + 4, 21),                                     // 姓名 over its 20 bytes
      with(fieldAt(0, 5), 0xffffffffu),                                // 简介 far outside
      with(packed_tables::kHeaderSize - 4, 3),                         // one era record too many
  };
  for (const std::string& bytes : damaged) EXPECT_FALSE(UnpackTables(bytes, diwang, nianhao));
}

TEST(PackedTables, ChecksumSeesEveryByte) {
  const std::string text = EraText();
  const std::uint64_t sum = TextChecksum(text);
  for (std::size_t at : {std::size_t{0}, std::size_t{7}, std::size_t{8}, text.size() / 2,
                         text.size() - 9, text.size() - 1}) {
    std::string changed = text;
    changed[at] = static_cast<char>(changed[at] ^ 1);
    EXPECT_NE(TextChecksum(changed), sum) << at;
  }
  EXPECT_NE(TextChecksum(text + '\0'), sum);
  EXPECT_NE(TextChecksum(""), TextChecksum(std::string(1, '\0')));
}

class PackBesideTables : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write(kDiWangFile, EmperorText());
    dir.Write(kNianHaoFile, EraText());
  }
  test::TempDir dir;
};

// A pack whose records were swapped after packing, still naming the same texts: what
// LoadTables gives then shows whether it read the pack or the texts.
std::string SwappedPack(std::string_view diwang, std::string_view nianhao) {
  std::string pack = PackTables(diwang, nianhao);
  const std::size_t eras = packed_tables::kHeaderSize + 6 * packed_tables::kFieldSize;
  const std::size_t record = 4 * packed_tables::kFieldSize;
  std::swap_ranges(pack.begin() + eras, pack.begin() + eras + record, pack.begin() + eras + record);
  return pack;
}

TEST_F(PackBesideTables, IsWhatTheTablesAreReadFrom) {
  dir.Write(kTablesPackFile, SwappedPack(EmperorText(), EraText()));
  const ReferenceTables tables = LoadTables(dir.str());
  ASSERT_EQ(tables.NianHaoList.size(), 2u);
  EXPECT_EQ(tables.NianHaoList[0].NianHao, G("永徽"));
  EXPECT_EQ(tables.DiWangList, ParseDiWang(EmperorText()));
}

TEST_F(PackBesideTables, IsPassedOverOnceATableChanges) {
  dir.Write(kTablesPackFile, SwappedPack(EmperorText(), EraText()));
  std::string edited = EraText();
  edited[edited.find("649")] = '5';
  dir.Write(kNianHaoFile, edited);
  EXPECT_EQ(LoadTables(dir.str()), Parsed(EmperorText(), edited));
}

TEST_F(PackBesideTables, MissingOrDamagedLeavesTheTextsToRead) {
  const ReferenceTables parsed = Parsed(EmperorText(), EraText());
  EXPECT_EQ(LoadTables(dir.str()), parsed);
  dir.Write(kTablesPackFile, "ORRTAB01 and nothing more");
  EXPECT_EQ(LoadTables(dir.str()), parsed);
}

}  // namespace
}  // namespace orrimel
