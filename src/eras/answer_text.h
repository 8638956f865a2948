// How an answer is worded for a reader, UTF-8: the era's span, the day or the whole month, and
// the notes a day carries. Every front end shows an answer in these words, so that the window
// and nianhao say the same of one reading.
#pragma once

#include <string>
#include <vector>

#include "eras/era_engine.h"

namespace orrimel {

// 公元627年—公元649年，共23年
std::string SpanText(const EraRecord& record);
// A year past the era's recorded span: 超出年号行用年限（公元1368年—公元1398年，共31年）
std::string PastSpanNote(const EraRecord& record);

// The day's Western date (公元626年7月2日), or for a month without a day its span
// (公元1795年3月21日—4月18日: the year again only when it changes).
std::string DayDateText(const DayOfDate& day);

// The day's sign (庚申日), or for a month without a day its length (共29日).
std::string DaySignText(const DayOfDate& day);

// The notes of a reading's day, in order: a day the month table only projects, a calendar
// not yet in force, a day before the era was proclaimed or after it was given up, a first day
// or a day that bears another sign than the one written.
std::vector<std::string> DayNotes(const DateAnswer& reading);

}  // namespace orrimel
