// Copied texts read by the era engine on the shipped tables, and the window's record each
// reading selects.
#include "lookup/copied_date.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lookup/clipboard_match.h"
#include "lookup/dynasty_list.h"
#include "lookup/era_selection.h"
#include "lookup/gbk_texts.h"
#include "text/gbk_codec.h"
#include "text/utf8.h"

namespace orrimel {
namespace {

const EraEngine& Engine() {
  static const EraEngine engine = EraEngine::Open(ORRIMEL_DATA_DIR);
  return engine;
}

// The reader is built on Engine(), whose static is finished first and so outlives it.
const CopiedTextReader& Reader() {
  static const CopiedTextReader reader(Engine());
  return reader;
}

std::u16string Utf16(std::string_view utf8) {
  std::u16string out;
  const std::u32string chars = DecodeUtf8(utf8).value();
  for (char32_t c : chars) {
    // A character beyond U+FFFF takes two units: 0x10000 is subtracted, the upper ten bits are
    // added to 0xD800 and the lower ten to 0xDC00, so U+20000 becomes D840 DC00.
    if (c >= 0x10000) {
      out += static_cast<char16_t>(0xd800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xdc00 + ((c - 0x10000) & 0x3ff));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

// "kind 朝代 name year-in-era day notes" of the first reading, or "none".
std::string Read(std::string_view copied, const std::optional<EraInView>& inView = {}) {
  const std::optional<CopiedDate> date = Reader().Read(Utf16(copied), inView);
  if (!date) return "none";
  const char* kind = date->kind == CopiedDate::Kind::kEraName   ? "name"
                     : date->kind == CopiedDate::Kind::kEraDate ? "date"
                                                                : "day";
  const DateAnswer& r = date->reading;
  std::string text = std::string(kind) + " " + r.record->chaoDai + " " + r.record->nameUtf8 + " " +
                     std::to_string(r.answer.yearInEra);
  // The day and the notes are added, each after a space, only when there are any, so a plain name
  // or era year ends with its number.
  if (r.day) text += " " + DayShown(r).Bytes();
  if (const Utf8Text notes = ReadingNotes(r); !notes.empty()) text += " " + notes.Bytes();
  return text;
}

struct Case {
  const char* copied;
  const char* want;
};

// GoogleTest finds this by argument-dependent lookup and shows the copied text for a failing
// parameter; without it the message would show the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.copied; }

class CopiedText : public testing::TestWithParam<Case> {};

TEST_P(CopiedText, ReadsAsTheEngineReadsIt) { EXPECT_EQ(Read(GetParam().copied), GetParam().want); }

// A bare era name reads as its year 1, and traditional or variant characters lead to the name in
// the table. 貞觀三年 alone means the 唐朝 era; 西夏 written in front picks the other one. 嘉靖甲子 is 1564,
// with 嘉靖 1 in 1522, hence 1564 - 1522 + 1 = 43. 洪武 ran 31 years, so year 35 is still read but
// carries a note.
INSTANTIATE_TEST_SUITE_P(
    Table, CopiedText,
    testing::Values(
        Case{"貞觀", "name 唐朝 贞观 1"}, Case{"武徳", "name 唐朝 武德 1"},
        Case{"㑹昌", "name 唐朝 会昌 1"}, Case{" 貞觀\r\n", "name 唐朝 贞观 1"},
        Case{"\u3000貞觀三年\n", "date 唐朝 贞观 3"}, Case{"開元廿年", "date 唐朝 开元 20"},
        Case{"天寶八載", "date 唐朝 天宝 8"}, Case{"唐貞觀三年", "date 唐朝 贞观 3"},
        Case{"西夏貞觀三年", "date 西夏 贞观 3"}, Case{"嘉靖甲子", "date 明朝 嘉靖 43"},
        Case{"宋太祖三年", "date 北宋 太祖 3"},
        Case{"洪武三十五年", "date 明朝 洪武 35 超出年号行用年限（公元1368年—公元1398年，共31年）"},
        Case{"武德九年六月初四", "day 唐朝 武德 9 公元626年7月2日 庚申日"},
        Case{"武德九年六月庚申", "day 唐朝 武德 9 公元626年7月2日 庚申日"},
        // A month without a day is the whole month, as nianhao answers it, not its first day.
        Case{"乾隆六十年閏二月", "day 清朝 乾隆 60 公元1795年3月21日—4月18日 共29日"},
        Case{"是歲，開元二十三年", "date 唐朝 开元 23"},
        // No date, several, a year without an era, an address, a long passage.
        Case{"今天天气很好", "none"}, Case{"貞觀三年，開元二十三年", "none"}, Case{"629", "none"},
        Case{"公元629年", "none"}, Case{"https://example.org/貞觀三年", "none"},
        Case{"閏四月朔", "none"}, Case{"", "none"}, Case{" \n", "none"},
        Case{"是歲，開元二十三年。上幸東都，詔天下刺史各舉所知，又命百官議政事之得失，凡數十條，皆"
             "施行之",
             "none"}));

TEST(CopiedMonthAndDay, IsADayOfTheYearInView) {
  const EraInView wude{"武德", "唐朝", 9};
  EXPECT_EQ(Read("六月初四", wude), "day 唐朝 武德 9 公元626年7月2日 庚申日");
  // 武德九年 has no leap month: nothing is shown rather than another year's day.
  EXPECT_EQ(Read("閏四月朔", wude), "none");
  // The same text names a day once the year in view has a leap fourth month, as 贞观九年 does.
  EXPECT_EQ(Read("閏四月朔", EraInView{"贞观", "唐朝", 9}),
            "day 唐朝 贞观 9 公元635年5月22日 丙寅日");
  // Without an era in view a month names no day.
  EXPECT_EQ(Read("六月初四"), "none");
}

// The window's record for a reading, and the steps that select it in the dynasty and era boxes.
class ReadingInTheWindow : public testing::Test {
 protected:
  // Belongs to the shared engine; the record numbers that EraOf gives and RecordSteps takes are
  // positions in it.
  const std::vector<RNianHao>& list = Engine().Tables().NianHaoList;
  const std::vector<std::string> dynastyItems{kDynastyItems.begin(), kDynastyItems.end()};

  std::optional<orrimel::TableEra> EraOf(std::string_view copied) {
    const std::optional<CopiedDate> date = Reader().Read(Utf16(copied), {});
    if (!date) return {};
    const DateAnswer& r = date->reading;
    return TableEraOf(*r.record, r.answer.yearInEra, r.answer.year, list);
  }
};

TEST_F(ReadingInTheWindow, AnEraDateIsItsOwnRecord) {
  const auto era = EraOf("西夏貞觀三年");
  ASSERT_TRUE(era);
  EXPECT_EQ(GbkToUtf8(list[era->record].NianHao.str()), "贞观");
  EXPECT_EQ(GbkToUtf8(list[era->record].ChaoDai.str()), "西夏");
  EXPECT_EQ(era->yearInEra, 3);
  const std::vector<ClipboardStep> steps = RecordSteps(era->record, list, dynastyItems, {});
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0], (ClipboardStep{ClipboardStep::Kind::kSelectDynasty, 15}));
  // The index of an era step counts in the list the chosen dynasty gives, so that list is built
  // from item 15 before the index is used.
  const std::vector<std::string> items = EraItemsFor(DynastyKeyOf(dynastyItems[15]), list);
  EXPECT_EQ(GbkToUtf8(items[steps[1].index]), "贞观[西夏]");
  EXPECT_EQ(steps[2], (ClipboardStep{ClipboardStep::Kind::kShowWindow}));
}

TEST_F(ReadingInTheWindow, ARulersYearIsTheEraHeUsedThen) {
  // The engine reads this as year 3 of 北宋 太祖, a ruler and not an era name; the window's record for
  // that year is 建隆, also in its third year.
  const auto era = EraOf("宋太祖三年");
  ASSERT_TRUE(era);
  EXPECT_EQ(GbkToUtf8(list[era->record].NianHao.str()), "建隆");
  EXPECT_EQ(era->yearInEra, 3);
}

TEST(RecordSteps, OfSeveralEqualItemsSelectsTheRecordsOwn) {
  const auto era = [](const char* name, const char* first) {
    RNianHao r;
    r.NianHao = Utf8ToGbk(name).value();
    r.ChaoDai = Utf8ToGbk("唐朝").value();
    r.QiShiNian = first;
    r.JieShuNian = first;
    return r;
  };
  const std::vector<RNianHao> list = {era("上元", "674"), era("开元", "713"), era("上元", "760")};
  const std::vector<std::string> items{kDynastyItems.begin(), kDynastyItems.end()};
  // The three 唐朝 eras make the era list, where items 0 and 2 both read 上元[唐朝]. Record 2 must
  // select item 2 alone, so the item's text is not enough to find it.
  const std::vector<ClipboardStep> steps = RecordSteps(2, list, items, {});
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[1], (ClipboardStep{ClipboardStep::Kind::kSelectEra, 2}));
  EXPECT_EQ(TableEraOf(Engine().Index().Records()[0], 1, 1, list), std::nullopt);
}

TEST(OtherErasOfName, ListsTheOtherDynastiesWithTheirFirstYears) {
  const std::vector<RNianHao>& list = Engine().Tables().NianHaoList;
  // The item's own dynasty is left out of the answer, and 武德, which has no namesake in the table,
  // gives an empty text.
  const std::string others = OtherErasOfName(Utf8ToGbk("建元[南北朝齐]").value(), list).Bytes();
  EXPECT_TRUE(
      others.starts_with("另有同名年号：西汉 建元 公元前140年；十六国汉赵 建元 公元315年；"))
      << others;
  EXPECT_EQ(others.find("南北朝齐"), std::string::npos) << others;
  EXPECT_EQ(OtherErasOfName(Utf8ToGbk("武德[唐朝]").value(), list), "");
}

}  // namespace
}  // namespace orrimel
