#include "kelvane/ui/pages/conditions/block_plan_figure.h"

#include <algorithm>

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

// Twips a text keeps from a line beside it that it would otherwise touch.
constexpr double kClear = 30.0;

// The left of a text of `width` written above a dimension or direction
// line from x1 to x2, centred at `centredLeft` where it fits between the
// ends of the line clear of their arrowheads and extension lines; where the
// line is too short for it, beside the line's right end (or its left end
// where the picture ends first), as a drafter writes the value of a short
// dimension outside its extension lines.
// `lo` and `hi` bound the room beside the line (the side labels at the
// picture's top corners).
double LeftOverShortLine(double centredLeft, double width, double x1, double x2, double lo = kClear,
                         double hi = kFigurePictureWidth - kClear) {
  if (centredLeft >= x1 + A + kClear && centredLeft + width <= x2 - A - kClear) return centredLeft;
  if (x2 + kClear + width <= hi) return x2 + kClear;
  if (x1 - kClear - width >= lo) return x1 - kClear - width;
  return centredLeft;
}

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
  // Beside a short line it keeps clear of the side labels where it comes
  // level with them (their estimated widths, 20 twips a point a character,
  // 12 points).
  const QString acrossName = "法線直角方向";
  const double nameTop = yT - 770 - 20 * F;
  const bool levelWithSides = nameTop < 50 + 20 * 12 + kClear;
  c.PrintAt(LeftOverShortLine((xL + xR) / 2 - 10 * F * 6, c.TextWidth(acrossName), xL, xR,
                              levelWithSides ? 50 + 20 * 12 + 2 * 20 * 12 + kClear : kClear,
                              levelWithSides ? sw - 50 - 2 * 20 * 12 - kClear : sw - kClear),
            nameTop, acrossName);
  // 4.
  c.SetForeColor(kMagenta);
  const std::string overall = PlanLengthText(view.blockWidth + view.jointSlabWidth);
  Print(c,
        LeftOverShortLine(CentredLeft((xL + xR) / 2, overall, F), c.TextWidth(QString::fromStdString(overall)), xL,
                          xR),
        yT - 550 - 20 * F, overall);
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
  // The characters stand left of the direction line, beside its middle. A
  // block shorter than they are tall leaves the line's end marks and
  // arrowheads level with them, and its piles by the edge beside them:
  // they then stand above the line's upper end, 30 clear of its mark.
  double alongTop = yC - 40 * F;
  {
    const double height = c.TextHeight(along[3]);
    const double top = yC - 40 * F, bottom = yC + 20 * F + height;
    const bool endsBeside =
        (yT + A > top - kClear && yT < bottom + kClear) || (yB > top - kClear && yB - A < bottom + kClear);
    if (endsBeside) alongTop = yT - kClear - 3 * 20 * F - height;
  }
  for (int i = 0; i < 4; ++i) c.PrintAt(xR + 300 - 20 * F - 10, alongTop + 20 * F * i, along[i]);
  HeadOnVertical(c, xR + 300, yT, A);
  HeadOnVertical(c, xR + 300, yB, -A);
  // 7. The block length left of the block.
  c.SetForeColor(kMagenta);
  White(c, xL - 1100, yT, xL - 100, yT);
  White(c, xL - 1100, yB, xL - 100, yB);
  White(c, xL - 950, yT, xL - 950, yB);
  const std::string length = PlanLengthText(view.blockLength);
  // The text stands on its dimension line, which breaks behind it. A line
  // too short to hold it clear of both arrowheads keeps whole, and the text
  // stands under the lower extension line, centred on the line.
  const QRectF lengthCell = BlockLengthValueCell(c, f, view);
  if (lengthCell.bottom() <= yB) c.Box(lengthCell.left(), lengthCell.top(), lengthCell.right(), lengthCell.bottom(), kBlack, true);
  Print(c, lengthCell.left(), lengthCell.top(), length);
  HeadOnVertical(c, xL - 950, yT, A);
  HeadOnVertical(c, xL - 950, yB, -A);
  // 8. The block and connecting-slab widths.
  if (view.jointSlabWidth > 0.0) {
    White(c, xJ, yT - 450, xJ, yT - 100);
    White(c, xL, yT - 330, xR, yT - 330);
    const std::string block = PlanLengthText(view.blockWidth);
    const std::string joint = PlanLengthText(view.jointSlabWidth);
    // A width too wide for its part of the line stands beside it: the
    // block's left of the block, the slab's right of the slab.
    const double blockWidth = c.TextWidth(QString::fromStdString(block));
    double blockLeft = CentredLeft((xL + xJ) / 2, block, F);
    if (blockLeft < xL + A + kClear || blockLeft + blockWidth > xJ - A - kClear) blockLeft = xL - kClear - blockWidth;
    const double jointWidth = c.TextWidth(QString::fromStdString(joint));
    double jointLeft = CentredLeft((xJ + xR) / 2, joint, F);
    if (jointLeft < xJ + A + kClear || jointLeft + jointWidth > xR - A - kClear) jointLeft = xR + kClear;
    Print(c, blockLeft, yT - 330 - 20 * F, block);
    Print(c, jointLeft, yT - 330 - 20 * F, joint);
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

QRectF BlockLengthValueCell(const Canvas& c, const PlanFigureFrame& f, const PlanFigureView& view) {
  const double F = 10.0;
  const std::string length = PlanLengthText(view.blockLength);
  const QString text = QString::fromStdString(length);
  const double width = c.TextWidth(text), height = c.TextHeight(text);
  if (f.bottom - f.top >= height + 2 * (A + kClear))
    return {CentredLeft(f.left - 950, length, F), (f.top + f.bottom) / 2 - 10 * F, width, height};
  return {f.left - 950 - width / 2, f.bottom + kClear, width, height};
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
