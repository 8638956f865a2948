#include "reference/literal_annotator.h"

#include <optional>
#include <vector>

#include "eras/annotator.h"
#include "eras/years.h"
#include "text/gbk_codec.h"
#include "text/numerals.h"
#include "text/utf8.h"

namespace orrimel::reference {

namespace {

struct Char {
  char32_t folded;  // 0 for an invalid byte, which no date runs across
  std::size_t end;  // byte offset just past it
};

std::vector<Char> Chars(std::string_view text, const EraIndex& index) {
  std::vector<Char> chars;
  std::size_t at = 0;
  while (at < text.size()) {
    const Utf8Step step = ReadUtf8(text.substr(at));
    if (step.kind == Utf8Step::kChar) {
      at += step.length;
      chars.push_back({index.Fold()(step.ch), at});
    } else {
      at += 1;  // invalid, or cut off by the end of the text
      chars.push_back({0, at});
    }
  }
  return chars;
}

// The longest era name that ends with character i.
std::optional<std::u32string> NameEndingAt(const std::vector<Char>& chars, std::size_t i,
                                           const EraIndex& index) {
  for (std::size_t length = std::min(index.LongestName(), i + 1); length > 0; --length) {
    std::u32string name;
    for (std::size_t k = i + 1 - length; k <= i; ++k) name += chars[k].folded;
    if (name.find(U'\0') == std::u32string::npos && !index.Named(name).empty()) return name;
  }
  return std::nullopt;
}

}  // namespace

std::string LiteralAnnotate(std::string_view text, const EraIndex& index, DayPrecision days) {
  const std::vector<Char> chars = Chars(text, index);
  WholeDates wholeDates(index, days);
  struct Pending {
    std::u32string name;
    std::size_t start;  // first character of the name
    std::u32string numeral;
  };
  std::vector<Pending> pending;
  std::string out;
  std::size_t copied = 0;
  int context = -1;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i].folded;
    if (c == 0) {
      pending.clear();
      continue;
    }
    // Dates under way, oldest first: the first that this 年 completes ends them all.
    bool ended = false;
    for (std::size_t p = 0; p < pending.size();) {
      if (IsNumeralChar(c) && pending[p].numeral.size() < 8) {
        pending[p++].numeral += c;
        continue;
      }
      const auto numeral = ReadYearNumeral(pending[p].numeral);
      if ((c == U'年' || c == U'载') && numeral && numeral->length == pending[p].numeral.size()) {
        std::u32string before;
        const std::size_t take = std::min(index.LongestQualifier(), pending[p].start);
        for (std::size_t k = pending[p].start - take; k < pending[p].start; ++k)
          before += chars[k].folded;
        const auto chosen = ChooseRecords(pending[p].name, numeral->value, before, context, index);
        if (!chosen.empty()) {
          if (chosen.size() == 1) context = index.Records()[chosen[0].record].group;
          // A month and day right after the year: as many characters as one can hold.
          std::u32string after;
          for (std::size_t k = i + 1; k < chars.size() && after.size() < kMonthDayReach &&
                                      chars[k].folded != 0 && MayBeInMonthDay(chars[k].folded);
               ++k)
            after += chars[k].folded;
          const auto monthDay = ReadMonthDay(after);
          const auto day = monthDay ? wholeDates.Insertion(chosen, *monthDay) : std::nullopt;
          if (day) i += monthDay->length;  // the date's own characters start no other
          out.append(text.substr(copied, chars[i].end - copied));
          copied = chars[i].end;
          out += day ? *day : AnnotationText(chosen, index, [&](std::size_t k) {
            return YearText(chosen[k].year);
          });
          ended = true;
          break;
        }
      }
      pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(p));
    }
    if (ended) {
      pending.clear();
      continue;
    }
    if (const auto name = NameEndingAt(chars, i, index))
      pending.push_back({*name, i + 1 - name->size(), {}});
  }
  out.append(text.substr(copied));
  return out;
}

}  // namespace orrimel::reference
