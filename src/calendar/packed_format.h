// The layout of calendar.bin, the month table the build packs from data/calendar/. Shared by
// the packer (tools/pack_calendar.cpp) and the loader (month_table.cpp), so that the two
// cannot drift apart.
//
// Every number is little-endian. The file is the header, then five arrays of fixed-size
// records, then the text area:
//
//   header     magic, then six u32 counts: calendars, segments, months, rules, gaps, text bytes
//   calendars  u32 name offset, u32 name length, u32 first segment, u32 segment count
//   segments   u32 first month, u32 month count with kProjectedBit set for projected months
//   months     i32 JDN of day 1, i16 Chinese year (CE, no 0), i8 month code, u8 flags
//   rules      u32 dynasty offset, u32 dynasty length, u32 era offset, u32 era length,
//              i32 first year (kAnyYear with an empty era: every era of the dynasty),
//              u16 calendars[kRuleChain] (kNoCalendar pads the chain)
//   gaps       u32 calendar, i32 first year, i32 last year, u32 reason offset, u32 reason length
//   text       GBK bytes of the names, eras and reasons
//
// A month appears once in the month array however many calendars share it; a calendar is a
// list of runs (segments) over that array.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace orrimel::packed {

inline constexpr char kMagic[8] = {'O', 'R', 'R', 'C', 'A', 'L', '0', '1'};
inline constexpr std::size_t kHeaderSize = 8 + 6 * 4;
inline constexpr std::size_t kCalendarSize = 16;
inline constexpr std::size_t kSegmentSize = 8;
inline constexpr std::size_t kMonthSize = 8;
inline constexpr std::size_t kRuleChain = 4;
inline constexpr std::size_t kRuleSize = 20 + 2 * kRuleChain;
inline constexpr std::size_t kGapSize = 20;

inline constexpr std::uint32_t kProjectedBit = 0x80000000u;
inline constexpr std::uint8_t kLeapFlag = 1;
inline constexpr std::uint8_t kThirtyDaysFlag = 2;
inline constexpr std::int32_t kAnyYear = std::numeric_limits<std::int32_t>::min();
inline constexpr std::uint16_t kNoCalendar = 0xFFFF;

}  // namespace orrimel::packed
