#pragma once
// What the plan figures of sub-tab 条件その３ read, and the plan frame they
// are drawn to, without a window: the block and pile rows in force on the
// page, the positions of the rows, and the scale and edges of the plan in
// twips of the picture.
//
// Model coordinates are metres: u across the block width from its left edge
// (the direction of PileSpacingPerp), v along the block length from its top
// edge (PileSpacingPar). A point (u, v) is drawn at (left + s·u, top + s·v).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/data/pier_dimensions.h"
#include "kelvane/data/pile_layout.h"

namespace dravik::kelvane::ui {

// The pictures Pic_bm1 of page 1 have no border: their inner size is
// 5400 × 5800 twips. The figures take their centre from this size rather
// than from the picture's image, which is whole pixels (5800 twips are 386.7
// pixels at 15 twips a pixel).
inline constexpr double kFigurePictureWidth = 5400.0;
inline constexpr double kFigurePictureHeight = 5800.0;

// The block plan on Pic_bm1(2) is shifted right and down to leave room for
// the dimension lines left of and above the block.
inline constexpr double kBlockPlanShiftX = 500.0;
inline constexpr double kBlockPlanShiftY = 100.0;

// The side the whole plan (block and connecting slab) spans, twips.
inline constexpr double kPlanSpanTwips = 3500.0;

// A read-only view of the page state the plan figures use. Direction 0 is
// the rows along the block length (PileSpacingPar), 1 the rows across the
// width (PileSpacingPerp).
struct PlanFigureView {
  double blockLength = 0.0;     // PlanBlockLength, m
  double blockWidth = 0.0;      // PlanBlockWidth, m
  double jointSlabWidth = 0.0;  // EnteredJointSlabWidth, m
  std::array<int, 2> rowCounts{};                         // PlanRowCounts
  std::array<const std::vector<double>*, 2> positions{};  // PileSpacingPar, PileSpacingPerp
  std::array<int, 2> selectedRows{1, 1};                  // SelectedPileRowPar, SelectedPileRowPerp
  std::array<std::int16_t, 2> orientation{};              // PlanOrientation

  int Count(int direction) const;
  // The plan dimension the rows of a direction lie in: the length for 0,
  // the width for 1.
  double Dimension(int direction) const;
  // Whether rows 1..count of the direction can be read. A direction without
  // rows needs none; one not laid out since New or Open may hold fewer.
  bool HasPositions(int direction) const;
  // P(k): 0 at k = 0 (the block edge), the plan dimension at k = count + 1
  // (the far edge), the row's position for 1..count. Nothing else of the
  // array is read; call only where HasPositions holds.
  double Position(int direction, int k) const;
};

PlanFigureView PlanFigureViewOf(const PileLayoutPage& page, const PierDimensions& pier, double enteredJointSlabWidth,
                                const std::array<std::int16_t, 2>& orientation);

// The plan frame of one picture, twips.
struct PlanFigureFrame {
  double scale = 0.0;    // PilePlanScale, twips per metre
  double centreX = 0.0;  // FigureCentreX
  double centreY = 0.0;  // FigureCentreY
  double left = 0.0;     // PilePlanLeft: the block's left edge
  double top = 0.0;      // PilePlanTop
  double jointX = 0.0;   // PilePlanJointX: the block's right edge, where the connecting slab begins
  double bottom = 0.0;   // PilePlanBottom
  double right = 0.0;    // PilePlanRight: the connecting slab's right edge
  double bottomAll = 0.0;  // PilePlanBottomAll

  double X(double u) const { return left + scale * u; }
  double Y(double v) const { return top + scale * v; }
  // The part the row label of the position editor uses.
  PilePlanFrame LabelFrame() const { return {scale, left, top}; }
};

// The frame of a picture whose centre is shifted by (dx, dy): the larger of
// the length and the overall width (block and connecting slab) spans 3500
// twips, a tie taking the width. Nothing when the block length or width is
// not positive.
std::optional<PlanFigureFrame> SetPilePlanFrame(const PlanFigureView& view, double dx, double dy);

// A length in metres as the plans write it ("0.000"), and the number of
// characters a text's width is estimated from.
std::string PlanLengthText(double metres);
int CharacterCount(const std::string& utf8);

}  // namespace dravik::kelvane::ui
