/*
 * Offsets run across the whole input, and each piece goes through Begin, then Text and Date calls,
 * then End, which copies the unsent tail so that a later date can still reach back into it.
 */
#include "annotation/held_bytes.h"

#include <algorithm>

namespace orrimel {

void HeldBytes::End(ByteOffset end) {
  std::string held;
  // With 4 bytes sent and a piece read from 10 to 16, bytes 4 to 9 come from the old buffer, the
  // rest from the piece.
  if (emitted_ < base_) held.assign(held_, emitted_ - heldStart_, base_ - emitted_);
  const ByteOffset fromPiece = std::max(emitted_, base_);
  held.append(piece_.substr(fromPiece - base_, end - fromPiece));
  held_ = std::move(held);
  heldStart_ = emitted_;
  base_ = end;
  piece_ = {};
}

void HeldBytes::Text(ByteOffset upTo) {
  if (upTo <= emitted_) return;
  if (emitted_ < base_) {
    const ByteOffset to = std::min(upTo, base_);
    sink_.Text(std::string_view(held_).substr(emitted_ - heldStart_, to - emitted_));
    emitted_ = to;
  }
  if (upTo > emitted_) {
    sink_.Text(piece_.substr(emitted_ - base_, upTo - emitted_));
    emitted_ = upTo;
  }
}

void HeldBytes::Date(FoundDate date) {
  const ByteOffset from{date.start};
  const ByteOffset to{date.end};
  Text(from);
  std::string_view bytes;
  if (from >= base_) {
    bytes = piece_.substr(from - base_, to - from);
  } else if (to <= base_) {
    bytes = std::string_view(held_).substr(from - heldStart_, to - from);
  } else {
    // The sink takes one contiguous view, so a date across the boundary is joined first: with base
    // 10, one from 8 to 13 takes 2 held bytes and 3 of the piece.
    scratch_.assign(held_, from - heldStart_, base_ - from);
    scratch_.append(piece_.substr(0, to - base_));
    bytes = scratch_;
  }
  sink_.Date(bytes, date);
  emitted_ = to;
}

void HeldBytes::Finish(std::string_view cutOff) {
  Text(base_);
  if (!cutOff.empty()) {
    sink_.Text(cutOff);
    emitted_ = emitted_ + cutOff.size();
    base_ = base_ + cutOff.size();
  }
  held_.clear();
  heldStart_ = emitted_;
}

}  // namespace orrimel
