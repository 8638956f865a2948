#include "formats/json_text.h"

#include <cstdio>

#include "calendar/month_day_text.h"

namespace orrimel {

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

std::string JsonMonthFields(int code, bool leap, bool later) {
  // The 建子 calendar's 腊月 and 一月 are the 12th and 1st months by their place; month_name
  // tells them from 十二月 and 正月.
  const int month = code == kLaYue ? 12 : code == kYiYue ? 1 : code;
  return "\"month\":" + std::to_string(month) +
         ",\"month_name\":" + JsonString(MonthName(code, leap, later)) +
         ",\"leap_month\":" + (leap ? "true" : "false");
}

}  // namespace orrimel
