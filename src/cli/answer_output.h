// How nianhao writes one reading of a query: a line of tab-separated fields, or one JSON
// object per line.
#pragma once

#include <string>

#include "eras/era_engine.h"
#include "formats/json_text.h"

namespace orrimel::cli {

// 贞观三年 TAB 唐朝 TAB 公元629年 TAB 己丑 TAB 太宗 李世民 [TAB notes]
std::string TextLine(const DateAnswer& reading);

// {"query":…,"era":…,"dynasty":…,"year_in_era":…,"year":…,"year_text":…,"ganzhi":…,
//  "within_span":…,"emperor":{"title":…,"name":…}|null}
std::string JsonLine(const std::string& query, const DateAnswer& reading);

}  // namespace orrimel::cli
