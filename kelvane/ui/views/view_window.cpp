/*
 * Converts between picture units and model coordinates and moves the window, working only on the
 * caller's record. FitViewExtents sets the extents alone, so SetViewScale has to follow it; both
 * zooms call it themselves. ScrollView shifts opposite edges equally and so leaves Scale valid.
 */
#include "kelvane/ui/views/view_window.h"

#include <algorithm>
#include <cmath>

namespace dravik::kelvane::ui {
namespace {

// Start values of a fit: any drawn point replaces them.
constexpr double kFitStart = 999.9;

// Floor takes −0.5 to −1, where a plain cast would give 0. The clamp comes before the cast because
// converting a double outside the range of int is undefined, and NaN would pass through the clamp.
int WholeUnits(double v) {
  constexpr double kLimit = 1e9;
  if (!(v == v)) return 0;  // NaN
  return static_cast<int>(std::floor(std::clamp(v, -kLimit, kLimit)));
}

// A margin of `small` on each side below an extent of 10, else `share` of it.
void AddMargin(double& lo, double& hi, double small, double share) {
  // The extent is taken before either edge moves, so both sides get the same margin.
  const double d = hi - lo;
  if (d < 10.0) {
    hi += small;
    lo -= small;
  } else {
    hi += share * d;
    lo -= share * d;
  }
}

}  // namespace

bool InViewWindow(const ViewWindow& w, double x, double y) {
  return x >= w.Xmin && x <= w.Xmax && y >= w.Ymin && y <= w.Ymax;
}

ModelPoint PixelToModel(const ViewWindow& w, int px, int py) {
  return {(px - w.PicLeft) / w.Scale + w.Xmin, -(py - w.PicTop) / w.Scale + w.Ymax};
}

int PictureX(const ViewWindow& w, double x) { return WholeUnits((x - w.Xmin) * w.Scale); }
int PictureY(const ViewWindow& w, double y) { return WholeUnits((w.Ymax - y) * w.Scale); }

PicturePoint ModelToPixel(const ViewWindow& w, double x, double y) { return {PictureX(w, x), PictureY(w, y)}; }

void SetViewScale(ViewWindow& w) {
  const double width = w.PicWidth - w.PicLeft;
  const double height = w.PicHeight - w.PicTop;
  const double sx = width / (w.Xmax - w.Xmin);
  const double sy = height / (w.Ymax - w.Ymin);
  w.Scale = sx >= sy ? sy : sx;
  // The centres are read before any edge is written. The axis that set the scale gets its old
  // range back; the other grows evenly on both sides.
  const double cx = (w.Xmin + w.Xmax) / 2.0;
  const double cy = (w.Ymin + w.Ymax) / 2.0;
  w.Xmin = cx - width / w.Scale / 2.0;
  w.Ymin = cy - height / w.Scale / 2.0;
  w.Xmax = cx + width / w.Scale / 2.0;
  w.Ymax = cy + height / w.Scale / 2.0;
}

void FitViewExtents(ViewWindow& w, const PointList& points, const SegmentList& lines) {
  w.Xmin = w.Ymin = kFitStart;
  w.Xmax = w.Ymax = -kFitStart;
  auto take = [&](int p) {
    // A segment end that the point table does not have is skipped and leaves the extents alone.
    if (!points.Has(p)) return;
    const double x = points.XAt(p), y = points.YAt(p);
    if (x < w.Xmin) w.Xmin = x;
    if (x > w.Xmax) w.Xmax = x;
    if (y < w.Ymin) w.Ymin = y;
    if (y > w.Ymax) w.Ymax = y;
  };
  for (int i = 0; i < lines.Count && i < lines.Room(); ++i) {
    const auto s = static_cast<std::size_t>(i);
    if (lines.Kind[s] == 3) continue;
    take(lines.From[s]);
    take(lines.To[s]);
  }
  if (w.Xmin == kFitStart) w.Xmin = 0.0;
  if (w.Xmax == -kFitStart) w.Xmax = 10.0;
  if (w.Ymin == kFitStart) w.Ymin = 0.0;
  if (w.Ymax == -kFitStart) w.Ymax = 10.0;
  AddMargin(w.Xmin, w.Xmax, 1.0, 0.1);
  AddMargin(w.Ymin, w.Ymax, 1.0, 0.1);
}

ZoomOutcome ZoomViewIn(ViewWindow& w, int xa, int ya, int xb, int yb) {
  if (!(w.Scale > 0.0)) return ZoomOutcome::Ignored;
  const ModelPoint a = PixelToModel(w, xa, ya);
  const ModelPoint b = PixelToModel(w, xb, yb);
  // Tested before the window is written, so a refused rectangle leaves it unchanged.
  if (std::fabs(a.x - b.x) < 0.3 || std::fabs(a.y - b.y) < 0.3) return ZoomOutcome::RepaintOnly;
  w.Xmin = std::min(a.x, b.x);
  w.Xmax = std::max(a.x, b.x);
  w.Ymin = std::min(a.y, b.y);
  w.Ymax = std::max(a.y, b.y);
  // A tighter margin than a fit's: 0.1 for a side of 5, 0.2 for a side of 20.
  AddMargin(w.Xmin, w.Xmax, 0.1, 0.01);
  AddMargin(w.Ymin, w.Ymax, 0.1, 0.01);
  SetViewScale(w);
  return ZoomOutcome::Zoomed;
}

ZoomOutcome ZoomViewOut(ViewWindow& w, int xa, int ya, int xb, int yb) {
  if (!(w.Scale > 0.0)) return ZoomOutcome::Ignored;
  const ModelPoint a = PixelToModel(w, xa, ya);
  const ModelPoint b = PixelToModel(w, xb, yb);
  if (std::fabs(a.x - b.x) < 0.01 || std::fabs(a.y - b.y) < 0.01) return ZoomOutcome::RepaintOnly;
  const double ox = (a.x + b.x) / 2.0, oy = (a.y + b.y) / 2.0;
  const double gx = (w.Xmin + w.Xmax) / 2.0, gy = (w.Ymin + w.Ymax) / 2.0;
  const double rx = std::fabs(a.x - b.x) / (w.Xmax - w.Xmin);
  const double ry = std::fabs(a.y - b.y) / (w.Ymax - w.Ymin);
  // The smaller ratio makes the old window fit the rectangle on both axes. The limit of 0.01 above
  // keeps it from being zero.
  const double r = rx < ry ? rx : ry;
  // Distances from the rectangle's centre to the old edges are enlarged by 1 / r and laid off from
  // the window's centre. With x 0..40, a rectangle over 20..40 and r = 0.5, the new range is
  // −40..40, and the old content fills its right half.
  const double xmax = gx + (w.Xmax - ox) / r;
  const double xmin = gx - (ox - w.Xmin) / r;
  const double ymax = gy + (w.Ymax - oy) / r;
  const double ymin = gy - (oy - w.Ymin) / r;
  w.Xmax = xmax;
  w.Xmin = xmin;
  w.Ymax = ymax;
  w.Ymin = ymin;
  SetViewScale(w);
  return ZoomOutcome::Zoomed;
}

bool ScrollView(ViewWindow& w, int direction, double step) {
  if (!(w.Scale > 0.0)) return false;
  // The step is divided by the scale to give model units: 10 units at 5 a metre move the window 2
  // m.
  const double s = step / w.Scale;
  switch (direction) {
    case 0:
      w.Ymin -= s;
      w.Ymax -= s;
      break;
    case 1:
      w.Ymin += s;
      w.Ymax += s;
      break;
    case 2:
      w.Xmin += s;
      w.Xmax += s;
      break;
    default:
      w.Xmin -= s;
      w.Xmax -= s;
      break;
  }
  return true;
}

}  // namespace dravik::kelvane::ui
