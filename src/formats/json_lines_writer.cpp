#include "formats/json_lines_writer.h"

#include "calendar/month_day_text.h"
#include "eras/years.h"
#include "formats/json_text.h"
#include "text/ganzhi_name.h"

namespace orrimel {

JsonLinesWriter::JsonLinesWriter(const EraIndex& index, TextEncoding encoding,
                                 WesternReckoning reckoning, std::string& out)
    : index_(index), reckoning_(reckoning), out_(out), decoder_(encoding) {}

std::string JsonLinesWriter::ReadingFields(const FoundDate& date,
                                           const FoundReading* reading) const {
  std::string json;
  if (reading) {
    const EraRecord& r = index_.Records()[reading->record];
    json = "\"era\":" + JsonString(r.nameUtf8) + ",\"dynasty\":" + JsonString(r.chaoDai) +
           ",\"year_in_era\":" + std::to_string(reading->yearInEra) +
           ",\"year\":" + std::to_string(reading->year) +
           ",\"year_text\":" + JsonString(YearText(reading->year));
  } else {
    json = R"("era":null,"dynasty":null,"year_in_era":null,"year":null,"year_text":null)";
  }
  // The reading's day names its month as its calendar has it (一月 of the 建子 calendar);
  // without a day, the month is the one the text names.
  const LunarDay* day = reading && reading->day ? &*reading->day : nullptr;
  if (day) {
    json += "," + JsonMonthFields(day->date.month, day->date.leap, day->date.repeat);
  } else if (date.month) {
    json += "," + JsonMonthFields(*date.month, date.leapMonth);
  } else {
    json += R"(,"month":null,"month_name":null,"leap_month":null)";
  }
  if (!day)
    return json + R"(,"day":null,"calendar":null,"jdn":null,"day_ganzhi":null,"date_text":null)";
  const WesternDate western = WesternFromJdn(day->jdn, reckoning_);
  return json + ",\"day\":" + std::to_string(day->date.day) + ",\"calendar\":" +
         (western.calendar == WesternCalendar::Julian ? "\"julian\"" : "\"gregorian\"") +
         ",\"jdn\":" + std::to_string(day->jdn) +
         ",\"day_ganzhi\":" + JsonString(GanzhiName(DayGanzhi(day->jdn))) +
         ",\"date_text\":" + JsonString(WesternDateText(western));
}

void JsonLinesWriter::Date(std::string_view bytes, const FoundDate& date) {
  std::string text;
  const auto append = [&text](char32_t ch) { AppendUtf8(text, ch); };
  decoder_.Decode(bytes, append);
  decoder_.Flush(append);

  const bool several = date.readings.size() > 1;
  std::string reason = date.reason;
  if (reason.empty() && several) reason = kSeveralErasReason;
  out_ += "{\"start\":" + std::to_string(date.start) + ",\"end\":" + std::to_string(date.end) +
          ",\"text\":" + JsonString(text) + ",\"carried\":" + (date.carried ? "true" : "false") +
          "," + ReadingFields(date, date.readings.size() == 1 ? &date.readings[0] : nullptr) +
          ",\"reason\":" + (reason.empty() ? std::string("null") : JsonString(reason));
  if (several) {
    out_ += ",\"readings\":[";
    for (std::size_t i = 0; i < date.readings.size(); ++i)
      out_ += (i == 0 ? "{" : ",{") + ReadingFields(date, &date.readings[i]) + "}";
    out_ += "]";
  }
  out_ += "}\n";
}

}  // namespace orrimel
