/*
 * Copies the text through and puts a Western day or year in full-width parentheses after a date
 * that has readings. Date tries the day form first, then the year form, and otherwise passes the
 * bytes on. The date's own bytes go out raw; the insertion alone goes through the writer.
 */
#include "formats/insertion_writer.h"

#include <algorithm>

#include "calendar/month_day_text.h"
#include "eras/script_fold.h"
#include "eras/years.h"

namespace orrimel {

InsertionWriter::InsertionWriter(const EraIndex& index, TextEncoding encoding,
                                 WesternReckoning reckoning, std::string& out)
    : index_(index), reckoning_(reckoning), out_(out), writer_(encoding, TraditionalFormsOf) {}

const std::string& InsertionWriter::YearTextOf(std::int64_t year) {
  auto it = yearTexts_.find(year);
  // Each year is formatted once. The returned reference stays valid while the map grows, since
  // unordered_map does not move its elements on a rehash.
  if (it == yearTexts_.end()) it = yearTexts_.emplace(year, YearText(year)).first;
  return it->second;
}

void InsertionWriter::Date(std::string_view bytes, const FoundDate& date) {
  const auto& readings = date.readings;
  if (readings.empty()) {
    out_.append(bytes);
    return;
  }
  // A single reading without a day sends the whole date to the year form, so days and years never
  // mix in one insertion.
  if (std::all_of(readings.begin(), readings.end(), [](const FoundReading& r) { return r.day; })) {
    days_.clear();
    for (const FoundReading& r : readings)
      days_.push_back(WesternDateText(WesternFromJdn(r.day->jdn, reckoning_)));
    out_.append(bytes);
    writer_.Append(out_, AnnotationText(readings, index_, [&](std::size_t i) -> const std::string& {
                     return days_[i];
                   }));
    return;
  }
  // The year alone, right after 年, when the date writes its year; a carried month without a
  // day has no year written to put it after.
  const std::size_t split = static_cast<std::size_t>(date.yearEnd - date.start);
  // With start 100 and yearEnd 112 the split is 12, just after 贞观三年 in UTF-8. A split past the end
  // would make substr throw.
  if (date.yearEnd <= date.start || split > bytes.size()) {
    out_.append(bytes);
    return;
  }
  out_.append(bytes.substr(0, split));
  writer_.Append(out_, AnnotationText(readings, index_, [&](std::size_t i) -> const std::string& {
                   return YearTextOf(readings[i].year);
                 }));
  out_.append(bytes.substr(split));
}

}  // namespace orrimel
