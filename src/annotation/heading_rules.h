// Where a chronicle is, and the rules that say whether a date moves it: a chronicle names an
// era once and then writes 三年春正月戊午, 夏四月壬寅, 丁未, and only its own headings move the
// running date; every other date the text writes is a citation that leaves it where it was.
// Each rule is a pure function of where the chronicle is and what the text writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/lunar_date.h"
#include "calendar/month_day_text.h"
#include "eras/era_index.h"
#include "eras/era_query.h"

namespace orrimel {

struct NamedDateText;
struct CarriedDateText;

// The running date: the era, the year and the month a chronicle is at.
struct RunningDate {
  std::size_t record;
  std::int64_t yearInEra;
  std::int64_t year;
  // A day of the running month (its first, or the one written), in the calendar it was found
  // in: a lone day sign is looked for in that month.
  std::optional<LunarDay> month;
  std::optional<MonthText> monthText;
};

// So many headings that went on from one another make a chronicle's flow; a text that only
// lists dates (an essay, a table) has none, and any of its dates may lie far from another.
inline constexpr int kFlowEstablished = 3;

struct Flow {
  std::optional<RunningDate> running;  // nothing: none yet, or lost
  // Where the chronicle last was, kept when the running date is lost: the choice among eras
  // and the flow of the next heading are judged from it.
  std::optional<RunningDate> last;
  int headings = 0;      // headings read that went on from the one before
  bool newStart = true;  // no running date yet, or a chapter heading since the last one
  // The running date was lost to a month that went back: the next year heading may go on
  // from where the chronicle last was.
  bool restorable = false;
  std::u32string chapterRegime;  // the dynasty the chapter heading names, folded

  bool Established() const { return headings >= kFlowEstablished; }
};

// Sources count on past an era's recorded end for a while (洪武三十五年 for the four years of 建文
// that were struck out, 显德十年 where 宋's first era had not reached), never for long: as many
// years again as the era had, at least one and at most ten (建康 lasted one year: no 建康四年).
std::int64_t CountingOnAllowed(const EraRecord& record);

// A date shaped as the chronicle's heading: its season, month, day or year's sign follows or
// stands with it. (The words before it that make it a citation are the context's to weigh.)
bool ShapedAsHeading(const NamedDateText& text);

// A reading that goes on from where the chronicle is: the same year or one of the next few,
// a year its printed sign confirms, a new start (no running date yet, a chapter heading), or a
// regime named right before it that the chapter narrates (any, before the flow is
// established). `dynastyBefore`: a dynasty is written right before the date.
bool GoesOnFrom(const Flow& flow, const EraAnswer& reading, const NamedDateText& text,
                bool dynastyBefore, const EraIndex& index);

// Readings far from the chronicle's flow, of another group, that nothing in the text supports
// (a dynasty before it, the chapter's regime, the year's sign): 張獻忠's 大順 is not 唐's 890 in a
// chapter of 1644. Judged once the flow is established, or for another state's era at once.
bool FarFromFlow(const Flow& flow, const std::vector<EraAnswer>& readings,
                 const NamedDateText& text, bool dynastyBefore, const EraIndex& index);

// The running era's next year heading that an era date's count is instead: another state's
// new era, then the chronicle's own heading (改元咸和五年春 in 大和四年), or a place name ending a
// sentence the text does not mark (長安。三年 in a 隋 chapter).
bool CountIsNextHeading(const Flow& flow, const NamedDateText& text,
                        const std::vector<EraAnswer>& readings, bool dynastyBefore,
                        const EraIndex& index);

// The year a carried year heading names: the running era's next years (up to five, or as far
// as its printed sign confirms), counting on past the era's end year by year; when the sign
// says otherwise, the next year of the flow that bears it. Nothing when none fits.
std::optional<RunningDate> CarriedYearHeading(const Flow& flow, const CarriedDateText& text,
                                              const EraIndex& index);

}  // namespace orrimel
