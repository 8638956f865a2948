#include "text/ganzhi_name.h"

namespace orrimel {
namespace {

std::optional<int> IndexIn(std::string_view characters, std::string_view character) {
  if (character.size() != 2) return std::nullopt;
  for (std::size_t i = 0; i + 2 <= characters.size(); i += 2)
    if (characters.substr(i, 2) == character) return static_cast<int>(i / 2);
  return std::nullopt;
}

}  // namespace

std::string GanzhiName(int index) {
  std::string name(kStems.substr(2 * static_cast<std::size_t>(index % 10), 2));
  return name.append(kBranches.substr(2 * static_cast<std::size_t>(index % 12), 2));
}

std::optional<int> GanzhiIndex(std::string_view name) {
  if (name.size() != 4) return std::nullopt;
  auto stem = IndexIn(kStems, name.substr(0, 2));
  auto branch = IndexIn(kBranches, name.substr(2, 2));
  if (!stem || !branch) return std::nullopt;
  return GanzhiOf(*stem, *branch);
}

std::optional<int> GanzhiOf(int stem, int branch) {
  if (stem < 0 || stem > 9 || branch < 0 || branch > 11 || stem % 2 != branch % 2)
    return std::nullopt;
  // The number below 60 that leaves both remainders.
  for (int index = stem; index < 60; index += 10)
    if (index % 12 == branch) return index;
  return std::nullopt;
}

std::optional<int> BranchIndex(std::string_view character) { return IndexIn(kBranches, character); }

}  // namespace orrimel
