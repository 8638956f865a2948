// Packs the month table of data/calendar/ into calendar.bin (layout in
// src/calendar/packed_format.h). Parallel regimes share most of their months, so each distinct
// month is stored once and a calendar is a list of runs over those months.
//
//   pack_calendar <out.bin> <months.tsv> <corrections.tsv> <era_calendars.tsv> <gaps.tsv>
//
// The months of corrections.tsv take their corrected first day and length before anything is
// checked or packed; months.tsv itself stays as received, so the original rows are kept.
//
// Stops, naming the file and line, on a malformed row, a character without a GBK form, a
// calendar whose rows are not together or not in order, a break in a calendar's months that
// no listed gap explains, or a rule or gap naming an unknown calendar.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "calendar/packed_format.h"
#include "text/gbk_codec.h"
#include "text/tab_fields.h"
#include "tool_files.h"

namespace {

namespace packed = orrimel::packed;

struct Row {
  std::string where;
  int calendar;
  std::int32_t ceYear;
  std::int32_t code;
  bool leap;
  std::int32_t jdn;
  std::int32_t days;
  bool projected;
};

// The month as shared between calendars: everything but the calendar and the status.
using MonthKey = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, bool>;

MonthKey KeyOf(const Row& row) { return {row.jdn, row.days, row.ceYear, row.code, row.leap}; }

struct Rule {
  std::string dynasty;
  std::string era;
  std::int32_t firstYear;
  std::vector<int> chain;
};

struct Gap {
  int calendar;
  std::int32_t first;
  std::int32_t last;
  std::string reason;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

std::int32_t Number(const std::string& text, const std::string& where) {
  std::size_t used = 0;
  long value = 0;
  try {
    value = std::stol(text, &used);
  } catch (const std::exception&) {
    Fail(where, "not a number: " + text);
  }
  if (used != text.size() || value < INT32_MIN || value > INT32_MAX)
    Fail(where, "not a number: " + text);
  return static_cast<std::int32_t>(value);
}

std::string Gbk(const std::string& utf8, const std::string& where) {
  auto gbk = orrimel::Utf8ToGbk(utf8);
  if (!gbk) Fail(where, "a character has no GBK form: " + utf8);
  return *gbk;
}

// Calls visit(fields, where) for each line that is neither a comment nor empty; the first
// line of a file whose first field is "calendar" is its column header.
template <typename Visit>
void ReadTsv(const std::string& path, Visit visit) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    auto fields = orrimel::TabFields<std::string>(line);
    if (number == 1 && fields[0] == "calendar") continue;
    visit(fields, path + ":" + std::to_string(number));
  }
}

class Packer {
 public:
  void ReadMonths(const std::string& path) {
    ReadTsv(path, [&](const std::vector<std::string>& f, const std::string& where) {
      if (f.size() != 7) Fail(where, "expected 7 fields");
      Row row{where,
              CalendarIndex(f[0], where, true),
              Number(f[1], where),
              Number(f[2], where),
              Number(f[3], where) == 1,
              Number(f[4], where),
              Number(f[5], where),
              f[6] == "P"};
      if (row.ceYear == 0 || row.ceYear < INT16_MIN || row.ceYear > INT16_MAX)
        Fail(where, "year out of range");
      if (row.code == 0 || row.code < -2 || row.code > 12) Fail(where, "month code out of range");
      if (f[3] != "0" && f[3] != "1") Fail(where, "leap flag must be 0 or 1");
      if (row.days != 29 && row.days != 30) Fail(where, "a month has 29 or 30 days");
      if (f[6] != "S" && f[6] != "P") Fail(where, "status must be S or P");
      if (!rows_.empty() && rows_.back().calendar != row.calendar && lastRowOf_.count(row.calendar))
        Fail(where, "the rows of calendar " + f[0] + " are not together");
      if (lastRowOf_.count(row.calendar)) {
        const Row& previous = rows_[lastRowOf_[row.calendar]];
        if (row.jdn < previous.jdn + previous.days) Fail(where, "month overlaps the one before");
        if (row.ceYear < previous.ceYear) Fail(where, "year goes backwards");
      }
      lastRowOf_[row.calendar] = rows_.size();
      rows_.push_back(row);
    });
  }

