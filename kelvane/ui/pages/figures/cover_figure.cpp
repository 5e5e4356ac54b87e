/*
 * Draws a beam's cross-section with its bar layers and dimension lines, placed by offsets from the
 * canvas centre with y growing downwards. The section comes first, then the upper bars with
 * dimensions on the right, the lower bars with dimensions on the left, and last the marks for item
 * 5. Two helpers turn a layer count into the depth that a vertical dimension spans; they must
 * agree with the spacing in the circle loops. Fill settings stay on the canvas between calls, so
 * the drawing order matters.
 */
#include "kelvane/ui/pages/figures/cover_figure.h"

#include <algorithm>

#include "kelvane/ui/pages/figures/figure_marks.h"

namespace dravik::kelvane::ui::figures {

namespace {

const QColor kBarColour{128, 255, 255};
constexpr double kTop = -1060;
constexpr double kBottom = 940;

// The depth from the face to the middle of the layers: the first layer lies
// 300 (top) or 200 (bottom) inside, the others follow 120 apart.
double UpperDepth(int layers) { return 300.0 + 60.0 * (layers - 1); }
// Three layers lie 200, 320 and 440 above the bottom face; their middle is 200 + 60 * 2 = 320.
double LowerDepth(int layers) { return 200.0 + 60.0 * (layers - 1); }

}  // namespace

void DrawCoverFigure(Canvas& canvas, int upperLayers, int lowerLayers, int item, const std::string& reductionText) {
  upperLayers = std::clamp(upperLayers, 0, kMaxBarLayers);
  lowerLayers = std::clamp(lowerLayers, 0, kMaxBarLayers);
  canvas.Cls();
  const FigureCentre c = CentreOf(canvas);
  FigureTitle(canvas, "梁");
  canvas.SetFontSize(10);
  canvas.SetForeColor(kCyan);
  canvas.SetFillStyle(FillStyle::Transparent);
  // At size 10 a label of eight characters is taken as 20 * 10 * 7 = 1400 wide.
  const double f = canvas.FontSize();
  const QString vertical = "有効かぶり(縦)";
  const QString horizontal = "有効かぶり(横)";
  // The lower labels end at their dimension line, taking every character
  // as full width as the page's layout does.
  const double labelWidth = 20.0 * f * (vertical.size() - 1);

  canvas.Box(c.x - 700, c.y + kBottom, c.x + 700, c.y + kTop, kWhite);
  // The black line covers the middle of the section's white top edge, so the band, 100 deep, keeps
  // only its sides and bottom.
  if (LeadingNumber(reductionText) > 0.0) {
    canvas.Box(c.x - 300, c.y + kTop, c.x + 300, c.y + kTop + 100, kWhite);
    canvas.Line(c.x - 300, c.y + kTop, c.x + 300, c.y + kTop, kBlack);
  }

  canvas.SetFillColor(kBarColour);
  canvas.SetFillStyle(FillStyle::Solid);
  // Without layers the dimensions are skipped too, as UpperDepth(0) would still give 240.
  if (upperLayers > 0) {
    for (int k = 1; k <= upperLayers; ++k)
      for (int j = 0; j <= 10; ++j) canvas.Circle(c.x - 600 + 120.0 * j, c.y - 760 + 120.0 * (k - 1), 30, kBarColour);
    const double d = UpperDepth(upperLayers);
    canvas.Line(c.x + 800, c.y + kTop, c.x + 1300, c.y + kTop, kCyan);
    canvas.Line(c.x + 800, c.y + kTop + d, c.x + 1300, c.y + kTop + d, kCyan);
    canvas.Line(c.x + 1200, c.y + kTop, c.x + 1200, c.y + kTop + d, kCyan);
    // The last two numbers point from the tip along the shaft, here downwards.
    Arrowhead(canvas, c.x + 1200, c.y + kTop, 0, 1, kCyan);
    Arrowhead(canvas, c.x + 1200, c.y + kTop + d, 0, -1, kCyan);
    Label(canvas, c.x + 1300, c.y + kTop + d / 2.0 - 10.0 * f, vertical, kCyan);
    // The gap between the outermost bar at 600 and the side at 700 is too narrow for arrows, so
    // the shafts lie outside it.
    canvas.Line(c.x + 600, c.y - 360, c.x + 600, c.y - 160, kCyan);
    canvas.Line(c.x + 600, c.y - 260, c.x + 300, c.y - 260, kCyan);
    canvas.Line(c.x + 700, c.y - 260, c.x + 1000, c.y - 260, kCyan);
    Arrowhead(canvas, c.x + 600, c.y - 260, -1, 0, kCyan);
    Arrowhead(canvas, c.x + 700, c.y - 260, 1, 0, kCyan);
    Label(canvas, c.x + 800, c.y - 240, horizontal, kCyan);
  }
  if (lowerLayers > 0) {
    for (int k = 1; k <= lowerLayers; ++k)
      for (int j = 0; j <= 10; ++j) canvas.Circle(c.x - 600 + 120.0 * j, c.y + 740 - 120.0 * (k - 1), 30, kBarColour);
    const double d = LowerDepth(lowerLayers);
    canvas.Line(c.x - 800, c.y + kBottom, c.x - 1300, c.y + kBottom, kCyan);
    canvas.Line(c.x - 800, c.y + kBottom - d, c.x - 1300, c.y + kBottom - d, kCyan);
    canvas.Line(c.x - 1200, c.y + kBottom, c.x - 1200, c.y + kBottom - d, kCyan);
    Arrowhead(canvas, c.x - 1200, c.y + kBottom, 0, -1, kCyan);
    Arrowhead(canvas, c.x - 1200, c.y + kBottom - d, 0, 1, kCyan);
    Label(canvas, c.x - 1200 - labelWidth, c.y + kBottom - d / 2.0 - 10.0 * f, vertical, kCyan);
    canvas.Line(c.x - 600, c.y + 240, c.x - 600, c.y + 40, kCyan);
    canvas.Line(c.x - 600, c.y + 140, c.x - 300, c.y + 140, kCyan);
    canvas.Line(c.x - 700, c.y + 140, c.x - 1000, c.y + 140, kCyan);
    Arrowhead(canvas, c.x - 600, c.y + 140, 1, 0, kCyan);
    Arrowhead(canvas, c.x - 700, c.y + 140, -1, 0, kCyan);
    Label(canvas, c.x - 700 - labelWidth, c.y + 160, horizontal, kCyan);
  }
  // Ends the solid fill of the bars so that it does not carry over to later shapes.
  canvas.SetFillColor(kBlack);
  canvas.SetFillStyle(FillStyle::Transparent);

  // Depends on the item alone, so the marks appear even when no reduction band is drawn.
  if (item == 5) {
    canvas.Line(c.x - 800, c.y + kTop, c.x - 1300, c.y + kTop, kCyan);
    canvas.Line(c.x - 800, c.y + kTop + 100, c.x - 1300, c.y + kTop + 100, kCyan);
    canvas.Line(c.x - 1200, c.y + kTop, c.x - 1200, c.y + kTop - 200, kCyan);
    canvas.Line(c.x - 1200, c.y + kTop + 100, c.x - 1200, c.y + kTop + 300, kCyan);
    Arrowhead(canvas, c.x - 1200, c.y + kTop, 0, -1, kCyan);
    Arrowhead(canvas, c.x - 1200, c.y + kTop + 100, 0, 1, kCyan);
  }
}

}  // namespace dravik::kelvane::ui::figures
