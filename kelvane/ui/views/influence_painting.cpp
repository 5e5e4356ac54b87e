/*
 * Draws the influence diagram from the result tables and the view's selection onto a canvas that
 * measures in twips. PaintInfluenceDiagram checks its input, looks the chosen line up once and
 * hands it to the base line, which borrows its style, and to the step that draws its ordinates.
 * The placement steps address the effect results through AddressOf instead. Model coordinates are
 * clipped to the view window first and converted to picture coordinates after that. The canvas
 * keeps its style, colour and font between calls, so each step sets what it needs or relies on an
 * earlier one.
 */
#include "kelvane/ui/views/influence_painting.h"

#include "kelvane/ui/views/plane_geometry.h"

namespace dravik::kelvane::ui {
namespace {

const QColor kInfluenceWhite(255, 255, 255);
const QColor kCyan(0, 255, 255);
const QColor kPlacement(255, 200, 0);
const QColor kChosen(0, 255, 0);
const QColor kChosenShaft(200, 255, 0);

// The segment clipped to the window; false when nothing of it shows.
bool Clipped(const ViewWindow& w, double& x1, double& y1, double& x2, double& y2) {
  // The ends are references and may be moved to the window's edge, so callers pass local copies
  // and draw from those afterwards.
  return ClipSegmentToRect(x1, y1, x2, y2, w.Xmin, w.Ymin, w.Xmax, w.Ymax) == 0;
}

// The tip stands on the base line at x and the shaft rises from it, since picture y grows
// downwards. An arrow whose foot lies outside the window is left out whole rather than clipped.
void Arrow(Canvas& c, const ViewWindow& w, double x, const QColor& shaft, const QColor& head) {
  if (!InViewWindow(w, x, 0.0)) return;
  const PicturePoint p = ModelToPixel(w, x, 0.0);
  c.Line(p.x, p.y, p.x, p.y - kVehicleLineHeight, shaft);
  c.Line(p.x, p.y, p.x + kArrowHeadHalfWidth, p.y - kArrowHeadLength, head);
  c.Line(p.x, p.y, p.x - kArrowHeadHalfWidth, p.y - kArrowHeadLength, head);
}

void DrawBaseLine(Canvas& c, const InfluencePaint& paint, const SegmentList* lines) {
  const ViewWindow& w = *paint.window;
  // Positions are taken from the cj moment table even when the fb family is drawn. The shear
  // tables are no substitute: they are read without support and span positions.
  const InfluenceLineSet& moments = paint.results->tables.LinesCJ[0];
  // A line without ordinates has a segment count of −1, hence the test for more than zero before
  // the first style is read.
  c.SetDrawStyle(lines && lines->Count > 0 ? lines->Style[0] : kSolid);
  c.SetForeColor(kInfluenceWhite);
  if (const PointList* first = moments.Line(0, 0); first && first->Count > 0) {
    // The base line runs from the first ordinate through the support points to the last ordinate.
    // With ordinates from 0 to 30 and support points at 10 and 20 the list is 0, 10, 20, 30, which
    // gives three pieces, each clipped on its own.
    std::vector<double> xs{first->XAt(0)};
    for (int i = 0; i < moments.SupportCount && static_cast<std::size_t>(i) < moments.SupportX.size(); ++i)
      xs.push_back(moments.SupportX[static_cast<std::size_t>(i)]);
    xs.push_back(first->XAt(first->Count - 1));
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
      double x1 = xs[i], y1 = 0.0, x2 = xs[i + 1], y2 = 0.0;
      if (!Clipped(w, x1, y1, x2, y2)) continue;
      c.Line(PictureX(w, x1), PictureY(w, y1), PictureX(w, x2), PictureY(w, y2));
    }
  }
  c.SetFillColor(kInfluenceWhite);
  c.SetFillStyle(FillStyle::Solid);
  auto markers = [&](const std::vector<double>& xs, int count, double radius, bool tick) {
    // The position lists are sized to count + 1, so the count ends the loop before the spare
    // entry; the size check covers a list that was never filled.
    for (int i = 0; i < count && static_cast<std::size_t>(i) < xs.size(); ++i) {
      const double x = xs[static_cast<std::size_t>(i)];
      if (!InViewWindow(w, x, 0.0)) continue;
      const PicturePoint p = ModelToPixel(w, x, 0.0);
      c.Circle(p.x, p.y, radius);
      if (tick) c.Line(p.x, p.y, p.x, p.y + kSupportTickLength);
    }
  };
  markers(moments.SupportX, moments.SupportCount, kSupportMarkerRadius, true);
  markers(moments.SpanX, moments.SpanCount, kSpanMarkerRadius, false);
  // Ends the solid fill, which is meant for the markers alone.
  c.SetFillStyle(FillStyle::Transparent);
}

void DrawTitle(Canvas& c, const InfluencePaint& paint) {
  c.SetFontSize(kInfluenceTitleFontSize);
  c.SetForeColor(kInfluenceWhite);
  c.PrintAt(100, 100, paint.sectionForceText + QString::fromUtf8("－") + paint.pointText);
}

// The chosen influence line: its ordinates and its segments; either may be
// missing from the results.
struct ChosenLine {
  // Both point into the result tables and own nothing, so they hold only until the tables are next
  // read.
  const PointList* points = nullptr;
  const SegmentList* lines = nullptr;
};

ChosenLine ChosenInfluenceLine(const InfluencePaint& paint, bool cj) {
  const InfluenceSelection& s = *paint.selection;
  // The tables are arrays of two section forces; any other number yields an empty choice, which
  // leaves the base line solid and draws no influence line.
  if (s.SelectedSectionForce != 0 && s.SelectedSectionForce != 1) return {};
  const auto f = static_cast<std::size_t>(s.SelectedSectionForce);
  const InfluenceTables& t = paint.results->tables;
  return {(cj ? t.LinesCJ : t.LinesFB)[f].Line(s.SelectedPointKind, s.SelectedPointNumber),
          (cj ? t.SegmentsCJ : t.SegmentsFB)[f].Segments(s.SelectedPointKind, s.SelectedPointNumber)};
}

void DrawInfluenceLine(Canvas& c, const InfluencePaint& paint, const ChosenLine& chosen) {
  const ViewWindow& w = *paint.window;
  const PointList* points = chosen.points;
  const SegmentList* lines = chosen.lines;
  if (!points || !lines) return;
  // BuildSegments fills no more segments than there is room for but sets the count from the
  // ordinates, so both limits are needed.
  for (int i = 0; i < lines->Count && i < lines->Room(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    const int from = lines->From[k], to = lines->To[k];
    if (!points->Has(from) || !points->Has(to)) continue;
    // The ordinates change sign before clipping, so the clipped ends can go straight to the
    // picture conversion.
    double x1 = points->XAt(from), y1 = -points->YAt(from), x2 = points->XAt(to), y2 = -points->YAt(to);
    if (!Clipped(w, x1, y1, x2, y2)) continue;
    c.SetDrawStyle(lines->Style[k]);
    c.SetForeColor(kCyan);
    c.Line(PictureX(w, x1), PictureY(w, y1), PictureX(w, x2), PictureY(w, y2));
  }
}

void DrawPlacements(Canvas& c, const InfluencePaint& paint) {
  const ViewWindow& w = *paint.window;
  const PlacementAddress a = AddressOf(*paint.selection, *paint.results);
  const MovingLoadResult& o = *a.object;
  // One length serves all placements of a direction; without it neither extents nor arrows are
  // drawn.
  const std::optional<double> length = o.tkpLng(a.direction);
  if (!length) return;
  const int py0 = PictureY(w, 0.0);
  const int count = o.tkpNp(a.direction, a.sign, a.point, a.force).value_or(0);
  c.SetDrawStyle(kSolid);
  c.SetForeColor(kPlacement);
  for (int n = 0; n < count; ++n) {
    const std::optional<std::int16_t> loads = o.TkpNt(a.direction, a.sign, a.point, n, a.force);
    const std::optional<double> start = o.TkpQp(a.direction, a.sign, a.point, n, a.force);
    if (!loads || !start) continue;
    double x1 = *start, y1 = 0.0, x2 = *start + *length, y2 = 0.0;
    // The extent is clipped on the base line and raised only in picture units, so it meets the
    // tops of the arrow shafts at any scale.
    if (Clipped(w, x1, y1, x2, y2))
      c.Line(PictureX(w, x1), py0 - kVehicleLineHeight, PictureX(w, x2), py0 - kVehicleLineHeight, kPlacement);
    // The arrows do not depend on the extent being visible, and a load without a position is
    // passed over while the rest are still drawn.
    for (int p = 0; p < *loads && p <= kMaxPlacementLoads; ++p) {
      if (std::optional<double> x = o.TkpDxx(a.direction, a.sign, a.point, n, p, a.force))
        Arrow(c, w, *x, kPlacement, kPlacement);
    }
  }
}

void DrawSelectedPlacement(Canvas& c, const InfluencePaint& paint) {
  const InfluenceSelection& s = *paint.selection;
  if (s.SelectedPlacementRow <= 0) return;
  const ViewWindow& w = *paint.window;
  const PlacementAddress a = AddressOf(s, *paint.results);
  const MovingLoadResult& o = *a.object;
  // Grid row 0 is the header, so row 3 is placement 2.
  const int n = s.SelectedPlacementRow - 1;
  // Only a row the placement grid shows is drawn as chosen.
  if (n >= o.tkpNp(a.direction, a.sign, a.point, a.force).value_or(0)) return;
  const std::optional<double> length = o.tkpLng(a.direction);
  const std::optional<std::int16_t> loads = o.TkpNt(a.direction, a.sign, a.point, n, a.force);
  const std::optional<double> start = o.TkpQp(a.direction, a.sign, a.point, n, a.force);
  if (!length || !loads || !start) return;
  const int py0 = PictureY(w, 0.0);
  c.SetDrawStyle(kSolid);
  double x1 = *start, y1 = 0.0, x2 = *start + *length, y2 = 0.0;
  if (Clipped(w, x1, y1, x2, y2)) {
    // Taken from the clipped ends, so the label is centred over the visible part of the extent.
    const int px1 = PictureX(w, x1), px2 = PictureX(w, x2);
    c.Line(px1, py0 - kVehicleLineHeight, px2, py0 - kVehicleLineHeight, kChosen);
    c.SetForeColor(kChosen);
    // Centred over the vehicle's extent and wholly above its line, a pixel
    // clear of it: the line must not strike through the row number. The
    // brackets reach below the baseline by the face's descent, 0.29 em.
    const QString label = QString("[%1]").arg(s.SelectedPlacementRow);
    constexpr double kLabelClearance = 15.0;  // twips, one pixel
    // The font size is still the one DrawTitle set: at 14 points the descent part is 0.29 × 14 ×
    // 20 = 81.2 twips.
    const double ink = TextAscentTwips(c.CurrentFont()) + 0.29 * c.FontSize() * 20.0;
    c.PrintAt((px1 + px2) / 2.0 - c.TextWidth(label) / 2.0, (py0 - kVehicleLineHeight) - kLabelClearance - ink,
              label);
  }
  for (int p = 0; p < *loads && p <= kMaxPlacementLoads; ++p) {
    if (std::optional<double> x = o.TkpDxx(a.direction, a.sign, a.point, n, p, a.force))
      Arrow(c, w, *x, kChosenShaft, kChosen);
  }
}

}  // namespace

void PaintInfluenceDiagram(Canvas& canvas, const InfluencePaint& paint) {
  if (!paint.loaded || !paint.results || !paint.selection || !paint.window) return;
  // Without a positive scale, model lengths have no picture size to be drawn at.
  if (paint.window->Scale <= 0.0) return;
  const bool cj =
      DrawsCJFamily(paint.influenceSettlement, paint.craneInfluenceOption, paint.selection->SelectedLoadSeries);
  const ChosenLine line = ChosenInfluenceLine(paint, cj);
  canvas.SetDrawWidth(1);
  DrawBaseLine(canvas, paint, line.lines);
  DrawTitle(canvas, paint);
  // The governing placements under the line: on a long beam the ordinates
  // are a few pixels high and the axles of many placements stand side by
  // side, a block as high as the arrows that would hide the line drawn
  // first. The chosen placement stays on top: its few arrows leave the line
  // seen between them.
  DrawPlacements(canvas, paint);
  DrawInfluenceLine(canvas, paint, line);
  DrawSelectedPlacement(canvas, paint);
}

}  // namespace dravik::kelvane::ui
