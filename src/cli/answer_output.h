// How nianhao writes a converted date: one line of tab-separated fields, or one JSON
// object per line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calendar/lunar_date.h"
#include "calendar/western_date.h"
#include "eras/era_index.h"
#include "eras/era_query.h"
#include "tables/records.h"

namespace orrimel::cli {

struct Ruler {
  std::string title;  // UTF-8
  std::string name;
};

// The ruler the emperor lookup finds for the record's whole era, as the window shows him;
// when none covers the whole era, the one who reigned in the converted year. Raises
// EConvertError for a reign year text that is no integer.
std::optional<Ruler> RulerOf(const EraRecord& record, std::int64_t year,
                             const std::vector<RDiWang>& emperors);

// The day a date with a month (and a day) names.
struct DayOfDate {
  LunarDay day;
  WesternDate western;
};

struct AnswerLine {
  std::string query;    // the whole query as given
  std::string written;  // the era and year: as the query wrote them, or 靖康二年 for a year
  const EraRecord* record;
  EraAnswer answer;
  std::optional<Ruler> ruler;
  bool bareName;     // the query named the era only: the line names its span
  bool variantName;  // written with a form other than the record's own name
  std::optional<DayOfDate> day = std::nullopt;
};

// 贞观三年 TAB 唐朝 TAB 公元629年 TAB 己丑 TAB 太宗 李世民 [TAB notes]
std::string TextLine(const AnswerLine& line);

// {"query":…,"era":…,"dynasty":…,"year_in_era":…,"year":…,"year_text":…,"ganzhi":…,
//  "within_span":…,"emperor":{"title":…,"name":…}|null}
std::string JsonLine(const AnswerLine& line);

// A JSON string literal of UTF-8 text.
std::string JsonString(const std::string& utf8);

}  // namespace orrimel::cli
