// The pieces of JSON that the query records and the annotation records share.
#pragma once

#include <string>

namespace orrimel {

// A JSON string literal of UTF-8 text.
std::string JsonString(const std::string& utf8);

// "month":…,"month_name":…,"leap_month":… of a month as the month table codes it.
std::string JsonMonthFields(int code, bool leap, bool later = false);

}  // namespace orrimel
