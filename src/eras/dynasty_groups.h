// The groups the tables arrange regimes in, in the order answers list them: a record belongs
// to the first group whose name begins its 朝代 (唐朝 to 唐朝, 南北朝北魏 to 南北, 十六国前秦 to
// 十六国). The window's dynasty box lists the same groups in the same order.
#pragma once

#include <array>
#include <string_view>

namespace orrimel {

inline constexpr std::array<std::string_view, 18> kDynastyGroups = {
    "西汉", "东汉", "三国", "西晋", "东晋", "十六国", "南北", "隋朝", "唐朝",
    "五代", "北宋", "南宋", "辽国", "金国", "元朝",   "西夏", "明朝", "清朝",
};

// The index of the group a 朝代 text (UTF-8) belongs to, -1 for none.
inline int DynastyGroupOf(std::string_view chaoDai) {
  for (std::size_t i = 0; i < kDynastyGroups.size(); ++i)
    if (chaoDai.starts_with(kDynastyGroups[i])) return static_cast<int>(i);
  return -1;
}

}  // namespace orrimel
