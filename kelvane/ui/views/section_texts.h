#pragma once
// The texts of the cross-section of page 6, printed once every line of the
// figure is drawn: the deck top, per pile the sea bed (the top of its first
// layer), its tip, its change of section and the tops of its lower layers,
// and the soil values of each layer.
//
// Every text reads as what it names: a level stands beside its pile at its
// own height, on the line it names, or is tied to that point of the pile by
// a short leader where its line leaves the pile aslant or there is no room
// beside it; a soil value stands inside its layer, on the side of the
// boundaries that bound it at its pile. No text spans another named height
// of its pile, nor stands with its foot on one, so none reads as another's.
// The deck top, the sea bed and the tips are what the figure is for: they
// are placed first, and the other levels give way to them.
//
// Every level whose line is in view is named: a level with no room beside
// its piles, or none of them in view, stands on its line wherever the line
// runs in view, over it or under it; the deck top and the sea bed, then
// farther off tied to their line by a leader; and last of all any level in
// the open beyond the piles, its leader crossing them. A leader that crosses
// a line of the figure on its way ends in a dot at the point of the level it
// names, so that it is not read as pointing at the pile it passes through;
// none crosses a text, another leader or the deck (the sea bed's may), and
// one from the open meets no other level's line before its own. Of two level texts one
// over the other, the higher names the higher line. Each text tries a fixed
// list of places and is left out where none has room; the figure then says
// so with a note in its bottom-left corner, so that the engineer knows to
// zoom: exactly when a level or a soil value in view is named by no text
// printed (figure_rules.h reads it). No text stands past the picture's edge.

#include <vector>

#include <QPointF>

#include "kelvane/ui/common/canvas.h"
#include "kelvane/ui/views/section_painting.h"
#include "kelvane/ui/views/soil_boundaries.h"

namespace dravik::kelvane::ui {

// What the lines of the figure leave for its texts, in picture pixels.
struct SectionLinesDrawn {
  // A mark across a pile at its change of section, as drawn (clipped to the
  // window), and the elevation of the axis there (m).
  struct Joint {
    QPointF from, to;
    double elevation = 0.0;
  };
  std::vector<Joint> joints;
  // The sea bed as drawn, a polyline.
  std::vector<QPointF> seaBed;
  // The soil boundaries with the piles their ends stand on.
  std::vector<BoundaryLine> boundaries;
  // The deck's outline and the piles' lines inside it, as drawn: no text
  // may be printed across them.
  std::vector<std::pair<QPointF, QPointF>> deck;
  // The piles' lines under the deck (axes, outlines, marks), as drawn: a
  // leader that crosses them ends in a dot on its level.
  std::vector<std::pair<QPointF, QPointF>> piles;
};

// Printed, in yellow, where a level or a soil value with a place in the
// picture was left out for want of room.
inline constexpr char kLeftOutNote[] = "※一部の値は拡大で表示";

// Prints the texts of the figure on `canvas` (measuring in pixels), the
// lines of `drawn` already drawn and kept off. Returns how many levels and
// soil values were left out for want of room.
int PrintSectionTexts(Canvas& canvas, const SectionPaint& paint, const SectionLinesDrawn& drawn);

}  // namespace dravik::kelvane::ui
