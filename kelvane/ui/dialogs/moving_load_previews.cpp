/*
 * Scales and draws the vehicle plan and the load line on a canvas, straight from the window's cell
 * texts. A fit chooses the scale and model window of its picture and keeps them in view; drawing
 * and highlighting turn metres into twips through X and Y with those values, so a fit has to come
 * first and be repeated when what it was based on changes. Highlights paint over the existing
 * figure without clearing it, so an earlier highlight goes away only with a new draw.
 */
#include "kelvane/ui/dialogs/moving_load_previews.h"

#include <QColor>
#include <QString>
#include <algorithm>
#include <cmath>

#include "kelvane/ui/common/twips.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kCyan(0, 255, 255);
const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 255, 0);

// Whole numbers with halves going to the even neighbour.
double RoundEven(double value) { return std::nearbyint(value); }

// A cell still blank reads as 0, so a half-typed row is drawn with zero for the missing position
// or size instead of being left out.
double CellValue(const PreviewInput& in, int row, int col) { return in.cell ? platform::Val(in.cell(row, col)) : 0.0; }

struct Patch {
  double x, y, wx, wy;
};

Patch PatchOf(const PreviewInput& in, int row) {
  return {CellValue(in, row, 1), CellValue(in, row, 2), CellValue(in, row, 3), CellValue(in, row, 4)};
}

// Besides the view, this sets the centre that both previews share: fitting one picture replaces
// the centre left by the other. Drawing at fixed distances from the centre therefore relies on its
// own picture having been fitted last, unless both have the same size.
void TakePicture(PreviewView& view, const Canvas& picture, double& centreX, double& centreY) {
  view.PicLeft = static_cast<int>(picture.ScaleLeft());
  view.PicWidth = static_cast<int>(picture.ScaleWidth());
  view.PicTop = static_cast<int>(picture.ScaleTop());
  view.PicHeight = static_cast<int>(picture.ScaleHeight());
  centreX = picture.ScaleWidth() / 2.0;
  centreY = picture.ScaleHeight() / 2.0;
}

void Prepare(Canvas& picture) {
  picture.SetDrawWidth(1);
  picture.SetDrawStyle(0);
  picture.SetFillStyle(FillStyle::Transparent);
}

// Strokes of an arrowhead at (x, y) whose two points lie `dx`, `dy` (one of
// them 0) along the line from the tip.
void ArrowHead(Canvas& c, double x, double y, int dx, int dy, const QColor& color) {
  // The barbs run from the tip back along the shaft: dx = +1 puts them to the right of the tip, so
  // the arrow points left; dy = -1 puts them above the tip, so it points down.
  if (dy == 0) {
    c.Line(x, y, x + dx * ArrowHeadLength, y - ArrowHeadHalfWidth, color);
    c.Line(x, y, x + dx * ArrowHeadLength, y + ArrowHeadHalfWidth, color);
  } else {
    c.Line(x, y, x - ArrowHeadHalfWidth, y + dy * ArrowHeadLength, color);
    c.Line(x, y, x + ArrowHeadHalfWidth, y + dy * ArrowHeadLength, color);
  }
}

// Len · Size · 20: each character counted as wide as the font's point size.
double LabelWidth(const Canvas& c, const QString& label) { return label.size() * c.FontSize() * 20.0; }

void Label(Canvas& c, double x, double y, const QString& label) {
  c.SetForeColor(kGreen);
  c.PrintAt(x, y, label);
}

}  // namespace

// Metres from the left edge of the view, scaled and rounded down to whole twips: XMin -1, Scale
// 500 and x 2.5 give 1750.
double MovingLoadPreviews::X(int k, double x) const {
  const PreviewView& v = view[static_cast<std::size_t>(k)];
  return std::floor((x - v.XMin) * v.Scale);
}

// Measured down from YMax, because picture y grows downwards while model y grows upwards: YMax 3,
// Scale 500 and y 1 give 1000.
double MovingLoadPreviews::Y(int k, double y) const {
  const PreviewView& v = view[static_cast<std::size_t>(k)];
  return std::floor((v.YMax - y) * v.Scale);
}

// ---- the patch plan --------------------------------------------------------------

