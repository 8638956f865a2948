#include "calendar/month_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "calendar/packed_format.h"
#include "calendar_fixture.h"
#include "support/test_support.h"

namespace orrimel {
namespace {

using test::G;

std::string ShippedBytes() {
  std::ifstream in(test::CalendarPath(), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void PutU32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// Where the month array starts: after the header, the calendars and the runs.
std::size_t MonthsStart(const std::string& bytes) {
  auto count = [&](int i) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k)
      v = v << 8 | static_cast<unsigned char>(bytes[sizeof packed::kMagic + 4 * i + k]);
    return std::size_t{v};
  };
  return packed::kHeaderSize + count(0) * packed::kCalendarSize + count(1) * packed::kSegmentSize;
}

TEST(MonthTable, TheShippedTableLoadsWithEveryCalendarAndItsRules) {
  const MonthTable& table = test::ShippedCalendar();
  EXPECT_EQ(table.CalendarCount(), 73u);
  for (std::size_t c = 0; c < table.CalendarCount(); ++c) EXPECT_FALSE(table.Months(c).empty());
  // A rule for one era overrides its dynasty's; "-" leaves the era without a calendar.
  const auto zhou = table.ForEra(G("唐朝"), G("天授"), 690);
  const auto tang = table.ForEra(G("唐朝"), G("贞观"), 627);
  ASSERT_TRUE(zhou && tang);
  EXPECT_EQ(table.Name(zhou->at(0)), G("武周"));
  EXPECT_EQ(table.Name(tang->at(0)), G("唐"));
  EXPECT_EQ(table.ForEra(G("五代燕"), G("应天"), 911), std::vector<std::size_t>{});
  EXPECT_FALSE(table.ForEra(G("大理"), G("文德"), 938));
  // 至元 counts by 元's calendar from 1271, where it begins, and by the Mongol one before.
  const auto zhiyuan = table.ForEra(G("元朝"), G("至元"), 1264);
  ASSERT_TRUE(zhiyuan);
  EXPECT_EQ(table.Name(*table.CalendarOfYear(*zhiyuan, 1270)), G("蒙古"));
  EXPECT_EQ(table.Name(*table.CalendarOfYear(*zhiyuan, 1271)), G("元"));
}

TEST(MonthTable, AMissingFileIsAnError) {
  test::TempDir dir;
  EXPECT_THROW(MonthTable::Load(dir.str() + "/calendar.bin"), CalendarTableError);
}

TEST(MonthTable, DamagedTablesAreRefused) {
  const std::string good = ShippedBytes();
  ASSERT_NO_THROW(MonthTable::FromBytes(good));
  const std::size_t months = MonthsStart(good);
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::vector<Case> cases = {
      {"empty", ""},
      {"header only", good.substr(0, packed::kHeaderSize)},
      {"one byte short", good.substr(0, good.size() - 1)},
      {"one byte long", good + "x"},
      {"another magic", "X" + good.substr(1)},
  };
  auto with = [&](const char* what, auto change) {
    std::string bytes = good;
    change(bytes);
    cases.push_back({what, bytes});
  };
  with("a count far too large", [](std::string& b) { PutU32(b, 8, 0xFFFFFFFFu); });
  with("a calendar's runs past the list",
       [](std::string& b) { PutU32(b, packed::kHeaderSize + 12, 0x7FFFFFFFu); });
  with("a calendar name past the text",
       [](std::string& b) { PutU32(b, packed::kHeaderSize, 0xFFFFFFF0u); });
  with("a month code of 13", [&](std::string& b) { b[months + 6] = 13; });
  with("a month code of 0", [&](std::string& b) { b[months + 6] = 0; });
  with("an unknown month flag", [&](std::string& b) { b[months + 7] = 4; });
  with("a month starting after the next", [&](std::string& b) { PutU32(b, months, 0x7FFFFF00u); });
  for (const Case& c : cases)
    EXPECT_THROW(MonthTable::FromBytes(c.bytes), CalendarTableError) << c.what;
}

// Random damage anywhere gives a table or a CalendarTableError, never anything else; under
// the sanitizers this also proves no read strays outside the bytes.
TEST(MonthTable, RandomDamageNeverCrashes) {
  const std::string good = ShippedBytes();
  std::mt19937 random(17);
  std::uniform_int_distribution<std::size_t> place(0, good.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 300; ++round) {
    std::string bytes = good;
    const std::size_t at = round % 3 == 0 ? place(random) % 256 : place(random);
    bytes[at] = static_cast<char>(byte(random));
    EXPECT_NO_THROW({
      try {
        MonthTable::FromBytes(bytes);
      } catch (const CalendarTableError&) {
      }
    }) << "byte "
       << at;
  }
}

}  // namespace
}  // namespace orrimel
