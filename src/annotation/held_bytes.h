// The input's bytes that the sink has not had yet: those of earlier pieces that a date may
// still take, and the piece being read. Every byte goes to the sink once, in order, as text
// or as the bytes of a date.
#pragma once

#include <string>
#include <string_view>

#include "annotation/found_date.h"
#include "annotation/text_position.h"

namespace orrimel {

class HeldBytes {
 public:
  explicit HeldBytes(DateSink& sink) : sink_(sink) {}

  // The piece now read, which starts where the last one ended.
  void Begin(std::string_view piece) { piece_ = piece; }
  // The piece is read up to `end`: what the sink has not had is held for the next one.
  void End(ByteOffset end);
  // Where the piece being read starts.
  ByteOffset Base() const { return base_; }

  // Gives the sink the text up to `upTo`.
  void Text(ByteOffset upTo);
  // Gives the sink the text up to `date.start`, then the date's bytes.
  void Date(FoundDate date);
  // The end of the text: the rest of the text, then `cutOff`, the bytes of a character the
  // end cut off.
  void Finish(std::string_view cutOff);

 private:
  DateSink& sink_;
  // Bytes before emitted_ are with the sink; those from emitted_ to base_ are held from
  // earlier pieces (held_ starts at heldStart_); piece_ is the one being read, from base_.
  ByteOffset emitted_;
  ByteOffset base_;
  std::string held_;
  ByteOffset heldStart_;
  std::string_view piece_;
  std::string scratch_;
};

}  // namespace orrimel
