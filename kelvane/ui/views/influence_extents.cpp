/*
 * Fits the window of the influence diagram to the stored lines, then steps its scale.
 * DrawInfluenceView takes over the picture area, fits the extents and sets the scale, in that
 * order. The fit starts from an inverted box that Visit widens point by point; margins and the
 * mirroring of y follow.
 */
#include "kelvane/ui/views/influence_extents.h"

#include <cmath>
#include <cstdlib>

namespace dravik::kelvane::ui {
namespace {

// An extent still at this value after the visits was moved by no point and gets its default.
constexpr double kExtentFitStart = 999.9;

void AddExtentMargin(double& lo, double& hi) {
  const double d = hi - lo;
  const double m = d < 10.0 ? 1.0 : 0.1 * d;
  lo -= m;
  hi += m;
}

// 2.5 gives 2 and 3.5 gives 4. The negated test also catches NaN, so it gives 0 like a value
// outside the 16-bit range.
int Rounded(double v) {
  const double r = std::nearbyint(v);  // halves to even
  if (!(r >= -32768.0 && r <= 32767.0)) return 0;
  return static_cast<int>(r);
}

void Visit(ViewWindow& w, const InfluenceLineSet& lines, const InfluenceSegmentSet& segments, int kind) {
  const int count = kind == 0 ? segments.SupportCount : segments.SpanCount;
  for (int i = 0; i < count; ++i) {
    const PointList* line = lines.Line(kind, i);
    const SegmentList* segs = segments.Segments(kind, i);
    if (!line || !segs) continue;
    for (int k = 0; k < segs->Count && k < segs->Room(); ++k) {
      for (int index : {int{segs->From[static_cast<std::size_t>(k)]}, int{segs->To[static_cast<std::size_t>(k)]}}) {
        if (!line->Has(index) || index >= line->Room()) continue;
        const double x = line->XAt(index);
        const double v = -line->YAt(index);
        if (x < w.Xmin) w.Xmin = x;
        if (x > w.Xmax) w.Xmax = x;
        if (v < w.Ymin) w.Ymin = v;
        if (v > w.Ymax) w.Ymax = v;
      }
    }
  }
}

}  // namespace

void FitInfluenceExtents(ViewWindow& w, const InfluenceTables& tables, int sectionForce) {
  w.Xmin = w.Ymin = kExtentFitStart;
  w.Xmax = w.Ymax = -kExtentFitStart;
  // Any other section force visits nothing: the defaults 0 to 10 become -1 to 11 with the margin,
  // and y ends as -11 to 11.
  if (sectionForce == 0 || sectionForce == 1) {
    const auto s = static_cast<std::size_t>(sectionForce);
    for (int kind = 0; kind < 2; ++kind) Visit(w, tables.LinesCJ[s], tables.SegmentsCJ[s], kind);
    for (int kind = 0; kind < 2; ++kind) Visit(w, tables.LinesFB[s], tables.SegmentsFB[s], kind);
  }
  if (w.Xmin == kExtentFitStart) w.Xmin = 0.0;
  if (w.Xmax == -kExtentFitStart) w.Xmax = 10.0;
  if (w.Ymin == kExtentFitStart) w.Ymin = 0.0;
  if (w.Ymax == -kExtentFitStart) w.Ymax = 10.0;
  AddExtentMargin(w.Xmin, w.Xmax);
  AddExtentMargin(w.Ymin, w.Ymax);
  // The larger side wins: -3 to 5 becomes -5 to 5, and -7 to 5 becomes -7 to 7.
  if (std::abs(w.Ymin) < w.Ymax) {
    w.Ymin = -w.Ymax;
  } else {
    w.Ymax = std::abs(w.Ymin);
  }
}

void SetInfluenceScale(ViewWindow& w) { SetViewScale(w); }

void DrawInfluenceView(ViewWindow& w, double scaleLeft, double scaleWidth, double scaleTop, double scaleHeight,
                       const InfluenceTables& tables, int sectionForce) {
  w.PicLeft = Rounded(scaleLeft);
  w.PicWidth = Rounded(scaleWidth);
  w.PicTop = Rounded(scaleTop);
  w.PicHeight = Rounded(scaleHeight);
  FitInfluenceExtents(w, tables, sectionForce);
  SetInfluenceScale(w);
}

}  // namespace dravik::kelvane::ui
