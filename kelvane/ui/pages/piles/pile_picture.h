#pragma once
// The fixed picture of page 3 (Pic_bm3(0)), drawn once when the page is
// built: a steel pipe pile under the superstructure with what the page's
// fields mean: the pile length from the pile head, the section change
// (joint) position, the two wall thicknesses above and below the joint, the
// diameter and the inclination. White lines on black, dimensions in cyan,
// as the pictures of page 2.

#include "kelvane/ui/common/canvas.h"

namespace dravik::kelvane::ui {

void DrawPileDimensionPicture(Canvas& canvas);

}  // namespace dravik::kelvane::ui
