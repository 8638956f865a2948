/*
 * Turns one DateAnswer into a tab-separated line or a JSON object, in both cases without a closing
 * newline. The record must be set, since it is dereferenced at once, while the ruler and the day
 * are optional. TextLine puts doubts about a reading into words as notes; JsonLine gives flags and
 * leaves the wording to its reader.
 */
#include "cli/answer_output.h"

#include <cstdio>

#include "calendar/month_day_text.h"
#include "eras/years.h"
#include "formats/json_text.h"
#include "text/gbk_codec.h"

namespace orrimel::cli {

// Five fields come first, the ruler's being empty when there is none. A day adds two more, and any
// notes form one last field, so they are the sixth field without a day and the eighth with one.
std::string TextLine(const DateAnswer& line) {
  const EraRecord& r = *line.record;
  std::string text =
      line.written + "\t" + r.chaoDai + "\t" + line.yearText + "\t" + line.ganzhi + "\t";
  if (line.ruler) text += line.ruler->title + " " + line.ruler->name;
  std::vector<std::string> notes;
  if (line.day) {
    text += "\t" + WesternDateText(line.day->western) + "\t" + line.day->ganzhi + "日";
    if (line.day->day.month.projected) notes.push_back("此日历日为推算，非实际行用之历");
    if (!line.day->calendarInForce.empty())
      notes.push_back("是月" + r.chaoDai + "之历未行，日依" + line.day->calendarInForce + "历");
    // Only kBefore and kAfter bring a note; the other values of inUse add nothing here.
    if (line.inUse == DayInUse::kBefore) notes.push_back("是日在改元之前，此年号为追称");
    if (line.inUse == DayInUse::kAfter) notes.push_back("是日此年号已不行用");
    if (!line.day->writtenFirstSign.empty())
      notes.push_back("朔日为" + line.day->ganzhi + "，与所书" + line.day->writtenFirstSign +
                      "朔不合");
  }
  if (line.variantName) notes.push_back("年号作" + r.nameUtf8);
  // A year written with both a count and a sign that disagree reads both ways.
  if (line.answer.signDisagrees) notes.push_back("按年数，与所书岁次不合");
  // A year written by its sign alone has no count to contradict, hence the test of countWritten.
  if (line.answer.fromSign && line.countWritten) notes.push_back("按所书岁次，与年数不合");
  if (line.bareName || !line.answer.withinSpan) {
    const std::string span =
        YearText(r.first) + "—" + YearText(r.last) + "，共" + std::to_string(r.Length()) + "年";
    // For a bare era name the span is plain information; for a year outside it, the same span
    // explains the warning. A bare name with a year outside gets the warning.
    notes.push_back(line.answer.withinSpan ? "年号行用" + span
                                           : "超出年号行用年限（" + span + "）");
  }
  // A tab opens the notes and ； parts the later ones, so that several notes still make a single
  // field.
  for (std::size_t i = 0; i < notes.size(); ++i) text += (i == 0 ? "\t" : "；") + notes[i];
  return text;
}

std::string JsonLine(const std::string& query, const DateAnswer& line) {
  const EraRecord& r = *line.record;
  // within_span is written either way, but year_from_sign and sign_disagrees only when true, so a
  // missing key means false.
  std::string json =
      "{\"query\":" + JsonString(query) + ",\"era\":" + JsonString(r.nameUtf8) +
      ",\"dynasty\":" + JsonString(r.chaoDai) +
      ",\"year_in_era\":" + std::to_string(line.answer.yearInEra) +
      ",\"year\":" + std::to_string(line.answer.year) +
      ",\"year_text\":" + JsonString(line.yearText) + ",\"ganzhi\":" + JsonString(line.ganzhi) +
      ",\"within_span\":" + (line.answer.withinSpan ? "true" : "false") +
      (line.answer.fromSign ? ",\"year_from_sign\":true" : "") +
      (line.answer.signDisagrees ? ",\"sign_disagrees\":true" : "") + ",\"emperor\":";
  if (line.ruler) {
    json += "{\"title\":" + JsonString(line.ruler->title) +
            ",\"name\":" + JsonString(line.ruler->name) + "}";
  } else {
    json += "null";
  }
  if (line.day) {
    const LunarDay& d = line.day->day;
    const WesternDate& w = line.day->western;
    // Here day is the lunar day, while date_year, date_month and date_day give the Western date,
    // whose year is negative before the Common Era.
    json += "," + JsonMonthFields(d.date.month, d.date.leap, d.date.repeat) +
            ",\"day\":" + std::to_string(d.date.day) + ",\"date_year\":" + std::to_string(w.year) +
            ",\"date_month\":" + std::to_string(w.month) +
            ",\"date_day\":" + std::to_string(w.day) + ",\"calendar\":" +
            (w.calendar == WesternCalendar::Julian ? "\"julian\"" : "\"gregorian\"") +
            ",\"jdn\":" + std::to_string(d.jdn) +
            ",\"day_ganzhi\":" + JsonString(line.day->ganzhi) +
            ",\"date_text\":" + JsonString(WesternDateText(w)) +
            ",\"projected\":" + (d.month.projected ? "true" : "false");
    // An unknown state leaves the key out instead of claiming false. kBefore and kAfter both
    // become false, so the JSON does not tell on which side the day fell.
    if (line.inUse != DayInUse::kUnknown)
      json += std::string(",\"in_use\":") + (line.inUse == DayInUse::kInUse ? "true" : "false");
  }
  return json + "}";
}

}  // namespace orrimel::cli
