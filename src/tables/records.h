// The two record kinds of the reference tables.
#pragma once

#include <string>

#include "tables/bounded_text.h"

namespace orrimel {

// One emperor, one reign.
struct RDiWang {
  BoundedText<20> DiWang;        // temple name or title
  BoundedText<20> XingMing;      // personal name
  BoundedText<12> ChaoDai;       // dynasty
  BoundedText<6> JiWeiYuanNian;  // first year of the reign ("BC" + digits before the Common Era)
  BoundedText<6> TuiWeiMoNian;   // last year of the reign
  std::string DiWangJianJie;     // biography, unbounded

  friend bool operator==(const RDiWang&, const RDiWang&) = default;
};

// One era name.
struct RNianHao {
  BoundedText<16> NianHao;    // the era name
  BoundedText<6> QiShiNian;   // first year, signed decimal
  BoundedText<6> JieShuNian;  // last year, signed decimal
  BoundedText<12> ChaoDai;    // dynasty that proclaimed it

  friend bool operator==(const RNianHao&, const RNianHao&) = default;
};

}  // namespace orrimel
