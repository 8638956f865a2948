/*
 * Builds, once in the constructor, the tables that let a reader match era names with a single
 * array step per character. Names and folds first give an alphabet of small symbols, the names
 * then grow a trie over it, and a breadth-first pass turns the trie into a full transition table
 * with the longest name ending at each state. The per-character classes are completed last, since
 * they copy symbols from the finished alphabet.
 */
#include "annotation/era_name_automaton.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "annotation/date_context.h"

namespace orrimel {

EraNameAutomaton::EraNameAutomaton(const EraIndex& index)
    : names_(index.AllNames()), fold_(index.Fold()), classes_(0x10000) {
  for (char32_t ch = 0; ch < classes_.size(); ++ch) classes_[ch] = {ch, 0, false, false};
  for (char32_t ch : std::u32string_view(U"（）於于卷紀纪")) classes_[ch].marked = true;
  for (const auto& [from, to] : index.Fold().Pairs())
    if (from < classes_.size()) classes_[from].folded = to;
  for (char32_t ch : DateContext::DateCharacters()) classes_[ch].dateChar = true;
  for (const auto& [from, to] : index.Fold().Pairs())
    if (from < classes_.size() && DateContext::MayBeInDate(to)) classes_[from].dateChar = true;

  // The alphabet: every character of a name, and every form that folds onto one.
  char32_t highest = 0;
  for (const std::u32string& name : names_)
    for (char32_t ch : name) highest = std::max(highest, ch);
  for (const auto& [from, to] : index.Fold().Pairs()) highest = std::max(highest, from);
  symbolOf_.assign(static_cast<std::size_t>(highest) + 1, 0);
  for (const std::u32string& name : names_) {
    for (char32_t ch : name) {
      if (symbolOf_[ch] != 0) continue;
      if (symbols_ > std::numeric_limits<std::uint16_t>::max())
        throw EraTableError("the era names use too many different characters");
      symbolOf_[ch] = static_cast<std::uint16_t>(symbols_++);
    }
  }
  // Variants share the symbol of the character they fold to, so they need no trie branches of
  // their own; a target that no name uses leaves the source as it was.
  for (const auto& [from, to] : index.Fold().Pairs())
    if (to < symbolOf_.size() && symbolOf_[to] != 0) symbolOf_[from] = symbolOf_[to];

  // The trie; 0 in a transition means "none yet" (the start state is never a target).
  std::vector<std::vector<State>> trie(1, std::vector<State>(symbols_, 0));
  std::vector<std::size_t> depth{0};
  ending_.assign(1, -1);
  for (std::size_t n = 0; n < names_.size(); ++n) {
    State state = kStart;
    for (char32_t ch : names_[n]) {
      State& to = trie[state][symbolOf_[ch]];
      if (to == 0) {
        to = static_cast<State>(trie.size());
        const std::size_t d = depth[state] + 1;
        trie.emplace_back(symbols_, 0);
        depth.push_back(d);
        ending_.push_back(-1);
      }
      state = trie[state][symbolOf_[ch]];
    }
    ending_[state] = static_cast<int>(n);
  }

  // State numbers are narrowed to 16 bits in the loops below, so a larger trie would wrap onto
  // wrong states.
  if (trie.size() > std::numeric_limits<std::uint16_t>::max())
    throw EraTableError("the era names are too many for the name matcher");
  // Breadth first: each state's missing transitions are those of its longest proper
  // suffix state, and a state where no name ends inherits that suffix's longest name.
  next_.assign(trie.size() * symbols_, kStart);
  std::vector<State> suffix(trie.size(), kStart);
  std::deque<State> queue;
  for (std::size_t s = 0; s < symbols_; ++s) {
    const State to = trie[kStart][s];
    next_[s] = static_cast<std::uint16_t>(to);
    if (to != 0) queue.push_back(to);
  }
  while (!queue.empty()) {
    const State state = queue.front();
    queue.pop_front();
    // The suffix state is shallower, so its ending is already settled; a name of the state's own
    // is longer and stays.
    if (ending_[state] < 0) ending_[state] = ending_[suffix[state]];
    for (std::size_t s = 0; s < symbols_; ++s) {
      const State to = trie[state][s];
      // With names 甲乙 and 乙丙, reading 丙 after 甲乙 borrows the move of suffix 乙 and lands on 乙丙.
      const State fallback = next_[suffix[state] * symbols_ + s];
      // Symbol 0 belongs to no name, so it drops a partial match back to the start.
      if (to == 0 || s == 0) {
        next_[state * symbols_ + s] = static_cast<std::uint16_t>(s == 0 ? kStart : fallback);
        continue;
      }
      suffix[to] = fallback;
      next_[state * symbols_ + s] = static_cast<std::uint16_t>(to);
      queue.push_back(to);
    }
  }
  for (char32_t ch = 0; ch < classes_.size(); ++ch)
    classes_[ch].symbol = static_cast<std::uint16_t>(SymbolOf(ch));
}

}  // namespace orrimel
