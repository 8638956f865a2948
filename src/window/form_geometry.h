// The window's size: its width, and its height with the lower panels cut off or shown.
#pragma once

namespace orrimel {

inline constexpr int kFormWidth = 351;
inline constexpr int kCollapsedHeight = 173;
inline constexpr int kExpandedHeight = 314;

}  // namespace orrimel
