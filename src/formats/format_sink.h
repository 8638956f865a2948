// What every annotation format writes through: the input's bytes and its dates in order
// (DateSink), after the text's beginning and before its end. The command drives the plain
// insertions, JSON Lines and TEI alike through it.
#pragma once

#include "annotation/found_date.h"

namespace orrimel {

class FormatSink : public DateSink {
 public:
  // Before the text's first byte: what the format writes ahead of it (TEI's header).
  virtual void Begin() {}
  // After its last byte: what closes it (TEI's document).
  virtual void End() {}
};

}  // namespace orrimel
