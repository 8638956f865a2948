#include "calendar/month_table.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "calendar/packed_format.h"

namespace orrimel {
namespace {

[[noreturn]] void Bad(const std::string& what) {
  throw CalendarTableError("calendar.bin: " + what);
}

// Little-endian reads at a byte offset the caller has already checked.
std::uint32_t U32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t U16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    static_cast<unsigned char>(b[at + 1]) << 8);
}
std::int32_t I32(std::string_view b, std::size_t at) {
  return static_cast<std::int32_t>(U32(b, at));
}

// Splits the file into its arrays, checking that the counts fit the bytes there are.
class Sections {
 public:
  explicit Sections(std::string_view bytes) : bytes_(bytes) {
    if (bytes.size() < packed::kHeaderSize ||
        std::memcmp(bytes.data(), packed::kMagic, sizeof packed::kMagic) != 0)
      Bad("not a packed month table");
    std::size_t at = packed::kHeaderSize;
    const std::size_t sizes[] = {packed::kCalendarSize, packed::kSegmentSize, packed::kMonthSize,
                                 packed::kRuleSize,     packed::kGapSize,     1};
    for (int i = 0; i < 6; ++i) {
      counts_[i] = U32(bytes, sizeof packed::kMagic + 4 * static_cast<std::size_t>(i));
      starts_[i] = at;
      // Counts are 32-bit and record sizes small, so the product cannot overflow 64 bits.
      const std::uint64_t length = static_cast<std::uint64_t>(counts_[i]) * sizes[i];
      if (length > bytes.size() - at) Bad("shorter than its header says");
      at += static_cast<std::size_t>(length);
    }
    if (at != bytes.size()) Bad("longer than its header says");
  }
  std::size_t Count(int section) const { return counts_[section]; }
  std::size_t Record(int section, std::size_t i, std::size_t size) const {
    return starts_[section] + i * size;
  }
  // A text of the text area, checked to lie inside it.
  std::string Text(std::uint32_t offset, std::uint32_t length) const {
    if (offset > counts_[kText] || length > counts_[kText] - offset) Bad("text outside its area");
    return std::string(bytes_.substr(starts_[kText] + offset, length));
  }

  static constexpr int kCalendars = 0, kSegments = 1, kMonths = 2, kRules = 3, kGaps = 4, kText = 5;

 private:
  std::string_view bytes_;
  std::size_t counts_[6] = {};
  std::size_t starts_[6] = {};
};

}  // namespace

