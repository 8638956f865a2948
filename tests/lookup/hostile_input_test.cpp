// Tables no one should ship: random bytes, 120,000 eras, year texts at the 32-bit limits,
// names with broken GBK, and files that are no readable table at all. Each goes through
// the real loader and the handlers' lookups, as the window would drive them.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <limits>
#include <random>

#include "lookup/dynasty_list.h"
#include "lookup/emperor_display.h"
#include "lookup/era_selection.h"
#include "lookup/gbk_texts.h"
#include "reference/literal_tag_text.h"
#include "support/test_support.h"
#include "tables/gbk_tags.h"
#include "tables/read_whole_file.h"
#include "tables/reference_tables.h"
#include "tables/table_loader.h"
#include "tables/tag_text_writer.h"
#include "text/gbk_codec.h"
#include "text/int_conversion.h"

namespace orrimel {
namespace {

using test::G;
namespace fs = std::filesystem;

constexpr std::string_view kTang = kDynastyItems[8];  // 唐朝    (618--907)

std::string EraItem(std::string_view name, std::string_view from, std::string_view to,
                    std::string_view dynasty = G("唐朝")) {
  return ItemText<RNianHao>({name, from, to, dynasty}, {"", "\r\n"});
}

std::string EmperorItem(std::string_view name, std::string_view from, std::string_view to) {
  return ItemText<RDiWang>({G("太宗"), name, G("唐朝"), from, to, G("简介")}, {"", "\r\n"});
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t n = c < 0x80         ? 1
                          : (c >> 5) == 6  ? 2
                          : (c >> 4) == 14 ? 3
                          : (c >> 3) == 30 ? 4
                                           : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

class HostileInput : public ::testing::Test {
 protected:
  // Loads both tables from the directory, as window creation does.
  ReferenceTables Load() const { return LoadTables(dir.str()); }
  test::TempDir dir;
};

// The era items a dynasty lists.
std::vector<std::string> ErasOf(std::string_view dynasty, const std::vector<RNianHao>& list) {
  return ChangeDynasty(dynasty, list).value().eraItems;
}

// Random bytes of two kinds: uniform bytes, and a soup of the tables' own markers, tags
// and year-like texts among stray GBK lead bytes and line breaks (now and then a zero
// byte), which reaches the loader's malformed paths and the lookups far more often.
std::string RandomTable(std::uint32_t seed, bool soup) {
  std::mt19937 random(seed);
  const auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  std::string text;
  if (!soup) {
    text.resize(pick(4000));
    for (char& c : text) c = static_cast<char>(pick(256));
    return text;
  }
  std::vector<std::string> tokens = {std::string(kItemOpen),
                                     std::string(kItemClose),
                                     G("唐朝"),
                                     G("贞观"),
                                     "627",
                                     "-140",
                                     "BC206",
                                     "BC",
                                     "$FFFFF",
                                     " 12",
                                     "99999999",
                                     "\r\n",
                                     "[",
                                     "\xd5",
                                     "\xff"};
  for (std::string_view tag :
       {kTagNianHao, kTagChaoDai, kTagQiShiNian, kTagJieShuNian, kTagDiWang, kTagXingMing,
        kTagJiWeiYuanNian, kTagTuiWeiMoNian, kTagDiWangJianJie}) {
    tokens.emplace_back(tag);
    tokens.push_back(ClosingTag(tag));
  }
  // Whole fields too, so that some items come out whole among the broken ones.
  for (const auto& [tag, value] :
       {std::pair{kTagChaoDai, G("唐朝")}, std::pair{kTagNianHao, G("贞观")},
        std::pair{kTagQiShiNian, std::string("627")}, std::pair{kTagJieShuNian, std::string("649")},
        std::pair{kTagJiWeiYuanNian, std::string("BC206")},
        std::pair{kTagTuiWeiMoNian, std::string("649")}})
    tokens.push_back(FieldText(tag, value));
  for (std::size_t n = pick(300); n > 0; --n) text += tokens[pick(tokens.size())];
  // Now and then a zero byte, which ends the table there.
  if (seed % 5 == 0) text.insert(pick(text.size() + 1), 1, '\0');
  return text;
}

TEST_F(HostileInput, RandomBytesLoadAsTheLiteralReaderReadsThemAndNeverBreakALookup) {
  std::size_t listed = 0, converted = 0, shown = 0;  // how far the tables got
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    const bool soup = seed % 2 == 0;
    SCOPED_TRACE(::testing::Message()
                 << "seed " << seed << (soup ? " (tag soup)" : " (raw bytes)"));
    dir.Write("NianHao.xml", RandomTable(seed, soup));
    dir.Write("Diwang.xml", RandomTable(seed + 1000, soup));
    const ReferenceTables tables = Load();
    EXPECT_EQ(tables.NianHaoList,
              reference::LiteralParseNianHao(ReadWholeFile(dir.str() + "/NianHao.xml")));
    EXPECT_EQ(tables.DiWangList,
              reference::LiteralParseDiWang(ReadWholeFile(dir.str() + "/Diwang.xml")));

    // Every dynasty, every listed era, the emperor lookup and the display of every text:
    // a year text that is no integer may raise the conversion error, nothing else.
    for (std::string_view dynasty : kDynastyItems) {
      const std::vector<std::string> items = ErasOf(dynasty, tables.NianHaoList);
      listed += items.size();
      // The era state as the window keeps it: a choice that finds no record keeps it.
      std::int32_t start = 0, end = 0;
      for (const std::string& item : items) {
        EXPECT_TRUE(IsUtf8(GbkToUtf8(DrawnEraText(item).Bytes())));
        const EraChoice choice = SelectEra(item, 0, tables.NianHaoList);
        if (choice.found && choice.startConverted) start = choice.startYear;
        if (choice.error) continue;  // the handler ends with the error box
        if (choice.found) {
          ++converted;
          end = choice.endYear;
        }
        try {
          const auto emperor =
              FindReigningEmperor(SplitEraItem(item).DynastyName, start, end, tables.DiWangList);
          if (!emperor) continue;
          ++shown;
          for (const GbkText& line : emperor->lines) EXPECT_TRUE(IsUtf8(GbkToUtf8(line.Bytes())));
        } catch (const EConvertError&) {
        }
      }
    }
  }
  std::printf("random tables: %zu era items listed, %zu converted, %zu emperors shown\n", listed,
              converted, shown);
  EXPECT_GT(converted, 0u);
  EXPECT_GT(shown, 0u);
}

TEST_F(HostileInput, AnEraTableOf120000ItemsLoadsAndListsEveryItem) {
  constexpr std::size_t kItems = 120000;
  std::string text;
  for (std::size_t i = 0; i < kItems; ++i) {
    const std::string year = std::to_string(i % 2000);
    text += EraItem("E" + std::to_string(i), year, year);
  }
  dir.Write("NianHao.xml", text);
  const ReferenceTables tables = Load();
  ASSERT_EQ(tables.NianHaoList.size(), kItems);

  const std::vector<std::string> items = ErasOf(kTang, tables.NianHaoList);
  ASSERT_EQ(items.size(), kItems);
  EXPECT_EQ(items.front(), "E0[" + G("唐朝") + "]");
  EXPECT_EQ(items.back(), "E119999[" + G("唐朝") + "]");
  const EraChoice last = SelectEra(items.back(), 0, tables.NianHaoList);
  EXPECT_TRUE(last.found);
  EXPECT_EQ(last.startYear, 1999);
}

// A year field keeps 6 bytes, so a longer text is cut before it is converted: no text in a
// table reaches past 32 bits, the largest start is "$FFFFF" and the smallest "-99999".
// The offset control reaches the 32-bit limits itself; the year it shows is computed wide.
TEST_F(HostileInput, YearTextsAtThe32BitLimitsNeitherWrapNorOverflow) {
  struct Case {
    std::string from, to;  // as written in the table
    std::int32_t start, end;
    std::string range, year;  // range label and year label (UTF-8)
  };
  const std::vector<Case> cases = {
      {"2147483647", "2147483648", 214748, 214748, "(1-1)", "公元214748年"},
      {"-2147483648", "$FFFFFFFF", -21474, 1048575, "(1-1070050)", "公元前21474年"},
      {"$FFFFF", "-99999", 1048575, -99999, "(1--1148573)", "公元1048575年"},
      {"-99999", "xFFFFF", -99999, 1048575, "(1-1148575)", "公元前99999年"},
  };
  std::string table;
  for (std::size_t i = 0; i < cases.size(); ++i)
    table += EraItem("Y" + std::to_string(i), cases[i].from, cases[i].to);
  dir.Write("NianHao.xml", table);
  dir.Write("Diwang.xml", EmperorItem(G("李世民"), "BC2147483648", "4294967295"));
  const ReferenceTables tables = Load();
  const std::vector<std::string> items = ErasOf(kTang, tables.NianHaoList);
  ASSERT_EQ(items.size(), cases.size());

  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.from + " .. " + c.to);
    const EraChoice choice = SelectEra(items[i], 0, tables.NianHaoList);
    ASSERT_TRUE(choice.found);
    EXPECT_FALSE(choice.error);
    EXPECT_EQ(choice.startYear, c.start);
    EXPECT_EQ(choice.endYear, c.end);
    EXPECT_EQ(choice.rangeLabel, c.range);
    EXPECT_EQ(choice.yearLabel, std::string(c.year));
  }
  // The reign "BC2147483648 .. 4294967295" is stored as "BC2147" .. "429496".
  const auto emperor = FindReigningEmperor(G("唐朝"), -2147, 429496, tables.DiWangList);
  ASSERT_TRUE(emperor);
  EXPECT_EQ(emperor->lines.front(), G("    在位时间：公元前2147年 - 429496年"));

