// ZM_HKB.PZK: the deck plan with the part of the slab load that each span of
// the reported beam line carries, on both sides of the beam: a trapezoid
// when the span is longer than the distance to the neighbouring beam on
// that side, else a triangle, bounded by lines at 45 degrees and hatched.
// The first beam figure of a run: its scale-to-fit sets the text sizes of
// every beam figure after it.

#include <cmath>
#include <cstdlib>
#include <optional>

#include "common/batch_helpers.h"
#include "common/cp932_text.h"
#include "common/print_file_names.h"
#include "mirolet/figures/beam_figure_helpers.h"
#include "mirolet/figures/figure_frame.h"
#include "mirolet/report_generator.h"

namespace dravik::mirolet {

using batch::Sj;
using batch::TruncToInt;

namespace {

struct P {
  int x = 0, y = 0;
};

FigurePointF F(P p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

constexpr int kSpacing = 20;  // of the hatch lines along the beam line

// One hatch line from the edge to the beam point K, at 45 degrees through
// the construction point M; none where the lines do not meet.
void Hatch(printdata::FigureFile& f, P k, P m, P edgeStart, P edgeEnd) {
  const std::optional<FigurePointF> i = IntersectSegmentLines(F(k), F(m), F(edgeStart), F(edgeEnd));
  if (!i) return;
  f.Line(TruncToInt(i->x), TruncToInt(i->y), k.x, k.y, 0, 1);
}

// Hatches one load-sharing area: a triangle P0, P1, P2 (kind 3) or a
// trapezoid P0, P1, P2, P3 (kind 4), with P0 and P1 on the beam line.
void HatchArea(printdata::FigureFile& f, bool vertical, int kind, P p0, P p1, P p2, P p3) {
  const int s = kSpacing;
  if (!vertical && kind == 3) {
    if (p0.y < p2.y) {
      for (int n = 1; n <= 2 * std::abs(p2.y - p0.y) / s; ++n) Hatch(f, {p0.x + s * n, p0.y}, {p0.x, p0.y + s * n}, p0, p2);
    } else {
      const int base = 2 * p2.y - p1.y;
      for (int n = 1; n <= std::abs(p0.y - base) / s; ++n) Hatch(f, {p0.x + s * n, p0.y}, {p1.x, base + s * n}, p1, p2);
    }
  } else if (!vertical) {
    if (p0.y < p2.y) {
      const int N = 2 * std::abs(p2.y - p0.y) / s;
      for (int n = 1; n <= N; ++n) Hatch(f, {p0.x + s * n, p0.y}, {p0.x, p0.y + s * n}, p0, p2);
      for (int k = 1; k <= (p1.x - (p0.x + s * N)) / s; ++k) {
        const int n = N + k;
        Hatch(f, {p0.x + s * n, p0.y}, {p0.x, p0.y + s * n}, p2, p3);
      }
    } else {
      const int D = std::abs(p2.x - p3.x);
      const int base = 2 * p3.y - p1.y;
      for (int k = 0; k <= std::abs(p0.y - base) / s; ++k)
        Hatch(f, {p0.x + D + s * k, p0.y}, {p1.x, base + s * k}, p1, p3);
      for (int j = 1; j <= D / s; ++j) Hatch(f, {p0.x + D - s * j, p0.y}, {p1.x, base - s * j}, p2, p3);
    }
  } else if (kind == 3) {
    if (p0.x < p2.x) {
      const int base = 2 * p2.x - p1.x;
      for (int n = 1; n <= std::abs(p0.x - base) / s; ++n) Hatch(f, {p0.x, p0.y - s * n}, {base - s * n, p1.y}, p1, p2);
    } else {
      for (int n = 1; n <= 2 * std::abs(p2.x - p0.x) / s; ++n) Hatch(f, {p0.x, p0.y - s * n}, {p0.x - s * n, p0.y}, p0, p2);
    }
  } else {
    if (p0.x < p2.x) {
      const int D = std::abs(p2.y - p3.y);
      const int base = 2 * p2.x - p1.x;
      for (int k = 0; k <= std::abs(p1.y - (p0.y - D)) / s; ++k)
        Hatch(f, {p0.x, p0.y - D - s * k}, {base - s * k, p1.y}, p1, p3);
      for (int j = 1; j <= D / s; ++j) Hatch(f, {p0.x, p0.y - D + s * j}, {p2.x, p3.y + s * j}, p2, p3);
    } else {
      const int N = 2 * std::abs(p2.x - p0.x) / s;
      for (int n = 1; n <= N; ++n) Hatch(f, {p0.x, p0.y - s * n}, {p0.x - s * n, p0.y}, p0, p2);
      for (int k = 1; k <= std::abs(p1.y - (p0.y - s * N)) / s; ++k) {
        const int n = N + k;
        Hatch(f, {p0.x, p0.y - s * n}, {p0.x - s * n, p0.y}, p2, p3);
      }
    }
  }
}

}  // namespace

std::optional<FigurePointF> IntersectSegmentLines(FigurePointF a, FigurePointF b, FigurePointF c, FigurePointF d) {
  auto cross = [](FigurePointF p, FigurePointF q, FigurePointF r, FigurePointF u) {
    return (q.x - p.x) * (u.y - r.y) - (q.y - p.y) * (u.x - r.x);
  };
  const double dA = cross(a, b, c, d), dC = cross(c, d, a, b);
  if (std::fabs(dA) < 1e-10) return std::nullopt;
  const double t = cross(a, c, c, d) / dA, u = cross(c, a, a, b) / dC;
  if (std::fabs(u) >= std::fabs(t)) return FigurePointF{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
  return FigurePointF{c.x + u * (d.x - c.x), c.y + u * (d.y - c.y)};
}

Status ReportGenerator::WriteLoadSharingFigure() {
  FigXMin = 0;
  FigXMax = Conditions.PlanExtentY;
  FigYMin = 0;
  FigYMax = Conditions.PlanExtentX;
  printdata::FigureFile f(ProgramFile(printdata::kLoadSharingFigure));
  f.NameLine(Sj("ZM_HKB.PZK   梁の荷重分担域図"));
  f.SizeLine("46 65");
  FitFigureScale(true);
  DrawFrameWithTitleColumn(f, Sj("〔梁の荷重分担域図〕"));
  DrawSlabPlan(f, false);

  // Without a beam line the plan stands alone.
  if (ShgnMembers.empty()) return f.Commit();
  CurrentShgnMember = &ShgnMembers.front();

  const double s = FigScale;
  auto fx = [&](double x) { return 1000 + TruncToInt((x - FigXMin) * s); };
  auto fy = [&](double y) { return 5000 - TruncToInt((y - FigYMin) * s); };
  const bool vertical = Conditions.LeftRightLabels != 0;
  const double B = CurrentShgnMember->PlanPosition[vertical ? 0 : 1];
  double Q = 0.0;
  const int spans = std::min(ShgnHead.SegmentCount, kMaxSegments);
  for (int r = 0; r < spans; ++r) {
    const double L = ShgnHead.SegmentLength[r];
    const double end = Q + L;
    for (int side = 0; side < 2; ++side) {
      const double Wd = ShgnHead.SlabSpan[side];
      const double sigma = side == 0 ? 1.0 : -1.0;  // side 0 toward smaller plan coordinates
      // The beam line runs along y in a vertical plan, along x otherwise: a
      // point is given along the beam line and across it.
      auto at = [&](double along, double across) {
        return vertical ? P{fx(across), fy(along)} : P{fx(along), fy(across)};
      };
      auto line = [&f](P a, P b) { f.Line(a.x, a.y, b.x, b.y, 0, 2); };
      const P base0 = at(Q, B), base1 = at(end, B), far0 = at(Q, B - sigma * Wd), far1 = at(end, B - sigma * Wd);
      if (L > Wd) {
        const P apex0 = at(Q + Wd / 2, B - sigma * Wd / 2), apex1 = at(end - Wd / 2, B - sigma * Wd / 2);
        line(base0, apex0);
        line(apex0, apex1);
        line(apex1, base1);
        HatchArea(f, vertical, 4, base0, base1, apex0, apex1);
        line(far0, apex0);
        line(apex1, far1);
      } else {
        const P apex = at(Q + L / 2, B - sigma * L / 2), foot = at(Q + L / 2, B - sigma * (Wd - L / 2));
        line(base0, apex);
        line(apex, base1);
        HatchArea(f, vertical, 3, base0, base1, apex, {});
        line(apex, foot);
        line(far0, foot);
        line(foot, far1);
      }
    }
    Q = end;
  }
  return f.Commit();
}

}  // namespace dravik::mirolet
