// The names of the sexagenary cycle, as GBK bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orrimel {

// The ten stems and twelve branches, two GBK bytes each.
inline constexpr std::string_view kStems =
    "\xbc\xd7\xd2\xd2\xb1\xfb\xb6\xa1\xce\xec\xbc\xba\xb8\xfd\xd0\xc1\xc8\xc9\xb9\xef";  // 甲乙丙丁戊己庚辛壬癸
inline constexpr std::string_view kBranches =
    "\xd7\xd3\xb3\xf3\xd2\xfa\xc3\xae\xb3\xbd\xcb\xc8\xce\xe7\xce\xb4\xc9\xea\xd3\xcf\xd0\xe7"
    "\xba\xa5";  // 子丑寅卯辰巳午未申酉戌亥

// "甲子" for 0 … "癸亥" for 59; index must lie in [0, 60).
std::string GanzhiName(int index);

// The place in the cycle of the stem (甲 = 0 … 癸 = 9) and branch (子 = 0 … 亥 = 11), or
// nothing for a pair that never meets (stems and branches advance together, so only pairs of
// the same parity occur).
std::optional<int> GanzhiOf(int stem, int branch);

// The place in the cycle of a two-character name (GBK), or nothing for any other text.
std::optional<int> GanzhiIndex(std::string_view name);

// The place among the twelve branches (子 = 0) of one character (GBK), or nothing.
std::optional<int> BranchIndex(std::string_view character);

}  // namespace orrimel
