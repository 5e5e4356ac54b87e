#pragma once
// What the two slab plans on Pic_bm1(0) (the slab thickness and the slab
// support) share: the block in its own unshifted frame on a cleared black
// picture, the rectangle through the outermost pile rows that their coloured
// panels are bounded by, and the block outline and pile rows drawn over the
// panels.

#include <optional>

#include <QColor>

#include "kelvane/ui/common/canvas.h"
#include "kelvane/ui/pages/conditions/plan_figure_view.h"

namespace dravik::kelvane::ui {

struct SlabPlan {
  PlanFigureFrame frame;
  int parRows = 0;   // rows along the block length (direction 0)
  int perpRows = 0;  // rows across the width (direction 1)
  // The rectangle through the outermost rows, twips.
  double innerLeft = 0.0;
  double innerTop = 0.0;
  double innerRight = 0.0;
  double innerBottom = 0.0;
};

// Clears the picture and outlines the block in white. Nothing more to draw
// (nothing returned) without a block, or where a direction has no rows or
// its rows cannot be read.
std::optional<SlabPlan> BeginSlabPlan(Canvas& canvas, const PlanFigureView& view);

// The block outline in white again and every pile row across the block in
// `rowColour`.
void FinishSlabPlan(Canvas& canvas, const SlabPlan& plan, const PlanFigureView& view, const QColor& rowColour);

}  // namespace dravik::kelvane::ui
