#pragma once
// The deck slab figure of page 2's sub-tab 床版・梁 (Pic_bm2(6)): a fixed
// section through a strip of the slab with the bars of both directions at
// both faces and the covers a to d. Only the order of the two covers of a
// face matters: the bar with the smaller cover lies nearer the face (on a
// tie the parallel bar does). With the haunch box checked the lower face
// ends at the haunch and the 1：3 line is drawn.

#include <QString>
#include <string>

#include "kelvane/ui/common/canvas.h"

namespace dravik::kelvane::ui::figures {

// The texts of the cover boxes as shown and the haunch check box.
struct DeckSlabFigureInput {
  std::string upperPerpendicular;  // a, Txt_gm11(16)
  std::string upperParallel;       // b, Txt_gm11(18)
  std::string lowerPerpendicular;  // c, Txt_gm11(17)
  std::string lowerParallel;       // d, Txt_gm11(19)
  bool haunch = false;             // Chk_gm11
};

void DrawDeckSlabFigure(Canvas& canvas, const DeckSlabFigureInput& input);

// Twips kept between a cover's letter and its dimension line.
inline constexpr double kLetterClearance = 45.0;
// The left edge of a cover's letter left of the dimension line at
// `dimensionX`: twelve twips a point left of it, or further when the drawn
// face's letter would otherwise reach the line.
double LetterLeft(const Canvas& canvas, double dimensionX, const QString& letter);

}  // namespace dravik::kelvane::ui::figures
