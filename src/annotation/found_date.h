// A date the annotator found in a text, as every output format needs it: where it lies in
// the input, what it reads as, and why it has no day or no date when it has none. The
// plain insertion, the JSON Lines object and the TEI element are all written from this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/lunar_date.h"

namespace orrimel {

// One era reading of a found date.
struct FoundReading {
  std::size_t record;  // into EraIndex::Records()
  std::int64_t yearInEra;
  std::int64_t year;  // historical numbering, never 0
  // The day, when the date names one that the era's calendar really counted (no projection).
  std::optional<LunarDay> day;
};

struct FoundDate {
  // Byte offsets in the input, the end exclusive: the era name (or the first character of a
  // date carried from the context) up to the last character of the year, month or day read.
  std::uint64_t start = 0;
  std::uint64_t end = 0;
  // Just past the year's 年 or 载 when the date writes its year, else `start`: where the
  // plain format puts the year when a written day is not given.
  std::uint64_t yearEnd = 0;
  // The era or the year came from the context (a chronicle's 三年春正月戊午 after 建武元年).
  bool carried = false;
  // Empty: the text reads as a date but is not dated (`reason` says why). Several: the
  // text could not choose among eras of one name; each is written.
  std::vector<FoundReading> readings;
  // A year renamed by 為 (以建文四年為洪武三十五年): the readings are the era the text writes
  // (洪武 35), and these the date it stands for (建文 4). Empty otherwise.
  std::vector<FoundReading> standsFor;
  // The month the date names or carries, as the month table codes it, when it has one.
  std::optional<int> month;
  bool leapMonth = false;
  bool dayWritten = false;  // the text names a day (a number, a sign, 朔 or 晦)
  // Why the date got no day although it names one, or no date at all; empty otherwise.
  std::string reason;
};

// Where the annotator's reading goes: the input's bytes in order, those of each date given
// with what was found. Every byte of the input reaches exactly one call, in order.
class DateSink {
 public:
  virtual ~DateSink() = default;
  // Bytes outside any date.
  virtual void Text(std::string_view bytes) = 0;
  // The bytes of a found date (from `date.start` to `date.end`), dated or not.
  virtual void Date(std::string_view bytes, const FoundDate& date) = 0;
};

}  // namespace orrimel
