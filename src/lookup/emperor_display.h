// What the window shows of the emperor whose reign covers the chosen era.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/encoded_text.h"
#include "tables/records.h"

namespace orrimel {

// "BC" + digits shows as "公元前" + digits; any other text unchanged.
std::string ReignYearDisplay(std::string_view text);

struct EmperorDisplay {
  GbkText ChaoDai;
  GbkText DiWang;
  GbkText XingMing;
  // The biography panel: the reign line, an empty line, then the biography indented by
  // four blanks, one entry per line (a CR LF pair in the biography starts a new line).
  std::vector<GbkText> lines;
};

// The emperor the engine's EmperorCoveringEra finds, as the window shows him; nothing when
// it finds none. Raises EConvertError as that lookup does.
std::optional<EmperorDisplay> FindReigningEmperor(std::string_view dynastyName,
                                                  std::int32_t eraStart, std::int32_t eraEnd,
                                                  const std::vector<RDiWang>& list);

}  // namespace orrimel
