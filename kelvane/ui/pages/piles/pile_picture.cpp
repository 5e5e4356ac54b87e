#include "kelvane/ui/pages/piles/pile_picture.h"

#include "kelvane/ui/pages/figures/figure_marks.h"

namespace dravik::kelvane::ui {

namespace {

using figures::Arrowhead;
using figures::kCyan;
using figures::kWhite;
using figures::kYellow;
using figures::Label;

// A vertical dimension line at x from y1 down to y2 with both heads.
void VerticalDimension(Canvas& canvas, double x, double y1, double y2) {
  canvas.Line(x, y1, x, y2, kCyan);
  Arrowhead(canvas, x, y1, 0.0, 1.0, kCyan);
  Arrowhead(canvas, x, y2, 0.0, -1.0, kCyan);
}

}  // namespace

void DrawPileDimensionPicture(Canvas& canvas) {
  canvas.Cls();
  canvas.SetFillStyle(FillStyle::Transparent);
  figures::FigureTitle(canvas, "杭の形状寸法");
  canvas.SetFontSize(7);

  // Superstructure, the pile head at its underside, the pile 300 twips wide
  // on the right; dimensions on the left, names on the right.
  const double head = 1000.0;
  const double joint = 2500.0;
  const double tip = 4050.0;
  const double left = 2500.0;
  const double right = 2800.0;
  canvas.Box(1600.0, 600.0, 3600.0, head, kWhite);
  Label(canvas, 2330.0, 690.0, "上部工", kWhite);
  canvas.Box(left, head, right, tip, kWhite);
  // The walls: thicker above the joint than below it.
  canvas.Line(left + 70.0, head, left + 70.0, joint, kWhite);
  canvas.Line(right - 70.0, head, right - 70.0, joint, kWhite);
  canvas.Line(left + 40.0, joint, left + 40.0, tip, kWhite);
  canvas.Line(right - 40.0, joint, right - 40.0, tip, kWhite);
  canvas.Line(2150.0, joint, right + 100.0, joint, kYellow);
  Label(canvas, right + 60.0, joint - 260.0, "継手位置", kYellow);
  Label(canvas, right + 60.0, head + 40.0, "杭頭", kWhite);
  Label(canvas, right + 60.0, 1700.0, "杭厚さ１", kCyan);
  Label(canvas, right + 60.0, 3200.0, "杭厚さ２", kCyan);

  // Pile length and section change position, both from the pile head.
  canvas.Line(1750.0, head, left, head, kCyan);
  canvas.Line(1750.0, tip, left, tip, kCyan);
  VerticalDimension(canvas, 1800.0, head, tip);
  Label(canvas, 1300.0, 3100.0, "杭長", kCyan);
  VerticalDimension(canvas, 2200.0, head, joint);
  Label(canvas, 830.0, 1650.0, "断面変化位置", kCyan);

  // Diameter below the tip.
  const double y = tip + 150.0;
  canvas.Line(left, y, right, y, kCyan);
  Arrowhead(canvas, left, y, 1.0, 0.0, kCyan);
  Arrowhead(canvas, right, y, -1.0, 0.0, kCyan);
  Label(canvas, right + 60.0, y - 110.0, "杭径", kCyan);
}

}  // namespace dravik::kelvane::ui
