#include "kelvane/ui/views/section_geometry.h"

#include <cmath>

#include "kelvane/data/pile_levels.h"
#include "kelvane/ui/views/plane_geometry.h"

namespace dravik::kelvane::ui {
namespace {

// The value of π the section has always been drawn with.
constexpr double kPi = 3.14159265358979;

template <typename T>
bool HasEntry(const std::vector<T>& v, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size();
}

// Writes the store's points by index; the points of the section are written
// out of order (a pile's corners before its cuts) and counted at the end.
class PointWriter {
 public:
  explicit PointWriter(PointList& points) : p_(points) {}
  ModelPoint At(int i) const {
    if (i < 0 || i >= p_.Room()) return {};
    return {p_.XAt(i), p_.YAt(i)};
  }
  void Set(int i, ModelPoint q) { p_.Set(i, q.x, q.y); }
  // The point at distance d from `b` at right angles to a→b; `b` itself
  // when a and b coincide.
  void Offset(int i, int a, int b, double d) {
    const ModelPoint pa = At(a), pb = At(b);
    ModelPoint q = pb;
    OffsetPoint(pa.x, pa.y, pb.x, pb.y, d, q.x, q.y);
    Set(i, q);
  }
  // The line a→b cut at elevation v; `a` itself when the line runs level
  // (or a and b coincide).
  void Cut(int i, int a, int b, double v) {
    const ModelPoint pa = At(a), pb = At(b);
    ModelPoint q = pa;
    IntersectSegments(-100.0, v, 100.0, v, pa.x, pa.y, pb.x, pb.y, q.x, q.y);
    Set(i, q);
  }

