// Choosing an era item: finding its record, the era's years and the two labels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/encoded_text.h"
#include "tables/records.h"
#include "text/int_conversion.h"

namespace orrimel {

struct EraItemParts {
  std::string EraName;      // bytes before the first "["
  std::string DynastyName;  // bytes after it, without the item's last byte
};

// Splits an era item at its first "[" byte.
EraItemParts SplitEraItem(std::string_view item);

// What choosing an era item gives the window.
struct EraChoice {
  // A record matched the item. Without one, nothing below applies: the era state, the
  // offset control and both labels keep what they show.
  bool found = false;
  // A year text of the record did not convert. The start year is converted first: when it
  // fails nothing changes; when only the end fails, EraStartYear alone takes startYear.
  std::optional<EConvertError> error;
  bool startConverted = false;

  std::int32_t startYear = 0;  // the new EraStartYear
  std::int32_t endYear = 0;    // the new EraEndYear
  std::int64_t span = 0;       // the new EraSpan, endYear - startYear, computed wide
  std::int64_t maximum = 0;    // the offset control's new maximum, span + 1
  Utf8Text rangeLabel;         // "(1-N)"
  Utf8Text yearLabel;          // year text of startYear (shown, never compared)
};

// Finds the record of an era item in `list`. `occurrence` counts the items before this one
// with the same text: the k-th of several equal items selects the k-th of the records they
// came from (one regime may use an era name twice).
EraChoice SelectEra(std::string_view item, std::size_t occurrence,
                    const std::vector<RNianHao>& list);

// The year label for an offset within the era starting at eraStartYear, counted as
// the window counts (OffsetYear).
Utf8Text OffsetYearText(std::int64_t offset, std::int32_t eraStartYear);

// The other eras of the chosen era's name, for the reader who meant another: every record of
// the same name and another 朝代, oldest first, with its first year (另有同名年号：西汉 建元
// 公元前140年；十六国汉赵 建元 公元315年); empty when the name is the chosen 朝代's alone.
Utf8Text OtherErasOfName(std::string_view item, const std::vector<RNianHao>& list);

}  // namespace orrimel
