#include "annotation/date_words.h"

#include "text/ganzhi_name.h"
#include "text/numerals.h"

namespace orrimel {

namespace {

bool OneOf(std::u32string_view characters, char32_t ch) {
  return characters.find(ch) != std::u32string_view::npos;
}

}  // namespace

bool IsSeason(char32_t ch) { return OneOf(U"春夏秋冬", ch); }

bool ContinuesADuration(char32_t raw) { return OneOf(U"兹茲玆今", raw); }

bool IsIdeograph(char32_t ch) {
  return (ch >= 0x3400 && ch <= 0x9fff) || (ch >= 0xf900 && ch <= 0xfaff) || ch >= 0x20000;
}

bool IsWei(char32_t raw) { return OneOf(U"為为爲", raw); }

bool IsRelativeYear(char32_t before) { return OneOf(U"年去明前昨", before); }

bool SpeaksOfAMonth(char32_t before) {
  return OneOf(U"用以自至迄及到待俟若如当當于於期尽盡终終逾踰比", before);
}

bool ProclaimsAnEra(std::u32string_view before) {
  // The fold keeps some characters as the tables write them (號), so both forms are listed.
  for (std::u32string_view word : {U"改元", U"建元", U"号", U"號", U"称", U"稱", U"僭"})
    if (before.ends_with(word)) return true;
  return false;
}

bool RenamesNextYear(std::u32string_view before) {
  for (std::u32string_view word : {U"明年为", U"来年为", U"次年为", U"明年為", U"來年為"})
    if (before.ends_with(word)) return true;
  return false;
}

bool CitesTheDate(std::u32string_view before) {
  if (RenamesNextYear(before)) return true;
  return !before.empty() && OneOf(U"自以迄于於在当當如比曰言云", before.back());
}

std::optional<int> NoteYearSign(char32_t firstOfNote, char32_t firstOfSecondColumn) {
  // 己 printed 已 or 巳, as editions confuse the three: in a sign note's first place only a stem
  // can stand, so they read as 己 there.
  const auto stem = StemIndex(firstOfNote == U'已' || firstOfNote == U'巳' ? U'己' : firstOfNote);
  const auto branch = BranchAfterStem(firstOfSecondColumn);
  if (!stem || !branch) return std::nullopt;
  return GanzhiOf(*stem, *branch);
}

bool OneSignCharacterAgrees(int a, int b) { return a % 10 == b % 10 || a % 12 == b % 12; }

bool MayStandBeforeAChapterNumber(char32_t ch) { return OneOf(U"上中下第苐卷", ch); }

bool StartsAChapterNumber(char32_t ch) { return ch != U'元' && IsNumeralChar(ch); }

bool MarksAChapter(char32_t raw) { return OneOf(U"卷紀纪", raw); }

}  // namespace orrimel
