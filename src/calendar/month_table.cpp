/*
 * Turns the bytes of a packed month table into a checked MonthTable and answers lookups on it by
 * name, year and era. Load and FromBytes each fill bytes_ and then run Parse once, which throws on
 * the first inconsistency it meets and builds the index vectors. Months stay packed: index_ holds
 * places in the month array, and a MonthList decodes a month through MonthAt on each access. A
 * year lookup goes from calendars_ to yearStarts_ to a slice of index_. The lookups repeat none of
 * Parse's checks, so they depend on its having finished.
 */
#include "calendar/month_table.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>

#include "calendar/packed_format.h"

namespace orrimel {
namespace {

[[noreturn]] void Bad(const std::string& what) {
  throw CalendarTableError("calendar.bin: " + what);
}

// Little-endian reads at a byte offset the caller has already checked; one load where the
// machine's order is the file's, as the whole month array is read at every load.
std::uint32_t U32(std::string_view b, std::size_t at) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint32_t value;
    // The offset need not be aligned for a 32-bit load, so the bytes are copied rather than read
    // through a cast pointer.
    std::memcpy(&value, b.data() + at, sizeof value);
    return value;
  }
  // Plain char may be signed: without the cast to unsigned char, a byte of 0x80 or more would be
  // sign-extended and set all the bits above it.
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t U16(std::string_view b, std::size_t at) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint16_t value;
    std::memcpy(&value, b.data() + at, sizeof value);
    return value;
  }
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    static_cast<unsigned char>(b[at + 1]) << 8);
}
std::int32_t I32(std::string_view b, std::size_t at) {
  return static_cast<std::int32_t>(U32(b, at));
}

// Splits the file into its arrays, checking that the counts fit the bytes there are.
class Sections {
 public:
  // Keeps only a view, so the bytes must outlive the object. The size is tested first so that the
  // magic is not compared past the end of a short input.
  explicit Sections(std::string_view bytes) : bytes_(bytes) {
    if (bytes.size() < packed::kHeaderSize ||
        std::memcmp(bytes.data(), packed::kMagic, sizeof packed::kMagic) != 0)
      Bad("not a packed month table");
    std::size_t at = packed::kHeaderSize;
    // In the order of the section constants below, kCalendars to kText; text is counted in single
    // bytes, hence the 1.
    const std::size_t sizes[] = {packed::kCalendarSize, packed::kSegmentSize, packed::kMonthSize,
                                 packed::kRuleSize,     packed::kGapSize,     1};
    for (int i = 0; i < 6; ++i) {
      counts_[i] = U32(bytes, sizeof packed::kMagic + 4 * static_cast<std::size_t>(i));
      starts_[i] = at;
      // Counts are 32-bit and record sizes small, so the product cannot overflow 64 bits.
      const std::uint64_t length = static_cast<std::uint64_t>(counts_[i]) * sizes[i];
      // Compared with what is left rather than by adding to at: at never passes the end, so the
      // subtraction cannot wrap.
      if (length > bytes.size() - at) Bad("shorter than its header says");
      at += static_cast<std::size_t>(length);
    }
    if (at != bytes.size()) Bad("longer than its header says");
  }
  std::size_t Count(int section) const { return counts_[section]; }
  // Does not check i against the section's count; callers loop below Count or test the range
  // first.
  std::size_t Record(int section, std::size_t i, std::size_t size) const {
    return starts_[section] + i * size;
  }
  // A text of the text area, checked to lie inside it.
  std::string Text(std::uint32_t offset, std::uint32_t length) const {
    // Tested in two steps because offset + length could wrap in 32 bits: offset 10 with length
    // 0xFFFFFFFF would add up to 9 and seem to fit.
    if (offset > counts_[kText] || length > counts_[kText] - offset) Bad("text outside its area");
    return std::string(bytes_.substr(starts_[kText] + offset, length));
  }

  static constexpr int kCalendars = 0, kSegments = 1, kMonths = 2, kRules = 3, kGaps = 4, kText = 5;

 private:
  std::string_view bytes_;
  std::size_t counts_[6] = {};
  std::size_t starts_[6] = {};
};