  struct Offset {
    std::int32_t start;
    std::int64_t offset;
    std::string year;
  };
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  for (const Offset& o :
       {Offset{1048575, kMax, "公元2148532221年"}, Offset{-99999, kMin, "公元前2147583648年"},
        Offset{kMax, kMax, "公元4294967293年"}, Offset{kMin, kMin, "公元前4294967297年"},
        Offset{kMin, 1, "公元前2147483648年"}}) {
    EXPECT_EQ(OffsetYearText(o.offset, o.start), std::string(o.year))
        << o.start << " + " << o.offset;
  }
}

TEST_F(HostileInput, BrokenGbkInNamesDisplaysAsReplacementCharacters) {
  const std::string zhenGuan4 = G("贞观贞观贞观贞观");  // 16 bytes
  struct Case {
    std::string stored;  // name as written in the table
    std::string shown;   // its display, UTF-8
  };
  const std::vector<Case> cases = {
      {"x" + zhenGuan4, "x贞观贞观贞观贞\xef\xbf\xbd"},  // the cut at 16 bytes splits 观
      {"\xff" + G("观"), "\xef\xbf\xbd观"},              // a byte that starts no character
      {G("贞") + "\x81 ", "贞\xef\xbf\xbd "},            // a lead byte without its second byte
      {G("贞") + "\xd5", "贞\xef\xbf\xbd"},              // the last character cut short
  };
  std::string table;
  for (const Case& c : cases) table += EraItem(c.stored, "627", "649");
  dir.Write("NianHao.xml", table);
  // The personal name keeps 20 bytes: "a" + ten characters loses the second byte of 罗.
  dir.Write("Diwang.xml", EmperorItem("a" + G("爱新觉罗玄烨爱新觉罗"), "626", "649"));
  const ReferenceTables tables = Load();

  const std::vector<std::string> items = ErasOf(kTang, tables.NianHaoList);
  ASSERT_EQ(items.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(GbkToUtf8(DrawnEraText(items[i]).Bytes()), cases[i].shown) << i;

  const EraChoice choice = SelectEra(items[0], 0, tables.NianHaoList);
  const auto emperor =
      FindReigningEmperor(G("唐朝"), choice.startYear, choice.endYear, tables.DiWangList);
  ASSERT_TRUE(emperor);
  EXPECT_EQ(GbkToUtf8(emperor->XingMing.Bytes()), "a爱新觉罗玄烨爱新觉\xef\xbf\xbd");
}

// A table file without read permission is an empty table. Root reads every file whatever its
// permissions, so when the tests run as root the load runs in a child that first gives up
// root for the unprivileged "nobody".
TEST_F(HostileInput, ATableWithoutReadPermissionGivesAnEmptyTable) {
  dir.Write("NianHao.xml", EraItem(G("贞观"), "627", "649"));
  ASSERT_EQ(chmod((dir.path() / "NianHao.xml").c_str(), 0), 0);
  ASSERT_EQ(chmod(dir.str().c_str(), 0755), 0);  // the directory itself stays open to all
  EXPECT_EXIT(
      {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
          std::_Exit(2);
        }
        std::vector<RNianHao> list(3);  // left over from an earlier load: must be replaced
        LoadNianHao(dir.str(), list);
        std::_Exit(list.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Whatever stands in place of a table, the load gives an empty table at once, reports
// nothing and reads no further than the file system entry.
TEST_F(HostileInput, ATableThatCannotBeReadGivesAnEmptyTableWithoutBlocking) {
  const fs::path table = dir.path() / "NianHao.xml";
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  std::vector<Case> cases = {
      {"a directory", [&] { fs::create_directory(table); }},
      {"a FIFO without a writer", [&] { ASSERT_EQ(mkfifo(table.c_str(), 0600), 0); }},
      {"an endless device", [&] { fs::create_symlink("/dev/zero", table); }},
      {"a dangling link", [&] { fs::create_symlink(dir.path() / "nowhere", table); }},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(table);
    c.make();
    std::vector<RNianHao> list(3);  // left over from an earlier load: must be replaced
    auto load = std::async(std::launch::async, [&] { LoadNianHao(dir.str(), list); });
    if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      // Give a reader waiting on the FIFO its writer, so the test ends and reports.
      const int writer = ::open(table.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
      load.wait();
      ADD_FAILURE() << "the load blocked";
    }
    load.get();
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(ErasOf(kTang, list).empty());
  }
}

}  // namespace
}  // namespace orrimel
