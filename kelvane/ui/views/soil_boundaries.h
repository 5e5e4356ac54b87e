#pragma once
// The boundaries between the soil layers of the cross-section. Every pile
// has its own soil profile; the top of each layer from layer 2 down is put
// on the pile's axis, the boundaries of neighbouring piles are joined by
// straight lines, choosing by the soil values which boundary of one pile
// continues as which of the other, and the boundaries below elevation 0 run
// on horizontally beyond the outer piles. The lines are drawn dotted in
// light red by the painting.

#include <vector>

#include "kelvane/data/input_data.h"
#include "kelvane/ui/views/section_geometry.h"
#include "kelvane/ui/views/view_window.h"

namespace dravik::kelvane::ui {

// A line in picture units, in drawing order.
struct PictureLine {
  PicturePoint from;
  PicturePoint to;
  bool operator==(const PictureLine&) const = default;
};

// The boundary lines of the section built in `g` (its piles and their tips):
// pair by pair from the left, in each pair the lines that follow the left
// pile's boundaries from the top down, then those that reach back for the
// right pile's unmatched boundaries; then the continuations to picture x 999
// beyond the last pile and −999 beyond the first.
std::vector<PictureLine> SoilBoundaryLines(const InputData& data, const SectionGeometry& g, const ViewWindow& w);

// A boundary line with the piles whose axes its two ends stand on (1..n;
// 0 for the far end of a continuation beyond the outer piles). The texts of
// a layer are read against the lines that leave their pile.
struct BoundaryLine {
  PictureLine line;
  int fromPile = 0;
  int toPile = 0;
};

// The lines of SoilBoundaryLines, in the same order, with their piles.
std::vector<BoundaryLine> SoilBoundaryLinesByPile(const InputData& data, const SectionGeometry& g, const ViewWindow& w);

// The far ends of the continuations.
inline constexpr int kContinuationEnd = 999;

}  // namespace dravik::kelvane::ui
