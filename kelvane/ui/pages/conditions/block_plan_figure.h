#pragma once
// The block plan of sub-tab 条件その３ (Pic_bm1(2)) with its annotations,
// and the slab-thickness plan drawn on Pic_bm1(0) in the same plan frame.
// The pile markers and chains are drawn over the block plan afterwards
// (pile_plan_figure.h).

#include <QRectF>
#include <optional>

#include "kelvane/ui/common/canvas.h"
#include "kelvane/ui/pages/conditions/plan_figure_view.h"

namespace dravik::kelvane::ui {

// Clears the picture and draws the outlines of the block and of block plus
// connecting slab, then the annotations. Returns the frame (shifted by 500,
// 100), which the page keeps as the block plan frame; nothing, and an empty
// picture, without a block.
std::optional<PlanFigureFrame> DrawBlockPlan(Canvas& canvas, const PlanFigureView& view);

// The side labels (PlanOrientation), the direction lines and the overall,
// length, block and connecting-slab dimensions. Leaves font size 10.
void DrawBlockPlanAnnotations(Canvas& canvas, const PlanFigureFrame& frame, const PlanFigureView& view);

// The cell of the block length's value left of the block, in the canvas's
// current font (10 points where the plan writes it): on its dimension line
// at the block's mid-height, or under the line's lower extension line where
// the line is too short to hold it clear of its arrowheads.
QRectF BlockLengthValueCell(const Canvas& canvas, const PlanFigureFrame& frame, const PlanFigureView& view);

// Zone 0 marks in green the panels inside the outermost pile rows (the
// interior thickness), zone 1 the band between them and the block edge (the
// edge thickness). Clears the picture; its own frame, unshifted.
void DrawSlabThicknessPlan(Canvas& canvas, const PlanFigureView& view, int zone);

}  // namespace dravik::kelvane::ui
