#include "eradates/annotator.h"

#include <algorithm>
#include <limits>

#include "eradates/historical_year.h"
#include "eradates/numerals.h"
#include "lookup/year_text.h"
#include "platform/gbk_codec.h"

namespace orrimel {

namespace {

constexpr std::size_t kLongestNumeral = 8;

bool IsYearWord(char32_t ch) { return ch == U'年' || ch == U'载'; }  // 載 folds to 载

}  // namespace

std::vector<EraAnswer> ChooseRecords(const std::u32string& name, int n, std::u32string_view before,
                                     int contextGroup, const EraIndex& index) {
  std::vector<EraAnswer> all = AnswerEraDate({{}, name, name, n}, index);
  std::vector<EraAnswer> chosen;
  for (const EraAnswer& a : all)
    if (a.withinSpan) chosen.push_back(a);
  if (chosen.empty()) {
    // Counted on after the era's recorded end: the record that ended nearest before.
    std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
    for (const EraAnswer& a : all)
      nearest = std::min(nearest, a.year - index.Records()[a.record].last);
    for (const EraAnswer& a : all)
      if (a.year - index.Records()[a.record].last == nearest) chosen.push_back(a);
  }
  if (chosen.size() < 2) return chosen;

  const auto keep = [&](auto&& wanted) {
    std::vector<EraAnswer> kept;
    for (const EraAnswer& a : chosen)
      if (wanted(index.Records()[a.record])) kept.push_back(a);
    if (!kept.empty()) chosen = std::move(kept);
    return !kept.empty() || chosen.size() < 2;
  };
  // 1. A dynasty named right before the date, the longest text first.
  bool named = false;
  for (std::size_t k = std::min(before.size(), index.LongestQualifier()); k > 0 && !named; --k) {
    const std::u32string qualifier(before.substr(before.size() - k));
    if (!index.IsQualifier(qualifier)) continue;
    const std::size_t was = chosen.size();
    keep([&](const EraRecord& r) { return EraIndex::Names(qualifier, r); });
    named = chosen.size() < was || was == 1;
  }
  // 2. The group of the nearest earlier resolved date.
  if (chosen.size() > 1 && contextGroup >= 0)
    keep([&](const EraRecord& r) { return r.group == contextGroup; });
  // 3. Whatever is left, all of it.
  return chosen;
}

std::string AnnotationText(const std::vector<EraAnswer>& answers, const EraIndex& index) {
  std::string text = "（";
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (answers.size() > 1) {
      if (i > 0) text += "；";
      text += index.Records()[answers[i].record].chaoDai;
    }
    text += GbkToUtf8(YearText(answers[i].year));
  }
  return text + "）";
}

Annotator::Annotator(const EraIndex& index, const EraNameAutomaton& automaton,
                     TextEncoding encoding)
    : index_(index),
      automaton_(automaton),
      encoding_(encoding),
      reader_(encoding),
      writer_(encoding),
      foldBmp_(0x10000) {
  for (char32_t ch = 0; ch < foldBmp_.size(); ++ch) foldBmp_[ch] = ch;
  for (const auto& [from, to] : index.Fold().Pairs())
    if (from < foldBmp_.size()) foldBmp_[from] = to;
}

void Annotator::Feed(std::string_view piece, std::string& out) {
  if (carry_.empty()) {
    Consume(piece, out);
    return;
  }
  // A character was cut off by the last piece: read on from its first byte.
  std::string joined = std::move(carry_);
  carry_.clear();
  joined.append(piece);
  Consume(joined, out);
}

void Annotator::Consume(std::string_view bytes, std::string& out) {
  const char* const begin = bytes.data();
  const std::size_t size = bytes.size();
  std::size_t at = 0;
  std::size_t copied = 0;  // the bytes before this one are in `out`
  while (at < size) {
    if (static_cast<unsigned char>(begin[at]) < 0x80 && state_ == EraNameAutomaton::kStart &&
        tails_.empty()) {
      // ASCII between dates: no name or dynasty holds such a byte, so skip the run.
      while (at < size && static_cast<unsigned char>(begin[at]) < 0x80) ++at;
      Remember(0);
      continue;
    }
    const Utf8Step step = reader_.Read(bytes.substr(at));
    if (step.kind == Utf8Step::kIncomplete) {
      out.append(begin + copied, at - copied);
      carry_.assign(bytes.substr(at));
      return;
    }
    if (step.kind == Utf8Step::kInvalid) {
      ++invalid_;
      ++at;
      Break();
      continue;
    }
    at += step.length;
    const char32_t folded = step.ch < foldBmp_.size() ? foldBmp_[step.ch] : index_.Fold()(step.ch);
    if (tails_.empty() && state_ == EraNameAutomaton::kStart && automaton_.SymbolOf(folded) == 0) {
      Remember(folded);
      continue;
    }
    // An insertion follows this character, if any: copy up to it first.
    out.append(begin + copied, at - copied);
    copied = at;
    Step(folded, out);
  }
  out.append(begin + copied, at - copied);
}

void Annotator::Break() {
  state_ = EraNameAutomaton::kStart;
  tails_.clear();
  Remember(0);
}

void Annotator::Step(char32_t folded, std::string& out) {
  // Dates already under way take the character first: it may end one.
  bool ended = false;
  for (std::size_t i = 0; i < tails_.size() && !ended;) {
    Tail& tail = tails_[i];
    if (IsNumeralChar(folded) && tail.numeral.size() < kLongestNumeral) {
      tail.numeral += folded;
      ++i;
      continue;
    }
    const auto numeral = ReadYearNumeral(tail.numeral);
    if (IsYearWord(folded) && numeral && numeral->length == tail.numeral.size()) {
      const std::vector<EraAnswer> chosen = ChooseRecords(
          automaton_.Names()[tail.name], numeral->value, tail.before, contextGroup_, index_);
      if (!chosen.empty()) {
        if (chosen.size() == 1) contextGroup_ = index_.Records()[chosen[0].record].group;
        writer_.Append(out, AnnotationText(chosen, index_));
        ++insertions_;
        ended = true;
        break;
      }
    }
    tails_.erase(tails_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (ended) tails_.clear();

  Remember(folded);
  state_ = automaton_.Next(state_, automaton_.SymbolOf(folded));
  const int name = automaton_.NameEndingAt(state_);
  if (name < 0 || ended) return;
  // The characters before the name, for a dynasty written there.
  const std::size_t length = automaton_.Names()[name].size();
  const std::size_t wanted =
      length + 1 >= history_.size()
          ? 0
          : std::min<std::size_t>(index_.LongestQualifier(), history_.size() - length - 1);
  Tail tail{name, {}, {}};
  for (std::size_t k = wanted; k > 0; --k) {
    if (count_ < length + k) continue;
    tail.before += history_[(count_ - length - k) % history_.size()];
  }
  tails_.push_back(std::move(tail));
}

void Annotator::Finish(std::string& out) {
  invalid_ += carry_.size();
  out.append(carry_);
  carry_.clear();
  Break();
}

}  // namespace orrimel
