// What the window remembers between its handlers: the tables it read, the chosen dynasty and
// era, the lower panel that shows, the step of the logo and where a drag began. One value per
// window, owned by it: a new window starts from a new state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/reference_tables.h"

namespace orrimel {

// Which lower panel shows.
enum class TPanelMode : std::uint8_t { kNone = 0, kAbout = 1, kIntro = 2 };

// The step of the logo transition: kStart when the window is created, then the picture the
// latest tick of Timer1 changed the logo to (A and B alternate, B first).
enum class TLogoPhase : int { kStart = 1, kPictureA = 11, kPictureB = 22 };

struct TFormState {
  // The tables, loaded while the window is created and read-only afterwards.
  std::vector<RDiWang> DiWangList;
  std::vector<RNianHao> NianHaoList;
  std::string WorkDir;  // the working directory captured at creation
  // Where the tables were read: WorkDir when it holds them, else where they were found.
  std::string TablesDir;

  // The chosen dynasty and era.
  std::string DynastyKey;         // GBK key of the chosen dynasty
  std::int32_t EraStartYear = 0;  // first year of the chosen era, negative before the Common Era
  std::int32_t EraEndYear = 0;    // last year of the chosen era
  // EraEndYear - EraStartYear, held wide enough that no pair of 32-bit years overflows it.
  std::int64_t EraSpan = 0;

  TPanelMode PanelMode = TPanelMode::kNone;
  TLogoPhase LogoPhase{};  // kStart once the window's creation handler has run

  int DragOriginX = 0;  // where a drag began, in the pressed control's coordinates
  int DragOriginY = 0;
};

}  // namespace orrimel
