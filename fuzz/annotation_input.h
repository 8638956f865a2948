// What the annotation fuzz targets read from their input: the first byte chooses the piece
// size, whether there is a month table, how Western dates are written and whether dates are
// carried from the context; the rest is the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "annotation/annotator.h"
#include "calendar/month_table.h"

namespace orrimel::fuzz {

// The month table packed from data/calendar/ for the fuzz build.
inline const MonthTable& Calendar() {
  static const MonthTable table = MonthTable::Load(FUZZ_CALENDAR);
  return table;
}

struct AnnotationInput {
  std::size_t piece;  // 0: the text in one piece
  DayPrecision days;
  AnnotatorOptions options;
  std::string_view text;
};

inline std::optional<AnnotationInput> ReadAnnotationInput(const std::uint8_t* data,
                                                          std::size_t size) {
  if (size == 0) return std::nullopt;
  return AnnotationInput{
      data[0] % 8u,
      {data[0] & 8 ? nullptr : &Calendar(),
       data[0] & 16 ? WesternReckoning::ProlepticGregorian : WesternReckoning::Reform},
      {(data[0] & 32) != 0},
      std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)};
}

// The text fed in pieces of `piece` bytes (0: whole), then the end.
inline void FeedInPieces(Annotator& annotator, std::string_view text, std::size_t piece) {
  while (piece > 0 && text.size() > piece) {
    annotator.Feed(text.substr(0, piece));
    text.remove_prefix(piece);
  }
  annotator.Feed(text);
  annotator.Finish();
}

}  // namespace orrimel::fuzz
