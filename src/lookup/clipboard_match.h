// Which dynasty and era items a copied era name selects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eras/era_index.h"
#include "tables/records.h"

namespace orrimel {

// The longest copied text that can equal an era name, in GBK bytes.
inline constexpr std::size_t kEraNameCapacity = decltype(RNianHao::NianHao)::kCapacity;

// A dynasty item matches a record's ChaoDai when ChaoDai is the beginning of the item, or
// when the item's own key (what choosing it lists) is the beginning of ChaoDai, so that
// regime-qualified texts such as "三国蜀" find "三国".
bool DynastyItemMatches(std::string_view item, std::string_view chaoDai);

// The era items to select in turn for a record: every item equal to the record's own era
// item; only when there is none, every item that begins with the era name.
std::vector<std::size_t> EraItemsToSelect(const std::vector<std::string>& items,
                                          const RNianHao& record);

// One step of the clipboard lookup, for the window to replay in order: select an item and
// run its box's change handler, or show the window.
struct ClipboardStep {
  enum class Kind { kSelectDynasty, kSelectEra, kShowWindow };
  Kind kind;
  std::size_t index = 0;  // the dynasty or era item to select

  friend bool operator==(const ClipboardStep&, const ClipboardStep&) = default;
};

// The steps for a copied GBK text. For every record of `list` whose era name is exactly the
// text, in table order: select every dynasty item that matches its ChaoDai (each lists that
// dynasty's eras), then every era item to select in the list that results, then show the
// window. `eraItems` is the era list before the first step.
std::vector<ClipboardStep> ClipboardLookup(std::string_view copied,
                                           const std::vector<RNianHao>& list,
                                           const std::vector<std::string>& dynastyItems,
                                           std::vector<std::string> eraItems);

// A record of the window's table, and the year in it, that an engine's reading names.
struct TableEra {
  std::size_t record;  // into the window's NianHaoList
  std::int64_t yearInEra;
};

// The window's record for the engine's era `era` and the Common-Era `year` read in it: the
// record of the same name, 朝代 and first year. A ruler's years (宋太祖三年) are the window's
// first era of the ruler's 朝代 whose span holds the year. Nothing when the table has no such
// era (民国, a reign before the first era).
std::optional<TableEra> TableEraOf(const EraRecord& era, std::int64_t yearInEra, std::int64_t year,
                                   const std::vector<RNianHao>& list);

// The steps that select one record of `list`: every dynasty item that matches its ChaoDai,
// then its own era item in the list that results (of several equal items, the one of the
// same place among the records of that text), then showing the window. Nothing when no era
// item of the record is listed then.
std::vector<ClipboardStep> RecordSteps(std::size_t record, const std::vector<RNianHao>& list,
                                       const std::vector<std::string>& dynastyItems,
                                       std::vector<std::string> eraItems);

}  // namespace orrimel
