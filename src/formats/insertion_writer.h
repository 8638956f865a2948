// The plain annotation: the text as it was, with the Common-Era year inserted in full-width
// parentheses after the year of every dated date, as the window writes years:
// 贞观三年（公元629年）; a whole date whose day every reading has gets the day after its day
// instead: 武德九年六月庚申（公元626年7月2日）. When several eras remain, each is written with
// its 朝代, separated by "；". Removing the insertions gives the input back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "annotation/found_date.h"
#include "calendar/western_date.h"
#include "eras/era_index.h"
#include "formats/format_sink.h"
#include "text/text_encoding.h"

namespace orrimel {

// The insertion for the readings, UTF-8: （公元629年）, or （唐朝公元835年；南北朝北魏公元485年）.
// `textOf(i)` gives the text of the i-th reading in UTF-8: its year or its day.
template <typename TextOf>
std::string AnnotationText(const std::vector<FoundReading>& readings, const EraIndex& index,
                           TextOf&& textOf) {
  std::string text = "（";
  for (std::size_t i = 0; i < readings.size(); ++i) {
    if (readings.size() > 1) {
      if (i > 0) text += "；";
      text += index.Records()[readings[i].record].chaoDai;
    }
    text += textOf(i);
  }
  return text + "）";
}

class InsertionWriter : public FormatSink {
 public:
  // Appends to `out`, the insertions in the text's encoding.
  InsertionWriter(const EraIndex& index, TextEncoding encoding, WesternReckoning reckoning,
                  std::string& out);

  void Text(std::string_view bytes) override { out_.append(bytes); }
  void Date(std::string_view bytes, const FoundDate& date) override;

 private:
  const std::string& YearTextOf(std::int64_t year);

  const EraIndex& index_;
  WesternReckoning reckoning_;
  std::string& out_;
  TextWriter writer_;
  std::unordered_map<std::int64_t, std::string> yearTexts_;  // UTF-8, by year
  std::vector<std::string> days_;
};

}  // namespace orrimel
