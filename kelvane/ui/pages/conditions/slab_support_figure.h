#pragma once
// The slab support figure of the slab study pattern (Pic_bm1(0)): the block
// in plan, its regions between the outermost pile rows coloured by support
// type for the pattern, the pile rows, and a legend of the types.

#include "kelvane/ui/common/canvas.h"
#include "kelvane/ui/pages/conditions/plan_figure_view.h"

namespace dravik::kelvane::ui {

// Pattern 0 パターン１, 1 パターン２, any other value パターン３. Clears the
// picture; its own frame, unshifted; the legend uses the picture's font.
void DrawSlabSupportFigure(Canvas& canvas, const PlanFigureView& view, int pattern);

}  // namespace dravik::kelvane::ui
