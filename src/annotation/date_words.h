// The words around a date that tell what it is: a date the text cites, another state's new
// era, a month the text only speaks of, a year counted from the writer's, a year's sign as
// editions print it. Each is a rule of its own, over folded characters (and the raw forms the
// fold keeps as the tables write them).
#pragma once

#include <optional>
#include <string_view>

namespace orrimel {

bool IsSeason(char32_t ch);

// 年 goes on 於兹 (四年於兹): a length of time, not a date.
bool ContinuesADuration(char32_t raw);

// A character of running text, not punctuation: a name after one may end a sentence that the
// text does not mark.
bool IsIdeograph(char32_t ch);

// 為 (为, 爲): after a date, the name that follows is the same year renamed.
bool IsWei(char32_t raw);

// 年 before a month not counted (去年, 明年), or 去, 明, 前 and 昨 before a season: a year
// counted from the writer's, not the running one.
bool IsRelativeYear(char32_t before);

// The word before a month or a year count that makes it one the text speaks of, not the
// chronicle's heading: 用二月吉, 以十二月為歲首, 自五月, 至于秋七月, 不若二月, 詔以三年正月封禪.
bool SpeaksOfAMonth(char32_t before);

// The words before an era name that make it another state's new era (改元咸和, 稱保大, 僭號).
bool ProclaimsAnEra(std::u32string_view before);

// 明年為 before an era name: the era begins next year, and a month written right after it is
// this year's (以明年為建初元年冬十月).
bool RenamesNextYear(std::u32string_view before);

// The words before an era name that make its date one the text cites, not the year it is
// at: 以明年為開元元年 names next year; 至, 自, 及, 于 and the like point to another time.
bool CitesTheDate(std::u32string_view before);

// The year's sign of a note printed in two columns, from the first character of each ((己/亥),
// (辛宋元嘉二十八年魏/夘太平真君十二年)), the branch in the shapes editions print after a stem and
// 己 also as editions misprint it (已, 巳); 0 = 甲子.
std::optional<int> NoteYearSign(char32_t firstOfNote, char32_t firstOfSecondColumn);

// Whether two signs share their stem or their branch (0 = 甲子): one misprinted character.
bool OneSignCharacterAgrees(int a, int b);

// A chapter's number follows its 紀 or 卷 (卷第一, 唐紀九, 紀上卷第九): the words that may stand
// between, and the numeral that starts the number (元 numbers none).
bool MayStandBeforeAChapterNumber(char32_t ch);
bool StartsAChapterNumber(char32_t ch);
// 卷, 紀 and 纪: a numeral after one makes a chapter heading.
bool MarksAChapter(char32_t raw);

}  // namespace orrimel
