// --annotate --format jsonl: one JSON object per line for every date the annotator finds,
// dated or not, and nothing of the text around it. Each object says where the date lies in
// the input (byte offsets, the end exclusive), its text in UTF-8, and what it reads as, in
// the keys of the query JSON:
//   {"start":…,"end":…,"text":…,"carried":…,"era":…,"dynasty":…,"year_in_era":…,"year":…,
//    "year_text":…,"month":…,"month_name":…,"leap_month":…,"day":…,"calendar":…,"jdn":…,
//    "day_ganzhi":…,"date_text":…,"reason":…[,"readings":[{"era":… "date_text":…},…]]}
// Every key is always there, null where the date does not tell. A date the text leaves
// between several eras has its era keys null and its readings listed, each with the keys
// from "era" to "date_text".
#pragma once

#include <string>
#include <string_view>

#include "annotation/found_date.h"
#include "calendar/western_date.h"
#include "eras/era_index.h"
#include "formats/format_sink.h"
#include "formats/input_decoder.h"
#include "formats/json_text.h"

namespace orrimel {

// Why a date with several readings has no single one, when the annotator gives no reason.
inline constexpr std::string_view kSeveralErasReason =
    "several eras of this name hold the year, and the text does not tell which";

class JsonLinesWriter : public FormatSink {
 public:
  // Appends to `out`, which the caller empties as it writes it. Western dates are written
  // as `reckoning` says, as queries write them.
  JsonLinesWriter(const EraIndex& index, TextEncoding encoding, WesternReckoning reckoning,
                  std::string& out);

  void Text(std::string_view) override {}
  void Date(std::string_view bytes, const FoundDate& date) override;

 private:
  // The keys from "era" to "date_text" for one reading, or, without one, for what the text
  // itself names (its month).
  void ReadingFields(JsonObject& json, const FoundDate& date, const FoundReading* reading) const;

  const EraIndex& index_;
  WesternReckoning reckoning_;
  std::string& out_;
  InputDecoder decoder_;
};

}  // namespace orrimel
