#include "text/ganzhi_name.h"

#include "text/utf8.h"

namespace orrimel {
namespace {

std::optional<int> IndexIn(std::u32string_view characters, char32_t ch) {
  const auto at = characters.find(ch);
  if (at == std::u32string_view::npos) return std::nullopt;
  return static_cast<int>(at);
}

// Each printed shape of a branch, and the branch it is read as: those Unihan's kDefinition
// names as a branch (夘 and 戼 the fourth, 㝙 an ancient form of 寅, 丒 the second, 丣 an
// ancient form of 酉; 㜽 for 子 the script fold reads already), and 戍.
constexpr std::u32string_view kPrintedForms = U"夘戼㝙丒丣戍";
constexpr std::u32string_view kPrintedAs = U"卯卯寅丑酉戌";

}  // namespace

std::string GanzhiName(int index) {
  std::string name;
  AppendUtf8(name, kStems[static_cast<std::size_t>(index % 10)]);
  AppendUtf8(name, kBranches[static_cast<std::size_t>(index % 12)]);
  return name;
}

std::optional<int> GanzhiIndex(std::string_view name) {
  const auto chars = DecodeUtf8(name);
  if (!chars || chars->size() != 2) return std::nullopt;
  const auto stem = StemIndex((*chars)[0]);
  const auto branch = BranchIndex((*chars)[1]);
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

std::optional<int> StemIndex(char32_t ch) { return IndexIn(kStems, ch); }

std::optional<int> BranchIndex(char32_t ch) { return IndexIn(kBranches, ch); }

bool IsPrintedBranchForm(char32_t ch) { return kPrintedForms.find(ch) != kPrintedForms.npos; }

std::optional<int> BranchAfterStem(char32_t ch) {
  if (const auto at = kPrintedForms.find(ch); at != kPrintedForms.npos)
    return BranchIndex(kPrintedAs[at]);
  return BranchIndex(ch);
}

std::optional<int> ReadSign(std::u32string_view text) {
  if (text.size() < 2) return std::nullopt;
  const auto stem = StemIndex(text[0]);
  const auto branch = stem ? BranchAfterStem(text[1]) : std::nullopt;
  if (!branch) return std::nullopt;
  return GanzhiOf(*stem, *branch);
}

}  // namespace orrimel