MonthTable MonthTable::FromBytes(std::string_view bytes) {
  const Sections s(bytes);
  using S = Sections;
  MonthTable table;

  std::vector<LunarMonth> pool;
  pool.reserve(s.Count(S::kMonths));
  for (std::size_t i = 0; i < s.Count(S::kMonths); ++i) {
    const std::size_t at = s.Record(S::kMonths, i, packed::kMonthSize);
    LunarMonth m{};
    m.jdn = I32(bytes, at);
    m.year = static_cast<std::int16_t>(U16(bytes, at + 4));
    m.code = static_cast<std::int8_t>(bytes[at + 6]);
    const auto flags = static_cast<std::uint8_t>(bytes[at + 7]);
    m.leap = flags & packed::kLeapFlag;
    m.days = flags & packed::kThirtyDaysFlag ? 30 : 29;
    if (m.year == 0 || m.code == 0 || m.code < kYiYue || m.code > 12 ||
        (flags & ~(packed::kLeapFlag | packed::kThirtyDaysFlag)) != 0 || m.jdn < 0 ||
        m.jdn > INT32_MAX - 30)
      Bad("month " + std::to_string(i) + " is malformed");
    pool.push_back(m);
  }

  table.months_.reserve(pool.size() * 2);
  for (std::size_t c = 0; c < s.Count(S::kCalendars); ++c) {
    const std::size_t at = s.Record(S::kCalendars, c, packed::kCalendarSize);
    table.names_.push_back(s.Text(U32(bytes, at), U32(bytes, at + 4)));
    const std::uint32_t firstSegment = U32(bytes, at + 8);
    const std::uint32_t segmentCount = U32(bytes, at + 12);
    if (firstSegment > s.Count(S::kSegments) || segmentCount > s.Count(S::kSegments) - firstSegment)
      Bad("calendar " + std::to_string(c) + " has runs outside the run list");
    const std::size_t first = table.months_.size();
    for (std::uint32_t r = firstSegment; r < firstSegment + segmentCount; ++r) {
      const std::size_t segment = s.Record(S::kSegments, r, packed::kSegmentSize);
      const std::uint32_t from = U32(bytes, segment);
      const std::uint32_t countAndFlag = U32(bytes, segment + 4);
      const std::uint32_t count = countAndFlag & ~packed::kProjectedBit;
      if (from > pool.size() || count > pool.size() - from)
        Bad("run " + std::to_string(r) + " lies outside the months");
      for (std::uint32_t i = from; i < from + count; ++i) {
        LunarMonth m = pool[i];
        m.projected = countAndFlag & packed::kProjectedBit;
        // Lookups search by day and by year, so both must run forwards.
        if (table.months_.size() > first &&
            (m.jdn <= table.months_.back().LastJdn() || m.year < table.months_.back().year))
          Bad("calendar " + std::to_string(c) + " goes backwards");
        table.months_.push_back(m);
      }
    }
    table.calendars_.push_back({first, table.months_.size() - first});
  }
  table.gaps_.resize(table.names_.size());

  for (std::size_t i = 0; i < s.Count(S::kRules); ++i) {
    const std::size_t at = s.Record(S::kRules, i, packed::kRuleSize);
    Rule rule{s.Text(U32(bytes, at), U32(bytes, at + 4)),
              s.Text(U32(bytes, at + 8), U32(bytes, at + 12)),
              I32(bytes, at + 16),
              {}};
    for (std::size_t k = 0; k < packed::kRuleChain; ++k) {
      const std::uint16_t calendar = U16(bytes, at + 20 + 2 * k);
      if (calendar == packed::kNoCalendar) continue;
      if (calendar >= table.names_.size()) Bad("rule " + std::to_string(i) + " names no calendar");
      rule.chain.push_back(calendar);
    }
    table.rules_.push_back(std::move(rule));
  }
  for (std::size_t i = 0; i < s.Count(S::kGaps); ++i) {
    const std::size_t at = s.Record(S::kGaps, i, packed::kGapSize);
    const std::uint32_t calendar = U32(bytes, at);
    if (calendar >= table.names_.size()) Bad("gap " + std::to_string(i) + " names no calendar");
    table.gaps_[calendar].push_back(
        {I32(bytes, at + 4), I32(bytes, at + 8), s.Text(U32(bytes, at + 12), U32(bytes, at + 16))});
  }
  return table;
}

MonthTable MonthTable::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CalendarTableError(path + ": cannot be read");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw CalendarTableError(path + ": cannot be read");
  return FromBytes(bytes);
}

std::optional<std::size_t> MonthTable::Find(std::string_view name) const {
  auto found = std::find(names_.begin(), names_.end(), name);
  if (found == names_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - names_.begin());
}

std::span<const LunarMonth> MonthTable::Months(std::size_t calendar) const {
  return std::span<const LunarMonth>(months_).subspan(calendars_[calendar].first,
                                                      calendars_[calendar].count);
}

std::span<const LunarMonth> MonthTable::MonthsOfYear(std::size_t calendar, int year) const {
  const auto months = Months(calendar);
  const auto from = std::partition_point(months.begin(), months.end(),
                                         [&](const LunarMonth& m) { return m.year < year; });
  const auto to =
      std::partition_point(from, months.end(), [&](const LunarMonth& m) { return m.year <= year; });
  return {from, to};
}

const CalendarGap* MonthTable::GapAt(std::size_t calendar, int year) const {
  for (const CalendarGap& gap : gaps_[calendar])
    if (gap.firstYear <= year && year <= gap.lastYear) return &gap;
  return nullptr;
}

std::optional<std::vector<std::size_t>> MonthTable::ForEra(std::string_view dynasty,
                                                           std::string_view era,
                                                           int firstYear) const {
  const Rule* general = nullptr;
  for (const Rule& rule : rules_) {
    if (rule.dynasty != dynasty) continue;
    if (rule.era.empty())
      general = &rule;
    else if (rule.era == era && rule.firstYear == firstYear)
      return rule.chain;
  }
  if (!general) return std::nullopt;
  return general->chain;
}

std::optional<std::size_t> MonthTable::CalendarOfYear(std::span<const std::size_t> chain,
                                                      int year) const {
  for (std::size_t calendar : chain)
    if (!MonthsOfYear(calendar, year).empty()) return calendar;
  return std::nullopt;
}

}  // namespace orrimel