constexpr int kLongestGapYears = 200;

// A month of the month array, as stored (projected is a property of the calendar's run).
LunarMonth DecodeMonth(std::string_view bytes, std::size_t at) {
  // projected stays false here; MonthAt sets it from the index entry.
  LunarMonth m{};
  m.jdn = I32(bytes, at);
  // The stored 16 bits are read as signed: 0xFF98 is the year -104.
  m.year = static_cast<std::int16_t>(U16(bytes, at + 4));
  m.code = static_cast<std::int8_t>(bytes[at + 6]);
  const auto flags = static_cast<std::uint8_t>(bytes[at + 7]);
  m.leap = flags & packed::kLeapFlag;
  m.days = flags & packed::kThirtyDaysFlag ? 30 : 29;
  return m;
}

}  // namespace

// i counts from the list's own first month and is not checked; a default-constructed list has no
// table, so size() must be respected.
LunarMonth MonthList::operator[](std::size_t i) const { return table_->MonthAt(first_ + i); }

LunarMonth MonthTable::MonthAt(std::size_t index) const {
  // One entry carries both the month's place and the projected bit, which must be masked off
  // before the place is multiplied. As the bit is kept per entry, calendars sharing a stored month
  // can differ on it.
  const std::uint32_t place = index_[index];
  LunarMonth m = DecodeMonth(std::string_view(bytes_.get(), size_),
                             monthsStart_ + (place & ~packed::kProjectedBit) * packed::kMonthSize);
  m.projected = place & packed::kProjectedBit;
  return m;
}

// Copies the input, so the caller's buffer may go afterwards. A MonthList points at the MonthTable
// object itself, so take lists only once the table is where it will stay.
MonthTable MonthTable::FromBytes(std::string_view bytes) {
  MonthTable table;
  table.bytes_ = std::make_unique_for_overwrite<char[]>(bytes.size());
  table.size_ = bytes.size();
  std::memcpy(table.bytes_.get(), bytes.data(), bytes.size());
  table.Parse();
  return table;
}