void MovingLoadPreviews::FitPatchPreview(const Canvas& picture, const PreviewInput& in) {
  // Example without patches: W 2 and L 6 give x -1..7 and y -2..2, thus nx 8 and ny 4. A picture
  // of 4000 by 3000 twips allows 500 and 750 twips per metre; 500 is taken, and the view becomes x
  // -1..7 and y -3..3.
  PreviewView& v = view[0];
  TakePicture(v, picture, centreX, centreY);
  const double W = in.width;
  const double L = in.length;
  // The limits start the wrong way round so that the first patch replaces them; without patches
  // the comparisons with the vehicle's outline below do so.
  double xMin = 999, xMax = -999, yMin = 999, yMax = -999;
  const int n = NumberedRows(kPatchGrid, in.cell);
  for (int r = 1; r <= n; ++r) {
    const Patch p = PatchOf(in, r);
    if (p.x < xMin) xMin = p.x;
    if (p.x + p.wx / 2 > xMax) xMax = p.x + p.wx / 2;
    if (p.y > 0) {
      if (p.y < yMin) yMin = p.y;
      if (p.y + p.wy / 2 > yMax) yMax = p.y + p.wy / 2;
    } else {
      if (p.y > yMax) yMax = p.y;
      if (p.y - p.wy / 2 < yMin) yMin = p.y - p.wy / 2;
    }
  }
  if (xMin > 0) xMin = 0;
  if (xMax < L) xMax = L;
  if (-W / 2 < yMin) yMin = -W / 2;
  if (W / 2 > yMax) yMax = W / 2;
  xMax += 1;
  xMin -= 1;
  yMax += 1;
  yMin -= 1;
  // The scale comes from whole metres. A range of 8.5 counts as 8, and the missing half metre is
  // taken equally from the 1 m margins at both ends.
  const double nx = RoundEven(xMax - xMin);
  const double ny = RoundEven(yMax - yMin);
  const double spanX = v.PicWidth - v.PicLeft;
  const double spanY = v.PicHeight - v.PicTop;
  // The smaller scale fits both directions, and using it for both keeps the plan undistorted.
  v.Scale = std::min(spanX / nx, spanY / ny);
  // The divisions are floating-point and are checked afterwards. A picture without width gives
  // Scale 0 and then 0/0 in XMin, which is why the limits are tested once more below.
  v.drawable = nx > 0 && ny > 0 && std::isfinite(v.Scale) && v.Scale > 0;
  // The range is centred in the picture, so the direction with room to spare shows more than was
  // asked for.
  const double cx = (xMin + xMax) / 2;
  const double cy = (yMin + yMax) / 2;
  v.XMin = cx - spanX / v.Scale / 2;
  v.XMax = cx + spanX / v.Scale / 2;
  v.YMin = cy - spanY / v.Scale / 2;
  v.YMax = cy + spanY / v.Scale / 2;
  if (!std::isfinite(v.XMin) || !std::isfinite(v.YMax)) v.drawable = false;
}

void MovingLoadPreviews::DrawPatchPreview(Canvas& picture, const PreviewInput& in) {
  picture.SetBackColor(kBlack);
  picture.Cls();
  if (!view[0].drawable) return;
  Prepare(picture);
  // Picture height of model y = 0, the axis from which the patches' y is measured.
  const double y0 = std::floor(view[0].YMax * view[0].Scale);
  // A dashed line of 63 strokes, 60 twips long with gaps of 60, from centreX - 3690 to centreX +
  // 3810. Its length does not follow the scale.
  for (int i = 1; i <= 125; i += 2) {
    const double x = centreX - 3750 + 60.0 * i;
    picture.Line(x, y0, x + 60, y0, kCyan);
  }
  const double W = in.width;
  const double L = in.length;
  picture.Box(X(0, 0), Y(0, -W / 2), X(0, L), Y(0, W / 2), kWhite);
  const int n = NumberedRows(kPatchGrid, in.cell);
  for (int r = 1; r <= n; ++r) {
    const Patch p = PatchOf(in, r);
    picture.Box(X(0, p.x - p.wx / 2), Y(0, p.y - p.wy / 2), X(0, p.x + p.wx / 2), Y(0, p.y + p.wy / 2), kCyan, true);
  }
}

