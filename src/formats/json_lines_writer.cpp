/*
 * Turns each date it is handed into one JSON line appended to the output. Date decodes the bytes
 * to UTF-8, writes position and text, and leaves the era, month and day keys to ReadingFields,
 * which fills both the top-level record and the entries of the readings list, so their keys and
 * order agree.
 */
#include "formats/json_lines_writer.h"

#include "formats/record_fields.h"

namespace orrimel {

JsonLinesWriter::JsonLinesWriter(const EraIndex& index, TextEncoding encoding,
                                 WesternReckoning reckoning, std::string& out)
    : index_(index), reckoning_(reckoning), out_(out), decoder_(encoding) {}

void JsonLinesWriter::ReadingFields(JsonObject& json, const FoundDate& date,
                                    const FoundReading* reading) const {
  if (reading) {
    const EraRecord& r = index_.Records()[reading->record];
    EraFields(json, r, r.chaoDai, reading->yearInEra, reading->year);
  } else {
    NoEraFields(json);
  }
  // The reading's day names its month as its calendar has it (一月 of the 建子 calendar);
  // without a day, the month is the one the text names.
  const LunarDay* day = reading && reading->day ? &*reading->day : nullptr;
  // Month and day come from the same lunar date here, and the early return keeps the month named
  // in the text from being written as well.
  if (day) {
    MonthFields(json, day->date.month, day->date.leap, day->date.repeat);
    DayFields(json, day->date.day, day->jdn, WesternFromJdn(day->jdn, reckoning_));
    return;
  }
  if (date.month) {
    MonthFields(json, *date.month, date.leapMonth);
  } else {
    NoMonthFields(json);
  }
  NoDayFields(json);
}

void JsonLinesWriter::Date(std::string_view bytes, const FoundDate& date) {
  std::string text;
  const auto append = [&text](char32_t ch) { AppendUtf8(text, ch); };
  decoder_.Decode(bytes, append);
  // The decoder is a member shared by successive dates, so each date is flushed before its text is
  // used.
  decoder_.Flush(append);

  const bool several = date.readings.size() > 1;
  std::string reason = date.reason;
  // A reason from the annotator wins over the general one. A date with neither several readings
  // nor a reason gets null.
  if (reason.empty() && several) reason = kSeveralErasReason;
  JsonObject json;
  json.Number("start", static_cast<std::int64_t>(date.start))
      .Number("end", static_cast<std::int64_t>(date.end))
      .String("text", text)
      .Bool("carried", date.carried);
  // A null pointer, for no reading or several, leaves the era and day keys null.
  ReadingFields(json, date, date.readings.size() == 1 ? &date.readings[0] : nullptr);
  if (reason.empty()) {
    json.Null("reason");
  } else {
    json.String("reason", reason);
  }
  // A year renamed by 為: the date it stands for (以建文四年為洪武三十五年: 建文 4).
  if (date.standsFor.size() == 1) {
    const FoundReading& r = date.standsFor.front();
    JsonObject standsFor;
    EraFields(standsFor, index_.Records()[r.record], index_.Records()[r.record].chaoDai,
              r.yearInEra, r.year);
    json.Json("stands_for", standsFor.Text());
  } else {
    // Several candidates also end up here: unlike readings, they are not listed.
    json.Null("stands_for");
  }
  if (several) {
    std::vector<std::string> readings;
    for (const FoundReading& reading : date.readings) {
      JsonObject one;
      ReadingFields(one, date, &reading);
      readings.push_back(one.Text());
    }
    json.Json("readings", JsonArray(readings));
  }
  out_ += json.Text() + "\n";
}

}  // namespace orrimel