// Appends to the vectors, so it must run once on a fresh table. Calendars come before rules and
// gaps, whose calendar numbers are checked against names_.
void MonthTable::Parse() {
  const std::string_view bytes(bytes_.get(), size_);
  const Sections s(bytes);
  using S = Sections;
  MonthTable& table = *this;
  table.monthsStart_ = s.Record(S::kMonths, 0, packed::kMonthSize);

  // Each month is decoded once, checked, and kept for the runs below as what their checks
  // need: its first and last day and its year.
  struct Span {
    std::int32_t jdn, lastJdn;
    int year;
  };
  std::vector<Span> spans(s.Count(S::kMonths));
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const std::size_t at = s.Record(S::kMonths, i, packed::kMonthSize);
    const std::int32_t jdn = I32(bytes, at);
    const auto year = static_cast<std::int16_t>(U16(bytes, at + 4));
    const auto code = static_cast<std::int8_t>(bytes[at + 6]);
    const auto flags = static_cast<std::uint8_t>(bytes[at + 7]);
    // Accepts codes -2, -1 and 1 to 12 and no flag bits but the two known ones. The upper limit on
    // jdn keeps the last day, at most jdn + 29, within 32 bits.
    if (year == 0 || code == 0 || code < kYiYue || code > 12 ||
        (flags & ~(packed::kLeapFlag | packed::kThirtyDaysFlag)) != 0 || jdn < 0 ||
        jdn > INT32_MAX - 30)
      Bad("month " + std::to_string(i) + " is malformed");
    spans[i] = {jdn, jdn + (flags & packed::kThirtyDaysFlag ? 29 : 28), year};
  }

  // One allocation for the index: the sum of the run lengths, each checked below.
  std::uint64_t total = 0;
  for (std::size_t r = 0; r < s.Count(S::kSegments); ++r)
    total +=
        U32(bytes, s.Record(S::kSegments, r, packed::kSegmentSize) + 4) & ~packed::kProjectedBit;
  // Keeps a false run length from reserving memory out of proportion to the file. The reserve is
  // only a hint: if two calendars use the same run, index_ may still grow beyond it.
  if (total > bytes.size() * 64) Bad("runs longer than the table could hold");
  table.index_.reserve(static_cast<std::size_t>(total));

  for (std::size_t c = 0; c < s.Count(S::kCalendars); ++c) {
    const std::size_t at = s.Record(S::kCalendars, c, packed::kCalendarSize);
    // A calendar's number everywhere else is its position in this order.
    table.names_.push_back(s.Text(U32(bytes, at), U32(bytes, at + 4)));
    const std::uint32_t firstSegment = U32(bytes, at + 8);
    const std::uint32_t segmentCount = U32(bytes, at + 12);
    if (firstSegment > s.Count(S::kSegments) || segmentCount > s.Count(S::kSegments) - firstSegment)
      Bad("calendar " + std::to_string(c) + " has runs outside the run list");
    const std::size_t first = table.index_.size();
    const std::size_t yearsFirst = table.yearStarts_.size();
    std::uint32_t placed = 0;  // the calendar's months so far
    // Carried from run to run, so the order is also checked where one run meets the next.
    Span previous{};
    for (std::uint32_t r = firstSegment; r < firstSegment + segmentCount; ++r) {
      const std::size_t segment = s.Record(S::kSegments, r, packed::kSegmentSize);
      const std::uint32_t from = U32(bytes, segment);
      const std::uint32_t countAndFlag = U32(bytes, segment + 4);
      const std::uint32_t count = countAndFlag & ~packed::kProjectedBit;
      const std::uint32_t projected = countAndFlag & packed::kProjectedBit;
      if (from > s.Count(S::kMonths) || count > s.Count(S::kMonths) - from)
        Bad("run " + std::to_string(r) + " lies outside the months");
      for (std::uint32_t i = from; i < from + count; ++i) {
        const Span m = spans[i];
        // Each year from the previous month's (or the first) to this month's starts here.
        int fromYear = m.year;
        if (placed > 0) {
          // Lookups search by day and by year, so both must run forwards.
          if (m.jdn <= previous.lastJdn || m.year < previous.year)
            Bad("calendar " + std::to_string(c) + " goes backwards");
          // With the previous month in year 5 and this one in 8, years 6, 7 and 8 all get this
          // month's place, leaving 6 and 7 empty. In the same year the loop below adds nothing.
          // Between -1 and 1, year 0 gets an empty entry too, which keeps the years evenly spaced
          // for indexing.
          fromYear = previous.year + 1;
        }
        // A hostile table could make a few months span thousands of years; no real gap is
        // anywhere near this long.
        if (m.year - fromYear > kLongestGapYears)
          Bad("calendar " + std::to_string(c) + " skips too many years");
        for (int year = fromYear; year <= m.year; ++year) table.yearStarts_.push_back(placed);
        previous = m;
        table.index_.push_back(i | projected);
        ++placed;
      }
    }
    // The closing entry gives the last year an end to subtract from. A calendar without months
    // gets just this one, so it counts as zero years.
    table.yearStarts_.push_back(static_cast<std::uint32_t>(table.index_.size() - first));
    const int firstYear = table.index_.size() > first ? MonthAt(first).year : 0;
    table.calendars_.push_back({first, table.index_.size() - first, firstYear, yearsFirst});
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
      // Skips the slot instead of stopping, so a later slot still counts. If no slot names a
      // calendar, the chain stays empty, which ForEra returns as an empty list, not as nothing.
      if (calendar == packed::kNoCalendar) continue;
      if (calendar >= table.names_.size()) Bad("rule " + std::to_string(i) + " names no calendar");
      rule.chain.push_back(calendar);
    }
    table.rules_.push_back(std::move(rule));
  }
  // ForEra searches by halving and needs this order. Stability keeps the file's order within a
  // dynasty, which decides between duplicate rules: the first exact match wins, but the last
  // general one.
  std::stable_sort(table.rules_.begin(), table.rules_.end(),
                   [](const Rule& a, const Rule& b) { return a.dynasty < b.dynasty; });
  for (std::size_t i = 0; i < s.Count(S::kGaps); ++i) {
    const std::size_t at = s.Record(S::kGaps, i, packed::kGapSize);
    const std::uint32_t calendar = U32(bytes, at);
    if (calendar >= table.names_.size()) Bad("gap " + std::to_string(i) + " names no calendar");
    table.gaps_[calendar].push_back(
        {I32(bytes, at + 4), I32(bytes, at + 8), s.Text(U32(bytes, at + 12), U32(bytes, at + 16))});
  }
}

