#pragma once
// The connecting-slab figure of page 2's frame 連接版諸元 (Pic_bm2(5)): a
// fixed section of the slab 3600 × 600 twips about the picture's centre,
// with the pavement band drawn in white when the pavement thickness box
// holds a positive number, and the focused quantity in cyan: item 1 the slab
// thickness, 2 the slab unit weight, 3 the pavement thickness, 4 the
// pavement unit weight.

#include <string>

#include "kelvane/ui/common/canvas.h"

namespace dravik::kelvane::ui::figures {

// `pavementText` is the text of Txt_gm11(13) as the box shows it.
void DrawJointSlabFigure(Canvas& canvas, int item, const std::string& pavementText);

}  // namespace dravik::kelvane::ui::figures
