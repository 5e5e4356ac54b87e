#include "kelvane/ui/views/section_painting.h"

#include <vector>

#include "kelvane/ui/views/plane_geometry.h"
#include "kelvane/ui/views/section_texts.h"
#include "kelvane/ui/views/soil_boundaries.h"

namespace dravik::kelvane::ui {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kLightRed(255, 0, 0);
// The sea bed and the deck-top mark keep this far from the picture's edges.
constexpr int kEdge = 8;
// Twips kept between a label and a pile's outline (two pixels).
constexpr double kPileLabelClearance = 30.0;
// Twips either side of a level line (the sea bed, a soil boundary) that no
// text may cover: one pixel, the line itself.
constexpr double kLevelLineClearance = 15.0;
// Twips every text keeps clear of every other (two pixels): two elevations
// whose cells touch, on levels a text's height apart, read as one block of
// figures, or as one level's value standing over the other's line.
constexpr double kTextGap = 30.0;

}  // namespace

void PaintSectionView(Canvas& canvas, const SectionPaint& paint, int mode) {
  const SectionGeometry& g = *paint.geometry;
  const ViewWindow& w = *paint.window;
  const InputData& data = *paint.input.data;
  const PointList& pts = g.SectionPoints;
  const SegmentList& lines = g.SectionLines;
  if (lines.Count < 1) return;
  canvas.SetDrawWidth(1);
  canvas.KeepTextsApart(kTextGap);
  auto px = [&](double x) { return PictureX(w, x); };
  auto py = [&](double y) { return PictureY(w, y); };
  SectionLinesDrawn drawn;

  // Section lines, clipped to the window. The levels of the joints are
  // printed once every line is drawn, so that each keeps off all piles, not
  // only those drawn before it.
  const int n = static_cast<int>(g.PileTipPoint.size());
  for (int i = 0; i < lines.Count && i < lines.Room(); ++i) {
    const auto s = static_cast<std::size_t>(i);
    const int kind = lines.Kind[s];
    if ((kind == kPileToDesignDepthKind && mode == 0) || (kind == kPileToTipKind && mode == 1)) continue;
    const int from = lines.From[s], to = lines.To[s];
    if (!pts.Has(from) || !pts.Has(to)) continue;
    double x1 = pts.XAt(from), y1 = pts.YAt(from), x2 = pts.XAt(to), y2 = pts.YAt(to);
    if (ClipSegmentToRect(x1, y1, x2, y2, w.Xmin, w.Ymin, w.Xmax, w.Ymax) == 1) continue;
    canvas.SetDrawStyle(lines.Style[s]);
    canvas.SetForeColor(kWhite);
    canvas.Line(px(x1), py(y1), px(x2), py(y2));
    // The labels of the levels and soils are printed clear of the piles.
    if (kind != kDeckKind) canvas.KeepTextsOffLine(px(x1), py(y1), px(x2), py(y2), kPileLabelClearance);
    if (kind == kDeckKind) drawn.deck.emplace_back(QPointF(px(x1), py(y1)), QPointF(px(x2), py(y2)));
    if (kind != kDeckKind) drawn.piles.emplace_back(QPointF(px(x1), py(y1)), QPointF(px(x2), py(y2)));
    if (kind == kSectionChangeKind && pts.Has(from - 1))
      drawn.joints.push_back({QPointF(px(x1), py(y1)), QPointF(px(x2), py(y2)), pts.YAt(from - 1)});
  }
  // Sea bed, unclipped.
  canvas.SetForeColor(kWhite);
  canvas.SetDrawStyle(kSolid);
  const PierDimensions& pier = data.pier;
  const int right = w.PicWidth - kEdge;
  if (g.perpendicular) {
    const int front = py(pier.DesignDepthFront);
    const int mean = py((pier.DesignDepthFront + pier.DesignDepthBack) / 2.0);
    drawn.seaBed = {QPointF(kEdge, front), QPointF(px(pier.SlopePosition[0]), front),
                    QPointF(px(pier.SlopePosition[1]), mean), QPointF(right, mean)};
  } else if (n >= 1) {
    const PileRecord* first = SectionPile(data, g, 1);
    const int bed = py(first ? first->soil.LayerTopElevation[1] : 0.0);
    drawn.seaBed = {QPointF(kEdge, bed), QPointF(right, bed)};
  }
  for (std::size_t k = 0; k + 1 < drawn.seaBed.size(); ++k) {
    const QPointF a = drawn.seaBed[k], b = drawn.seaBed[k + 1];
    if (k == 0) {
      canvas.Line(a.x(), a.y(), b.x(), b.y());
    } else {
      canvas.LineTo(b.x(), b.y());
    }
    canvas.KeepTextsOffLine(a.x(), a.y(), b.x(), b.y(), kLevelLineClearance);
  }

  if (n >= 1) {
    drawn.boundaries = SoilBoundaryLinesByPile(data, g, w);
    canvas.SetForeColor(kLightRed);
    canvas.SetDrawStyle(kDotted);
    for (const BoundaryLine& b : drawn.boundaries) canvas.Line(b.line.from.x, b.line.from.y, b.line.to.x, b.line.to.y);
    // The soil values stand inside their layer, the levels on their line:
    // neither may be read across a boundary.
    for (const BoundaryLine& b : drawn.boundaries)
      canvas.KeepTextsOffLine(b.line.from.x, b.line.from.y, b.line.to.x, b.line.to.y, kLevelLineClearance);
  }

  // The deck top's mark; its level is printed with the others.
  canvas.SetDrawStyle(kSolid);
  canvas.SetForeColor(kWhite);
  const int deckTop = py(pier.TopElevation);
  canvas.Line(kEdge, deckTop, kEdge + 9 * paint.labelOffset / 2.0, deckTop);

  PrintSectionTexts(canvas, paint, drawn);
  canvas.KeepTextsApart(0.0);
}

}  // namespace dravik::kelvane::ui
