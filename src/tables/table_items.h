// The values the loader takes from a table's tag text, item by item and field by field, as
// views into the text: what the loader stores and what tables.bin records are both read here,
// so the two cannot part.
#pragma once

#include <cstddef>
#include <string_view>

#include "tables/table_schema.h"
#include "tables/tag_text.h"

namespace orrimel {

// Calls visit(item, field, value) for every field of Record (in FieldsOf order) of the first
// `count` items the loader's loop passes over, each value already cut to its field's capacity.
// With count = CountItemsInText(text), taken on the same text, that is every item: count and
// parse always agree.
template <class Record, class Visit>
void ReadTableItems(std::string_view text, std::size_t count, Visit visit) {
  TagTextCursor cursor(text);
  for (std::size_t a = 0; a < count && cursor.HasItem(); ++a) {
    std::size_t f = 0;
    for (const auto& field : FieldsOf<Record>())
      visit(a, f++, cursor.Extract(field.tag).substr(0, field.capacity));
    cursor.NextItem();
  }
}

}  // namespace orrimel
