#include "eras/answer_text.h"

#include "calendar/month_day_text.h"
#include "eras/years.h"

namespace orrimel {

std::string SpanText(const EraRecord& r) {
  return YearText(r.first) + "—" + YearText(r.last) + "，共" + std::to_string(r.Length()) + "年";
}

std::string PastSpanNote(const EraRecord& record) {
  return "超出年号行用年限（" + SpanText(record) + "）";
}

std::string DayDateText(const DayOfDate& day) {
  if (!day.wholeMonth) return WesternDateText(day.western);
  const WesternDate& first = day.western;
  const WesternDate& last = day.lastWestern;
  std::string text = WesternDateText(first) + "—";
  if (last.year != first.year) return text + WesternDateText(last);
  return text + std::to_string(last.month) + "月" + std::to_string(last.day) + "日";
}

std::string DaySignText(const DayOfDate& day) {
  if (day.wholeMonth) return "共" + std::to_string(day.day.month.days) + "日";
  return day.ganzhi + "日";
}

std::vector<std::string> DayNotes(const DateAnswer& reading) {
  std::vector<std::string> notes;
  if (!reading.day) return notes;
  const DayOfDate& d = *reading.day;
  if (d.day.month.projected) notes.push_back("此日历日为推算，非实际行用之历");
  if (!d.calendarInForce.empty())
    notes.push_back("是月" + reading.record->chaoDai + "之历未行，日依" + d.calendarInForce + "历");
  if (reading.inUse == DayInUse::kBefore) notes.push_back("是日在改元之前，此年号为追称");
  if (reading.inUse == DayInUse::kAfter) notes.push_back("是日此年号已不行用");
  if (!d.writtenFirstSign.empty())
    notes.push_back("朔日为" + d.ganzhi + "，与所书" + d.writtenFirstSign + "朔不合");
  if (!d.writtenDaySign.empty())
    notes.push_back("是日为" + d.ganzhi + "，与所书" + d.writtenDaySign + "不合");
  return notes;
}

}  // namespace orrimel
