#include "lookup/copied_date.h"

#include <vector>

#include "annotation/annotator.h"
#include "calendar/month_day_text.h"
#include "eras/era_query.h"
#include "eras/years.h"
#include "text/numerals.h"
#include "text/utf8.h"

namespace orrimel {

namespace {

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v' ||
         c == u'\u3000' || c == u'\u00a0';
}

// UTF-16 to UTF-8; nothing for a lone surrogate, which no date holds.
std::optional<std::string> Utf8Of(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xd800 && c <= 0xdbff) {
      if (i + 1 >= text.size() || text[i + 1] < 0xdc00 || text[i + 1] > 0xdfff) return {};
      c = 0x10000 + ((c - 0xd800) << 10) + (text[++i] - 0xdc00);
    } else if (c >= 0xdc00 && c <= 0xdfff) {
      return {};
    }
    AppendUtf8(out, c);
  }
  return out;
}

// An address or a path is never a date, whatever its letters spell.
bool LooksLikeAddress(std::u16string_view text) {
  return text.find(u"://") != std::u16string_view::npos ||
         text.find(u"www.") != std::u16string_view::npos;
}

// Collects the dates that name their era, each as the bytes it was written with.
class NamedDates : public DateSink {
 public:
  void Text(std::string_view) override {}
  void Date(std::string_view bytes, const FoundDate& date) override {
    if (!date.carried && !date.readings.empty()) dates.emplace_back(bytes);
  }
  std::vector<std::string> dates;
};

}  // namespace

std::u16string_view TrimCopied(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

CopiedTextReader::CopiedTextReader(const EraEngine& engine)
    : engine_(engine), automaton_(engine.Index()) {}

std::optional<CopiedDate> CopiedTextReader::ReadQuery(const std::string& query) const {
  const std::optional<std::u32string> chars = DecodeUtf8(query);
  // Only an era date: a number copied from a page (629) or a Western date names no era for
  // the window to show.
  if (!chars || ParseQuery(*chars, engine_.Index()).kind != ParsedQuery::kEraDate) return {};
  QueryAnswer answer = engine_.Answer(query);
  if (answer.outcome != QueryAnswer::kMatched || answer.dates.empty()) return {};
  DateAnswer& first = answer.dates.front();
  const CopiedDate::Kind kind = first.bareName ? CopiedDate::Kind::kEraName
                                : first.day    ? CopiedDate::Kind::kWholeDate
                                               : CopiedDate::Kind::kEraDate;
  return CopiedDate{kind, std::move(first)};
}

std::optional<std::string> CopiedTextReader::OneDateOf(const std::string& phrase) const {
  NamedDates found;
  Annotator annotator(engine_.Index(), automaton_, TextEncoding::kUtf8, engine_.Days(), {}, found);
  annotator.Feed(phrase);
  annotator.Finish();
  if (found.dates.size() != 1) return {};
  return found.dates.front();
}

std::optional<CopiedDate> CopiedTextReader::Read(std::u16string_view copied,
                                                 const std::optional<EraInView>& inView) const {
  const std::u16string_view text = TrimCopied(copied);
  // Characters outside the basic plane take two units: the limit is on characters.
  if (text.empty() || text.size() > 2 * kLongestCopiedDate || LooksLikeAddress(text)) return {};
  const std::optional<std::string> utf8 = Utf8Of(text);
  if (!utf8) return {};
  const std::optional<std::u32string> chars = DecodeUtf8(*utf8);
  if (!chars || chars->size() > kLongestCopiedDate) return {};
  if (std::optional<CopiedDate> date = ReadQuery(*utf8)) return date;
  // A month and a day alone are of the year in view.
  if (inView && ReadMonthDay(*chars)) {
    const std::string query = inView->dynasty + inView->era +
                              ChineseYearNumeral(static_cast<int>(inView->yearInEra)) + "年" +
                              *utf8;
    if (std::optional<CopiedDate> date = ReadQuery(query);
        date && date->kind == CopiedDate::Kind::kWholeDate)
      return date;
  }
  if (const std::optional<std::string> one = OneDateOf(*utf8)) return ReadQuery(*one);
  return {};
}

Utf8Text DayShown(const DateAnswer& reading) {
  if (!reading.day) return {};
  return Utf8Text(WesternDateText(reading.day->western) + " " + reading.day->ganzhi + "日");
}

Utf8Text ReadingNotes(const DateAnswer& reading) {
  std::vector<std::string> notes;
  const EraRecord& r = *reading.record;
  if (!reading.answer.withinSpan) {
    notes.push_back("超出年号行用年限（" + YearText(r.first) + "—" + YearText(r.last) + "，共" +
                    std::to_string(r.Length()) + "年）");
  }
  if (reading.day) {
    if (reading.day->day.month.projected) notes.push_back("此日历日为推算，非实际行用之历");
    if (reading.inUse == DayInUse::kBefore) notes.push_back("是日在改元之前，此年号为追称");
    if (reading.inUse == DayInUse::kAfter) notes.push_back("是日此年号已不行用");
    if (!reading.day->writtenFirstSign.empty())
      notes.push_back("朔日为" + reading.day->ganzhi + "，与所书" + reading.day->writtenFirstSign +
                      "朔不合");
  }
  std::string joined;
  for (const std::string& note : notes) joined += (joined.empty() ? "" : "；") + note;
  return Utf8Text(std::move(joined));
}

}  // namespace orrimel