MonthTable MonthTable::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // The stream was opened at its end, so tellg gives the size; it gives -1 on failure.
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (size < 0) throw CalendarTableError(path + ": cannot be read");
  // Read straight into the table's own buffer: no copy, no zero fill.
  MonthTable table;
  table.bytes_ = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size));
  table.size_ = static_cast<std::size_t>(size);
  // Back to the start, since opening at the end would leave nothing to read. An empty file passes
  // the read and is then refused by Parse for its missing header.
  in.seekg(0);
  if (!in.read(table.bytes_.get(), size)) throw CalendarTableError(path + ": cannot be read");
  table.Parse();
  return table;
}

// Compares names byte for byte, so the argument must be in the table's own encoding; of equal
// names the first is found.
std::optional<std::size_t> MonthTable::Find(std::string_view name) const {
  auto found = std::find(names_.begin(), names_.end(), name);
  if (found == names_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - names_.begin());
}

MonthList MonthTable::Months(std::size_t calendar) const {
  return MonthList(this, calendars_[calendar].first, calendars_[calendar].count);
}

MonthList MonthTable::MonthsOfYear(std::size_t calendar, int year) const {
  const Range& range = calendars_[calendar];
  const std::size_t years = CalendarYears(calendar);
  // Outside the calendar's span there is no yearStarts_ entry to read. The first test also keeps
  // the difference from being negative before it becomes an index.
  if (year < range.firstYear || year - range.firstYear >= static_cast<std::int64_t>(years))
    return {};
  const std::size_t at = range.yearsFirst + static_cast<std::size_t>(year - range.firstYear);
  // With starts 0, 12, 25 for a calendar, its second year is the 13 months from place 12. Equal
  // neighbours give an empty list.
  return Months(calendar).Sub(yearStarts_[at], yearStarts_[at + 1] - yearStarts_[at]);
}

std::size_t MonthTable::CalendarYears(std::size_t calendar) const {
  const std::size_t end =
      calendar + 1 < calendars_.size() ? calendars_[calendar + 1].yearsFirst : yearStarts_.size();
  // A calendar of three years has four entries, the last being its closing one, hence the 1 taken
  // off.
  return end - calendars_[calendar].yearsFirst - 1;
}

// Both end years belong to the gap, and the first match in file order is returned. The pointer
// leads into the table, so it must not outlive it.
const CalendarGap* MonthTable::GapAt(std::size_t calendar, int year) const {
  for (const CalendarGap& gap : gaps_[calendar])
    if (gap.firstYear <= year && year <= gap.lastYear) return &gap;
  return nullptr;
}

std::optional<std::vector<std::size_t>> MonthTable::ForEra(std::string_view dynasty,
                                                           std::string_view era,
                                                           int firstYear) const {
  // The dynasty's rule without an era is only remembered, as a rule matching both era and first
  // year may still follow and takes precedence.
  const Rule* general = nullptr;
  const auto first = std::partition_point(rules_.begin(), rules_.end(),
                                          [&](const Rule& r) { return r.dynasty < dynasty; });
  for (auto it = first; it != rules_.end() && it->dynasty == dynasty; ++it) {
    const Rule& rule = *it;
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
  // The order of the chain is the preference: a later calendar is used only if the earlier ones
  // have no month in the year. An empty chain gives nothing.
  for (std::size_t calendar : chain)
    if (!MonthsOfYear(calendar, year).empty()) return calendar;
  return std::nullopt;
}

}  // namespace orrimel
