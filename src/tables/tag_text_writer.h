// Writing records as tag text, the layout the reader expects.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tables/table_schema.h"

namespace orrimel {

// How an item is spread over lines: `lineEnd` after each marker and field, `indent` before
// each field. The default writes an item on one line without a break.
struct ItemLayout {
  std::string_view indent;
  std::string_view lineEnd;
};

// The shipped tables' layout: one field per line, indented by two blanks, CR LF line ends.
inline constexpr ItemLayout kShippedLayout{"  ", "\r\n"};

// One field: its opening tag, the value's bytes as they are, its closing tag.
inline std::string FieldText(std::string_view tag, std::string_view value) {
  return std::string(tag).append(value).append(ClosingTag(tag));
}

namespace writer_detail {
template <class Record, class ValueOf>
std::string Item(ValueOf valueOf, ItemLayout layout) {
  std::string item = std::string(kItemOpen).append(layout.lineEnd);
  const auto& fields = FieldsOf<Record>();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    item.append(layout.indent).append(FieldText(fields[i].tag, valueOf(i))).append(layout.lineEnd);
  }
  return item.append(kItemClose).append(layout.lineEnd);
}
}  // namespace writer_detail

// One item of a Record table with the given values, one per field in the schema's order.
// Values are written whole, also beyond a field's capacity.
template <class Record>
std::string ItemText(const std::vector<std::string_view>& values, ItemLayout layout = {}) {
  if (values.size() != FieldsOf<Record>().size())
    throw std::invalid_argument("one value per field");
  return writer_detail::Item<Record>([&](std::size_t i) { return values[i]; }, layout);
}

// One item holding a record's stored values.
template <class Record>
std::string ItemOf(const Record& record, ItemLayout layout = {}) {
  return writer_detail::Item<Record>(
      [&](std::size_t i) { return FieldsOf<Record>()[i].value(record); }, layout);
}

}  // namespace orrimel
