#pragma once
// The explanatory elevation of sub-tab 条件その２ (Pic_bm1(1)): the block on
// its piles, the connecting slab behind it and the sea bed with its slope. A
// fixed schematic, drawn at offsets from the picture's centre; the item of
// the focused box of Txt_gm01 (0..8) is drawn again in cyan with its caption.

#include "kelvane/ui/common/canvas.h"

namespace dravik::kelvane::ui {

// Clears the picture and draws; item −1, or any item outside 0..8, draws the
// base drawing only.
void DrawSuperstructureFigure(Canvas& canvas, int item);

}  // namespace dravik::kelvane::ui
