#pragma once
// The section figure of page 2's frame 上部工の断面諸元 (Pic_bm2(8)): a fixed
// schematic block 4000 × 600 twips about the picture's centre, with the
// quantity of the focused box in cyan: item 8 the slab unit weight (load
// arrows through the block), 9 the pavement thickness (the band on top with
// its dimension), 10 the pavement unit weight (arrows on the band). Any
// other item draws the block alone. No entered value changes the drawing.

#include "kelvane/ui/common/canvas.h"

namespace dravik::kelvane::ui::figures {

void DrawSuperstructureSectionFigure(Canvas& canvas, int item);

}  // namespace dravik::kelvane::ui::figures