  // Each row names a month of months.tsv by its calendar, year, number, leap flag and the first
  // day it has there, and gives its corrected first day and length.
  void ApplyCorrections(const std::string& path) {
    ReadTsv(path, [&](const std::vector<std::string>& f, const std::string& where) {
      if (f.size() != 8) Fail(where, "expected 8 fields");
      const int calendar = CalendarIndex(f[0], where, false);
      const std::int32_t ceYear = Number(f[1], where), code = Number(f[2], where),
                         jdnNow = Number(f[4], where);
      const bool leap = Number(f[3], where) == 1;
      const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) {
        return r.calendar == calendar && r.ceYear == ceYear && r.code == code && r.leap == leap &&
               r.jdn == jdnNow;
      });
      if (row == rows_.end()) Fail(where, "no such month in the month table");
      row->jdn = Number(f[5], where);
      row->days = Number(f[6], where);
      if (row->days != 29 && row->days != 30) Fail(where, "a month has 29 or 30 days");
    });
  }

  void ReadRules(const std::string& path) {
    ReadTsv(path, [&](const std::vector<std::string>& f, const std::string& where) {
      if (f.size() != 4 && f.size() != 5) Fail(where, "expected 4 or 5 fields");
      Rule rule{Gbk(f[0], where), "", packed::kAnyYear, {}};
      if ((f[1] == "*") != (f[2] == "*")) Fail(where, "era and first year go together");
      if (f[1] != "*") {
        rule.era = Gbk(f[1], where);
        rule.firstYear = Number(f[2], where);
      }
      if (f[3] == "-") {
        if (f.size() != 5 || f[4].empty()) Fail(where, "a regime without calendar needs a reason");
      } else {
        std::size_t start = 0;
        for (std::size_t slash; start <= f[3].size(); start = slash + 1) {
          slash = f[3].find('/', start);
          if (slash == std::string::npos) slash = f[3].size();
          rule.chain.push_back(CalendarIndex(f[3].substr(start, slash - start), where, false));
        }
        if (rule.chain.size() > packed::kRuleChain) Fail(where, "too many calendars");
      }
      rules_.push_back(rule);
    });
  }

  void ReadGaps(const std::string& path) {
    ReadTsv(path, [&](const std::vector<std::string>& f, const std::string& where) {
      if (f.size() != 4 || f[3].empty()) Fail(where, "expected 4 fields");
      Gap gap{CalendarIndex(f[0], where, false), Number(f[1], where), Number(f[2], where),
              Gbk(f[3], where)};
      if (gap.first > gap.last) Fail(where, "first year after last year");
      gaps_.push_back(gap);
    });
  }

  // Every break in a calendar's months must lie in a listed gap of that calendar.
  void CheckBreaks() const {
    for (std::size_t i = 1; i < rows_.size(); ++i) {
      const Row& a = rows_[i - 1];
      const Row& b = rows_[i];
      if (a.calendar == b.calendar && a.jdn + a.days > b.jdn)
        Fail(b.where, "month overlaps the one before");
      if (a.calendar != b.calendar || a.jdn + a.days == b.jdn) continue;
      bool listed = std::any_of(gaps_.begin(), gaps_.end(), [&](const Gap& gap) {
        return gap.calendar == a.calendar && gap.first <= b.ceYear && gap.last >= a.ceYear;
      });
      if (!listed) Fail(b.where, "months missing before this row, and no gap lists them");
    }
  }

  std::string Pack() const {
    // Each distinct month once, in order of its first day.
    std::vector<MonthKey> pool;
    for (const Row& row : rows_) pool.push_back(KeyOf(row));
    std::sort(pool.begin(), pool.end());
    pool.erase(std::unique(pool.begin(), pool.end()), pool.end());
    std::map<MonthKey, std::uint32_t> index;
    for (std::uint32_t i = 0; i < pool.size(); ++i) index[pool[i]] = i;

    struct Segment {
      std::uint32_t first, count;
      bool projected;
    };
    std::vector<std::vector<Segment>> segmentsOf(names_.size());
    for (const Row& row : rows_) {
      auto& segments = segmentsOf[row.calendar];
      std::uint32_t at = index.at(KeyOf(row));
      if (!segments.empty() && segments.back().first + segments.back().count == at &&
          segments.back().projected == row.projected)
        ++segments.back().count;
      else
        segments.push_back({at, 1, row.projected});
    }

    std::string text;
    auto addText = [&](const std::string& s) {
      auto offset = static_cast<std::uint32_t>(text.size());
      text += s;
      return offset;
    };
    std::string calendars, segments, months, rules, gaps;
    std::uint32_t segmentCount = 0;
    for (std::size_t c = 0; c < names_.size(); ++c) {
      PutU32(calendars, addText(names_[c]));
      PutU32(calendars, static_cast<std::uint32_t>(names_[c].size()));
      PutU32(calendars, segmentCount);
      PutU32(calendars, static_cast<std::uint32_t>(segmentsOf[c].size()));
      for (const Segment& s : segmentsOf[c]) {
        PutU32(segments, s.first);
        PutU32(segments, s.count | (s.projected ? packed::kProjectedBit : 0));
        ++segmentCount;
      }
    }
    for (const auto& [jdn, days, ceYear, code, leap] : pool) {
      PutU32(months, static_cast<std::uint32_t>(jdn));
      PutU16(months, static_cast<std::uint16_t>(ceYear));
      months += static_cast<char>(static_cast<std::int8_t>(code));
      months += static_cast<char>((leap ? packed::kLeapFlag : 0) |
                                  (days == 30 ? packed::kThirtyDaysFlag : 0));
    }
    for (const Rule& rule : rules_) {
      PutU32(rules, addText(rule.dynasty));
      PutU32(rules, static_cast<std::uint32_t>(rule.dynasty.size()));
      PutU32(rules, addText(rule.era));
      PutU32(rules, static_cast<std::uint32_t>(rule.era.size()));
      PutU32(rules, static_cast<std::uint32_t>(rule.firstYear));
      for (std::size_t i = 0; i < packed::kRuleChain; ++i)
        PutU16(rules, i < rule.chain.size() ? static_cast<std::uint16_t>(rule.chain[i])
                                            : packed::kNoCalendar);
    }
    for (const Gap& gap : gaps_) {
      PutU32(gaps, static_cast<std::uint32_t>(gap.calendar));
      PutU32(gaps, static_cast<std::uint32_t>(gap.first));
      PutU32(gaps, static_cast<std::uint32_t>(gap.last));
      PutU32(gaps, addText(gap.reason));
      PutU32(gaps, static_cast<std::uint32_t>(gap.reason.size()));
    }

    std::string out(packed::kMagic, sizeof packed::kMagic);
    for (std::size_t count : {names_.size(), static_cast<std::size_t>(segmentCount), pool.size(),
                              rules_.size(), gaps_.size(), text.size()})
      PutU32(out, static_cast<std::uint32_t>(count));
    out += calendars + segments + months + rules + gaps + text;
    std::cerr << "calendar.bin: " << names_.size() << " calendars, " << rows_.size()
              << " months in " << segmentCount << " runs over " << pool.size()
              << " distinct months, " << out.size() << " bytes\n";
    return out;
  }

 private:
  int CalendarIndex(const std::string& name, const std::string& where, bool create) {
    if (name.empty()) Fail(where, "empty calendar name");
    std::string gbk = Gbk(name, where);
    auto found = std::find(names_.begin(), names_.end(), gbk);
    if (found != names_.end()) return static_cast<int>(found - names_.begin());
    if (!create) Fail(where, "no calendar " + name + " in the month table");
    if (names_.size() == packed::kNoCalendar) Fail(where, "too many calendars");
    names_.push_back(gbk);
    return static_cast<int>(names_.size() - 1);
  }

  static void PutU16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
  }
  static void PutU32(std::string& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((v >> shift) & 0xFF);
  }

  std::vector<std::string> names_;
  std::vector<Row> rows_;
  std::map<int, std::size_t> lastRowOf_;
  std::vector<Rule> rules_;
  std::vector<Gap> gaps_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: pack_calendar <out.bin> <months.tsv> <corrections.tsv> "
                 "<era_calendars.tsv> <gaps.tsv>\n";
    return 2;
  }
  try {
    Packer packer;
    packer.ReadMonths(argv[2]);
    packer.ApplyCorrections(argv[3]);
    packer.ReadRules(argv[4]);
    packer.ReadGaps(argv[5]);
    packer.CheckBreaks();
    orrimel::tools::WriteWholeFile(argv[1], packer.Pack());
  } catch (const std::exception& e) {
    std::cerr << "pack_calendar: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
