#pragma once
// The effective-cover figure of page 2's frame 梁諸元 (Pic_bm2(7)): a fixed
// beam section 1400 × 2000 twips with a row of 11 bars for each bar layer of
// the upper and the lower face, the vertical and horizontal cover
// dimensions of each face that has bars, a recess in the top face when the
// cover reduction box holds a positive number, and with item 5 (the
// reduction box focused) the reduction's dimension. Items 1 to 4 draw as −1.

#include <string>

#include "kelvane/ui/common/canvas.h"

namespace dravik::kelvane::ui::figures {

// A face holds at most 3 layers: a larger count draws 3.
inline constexpr int kMaxBarLayers = 3;

// `reductionText` is the text of Txt_gm11(28) as the box shows it.
void DrawCoverFigure(Canvas& canvas, int upperLayers, int lowerLayers, int item, const std::string& reductionText);

}  // namespace dravik::kelvane::ui::figures