 private:
  PointList& p_;
};

}  // namespace

const PileRecord* SectionPile(const InputData& data, const SectionGeometry& g, int i) {
  const int row = g.perpendicular ? g.SectionPileRow : i;
  const int column = g.perpendicular ? i : g.SectionPileRow;
  if (!HasEntry(data.PileGrid, row)) return nullptr;
  const auto& piles = data.PileGrid[static_cast<std::size_t>(row)].Piles;
  if (!HasEntry(piles, column)) return nullptr;
  return &piles[static_cast<std::size_t>(column)];
}

bool BuildSectionGeometry(const SectionInput& in, const SectionChoice& choice, SectionGeometry& g) {
  if (!in.data) return false;
  const InputData& data = *in.data;
  const PierDimensions& pier = data.pier;
  if (!(pier.PlanLength > 0.0) || !(pier.PlanWidth > 0.0)) return false;
  if (pier.PileRowsPar <= 0 || pier.PileRowsPerp <= 0) return false;
  const int k = choice.entry;
  if (k < 0 || k >= choice.entryCount) return false;

  // 1, 2. Direction and row.
  const bool perpendicular = choice.perpendicular;
  const std::vector<std::int16_t>* rows = perpendicular ? choice.parRows : choice.perpRows;
  if (!rows || !HasEntry(*rows, k + 1)) return false;
  const int row = (*rows)[static_cast<std::size_t>(k + 1)];
  const int n = perpendicular ? pier.PileRowsPerp : pier.PileRowsPar;
  const double length = perpendicular ? pier.PlanWidth : pier.PlanLength;
  const std::vector<double>& positions = perpendicular ? pier.PileSpacingPerp : pier.PileSpacingPar;
  if (row < 1 || row > (perpendicular ? pier.PileRowsPar : pier.PileRowsPerp)) return false;
  if (!HasEntry(positions, n)) return false;
  if (!perpendicular && !HasEntry(pier.PileSpacingPerp, k + 1)) return false;
  SectionGeometry probe;
  probe.perpendicular = perpendicular;
  probe.SectionPileRow = static_cast<std::int16_t>(row);
  for (int i = 1; i <= n; ++i)
    if (!SectionPile(data, probe, i)) return false;

  const SuperstructureData& sup = data.superstructure;
  const double top = pier.TopElevation;
  const double bottom = pier.BottomElevation;
  const double depth = top - bottom;
  const double h = depth / 2.0;
  const bool rcPier = data.conditions.PierType == 1;

  // 3. Rise of the deck along the section, and of the whole section.
  const double s = perpendicular && rcPier ? in.deckGradient * pier.PlanWidth / 100.0 : 0.0;
  const double z =
      perpendicular ? 0.0 : pier.PileSpacingPerp[static_cast<std::size_t>(k + 1)] * in.deckGradient / 100.0;

  // 4.
  g.perpendicular = perpendicular;
  g.SectionPileRow = static_cast<std::int16_t>(row);
  g.PileTipPoint.clear();
  g.SectionPoints.Count = 0;
  g.SectionLines.Count = 0;
  PointWriter p(g.SectionPoints);
  SegmentList& lines = g.SectionLines;

  // 5. Deck.
  p.Set(0, {0.0, top + z});
  p.Set(1, {length, top + z + s});
  p.Set(2, {length, top + z + s - depth});
  p.Set(3, {0.0, bottom + z});
  for (int i = 0; i < 4; ++i) lines.Add(kSolid, kDeckKind, i, (i + 1) % 4);
  int count = 4;

  // 6. Connecting slab, across the face line only.
  const double slab = pier.ConnectingSlabWidth;
  if (perpendicular && slab > 0.0) {
    const ModelPoint p1 = p.At(1);
    const ModelPoint p4{p1.x + slab, p1.y + sup.ConnectingSlabGradient * slab / 100.0};
    p.Set(4, p4);
    p.Set(5, {p4.x, p4.y - sup.ConnectingSlabThickness});
    p.Set(6, {p1.x, p1.y - sup.ConnectingSlabThickness});
    lines.Add(kSolid, kDeckKind, 1, 4);
    lines.Add(kSolid, kDeckKind, 4, 5);
    lines.Add(kSolid, kDeckKind, 5, 6);
    lines.Add(kSolid, kDeckKind, 6, 1);
    count = 7;
  }

  for (int i = 1; i <= n; ++i) {
    const PileDimensionGroup& pile = SectionPile(data, g, i)->dimensions;
    const double theta = pile.InclinationAngle;
    const double c = std::cos(theta * kPi / 180.0);
    const double t = pile.SectionChangePosition;
    const int needed = t > 0.0 ? 15 : 12;
    // Room for every pile of 20 rows; a larger grid keeps the piles that fit.
    if (count + needed > g.SectionPoints.Room() || lines.Count + 11 > lines.Room()) break;

    // 7. Working values; along the face line the pile stands vertical with
    // the projections of its lengths. The tip and the joint lie where the
    // frame model puts them: their lengths along the axis count from the
    // head node (or from the underside of the superstructure, where the
    // pile length counts from there), and a raked pile seen along the face
    // line covers them in their length times the cosine of its rake.
    const double a = positions[static_cast<std::size_t>(i)];
    const double tipAlong = PileTipAlongAxis(data, pile);
    const double jointAlong = PileJointAlongAxis(data, pile);
    double e = 0.0, f = 0.0, j = 0.0, phi = 0.0;
    int lowerCorner = 0;
    if (perpendicular) {
      e = h / c;
      f = tipAlong - e;
      j = jointAlong - e;
      phi = (theta + 270.0) * kPi / 180.0;
      lowerCorner = theta >= 0.0 ? 1 : 0;
    } else {
      e = (h / c) * c;
      f = tipAlong * c - e;
      j = jointAlong * c - e;
      phi = 270.0 * kPi / 180.0;
      lowerCorner = theta >= 0.0 ? 0 : 1;
    }
    const double r = pile.Diameter / 1000.0 / 2.0;
    // 8. Rise at the deck bottom.
    const double rho = perpendicular ? (rcPier ? in.deckGradient * a / 100.0 : 0.0) : z;

    // 9. Points.
    const int c0 = count;
    const double ux = std::cos(phi), uy = std::sin(phi);
    const ModelPoint axis{a + e * ux, bottom + rho};
    p.Set(c0, axis);
    p.Set(c0 + 1, {axis.x + f * ux, axis.y + f * uy});
    p.Set(c0 + 2, {axis.x - e * ux, axis.y - e * uy});
    p.Offset(c0 + 3, c0 + 1, c0 + 2, r);
    p.Offset(c0 + 4, c0 + 1, c0 + 2, -r);
    p.Offset(c0 + 5, c0 + 2, c0 + 1, -r);
    p.Offset(c0 + 6, c0 + 2, c0 + 1, r);
    p.Cut(c0 + 7, c0 + 3, c0 + 5, bottom);
    p.Cut(c0 + 8, c0 + 4, c0 + 6, bottom);
    p.Cut(c0 + 9, c0, c0 + 1, pier.DesignDepthFront);
    p.Cut(c0 + 10, c0 + 7, c0 + 5, pier.DesignDepthFront);
    p.Cut(c0 + 11, c0 + 8, c0 + 6, pier.DesignDepthFront);
    if (t > 0.0) {
      p.Set(c0 + 12, {axis.x + j * ux, axis.y + j * uy});
      p.Offset(c0 + 13, c0, c0 + 12, -r);
      p.Offset(c0 + 14, c0, c0 + 12, r);
    }
    g.PileTipPoint.push_back(static_cast<std::int16_t>(c0 + 1));

    // 10. Head cut: the head level with its lower corner.
    if (data.pileOptions.HeadCut == 1) {
      if (lowerCorner == 0) {
        const double level = p.At(c0 + 4).y;
        p.Cut(c0 + 2, c0, c0 + 2, level);
        p.Cut(c0 + 3, c0 + 3, c0 + 7, level);
      } else {
        const double level = p.At(c0 + 3).y;
        p.Cut(c0 + 2, c0, c0 + 2, level);
        p.Cut(c0 + 4, c0 + 4, c0 + 8, level);
      }
    }

    // 11. Segments.
    lines.Add(kDashDot, kPileToTipKind, c0 + 2, c0 + 1);
    lines.Add(kDotted, kDeckKind, c0 + 7, c0 + 3);
    lines.Add(kDotted, kDeckKind, c0 + 3, c0 + 4);
    lines.Add(kDotted, kDeckKind, c0 + 4, c0 + 8);
    lines.Add(kSolid, kPileToTipKind, c0 + 7, c0 + 5);
    lines.Add(kSolid, kPileToTipKind, c0 + 5, c0 + 6);
    lines.Add(kSolid, kPileToTipKind, c0 + 6, c0 + 8);
    lines.Add(kDashDot, kPileToDesignDepthKind, c0 + 2, c0 + 9);
    lines.Add(kSolid, kPileToDesignDepthKind, c0 + 7, c0 + 10);
    lines.Add(kSolid, kPileToDesignDepthKind, c0 + 8, c0 + 11);
    if (t > 0.0) lines.Add(kSolid, kSectionChangeKind, c0 + 13, c0 + 14);
    count += needed;
  }
  g.SectionPoints.Count = static_cast<std::int16_t>(count);
  return true;
}

bool DrawSectionView(const SectionInput& in, const SectionChoice& choice, SectionGeometry& g, ViewWindow& w,
                     int picWidth, int picHeight) {
  if (!BuildSectionGeometry(in, choice, g)) return false;
  w.PicLeft = 0;
  w.PicWidth = picWidth;
  w.PicTop = 0;
  w.PicHeight = picHeight;
  FitViewExtents(w, g.SectionPoints, g.SectionLines);
  SetViewScale(w);
  return true;
}

}  // namespace dravik::kelvane::ui
