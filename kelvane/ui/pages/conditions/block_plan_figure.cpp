#include "kelvane/ui/pages/conditions/block_plan_figure.h"

#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/pages/conditions/figure_colours.h"
#include "kelvane/ui/pages/conditions/slab_plan.h"

namespace dravik::kelvane::ui {

namespace {

using namespace figure_colour;

constexpr double A = ArrowHeadLength;
constexpr double H = ArrowHeadHalfWidth;

void White(Canvas& c, double x1, double y1, double x2, double y2) { c.Line(x1, y1, x2, y2, kWhite); }

// Arrowheads at a tip on a horizontal line: `back` +80 points the head left,
// −80 right.
void HeadOnHorizontal(Canvas& c, double x, double y, double back) {
  White(c, x, y, x + back, y - H);
  White(c, x, y, x + back, y + H);
}
// On a vertical line: `back` +80 points the head up, −80 down.
void HeadOnVertical(Canvas& c, double x, double y, double back) {
  White(c, x, y, x - H, y + back);
  White(c, x, y, x + H, y + back);
}

void Print(Canvas& c, double x, double y, const std::string& text) { c.PrintAt(x, y, QString::fromStdString(text)); }

// A number written centred on x: half-width characters, 10·F each.
double CentredLeft(double x, const std::string& text, double f) { return x - 5.0 * f * CharacterCount(text); }

}  // namespace

std::optional<PlanFigureFrame> DrawBlockPlan(Canvas& canvas, const PlanFigureView& view) {
  canvas.SetBackColor(kBlack);
  canvas.SetFillStyle(FillStyle::Transparent);
  canvas.Cls();
  std::optional<PlanFigureFrame> frame = SetPilePlanFrame(view, kBlockPlanShiftX, kBlockPlanShiftY);
  if (!frame) return std::nullopt;
  const PlanFigureFrame& f = *frame;
  canvas.Box(f.left, f.top, f.jointX, f.bottom, kWhite);
  canvas.Box(f.left, f.top, f.right, f.bottomAll, kWhite);
  DrawBlockPlanAnnotations(canvas, f, view);
  return frame;
}

void DrawBlockPlanAnnotations(Canvas& c, const PlanFigureFrame& f, const PlanFigureView& view) {
  const double sw = kFigurePictureWidth;
  const double sh = kFigurePictureHeight;
  const double xL = f.left, xJ = f.jointX, xR = f.right, yT = f.top, yB = f.bottom, yC = f.centreY;

  // 1. Which side is sea and which end is left.
  double F = 12.0;
  c.SetFontSize(F);
  c.SetForeColor(kWhite);
  const bool seaLeft = view.orientation[0] == 0;
  const bool leftUp = view.orientation[1] == 0;
  const QString leftSide = seaLeft ? "海←" : "陸←";
  const QString rightSide = seaLeft ? "→陸" : "→海";
  c.PrintAt(50 + 20 * F, 50, leftSide);
  c.PrintAt(sw - 50 - 20 * F * static_cast<double>(rightSide.size()), 50, rightSide);
  c.PrintAt(50, 100 + 20 * F, leftUp ? "左" : "右");
  c.PrintAt(50, 120 + 40 * F, "↑");
  c.PrintAt(50, sh - 70 - 40 * F, "↓");
  c.PrintAt(50, sh - 50 - 20 * F, leftUp ? "右" : "左");

  // 2. The overall width and the direction line across the block.
  F = 10.0;
  c.SetFontSize(F);
  c.SetForeColor(kMagenta);
  White(c, xL, yT - 650, xL, yT - 100);
  White(c, xR, yT - 650, xR, yT - 100);
  White(c, xL, yT - 720, xL, yT - 820);
  White(c, xR, yT - 720, xR, yT - 820);
  White(c, xL, yT - 550, xR, yT - 550);
  White(c, xL, yT - 770, xR, yT - 770);
  // 3.
  c.SetForeColor(kWhite);
  c.PrintAt((xL + xR) / 2 - 10 * F * 6, yT - 770 - 20 * F, "法線直角方向");
  // 4.
  c.SetForeColor(kMagenta);
  const std::string overall = PlanLengthText(view.blockWidth + view.jointSlabWidth);
  Print(c, CentredLeft((xL + xR) / 2, overall, F), yT - 550 - 20 * F, overall);
  // 5.
  c.SetForeColor(kWhite);
  HeadOnHorizontal(c, xL, yT - 550, A);
  HeadOnHorizontal(c, xR, yT - 550, -A);
  HeadOnHorizontal(c, xL, yT - 770, A);
  HeadOnHorizontal(c, xR, yT - 770, -A);
  // 6. The direction line along the block, right of the connecting slab.
  White(c, xR + 250, yT, xR + 350, yT);
  White(c, xR + 250, yB, xR + 350, yB);
  White(c, xR + 300, yT, xR + 300, yB);
  const char* along[] = {"法", "線", "方", "向"};
  for (int i = 0; i < 4; ++i) c.PrintAt(xR + 300 - 20 * F - 10, yC - 40 * F + 20 * F * i, along[i]);
  HeadOnVertical(c, xR + 300, yT, A);
  HeadOnVertical(c, xR + 300, yB, -A);
  // 7. The block length left of the block.
  c.SetForeColor(kMagenta);
  White(c, xL - 1100, yT, xL - 100, yT);
  White(c, xL - 1100, yB, xL - 100, yB);
  White(c, xL - 950, yT, xL - 950, yB);
  const std::string length = PlanLengthText(view.blockLength);
  // The text stands on its dimension line, which breaks behind it.
  const QString lengthText = QString::fromStdString(length);
  const double lengthLeft = CentredLeft(xL - 950, length, F);
  c.Box(lengthLeft, (yT + yB) / 2 - 10 * F, lengthLeft + c.TextWidth(lengthText),
        (yT + yB) / 2 - 10 * F + c.TextHeight(lengthText), kBlack, true);
  Print(c, lengthLeft, (yT + yB) / 2 - 10 * F, length);
  HeadOnVertical(c, xL - 950, yT, A);
  HeadOnVertical(c, xL - 950, yB, -A);
  // 8. The block and connecting-slab widths.
  if (view.jointSlabWidth > 0.0) {
    White(c, xJ, yT - 450, xJ, yT - 100);
    White(c, xL, yT - 330, xR, yT - 330);
    const std::string block = PlanLengthText(view.blockWidth);
    const std::string joint = PlanLengthText(view.jointSlabWidth);
    Print(c, CentredLeft((xL + xJ) / 2, block, F), yT - 330 - 20 * F, block);
    Print(c, CentredLeft((xJ + xR) / 2, joint, F), yT - 330 - 20 * F, joint);
    HeadOnHorizontal(c, xL, yT - 330, A);
    HeadOnHorizontal(c, xJ, yT - 330, -A);
    HeadOnHorizontal(c, xJ, yT - 330, A);
    HeadOnHorizontal(c, xR, yT - 330, -A);
    c.SetForeColor(kWhite);
    const double ch = 20 * F;
    // Centred on the slab where one character fits on it, else beside it.
    const double x = ch < xR - xJ ? (xJ + xR) / 2 - ch / 2 : xR + 20;
    c.PrintAt(x, yC - 1.5 * ch - 20, "連");
    c.PrintAt(x, yC - 0.5 * ch, "接");
    c.PrintAt(x, yC + 0.5 * ch + 25, "版");
  }
}

void DrawSlabThicknessPlan(Canvas& c, const PlanFigureView& view, int zone) {
  const std::optional<SlabPlan> plan = BeginSlabPlan(c, view);
  if (!plan) return;
  const PlanFigureFrame& f = plan->frame;
  const double x1 = plan->innerLeft, y1 = plan->innerTop, x2 = plan->innerRight, y2 = plan->innerBottom;
  if (zone == 0) {
    c.Box(x1, y1, x2, y2, kGreen, true);
  } else {
    c.Box(f.left, f.top, f.jointX, f.bottom, kGreen, true);
    c.Box(x1, y1, x2, y2, kBlack, true);
  }
  FinishSlabPlan(c, *plan, view, kWhite);
}

}  // namespace dravik::kelvane::ui
