// The sexagenary cycle: its ten stems and twelve branches as characters, and the names of
// its sixty places (甲子 … 癸亥) in UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orrimel {

inline constexpr std::u32string_view kStems = U"甲乙丙丁戊己庚辛壬癸";
inline constexpr std::u32string_view kBranches = U"子丑寅卯辰巳午未申酉戌亥";

// "甲子" for 0 … "癸亥" for 59, UTF-8; index must lie in [0, 60).
std::string GanzhiName(int index);

// The place in the cycle of the stem (甲 = 0 … 癸 = 9) and branch (子 = 0 … 亥 = 11), or
// nothing for a pair that never meets (stems and branches advance together, so only pairs of
// the same parity occur).
std::optional<int> GanzhiOf(int stem, int branch);

// The place in the cycle of a two-character name (UTF-8), or nothing for any other text.
std::optional<int> GanzhiIndex(std::string_view name);

// The place of a character among the ten stems (甲 = 0) or the twelve branches (子 = 0), or
// nothing.
std::optional<int> StemIndex(char32_t ch);
std::optional<int> BranchIndex(char32_t ch);

// The branch a character stands for right after a stem: the twelve, and the shapes printed
// editions give a branch there. 夘 and 戼 are 卯 as blocks were cut (Unihan defines both as the
// fourth branch; 康熙字典: 夘, 俗卯字), and Unihan defines 㝙, 丒 and 丣 as old shapes of 寅, 丑
// and 酉; 戍 is a word of its own (a garrison), cut for 戌, which differs by one stroke, and
// after a stem only 戌 makes sense. Alone, none of them is a branch.
std::optional<int> BranchAfterStem(char32_t ch);
// True for the shapes BranchAfterStem reads that BranchIndex does not.
bool IsPrintedBranchForm(char32_t ch);

// The sexagenary sign the text starts with, a stem and a branch (甲子, 丁夘, 甲戍): its place
// in the cycle, or nothing when no sign starts there or the pair never meets.
std::optional<int> ReadSign(std::u32string_view text);

}  // namespace orrimel
