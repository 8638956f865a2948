// The annotated input as characters, for the formats written in UTF-8 whatever the input's
// encoding (JSON Lines and TEI). A byte that starts no character of the encoding reads as
// U+FFFD, one per byte, as the annotator counts invalid bytes.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "text/text_encoding.h"

namespace orrimel {

inline constexpr char32_t kReplacementChar = 0xfffd;

class InputDecoder {
 public:
  explicit InputDecoder(TextEncoding encoding) : reader_(encoding) {}

  // Calls onChar(ch) for every character the bytes complete. The start of a character cut
  // off by the end of the bytes is held for the next call: the annotator hands on its input
  // in pieces of any size.
  template <typename OnChar>
  void Decode(std::string_view bytes, OnChar&& onChar);

  // The end of a run of whole characters (a date's bytes, the end of the text): what is
  // held is no character.
  template <typename OnChar>
  void Flush(OnChar&& onChar) {
    for (std::size_t i = 0; i < held_.size(); ++i) onChar(kReplacementChar);
    held_.clear();
  }

 private:
  // No encoding read here has characters longer than this.
  static constexpr std::size_t kLongestChar = 4;

  CharReader reader_;
  std::string held_;
};

template <typename OnChar>
void InputDecoder::Decode(std::string_view bytes, OnChar&& onChar) {
  // Complete the held start with the first bytes; it may turn out invalid after all, and
  // then its later bytes are read again on their own.
  while (!held_.empty() && !bytes.empty()) {
    const std::size_t before = held_.size();
    const std::size_t added = std::min(bytes.size(), kLongestChar);
    held_.append(bytes.substr(0, added));
    const Utf8Step step = reader_.Read(held_);
    if (step.kind == Utf8Step::kIncomplete) {
      bytes.remove_prefix(added);
      continue;
    }
    onChar(step.kind == Utf8Step::kChar ? step.ch : kReplacementChar);
    if (step.length >= before) {
      bytes.remove_prefix(step.length - before);
      held_.clear();
    } else {
      held_ = held_.substr(step.length, before - step.length);
    }
  }
  while (!bytes.empty()) {
    const Utf8Step step = reader_.Read(bytes);
    if (step.kind == Utf8Step::kIncomplete) {
      held_.assign(bytes);
      return;
    }
    onChar(step.kind == Utf8Step::kChar ? step.ch : kReplacementChar);
    bytes.remove_prefix(step.length);
  }
}

}  // namespace orrimel
