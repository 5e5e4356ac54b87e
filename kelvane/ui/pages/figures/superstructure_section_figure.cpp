/*
 * Clears the picture, draws the fixed block and adds the cyan marks of the focused item. Because
 * of the clearing, anything laid over the block, such as the slab weight profile on its top edge
 * at −300, must be drawn afterwards.
 */
#include "kelvane/ui/pages/figures/superstructure_section_figure.h"

#include "kelvane/ui/pages/figures/figure_marks.h"

namespace dravik::kelvane::ui::figures {

void DrawSuperstructureSectionFigure(Canvas& canvas, int item) {
  canvas.Cls();
  const FigureCentre c = CentreOf(canvas);
  FigureTitle(canvas, "ブロック");
  canvas.SetFontSize(10);
  canvas.SetFillStyle(FillStyle::Transparent);
  canvas.Box(c.x - 2000, c.y - 300, c.x + 2000, c.y + 300, kWhite);

  // Load arrows every 200 twips across the block, heads down at `tip`.
  auto arrows = [&](double from, double tip) { LoadArrowRow(canvas, c.x - 2000, 20, c.y + from, c.y + tip); };
  switch (item) {
    case 8:
      // The shafts run from −200 to 200, inside the block's ±300; 20 steps of 200 twips cover its
      // width of 4000.
      arrows(-200, 200);
      LabelCentredAbove(canvas, c.x, c.y - 400, "床版自重", kCyan);
      break;
    case 9:
      // The band stands 200 twips high on the block's top edge, and its dimension is drawn to the
      // left, clear of the block.
      canvas.Box(c.x - 2000, c.y - 300, c.x + 2000, c.y - 500, kCyan, true);
      canvas.Line(c.x - 2100, c.y - 300, c.x - 2300, c.y - 300, kCyan);
      canvas.Line(c.x - 2100, c.y - 500, c.x - 2300, c.y - 500, kCyan);
      // The two arrows point at the band from outside.
      canvas.Line(c.x - 2200, c.y - 500, c.x - 2200, c.y - 800, kCyan);
      Arrowhead(canvas, c.x - 2200, c.y - 500, 0, -1, kCyan);
      canvas.Line(c.x - 2200, c.y - 300, c.x - 2200, c.y, kCyan);
      Arrowhead(canvas, c.x - 2200, c.y - 300, 0, 1, kCyan);
      Label(canvas, c.x - 2150, c.y - 700 - 20.0 * canvas.FontSize(), "上部工舗装厚", kCyan);
      break;
    case 10:
      canvas.Line(c.x - 2000, c.y - 500, c.x + 2000, c.y - 500, kCyan);
      // The heads end at −300, on the block's top edge, and the shafts start at the line closing
      // the band above.
      arrows(-500, -300);
      LabelCentredAbove(canvas, c.x, c.y - 600, "舗装自重", kCyan);
      break;
    default:
      break;
  }
}

}  // namespace dravik::kelvane::ui::figures
