#include "lookup/copied_date.h"

#include <vector>

#include "annotation/annotator.h"
#include "calendar/month_day_text.h"
#include "eras/answer_text.h"
#include "eras/era_query.h"
#include "eras/years.h"
#include "text/gbk_codec.h"
#include "text/numerals.h"
#include "text/utf8.h"

namespace orrimel {

namespace {

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v' ||
         c == u'\u3000' || c == u'\u00a0';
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
  // A lone surrogate, which no date holds, converts to nothing.
  const std::optional<std::string> utf8 = Utf16ToUtf8(text);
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
  return Utf8Text(DayDateText(*reading.day) + " " + DaySignText(*reading.day));
}

Utf8Text ReadingNotes(const DateAnswer& reading) {
  std::vector<std::string> notes;
  if (!reading.answer.withinSpan) notes.push_back(PastSpanNote(*reading.record));
  for (std::string& note : DayNotes(reading)) notes.push_back(std::move(note));
  std::string joined;
  for (const std::string& note : notes) joined += (joined.empty() ? "" : "；") + note;
  return Utf8Text(std::move(joined));
}

}  // namespace orrimel
