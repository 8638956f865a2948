#include "eras/era_query.h"

#include <algorithm>
#include <tuple>

#include "eras/years.h"
#include "text/ganzhi_name.h"
#include "text/numerals.h"
#include "text/utf8.h"

namespace orrimel {

std::optional<NumeralRead> ReadEraYearCount(std::u32string_view rest, bool nameCountsItsFirstYear) {
  if (nameCountsItsFirstYear && !rest.empty() && rest[0] == U'年') return NumeralRead{1, 0};
  return ReadYearNumeral(rest);
}

bool NameCountsItsFirstYear(const std::vector<std::size_t>& named, const EraIndex& index,
                            bool afterRuler) {
  return std::any_of(named.begin(), named.end(), [&](std::size_t k) {
    const EraRecord& record = index.Records()[k];
    return record.period || (afterRuler && record.chaoDai == "西汉" &&
                             (record.name == U"后元" || record.name == U"中元"));
  });
}

namespace {

struct EraYearText {
  int year = 0;  // 0: none written
  std::optional<int> sign;
  bool zai = false;
  std::optional<MonthDayText> monthDay;
  std::optional<int> daySign;  // after a day's number: 初四庚申
};

// What ReadEraYear read: the whole text, or where it stopped.
struct EraYearRead {
  std::optional<EraYearText> text;
  // No whole text: the year was read, and `after` (what follows it) is no month and day.
  bool yearRead = false;
  std::u32string_view after = {};
  bool monthRead = false;  // and a month and day before `after`
};

// What follows an era name: nothing (its first year), a year count (ReadEraYearCount)
// optionally followed by 年 or 载 and by the year's sign after 岁次, 岁在 or 太岁在 (三年岁次己丑),
// or the sign alone (嘉靖甲子, 嘉靖甲子年); then optionally a month and a day, and a day's sign
// after its number.
EraYearRead ReadEraYear(std::u32string_view rest, bool nameCountsItsFirstYear) {
  EraYearText read;
  if (rest.empty()) return {read};
  if ((read.sign = ReadSign(rest))) {
    rest.remove_prefix(2);
    if (!rest.empty() && rest[0] == U'年') rest.remove_prefix(1);
  } else {
    const auto numeral = ReadEraYearCount(rest, nameCountsItsFirstYear);
    if (!numeral) return {};
    read.year = numeral->value;
    rest.remove_prefix(numeral->length);
    if (!rest.empty() && IsYearWord(rest[0])) {
      read.zai = rest[0] == U'载';
      rest.remove_prefix(1);
    }
    for (std::u32string_view words : {U"岁次", U"岁在", U"太岁在"}) {
      if (!rest.starts_with(words)) continue;
      rest.remove_prefix(words.size());
      if (!(read.sign = ReadSign(rest))) return {};
      rest.remove_prefix(2);
      break;
    }
  }
  if (!rest.empty()) {
    read.monthDay = ReadMonthDay(rest);
    if (read.monthDay) rest.remove_prefix(read.monthDay->length);
    if (read.monthDay && read.monthDay->day.kind == DayText::kNumber &&
        (read.daySign = ReadSign(rest))) {
      rest.remove_prefix(2);
      if (!rest.empty() && rest[0] == U'日') rest.remove_prefix(1);
    }
  }
  if (!rest.empty()) return {std::nullopt, true, rest, read.monthDay.has_value()};
  return {read};
}

struct WesternDay {
  std::int64_t year;
  int month, day;
};

// 626-07-02 (also -141-11-04), 公元626年7月2日, 前141年11月4日, 公元前141年11月4日.
std::optional<WesternDay> ReadWesternDate(std::u32string_view text) {
  bool before = false;
  if (text.starts_with(U"公元")) text.remove_prefix(2);
  if (text.starts_with(U'前') || text.starts_with(U'-')) {
    before = true;
    text.remove_prefix(1);
  }
  std::int64_t numbers[3] = {};
  for (int part = 0; part < 3; ++part) {
    std::size_t digits = 0;
    while (digits < text.size() && DigitValue(text[digits]) >= 0 && digits < 5)
      numbers[part] = numbers[part] * 10 + DigitValue(text[digits++]);
    if (digits == 0) return std::nullopt;
    text.remove_prefix(digits);
    const char32_t dash = part < 2 ? U'-' : U'\0';
    const char32_t word = part == 0 ? U'年' : part == 1 ? U'月' : U'日';
    if (part < 2 && !text.empty() && (text[0] == dash || text[0] == word)) {
      text.remove_prefix(1);
    } else if (part == 2 && !text.empty() && text[0] == word) {
      text.remove_prefix(1);
    } else if (part < 2) {
      return std::nullopt;
    }
  }
  if (!text.empty() || numbers[1] > 12 || numbers[2] > 31) return std::nullopt;
  return WesternDay{before ? -numbers[0] : numbers[0], static_cast<int>(numbers[1]),
                    static_cast<int>(numbers[2])};
}

// 629, 公元629年, -140, 前140, 公元前140年 (also with full-width digits); 0 for year 0.
std::optional<std::int64_t> ReadCommonEraYear(std::u32string_view text) {
  const bool written = text.starts_with(U"公元");
  if (written) text.remove_prefix(2);
  bool before = false;
  if (text.starts_with(U'前') ||
      (!written && (text.starts_with(U'-') || text.starts_with(U'－')))) {
    before = true;
    text.remove_prefix(1);
  }
  std::int64_t value = 0;
  std::size_t digits = 0;
  while (digits < text.size() && DigitValue(text[digits]) >= 0) {
    if (digits == 7) return std::nullopt;
    value = value * 10 + DigitValue(text[digits++]);
  }
  if (digits == 0) return std::nullopt;
  text.remove_prefix(digits);
  if (text.starts_with(U'年')) text.remove_prefix(1);
  if (!text.empty()) return std::nullopt;
  return before ? -value : value;
}

bool AnyNamed(const std::vector<std::size_t>& named, const std::u32string& qualifier,
              const EraIndex& index) {
  if (qualifier.empty()) return !named.empty();
  return std::any_of(named.begin(), named.end(),
                     [&](std::size_t k) { return EraIndex::Names(qualifier, index.Records()[k]); });
}

// Looks like an era date of a name the table lacks: characters other than ASCII, then
// possibly a year numeral and 年.
bool ShapedLikeEraDate(std::u32string_view text) {
  if (!text.empty() && IsYearWord(text.back())) text.remove_suffix(1);
  while (!text.empty() && IsNumeralChar(text.back()) && text.back() != U'元') text.remove_suffix(1);
  if (text.empty()) return false;
  return std::none_of(text.begin(), text.end(), [](char32_t ch) {
    return ch < 0x80 || DigitValue(ch) >= 0 || ch == U'　' || (ch >= 0xff00 && ch <= 0xffef);
  });
}

std::u32string Trimmed(std::u32string_view text) {
  const auto blank = [](char32_t ch) { return ch == U' ' || ch == U'\t' || ch == U'　'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::u32string(text);
}

bool Ideograph(char32_t ch) {
  return (ch >= 0x3400 && ch <= 0x9fff) || (ch >= 0xf900 && ch <= 0xfaff) || ch >= 0x20000 ||
         ch == U'〇';
}

// The text without the blanks between two ideographs (贞观三年 六月 → 贞观三年六月).
std::u32string JoinedAcrossBlanks(std::u32string_view text) {
  const auto blank = [](char32_t ch) { return ch == U' ' || ch == U'\t' || ch == U'　'; };
  std::u32string kept;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (blank(text[i]) && !kept.empty() && Ideograph(kept.back())) {
      std::size_t next = i;
      while (next < text.size() && blank(text[next])) ++next;
      if (next < text.size() && Ideograph(text[next])) {
        i = next - 1;
        continue;
      }
    }
    kept += text[i];
  }
  return kept;
}

// Why the text after a year (`after`, as written) is no month and day: a month no year has
// (十三月), what follows a month that is no day, or no month at all.
std::pair<QueryFault, std::string> MonthDayFault(const std::u32string& year,
                                                 std::u32string_view after, bool monthRead) {
  if (monthRead)
    return {QueryFault::kNotADate, "after " + EncodeUtf8(year) + ", " + EncodeUtf8(after) +
                                       " is not a day (初四, 庚申, 初四庚申, 朔)"};
  if (const auto numeral = ReadYearNumeral(after);
      numeral && numeral->length < after.size() && after[numeral->length] == U'月')
    return {QueryFault::kNoSuchMonth,
            "no month " + EncodeUtf8(after.substr(0, numeral->length + 1)) +
                " (a year's months are 正月 to 十二月, a leap month 闰 before one)"};
  return {QueryFault::kNotADate, "after " + EncodeUtf8(year) + ", " + EncodeUtf8(after) +
                                     " is not a month and day (六月初四, 闰四月, 冬十月庚申)"};
}

// The dynasties that have eras of a name, UTF-8: 唐朝、西夏.
std::string DynastiesNamed(const std::vector<std::size_t>& named, const EraIndex& index) {
  std::vector<std::string> dynasties;
  for (std::size_t k : named) {
    const EraRecord& record = index.Records()[k];
    if (std::find(dynasties.begin(), dynasties.end(), record.chaoDai) == dynasties.end())
      dynasties.push_back(record.chaoDai);
  }
  std::string text;
  for (const std::string& d : dynasties) text += (text.empty() ? "" : "、") + d;
  return text;
}

// A query without blanks at its ends.
ParsedQuery ParseTrimmed(const std::u32string& original, const EraIndex& index) {
  const std::u32string folded = index.Fold().Fold(original);
  ParsedQuery parsed{ParsedQuery::kUnknown, {}, {}, {}};
  // What went wrong with the readings tried, for the message when none reads: an era found
  // under other dynasties only, a year that does not read, a year followed by what is no
  // month and day, an era name followed by what is no year. Offsets into `original`.
  std::optional<std::pair<std::u32string, std::size_t>> elsewhere;  // name, dynasty length
  std::u32string badYearAfter;
  std::optional<std::tuple<std::size_t, std::size_t, bool>> badTail;  // year, tail, month read
  std::optional<std::pair<std::size_t, std::size_t>> noYearAfter;     // name start, its end
  const auto at = [&](std::u32string_view in) {
    return static_cast<std::size_t>(in.data() - folded.data());
  };

  // No dynasty first, so that an era name that begins like a dynasty (元光, 明道) stays
  // whole; then the longest dynasty text first.
  std::vector<std::size_t> splits{0};
  for (std::size_t k = std::min(index.LongestQualifier(), folded.size()); k > 0; --k)
    splits.push_back(k);
  for (std::size_t k : splits) {
    const std::u32string qualifier = folded.substr(0, k);
    if (k > 0 && !index.IsQualifier(qualifier)) continue;
    const std::u32string_view rest = std::u32string_view(folded).substr(k);

    if (const auto date = ReadWesternDate(rest)) {
      parsed.kind = ParsedQuery::kWesternDate;
      parsed.year = {qualifier, date->year};
      parsed.month = date->month;
      parsed.day = date->day;
      return parsed;
    }
    if (const auto year = ReadCommonEraYear(rest)) {
      if (*year == 0) {
        parsed.kind = ParsedQuery::kMalformed;
        parsed.fault = QueryFault::kNoYearZero;
        parsed.problem = "there is no year 0: the year before 1 is -1 (公元前1年)";
        return parsed;
      }
      parsed.kind = ParsedQuery::kYear;
      parsed.year = {qualifier, *year};
      return parsed;
    }

    // The records of a name; a ruler's title may be written without its last 帝 (始皇 for
    // 始皇帝), and then the name is the title in full.
    const auto namedAs = [&](std::u32string& name) -> const std::vector<std::size_t>& {
      const std::vector<std::size_t>& named = index.Named(name);
      if (!named.empty() || name.size() < 2) return named;
      const std::vector<std::size_t>& titled = index.Named(name + U"帝");
      if (std::none_of(titled.begin(), titled.end(),
                       [&](std::size_t r) { return index.Records()[r].reign; }))
        return named;
      name += U"帝";
      return titled;
    };
    // The era date in `text`, after a ruler's title when `ruler` is not empty.
    const auto readEraDate = [&](std::u32string_view text, const std::u32string& ruler) {
      for (std::size_t length = std::min(index.LongestName(), text.size()); length > 0; --length) {
        std::u32string name(text.substr(0, length));
        const std::vector<std::size_t>& named = namedAs(name);
        // A taboo form that is another era's name too reads as its era after the dynasty.
        const bool afterDynasty =
            !qualifier.empty() && AnyNamed(index.NamedAfterDynasty(name), qualifier, index);
        if (named.empty() && !afterDynasty) continue;
        const std::u32string_view after = text.substr(length);
        const EraYearRead read =
            ReadEraYear(after, NameCountsItsFirstYear(named, index, !ruler.empty()));
        if (!read.text) {
          if (read.yearRead) {
            if (!badTail) badTail = {at(text), at(read.after), read.monthRead};
          } else if (IsNumeralChar(after[0]) || StemIndex(after[0])) {
            if (badYearAfter.empty()) badYearAfter = name;
          } else if (!noYearAfter) {
            noYearAfter = {at(text), at(after)};
          }
          continue;
        }
        const EraYearText& year = *read.text;
        if (!AnyNamed(named, qualifier, index) && !afterDynasty) {
          if (!elsewhere) elsewhere = {name, k};
          continue;
        }
        EraDate date{qualifier,     name,
                     original,      year.year == 0 ? std::nullopt : std::optional<int>(year.year),
                     year.monthDay, year.sign,
                     year.zai,      ruler,
                     year.daySign};
        if (!ruler.empty() && AnswerEraDate(date, index).empty()) continue;
        parsed.kind = ParsedQuery::kEraDate;
        parsed.date = std::move(date);
        if (year.sign && !year.year && AnswerEraDate(parsed.date, index).empty()) {
          parsed.kind = ParsedQuery::kMalformed;
          parsed.fault = QueryFault::kNoSuchYear;
          parsed.problem =
              "no year of the era " + EncodeUtf8(name) + " is " + GanzhiName(*year.sign);
        }
        return true;
      }
      return false;
    };
    if (readEraDate(rest, {})) return parsed;
    // A ruler before the era narrows it to the eras he used (唐太宗贞观三年).
    for (std::size_t length = std::min(index.LongestName(), rest.size()); length > 0; --length) {
      const std::u32string ruler(rest.substr(0, length));
      const std::vector<std::size_t>& named = index.Named(ruler);
      if (std::none_of(named.begin(), named.end(),
                       [&](std::size_t r) { return index.Records()[r].reign; }))
        continue;
      if (readEraDate(rest.substr(length), ruler)) return parsed;
    }
  }
  const std::u32string_view written(original);
  if (badTail) {
    // A year that reads, followed by what is no month and day.
    const auto [start, tail, monthRead] = *badTail;
    const auto [fault, problem] =
        MonthDayFault(original.substr(start, tail - start), written.substr(tail), monthRead);
    parsed.kind = ParsedQuery::kMalformed;
    parsed.fault = fault;
    parsed.problem = problem;
  } else if (elsewhere) {
    const auto& [name, dynastyLength] = *elsewhere;
    parsed.fault = QueryFault::kNotOfDynasty;
    parsed.problem = "no era " + EncodeUtf8(name) + " of " +
                     EncodeUtf8(written.substr(0, dynastyLength)) + " in the tables; " +
                     EncodeUtf8(name) + " is an era of " + DynastiesNamed(index.Named(name), index);
  } else if (!badYearAfter.empty()) {
    parsed.kind = ParsedQuery::kMalformed;
    parsed.fault = QueryFault::kNoSuchYear;
    parsed.problem = "no year of the era " + EncodeUtf8(badYearAfter) +
                     " follows it (a year is 元, a numeral such as 三 or 廿一, or digits, not 0)";
  } else if (noYearAfter && std::none_of(folded.begin(), folded.end(), IsYearWord)) {
    // An era name followed by words, with no year anywhere (貞觀之治): a phrase, no date.
    const auto [nameStart, nameEnd] = *noYearAfter;
    parsed.kind = ParsedQuery::kMalformed;
    parsed.fault = QueryFault::kNotADate;
    parsed.problem = "not a date: after the era name " +
                     EncodeUtf8(written.substr(nameStart, nameEnd - nameStart)) + ", " +
                     EncodeUtf8(written.substr(nameEnd)) + " is no year (三年, 元年, 甲子)";
  } else if (!ShapedLikeEraDate(folded)) {
    parsed.kind = ParsedQuery::kMalformed;
    parsed.fault = QueryFault::kNotADate;
    parsed.problem = "not an era date (贞观三年), an era name (贞观) or a year (629, 公元前140年)";
  } else {
    parsed.fault = QueryFault::kUnknownEra;
    parsed.problem = "no era of that name in the tables";
  }
  return parsed;
}

}  // namespace

// A blank inside an era date (贞观三年 六月) is read through, as annotation reads a date
// broken across lines; Common-Era years and Western dates are read only as written.
ParsedQuery ParseQuery(std::u32string_view query, const EraIndex& index) {
  const std::u32string trimmed = Trimmed(query);
  ParsedQuery parsed = ParseTrimmed(trimmed, index);
  if (parsed.kind != ParsedQuery::kUnknown && parsed.kind != ParsedQuery::kMalformed) return parsed;
  const std::u32string joined = JoinedAcrossBlanks(trimmed);
  if (joined == trimmed) return parsed;
  ParsedQuery read = ParseTrimmed(joined, index);
  return read.kind == ParsedQuery::kYear || read.kind == ParsedQuery::kWesternDate ? parsed : read;
}

namespace {

// 唐 counted its years with 载 from 天宝三载 (744) to 至德三载 (758).
bool ZaiYear(const EraAnswer& a, const EraIndex& index) {
  return index.Records()[a.record].chaoDai.starts_with("唐") && a.year >= 744 && a.year <= 758;
}

void Order(std::vector<EraAnswer>& answers, const EraIndex& index, bool zai = false) {
  // One answer is in order already; the sort would still make its buffer.
  if (answers.size() < 2) return;
  const auto groupOrder = [&](const EraAnswer& a) {
    const int group = index.Records()[a.record].group;
    return group < 0 ? 1000 : group;
  };
  std::stable_sort(answers.begin(), answers.end(), [&](const EraAnswer& a, const EraAnswer& b) {
    if (zai && ZaiYear(a, index) != ZaiYear(b, index)) return ZaiYear(a, index);
    if (a.withinSpan != b.withinSpan) return a.withinSpan;
    if (a.signDisagrees != b.signDisagrees) return b.signDisagrees;
    if (groupOrder(a) != groupOrder(b)) return groupOrder(a) < groupOrder(b);
    return a.record < b.record;
  });
}

}  // namespace

namespace {

// The answers of the records given, for the date's name, dynasty and ruler.
void AnswerRecords(const EraDate& date, const EraIndex& index,
                   const std::vector<std::size_t>& records, std::vector<EraAnswer>& answers) {
  const bool counted = date.yearInEra.has_value();
  const std::int64_t n = date.yearInEra.value_or(1);
  // The reigns of the ruler written before the era, in the dynasty written before him.
  std::vector<const EraRecord*> reigns;
  if (!date.ruler.empty()) {
    for (std::size_t r : index.Named(date.ruler)) {
      const EraRecord& reign = index.Records()[r];
      if (reign.reign && (date.qualifier.empty() || EraIndex::Names(date.qualifier, reign)))
        reigns.push_back(&reign);
    }
  }
  for (std::size_t k : records) {
    const EraRecord& record = index.Records()[k];
    if (!date.qualifier.empty() && !EraIndex::Names(date.qualifier, record)) continue;
    if (!date.ruler.empty() &&
        std::none_of(reigns.begin(), reigns.end(), [&](const EraRecord* reign) {
          return reign->first <= record.first && record.first <= reign->last;
        }))
      continue;
    const std::int64_t year = EraYearToCommonEra(record.first, n);
    if (counted || !date.yearSign) {
      const bool agrees = !date.yearSign || GanzhiOfYear(year) == *date.yearSign;
      answers.push_back({k, n, year, n <= record.Length(), false, !agrees});
      if (agrees) continue;
    }
    // The years of the era that bear the sign, when no count was written or the count's
    // year bears another: a long era (康熙, 61 years) may hold one sign twice.
    for (std::int64_t m = 1; m <= record.Length(); ++m) {
      const std::int64_t signYear = EraYearToCommonEra(record.first, m);
      if (GanzhiOfYear(signYear) == *date.yearSign)
        answers.push_back({k, m, signYear, true, true, false});
    }
  }
}

// The answers of the name's records (`named`), and after a dynasty of the taboo forms it names.
std::vector<EraAnswer> Answered(const EraDate& date, const EraIndex& index, bool named) {
  std::vector<EraAnswer> answers;
  if (named) AnswerRecords(date, index, index.Named(date.name), answers);
  if (!date.qualifier.empty())
    AnswerRecords(date, index, index.NamedAfterDynasty(date.name), answers);
  Order(answers, index, date.zai);
  return answers;
}

}  // namespace

std::vector<EraAnswer> AnswerEraDate(const EraDate& date, const EraIndex& index) {
  return Answered(date, index, true);
}

std::vector<EraAnswer> AnswerAfterDynasty(const EraDate& date, const EraIndex& index) {
  return Answered(date, index, false);
}

std::vector<EraAnswer> AnswerYear(const CommonEraYear& year, const EraIndex& index) {
  std::vector<EraAnswer> answers;
  for (std::size_t k = 0; k < index.Records().size(); ++k) {
    const EraRecord& record = index.Records()[k];
    if (record.first > year.year || record.last < year.year) continue;
    if (!year.qualifier.empty() && !EraIndex::Names(year.qualifier, record)) continue;
    answers.push_back({k, CommonEraToEraYear(record.first, year.year), year.year, true});
  }
  // A year an era counted is read by the era; a ruler's count only where no era is there.
  if (std::any_of(answers.begin(), answers.end(),
                  [&](const EraAnswer& a) { return !index.Records()[a.record].reign; }))
    std::erase_if(answers, [&](const EraAnswer& a) { return index.Records()[a.record].reign; });
  Order(answers, index);
  return answers;
}

}  // namespace orrimel