void MovingLoadPreviews::HighlightPatchCell(Canvas& picture, const PreviewInput& in, int row, int col) {
  if (!view[0].drawable) return;
  Prepare(picture);
  const double W = in.width;
  const double L = in.length;
  picture.Box(X(0, 0), Y(0, -W / 2), X(0, L), Y(0, W / 2), kWhite);
  const Patch p = PatchOf(in, row);
  const double size = picture.FontSize();
  // e is the patch edge on the side of the axis y = 0, and o moves 100 twips further that way: y 1
  // and width 0.5 give e 0.75 and a line below that edge, y -1 gives e -0.75 and a line above it.
  const double e = p.y >= 0 ? p.y - p.wy / 2 : p.y + p.wy / 2;
  const double o = p.y >= 0 ? 100 : -100;
  const double h = std::floor((view[0].YMax - e) * view[0].Scale) + o;
  // h is the height for horizontal dimension lines; v, 100 twips left of the patch, is the place
  // for vertical ones.
  const double v = X(0, p.x - p.wx / 2) - 100;
  picture.SetForeColor(kGreen);
  auto vTicks = [&](double x1, double x2) {
    picture.Line(x1, h - 100, x1, h + 100, kGreen);
    picture.Line(x2, h - 100, x2, h + 100, kGreen);
  };
  auto hTicks = [&](double y1, double y2) {
    picture.Line(v - 100, y1, v + 100, y1, kGreen);
    picture.Line(v - 100, y2, v + 100, y2, kGreen);
  };
  switch (col) {
    case 1: {
      const QString label = QString::fromUtf8("ｘ方向位置");
      const double a = X(0, 0), b = X(0, p.x);
      picture.Line(a, h, b, h, kGreen);
      vTicks(a, b);
      ArrowHead(picture, a, h, +1, 0, kGreen);
      ArrowHead(picture, b, h, -1, 0, kGreen);
      Label(picture, (a + b) / 2 - LabelWidth(picture, label) / 2, e >= 0 ? h + 20 * size + 50 : h - 20 * size - 50,
            label);
      break;
    }
    // Measured from the axis to the patch centre, so the line runs up or down with the sign of y
    // and the arrowheads turn with it.
    case 2: {
      const QString label = QString::fromUtf8("ｙ方向位置");
      const double a = Y(0, 0), b = Y(0, p.y);
      picture.Line(v, a, v, b, kGreen);
      hTicks(a, b);
      // Upwards in the picture is towards smaller y.
      ArrowHead(picture, v, a, 0, p.y >= 0 ? -1 : +1, kGreen);
      ArrowHead(picture, v, b, 0, p.y >= 0 ? +1 : -1, kGreen);
      // The label ends 50 twips left of the line; 10 * size is half the text height in twips and
      // centres it vertically.
      Label(picture, v - LabelWidth(picture, label) - 50, (b + a) / 2 - 10 * size, label);
      break;
    }
    case 3: {
      const QString label = QString::fromUtf8("ｘ方向幅");
      const double a = X(0, p.x - p.wx / 2), b = X(0, p.x + p.wx / 2);
      picture.Line(a, h, b, h, kGreen);
      vTicks(a, b);
      ArrowHead(picture, a, h, +1, 0, kGreen);
      ArrowHead(picture, b, h, -1, 0, kGreen);
      Label(picture, (a + b) / 2 - LabelWidth(picture, label) / 2, e >= 0 ? h + 20 * size : h - 40 * size, label);
      break;
    }
    // With a positive width the upper edge is always the higher one in the picture, so these
    // arrowheads need no test of the sign of y.
    case 4: {
      const QString label = QString::fromUtf8("ｙ方向幅");
      const double lower = Y(0, p.y - p.wy / 2), upper = Y(0, p.y + p.wy / 2);
      picture.Line(v, lower, v, upper, kGreen);
      hTicks(lower, upper);
      ArrowHead(picture, v, lower, 0, -1, kGreen);
      ArrowHead(picture, v, upper, 0, +1, kGreen);
      Label(picture, v - LabelWidth(picture, label) - 50, (lower + upper) / 2 - 10 * size, label);
      break;
    }
    // A load has no extent to measure, so the patch itself is redrawn in green with the label to
    // its left.
    case 5: {
      const QString label = QString::fromUtf8("作用荷重");
      const double top = Y(0, p.y + p.wy / 2), bottom = Y(0, p.y - p.wy / 2);
      picture.Box(X(0, p.x - p.wx / 2), bottom, X(0, p.x + p.wx / 2), top, kGreen, true);
      Label(picture, X(0, p.x - p.wx / 2) - LabelWidth(picture, label) - 50, (top + bottom) / 2 - 10 * size, label);
      break;
    }
    default:
      break;
  }
}

// ---- the load line ---------------------------------------------------------------

