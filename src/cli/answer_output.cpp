#include "cli/answer_output.h"

#include <cstdio>

#include "eradates/historical_year.h"
#include "lookup/emperor_lookup.h"
#include "lookup/year_text.h"
#include "platform/gbk_codec.h"

namespace orrimel::cli {

namespace {

std::string YearTextUtf8(std::int64_t year) { return GbkToUtf8(YearText(year)); }

std::int32_t Clamp32(std::int64_t year) {
  return static_cast<std::int32_t>(
      std::max<std::int64_t>(INT32_MIN, std::min<std::int64_t>(INT32_MAX, year)));
}

}  // namespace

std::optional<Ruler> RulerOf(const EraRecord& record, std::int64_t year,
                             const std::vector<RDiWang>& emperors) {
  auto found =
      FindReigningEmperor(record.chaoDaiGbk, Clamp32(record.first), Clamp32(record.last), emperors);
  if (!found)
    found = FindReigningEmperor(record.chaoDaiGbk, Clamp32(year), Clamp32(year), emperors);
  if (!found) return std::nullopt;
  return Ruler{GbkToUtf8(found->DiWang), GbkToUtf8(found->XingMing)};
}

std::string TextLine(const AnswerLine& line) {
  const EraRecord& r = *line.record;
  std::string text = line.written + "\t" + r.chaoDai + "\t" + YearTextUtf8(line.answer.year) +
                     "\t" + GanZhi(line.answer.year) + "\t";
  if (line.ruler) text += line.ruler->title + " " + line.ruler->name;
  std::vector<std::string> notes;
  if (line.variantName) notes.push_back("年号作" + r.nameUtf8);
  if (line.bareName || !line.answer.withinSpan) {
    const std::string span = YearTextUtf8(r.first) + "—" + YearTextUtf8(r.last) + "，共" +
                             std::to_string(r.Length()) + "年";
    notes.push_back(line.answer.withinSpan ? "年号行用" + span
                                           : "超出年号行用年限（" + span + "）");
  }
  for (std::size_t i = 0; i < notes.size(); ++i) text += (i == 0 ? "\t" : "；") + notes[i];
  return text;
}

std::string JsonString(const std::string& utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string JsonLine(const AnswerLine& line) {
  const EraRecord& r = *line.record;
  std::string json = "{\"query\":" + JsonString(line.query) + ",\"era\":" + JsonString(r.nameUtf8) +
                     ",\"dynasty\":" + JsonString(r.chaoDai) +
                     ",\"year_in_era\":" + std::to_string(line.answer.yearInEra) +
                     ",\"year\":" + std::to_string(line.answer.year) +
                     ",\"year_text\":" + JsonString(YearTextUtf8(line.answer.year)) +
                     ",\"ganzhi\":" + JsonString(GanZhi(line.answer.year)) +
                     ",\"within_span\":" + (line.answer.withinSpan ? "true" : "false") +
                     ",\"emperor\":";
  if (line.ruler) {
    json += "{\"title\":" + JsonString(line.ruler->title) +
            ",\"name\":" + JsonString(line.ruler->name) + "}";
  } else {
    json += "null";
  }
  return json + "}";
}

}  // namespace orrimel::cli
