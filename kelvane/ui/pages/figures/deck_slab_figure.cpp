/*
 * Draws a schematic slab section at fixed twip offsets from the picture's centre, so the entered
 * covers decide the order of the bars and never a distance. For each face BarsOf turns the two
 * covers into bar levels, and the same FaceBars then goes to DrawBars and DrawCovers, which keeps
 * bars, dimensions and letters in agreement. Font size and fill are canvas state:
 * DrawDeckSlabFigure sets them before calling the helpers, which read the current size, so the
 * order of its calls matters.
 */
#include "kelvane/ui/pages/figures/deck_slab_figure.h"

#include "kelvane/ui/pages/figures/figure_marks.h"

#include <algorithm>

namespace dravik::kelvane::ui::figures {

namespace {

// Vertical offsets from the centre, positive downwards, so the upper face has the negative values.
struct FaceLevels {
  double face;  // the slab face line
  double near;  // the bar level nearer the face
  double far;
};
// Both faces place their levels 300 and 500 twips inside the concrete: −1000 to −700 and −500
// above, 500 to 200 and 0 below.
constexpr FaceLevels kUpper{-1000, -700, -500};
constexpr FaceLevels kLower{500, 200, 0};

struct FaceBars {
  double parallelLevel;
  double perpendicularLevel;
};

// The bar with the smaller cover lies nearer the face; a tie puts the
// parallel bar there.
FaceBars BarsOf(const FaceLevels& levels, double perpendicularCover, double parallelCover) {
  // With covers a = 70 and b = 50 on the upper face the parallel bar gets −700 and the
  // perpendicular one −500. Two empty boxes read as 0 and 0, a tie.
  if (perpendicularCover >= parallelCover) return {levels.near, levels.far};
  return {levels.far, levels.near};
}

// The parallel bar is seen from the side, a band 80 twips high with round ends; the perpendicular
// bars are seen end on, as circles at −1750, −250 and 1250.
void DrawBars(Canvas& canvas, const FigureCentre& c, const FaceBars& bars) {
  const double p = c.y + bars.parallelLevel;
  canvas.Box(c.x - 2460, p - 40, c.x + 1960, p + 40, kGreen, true);
  canvas.Circle(c.x - 2460, p, 40, kGreen);
  canvas.Circle(c.x + 1960, p, 40, kGreen);
  for (int i = 0; i < 3; ++i) canvas.Circle(c.x - 1750 + 1500.0 * i, c.y + bars.perpendicularLevel, 50, kGreen);
}

}  // namespace

double LetterLeft(const Canvas& canvas, double dimensionX, const QString& letter) {
  // At size 12 the usual offset is 144 twips. A letter 120 wide needs 120 + 45 = 165, so the
  // smaller coordinate, 165 left of the line, wins.
  return std::min(dimensionX - 12.0 * canvas.FontSize(), dimensionX - canvas.TextWidth(letter) - kLetterClearance);
}

namespace {

void DrawCovers(Canvas& canvas, const FigureCentre& c, const FaceLevels& levels, const FaceBars& bars,
                const char* perpendicularLetter, const char* parallelLetter) {
  const double s = levels.face;
  const double size = canvas.FontSize();
  // A dimension from the face to a level, with its heads pointing out at
  // the extension lines.
  auto dimension = [&](double x, double level, double barExtensionEnd, bool withFaceLine) {
    // Exact comparison of doubles holds here because BarsOf copies its levels unchanged from the
    // same FaceLevels. The extension line starts clear of the bar it belongs to: the parallel bar
    // ends at 2000, the last circle at 1300.
    const bool parallelHere = level == bars.parallelLevel;
    const double x0 = parallelHere ? 2100 : 1390;
    if (withFaceLine) canvas.Line(c.x + 2100, c.y + s, c.x + 3000, c.y + s, kCyan);
    canvas.Line(c.x + x0, c.y + level, c.x + barExtensionEnd, c.y + level, kCyan);
    canvas.Line(c.x + x, c.y + s, c.x + x, c.y + level, kCyan);
    // The sign points from the face into the slab, downwards for the upper face and upwards for
    // the lower, so one lambda serves both.
    const double towardLevel = level > s ? 1.0 : -1.0;
    Arrowhead(canvas, c.x + x, c.y + s, 0, towardLevel, kCyan);
    Arrowhead(canvas, c.x + x, c.y + level, 0, -towardLevel, kCyan);
    // The letter follows the bar and not the position, so exchanging the two covers exchanges the
    // letters as well.
    const QString letter = parallelHere ? parallelLetter : perpendicularLetter;
    Label(canvas, LetterLeft(canvas, c.x + x, letter), c.y + (s + level) / 2.0 - 10.0 * size, letter, kCyan);
  };
  // The face line is drawn once, out to 3000, and serves the second dimension at 2900 too.
  dimension(2450, levels.near, 2550, true);
  dimension(2900, levels.far, 3000, false);
}

}  // namespace

void DrawDeckSlabFigure(Canvas& canvas, const DeckSlabFigureInput& input) {
  canvas.Cls();
  const FigureCentre c = CentreOf(canvas);
  FigureTitle(canvas, "床版");
  canvas.SetFontSize(12);
  canvas.SetForeColor(kCyan);

  canvas.Line(c.x - 2500, c.y - 1000, c.x + 2000, c.y - 1000, kWhite);
  if (input.haunch) {
    // The lower face stops at −1900 and the haunch falls 600 over 600 twips. The cyan line falls
    // 200 over the same 600, which is the ratio in its label.
    canvas.Line(c.x - 1900, c.y + 500, c.x + 2000, c.y + 500, kWhite);
    canvas.Line(c.x - 1900, c.y + 500, c.x - 2500, c.y + 1100, kWhite);
    canvas.Line(c.x - 1900, c.y + 500, c.x - 2500, c.y + 700, kCyan);
    canvas.SetFontSize(10);
    Label(canvas, c.x - 2400, c.y + 500 - 10.0 * canvas.FontSize(), "1：3", kCyan);
    canvas.SetFontSize(12);
  } else {
    canvas.Line(c.x - 2500, c.y + 500, c.x + 2000, c.y + 500, kWhite);
  }

  const double a = LeadingNumber(input.upperPerpendicular);
  const double b = LeadingNumber(input.upperParallel);
  const double cc = LeadingNumber(input.lowerPerpendicular);
  const double d = LeadingNumber(input.lowerParallel);

  canvas.SetFillColor(kGreen);
  canvas.SetFillStyle(FillStyle::Solid);
  const FaceBars upper = BarsOf(kUpper, a, b);
  DrawBars(canvas, c, upper);
  DrawCovers(canvas, c, kUpper, upper, "a", "b");

  canvas.SetFontSize(11);
  // The leader starts at the leftmost perpendicular bar, whose level depends on the covers, and
  // bends to the fixed line under the label.
  canvas.Line(c.x - 1750, c.y + upper.perpendicularLevel, c.x - 1550, c.y - 150, kCyan);
  canvas.Line(c.x - 1550, c.y - 150, c.x + 450, c.y - 150, kCyan);
  Label(canvas, c.x - 1500, c.y - 150 - 20.0 * canvas.FontSize(), "法線直角方向鉄筋", kCyan);
  canvas.SetFontSize(12);

  const FaceBars lower = BarsOf(kLower, cc, d);
  DrawBars(canvas, c, lower);
  DrawCovers(canvas, c, kLower, lower, "c", "d");

  canvas.SetFontSize(11);
  // This leader starts on the parallel bar and ends at 800, below the lower face at 500.
  canvas.Line(c.x - 1750, c.y + lower.parallelLevel, c.x - 1550, c.y + 800, kCyan);
  canvas.Line(c.x - 1550, c.y + 800, c.x + 450, c.y + 800, kCyan);
  Label(canvas, c.x - 1500, c.y + 800 - 20.0 * canvas.FontSize(), "法線平行方向鉄筋", kCyan);
}

}  // namespace dravik::kelvane::ui::figures