namespace {

struct LineGeometry {
  double D;  // length of the line shown
  double s;  // model x of its start
};

LineGeometry LineOf(const PreviewInput& in) {
  // The line shown is centred within the longer side. W 2.5 and L 7 give M 7; direction 0 then has
  // D 2.5 and s 2.25, direction 1 has D 7 and s 0.
  const double M = in.width > in.length ? in.width : in.length;
  const double D = in.direction == 1 ? in.length : in.width;
  return {D, M / 2 - D / 2};
}

}  // namespace

void MovingLoadPreviews::FitLoadLinePreview(const Canvas& picture, const PreviewInput& in) {
  PreviewView& v = view[1];
  TakePicture(v, picture, centreX, centreY);
  const double M = in.width > in.length ? in.width : in.length;
  // Two metres of margin at each end: M 7 gives n 11, and 5500 twips then give Scale 500 and XMin
  // -2. YMin and YMax are not set here, so Y is of no use for this picture; heights are fixed twip
  // distances from centreY.
  double xMin = -2, xMax = M + 2;
  const double n = RoundEven(xMax - xMin);
  const double span = v.PicWidth - v.PicLeft;
  v.Scale = span / n;
  v.drawable = n > 0 && std::isfinite(v.Scale) && v.Scale > 0;
  const double cx = (xMin + xMax) / 2;
  v.XMin = cx - span / v.Scale / 2;
  v.XMax = cx + span / v.Scale / 2;
  if (!std::isfinite(v.XMin)) v.drawable = false;
}

void MovingLoadPreviews::DrawLoadLinePreview(Canvas& picture, const PreviewInput& in) {
  picture.SetBackColor(kBlack);
  picture.Cls();
  // Tested after the clearing, so a vehicle without sizes leaves a black picture and not the
  // previous figure.
  if (in.width == 0 && in.length == 0) return;
  if (!view[1].drawable) return;
  Prepare(picture);
  const LineGeometry g = LineOf(in);
  // The arrows are all 3000 twips long, whatever their load; only their x position is to scale.
  const double top = RoundEven(centreY - 1250);
  const double bottom = RoundEven(centreY + 1750);
  picture.Line(X(1, g.s), top, X(1, g.s + g.D), top, kWhite);
  const int n = NumberedRows(kLoadLineGrid, in.cell);
  for (int r = 1; r <= n; ++r) {
    const double x = X(1, g.s + CellValue(in, r, 1));
    picture.Line(x, top, x, bottom, kCyan);
    ArrowHead(picture, x, bottom, 0, -1, kCyan);
  }
}

void MovingLoadPreviews::HighlightLoadLineCell(Canvas& picture, const PreviewInput& in, int row, int col) {
  if (in.width == 0 && in.length == 0) return;
  if (!view[1].drawable) return;
  const int n = NumberedRows(kLoadLineGrid, in.cell);
  // The row must be one the preview has drawn; a row past the numbered ones would mark an arrow
  // that is not there.
  if (row < 1 || row > n) return;
  Prepare(picture);
  picture.SetForeColor(kGreen);
  const LineGeometry g = LineOf(in);
  const double size = picture.FontSize();
  const double p = CellValue(in, row, 1);
  if (col == 1) {
    const QString label = QString::fromUtf8("作用位置");
    // The dimension runs from the start of the line to the arrow, 250 twips below the centre and
    // so across the arrow shafts.
    const double u = X(1, g.s), w = X(1, g.s + p);
    const double a = RoundEven(centreY + 250);
    picture.Line(u, a - 50, u, a + 50, kGreen);
    picture.Line(u, a, w, a, kGreen);
    ArrowHead(picture, u, a, +1, 0, kGreen);
    ArrowHead(picture, w, a, -1, 0, kGreen);
    Label(picture, (u + w) / 2 - LabelWidth(picture, label) / 4, a - 50 - 20 * size, label);
  } else if (col == 2) {
    const QString label = QString::fromUtf8("作用荷重");
    const double top = RoundEven(centreY - 1250);
    const double bottom = RoundEven(centreY + 1750);
    const double x = X(1, g.s + p);
    // Same end points as in DrawLoadLinePreview, so the green arrow covers the cyan one exactly.
    picture.Line(x, top, x, bottom, kGreen);
    ArrowHead(picture, x, bottom, 0, -1, kGreen);
    Label(picture, x + 50, (top + bottom) / 2 - 10 * size, label);
  }
}

}  // namespace dravik::kelvane::ui
