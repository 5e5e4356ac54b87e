/*
 * Draws the connecting slab at fixed offsets from the picture's centre and adds the cyan marks of
 * the focused item. White parts come first, so the cyan band of the pavement items lies over the
 * white one. The two lambdas hold what the items share: load arrows for the weights, an outside
 * dimension for the thicknesses.
 */
#include "kelvane/ui/pages/figures/joint_slab_figure.h"

#include "kelvane/ui/pages/figures/figure_marks.h"

namespace dravik::kelvane::ui::figures {

namespace {

// The load arrows carry a larger head than the dimension lines.
constexpr double kLoadHeadLength = 120.0;
constexpr double kLoadHeadHalfWidth = 45.0;

}  // namespace

void DrawJointSlabFigure(Canvas& canvas, int item, const std::string& pavementText) {
  canvas.Cls();
  const FigureCentre c = CentreOf(canvas);
  FigureTitle(canvas, "連接版");
  canvas.SetFontSize(10);
  canvas.SetFillStyle(FillStyle::Transparent);
  // Text without a leading number reads as 0 and gives no band. Items 3 and 4 draw their cyan band
  // regardless of this text.
  if (LeadingNumber(pavementText) > 0.0) canvas.Box(c.x - 1800, c.y - 200, c.x + 1800, c.y - 400, kWhite, true);
  canvas.Box(c.x - 1800, c.y - 200, c.x + 1800, c.y + 400, kWhite);

  auto arrows = [&](double from, double tip) {
    // 18 steps of 200 twips span the slab's 3600, which makes 19 shafts with one on either end.
    LoadArrowRow(canvas, c.x - 1800, 18, c.y + from, c.y + tip, kLoadHeadLength, kLoadHeadHalfWidth);
  };
  // A thickness between faces at `upper` and `lower`: extension lines to the
  // left, and two arrows from outside onto the faces.
  auto thickness = [&](double upper, double lower, double above, double below) {
    canvas.Line(c.x - 1900, c.y + lower, c.x - 2200, c.y + lower, kCyan);
    canvas.Line(c.x - 1900, c.y + upper, c.x - 2200, c.y + upper, kCyan);
    // `above` must lie over `upper` and `below` under `lower`; otherwise the shafts would cross
    // the thickness instead of pointing at it from outside.
    canvas.Line(c.x - 2100, c.y + above, c.x - 2100, c.y + upper, kCyan);
    Arrowhead(canvas, c.x - 2100, c.y + upper, 0, -1, kCyan);
    canvas.Line(c.x - 2100, c.y + below, c.x - 2100, c.y + lower, kCyan);
    Arrowhead(canvas, c.x - 2100, c.y + lower, 0, 1, kCyan);
  };
  // Estimated line height, 200 twips at size 10; subtracting it puts a label's foot on the given
  // level.
  const double line = 20.0 * canvas.FontSize();
  switch (item) {
    case 1:
      thickness(-200, 400, -500, 700);
      Label(canvas, c.x - 2050, c.y + 700 - line, "連接版厚", kCyan);
      break;
    case 2:
      // The arrows run from −100 to 300 and so stay inside the slab's −200 to 400.
      arrows(-100, 300);
      LabelCentredAbove(canvas, c.x, c.y - 400, "連接版自重", kCyan);
      break;
    case 3:
      canvas.Box(c.x - 1800, c.y - 200, c.x + 1800, c.y - 400, kCyan, true);
      thickness(-400, -200, -700, 100);
      Label(canvas, c.x - 2050, c.y - 700 - line, "連接版舗装厚", kCyan);
      break;
    case 4:
      canvas.Box(c.x - 1800, c.y - 200, c.x + 1800, c.y - 400, kCyan);
      arrows(-400, -200);
      LabelCentredAbove(canvas, c.x, c.y - 500, "連接版舗装自重", kCyan);
      break;
    default:
      break;
  }
}

}  // namespace dravik::kelvane::ui::figures
