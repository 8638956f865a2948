// A copied text that is not exactly an era name, read by the era engine: an era name in
// another script or printed form (貞觀, 㑹昌), an era date (開元廿年, 唐貞觀三年, 嘉靖甲子), a
// whole date (武德九年六月庚申), a month and day of the year in view (閏四月朔), or a short
// phrase holding one date (是歲，開元二十三年). Anything else is no date and reads as nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "annotation/era_name_automaton.h"
#include "eras/era_engine.h"
#include "lookup/encoded_text.h"

namespace orrimel {

// The longest copied text, in characters once trimmed, that is read for a date: a date with
// a few words around it. A longer text is some passage, and the window stays as it is.
inline constexpr std::size_t kLongestCopiedDate = 40;

// The era and year the window shows, for a copied month and day that name no era: the day
// is taken to be of that year, as a reader copying a chronicle's dates one by one means.
struct EraInView {
  std::string era;      // UTF-8, as the table writes it
  std::string dynasty;  // the record's 朝代, UTF-8
  std::int64_t yearInEra = 1;
};

// What a copied text reads as: the engine's first reading.
struct CopiedDate {
  enum class Kind {
    kEraName,    // the name alone: the window runs its steps for an exactly copied name
    kEraDate,    // an era and a year
    kWholeDate,  // and a day
  } kind;
  DateAnswer reading;
};

// The copied text without the blanks and line breaks around it (ASCII blanks, the ideographic
// space, no-break space).
std::u16string_view TrimCopied(std::u16string_view text);

// Reads copied texts with one engine; builds the era-name automaton (for phrases) once.
class CopiedTextReader {
 public:
  explicit CopiedTextReader(const EraEngine& engine);

  // Nothing for a text that is empty, longer than kLongestCopiedDate, an address, or holds
  // no date (or several) that the engine reads.
  std::optional<CopiedDate> Read(std::u16string_view copied,
                                 const std::optional<EraInView>& inView) const;

 private:
  std::optional<CopiedDate> ReadQuery(const std::string& query) const;
  std::optional<std::string> OneDateOf(const std::string& phrase) const;

  const EraEngine& engine_;
  EraNameAutomaton automaton_;
};

// The day a whole date names, as the window shows it beside the era, in nianhao's words:
// 公元626年7月2日 庚申日, or for a month without a day 公元1795年3月21日—4月18日 共29日; empty
// for a reading without a day.
Utf8Text DayShown(const DateAnswer& reading);

// What a reader should know of a reading besides its year and day, as nianhao notes it
// (超出年号行用年限（公元1368年—公元1398年，共31年）, 是日在改元之前，此年号为追称), joined by
// "；"; empty when there is nothing to note.
Utf8Text ReadingNotes(const DateAnswer& reading);

}  // namespace orrimel
