#include "kelvane/ui/views/section_painting.h"

#include <cmath>
#include <vector>

#include "kelvane/ui/views/plane_geometry.h"
#include "kelvane/ui/views/section_labels.h"
#include "kelvane/ui/views/soil_boundaries.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kLightGreen(0, 255, 0);
const QColor kLightRed(255, 0, 0);
// The sea bed and the deck-top mark keep this far from the picture's edges.
constexpr int kEdge = 8;
// Twips kept between a label and a pile's outline (two pixels).
constexpr double kPileLabelClearance = 30.0;

QString QText(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void DrawSoilBoundaries(Canvas& canvas, const SectionPaint& paint) {
  canvas.SetForeColor(kLightRed);
  canvas.SetDrawStyle(kDotted);
  for (const PictureLine& l : SoilBoundaryLines(*paint.input.data, *paint.geometry, *paint.window))
    canvas.Line(l.from.x, l.from.y, l.to.x, l.to.y);
}

void PaintSectionView(Canvas& canvas, const SectionPaint& paint, int mode) {
  const SectionGeometry& g = *paint.geometry;
  const ViewWindow& w = *paint.window;
  const InputData& data = *paint.input.data;
  const PointList& pts = g.SectionPoints;
  const SegmentList& lines = g.SectionLines;
  if (lines.Count < 1) return;
  const double half = paint.labelOffset / 2.0;
  const double offset = paint.labelOffset;
  canvas.SetDrawWidth(1);
  auto px = [&](double x) { return PictureX(w, x); };
  auto py = [&](double y) { return PictureY(w, y); };

  // Section lines, clipped to the window. The levels of the joints are
  // printed once every line is drawn, so that each keeps off all piles, not
  // only those drawn before it.
  struct JointLevel {
    double x, y;
    QString text;
  };
  std::vector<JointLevel> jointLevels;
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
    if (kind == kSectionChangeKind && pts.Has(from - 1)) {
      jointLevels.push_back({px(x2) + half, py(y2) - half, QText(platform::FormatNumber(pts.YAt(from - 1), "0.000"))});
    }
  }
  canvas.SetForeColor(kWhite);
  canvas.SetDrawStyle(kSolid);
  for (const JointLevel& level : jointLevels) canvas.PrintAt(level.x, level.y, level.text);

  // Sea bed, unclipped.
  const PierDimensions& pier = data.pier;
  const int n = static_cast<int>(g.PileTipPoint.size());
  const int right = w.PicWidth - kEdge;
  if (g.perpendicular) {
    const int front = py(pier.DesignDepthFront);
    const int mean = py((pier.DesignDepthFront + pier.DesignDepthBack) / 2.0);
    canvas.Line(kEdge, front, px(pier.SlopePosition[0]), front);
    canvas.LineTo(px(pier.SlopePosition[1]), mean);
    canvas.LineTo(right, mean);
  } else if (n >= 1) {
    const PileRecord* first = SectionPile(data, g, 1);
    const int bed = py(first ? first->soil.LayerTopElevation[1] : 0.0);
    canvas.Line(kEdge, bed, right, bed);
  }

  if (n >= 1) DrawSoilBoundaries(canvas, paint);

  // Per pile and layer: the elevation of the layer top on the pile, the soil
  // values midway to the next pile (beyond the last, midway to the margin).
  for (int i = 1; i <= n; ++i) {
    const PileRecord* pile = SectionPile(data, g, i);
    if (!pile) continue;
    const PileSoilGroup& soil = pile->soil;
    const int layers = soil.SoilLayerCount < 0 ? 0 : (soil.SoilLayerCount > 20 ? 20 : soil.SoilLayerCount);
    const PileRecord* next = i < n ? SectionPile(data, g, i + 1) : nullptr;
    for (int k = 1; k <= layers; ++k) {
      const auto kk = static_cast<std::size_t>(k);
      const double yk = soil.LayerTopElevation[kk];
      const double x1 = AxisX(g, i, yk, !g.perpendicular);
      double x2 = 0.0;
      if (next) x2 = AxisX(g, i + 1, next->soil.LayerTopElevation[kk], true);
      canvas.SetForeColor(kWhite);
      canvas.PrintAt(px(x1) + offset, py(yk) - offset, QText(ElevationText(yk)));
      double ym = 0.0;
      if (k < layers) {
        ym = std::nearbyint(py(yk) / 2.0 + py(soil.LayerTopElevation[kk + 1]) / 2.0);
      } else {
        ym = py(yk) + 10;
      }
      double x = 0.0;
      if (next) {
        x = px((x1 + x2) / 2.0);
      } else {
        const int tip = g.PileTipPoint[static_cast<std::size_t>(n - 1)];
        x = (std::floor((pts.XAt(tip) - w.Xmin) * w.Scale) + right) / 2.0;
      }
      canvas.SetForeColor(kLightGreen);
      canvas.PrintAt(x, ym - half, QText(SoilText(soil, k, paint.input.pileDataMode)));
    }
  }

  // Deck top.
  canvas.SetDrawStyle(kSolid);
  canvas.SetForeColor(kWhite);
  const int deckTop = py(pier.TopElevation);
  canvas.Line(kEdge, deckTop, kEdge + 9 * offset / 2.0, deckTop);
  canvas.PrintAt(kEdge + half, deckTop - offset, QText(ElevationText(pier.TopElevation)));

  // Pile tips.
  for (int l = 1; l <= n; ++l) {
    const int tip = g.PileTipPoint[static_cast<std::size_t>(l - 1)];
    canvas.PrintAt(px(pts.XAt(tip)) + offset, py(pts.YAt(tip)) - half,
                   QText(platform::FormatNumber(pts.YAt(tip), "0.000")));
  }
}

}  // namespace dravik::kelvane::ui
