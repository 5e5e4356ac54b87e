#pragma once
// The fixed pictures of page 2's sub-tab 上部工形状, drawn once when the
// page is built and kept as each picture's content:
//   0  section along the face line, beam shape A: slab, interior beams a × b,
//      haunches f, edge beams e reaching c at one end and d at the other;
//   9  the same direction, beam shape B: every beam a × b, haunches f;
//   1  section across the face line, shape A, letters g, h, i, j, k, l;
//   10 across the face line, shape B, letters g, h, l;
//   2, 3, 4 the ways a beam section is taken (パターンＡ, B, C), the counted
//      area filled.
// White lines on black; the counted areas, dimensions and letters in cyan.

#include "kelvane/ui/common/canvas.h"

namespace dravik::kelvane::ui::figures {

// Pictures 0, 1, 2, 3, 4, 9 and 10; any other number draws nothing.
void DrawShapePicture(Canvas& canvas, int picture);

}  // namespace dravik::kelvane::ui::figures
