#include "tools/slab_coefficients/slab_coefficients.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/slab_coefficients/plate_solver.h"

namespace dravik::slabtables {
namespace {

// Near a corner where a clamped edge meets a free edge thin-plate theory is
// singular: the edge reaction grows without bound and the support moment
// rises to a sharp peak right at the corner, both relieved in the real slab
// over about its depth. Along such an edge reactions are taken no nearer to
// the corner than a sixth of the short span, support moments no nearer than
// a twelfth (beyond that the values settle as the grid is refined).
constexpr double kFreeCornerReachReaction = 1.0 / 6.0;
constexpr double kFreeCornerReachMoment = 1.0 / 12.0;

// Full-plate view of the half plate that is solved (η ≤ b/2, symmetric about
// η = b/2): node (i, j) with j = 0 .. nb.
class FullPlate {
 public:
  FullPlate(const PlateSolution& s, int nb) : s_(s), nb_(nb) {}
  int na() const { return s_.problem().cellsX; }
  int nb() const { return nb_; }
  int Half(int j) const { return j <= nb_ / 2 ? j : nb_ - j; }
  double Mxi(int i, int j) const { return s_.MomentX(i, Half(j)); }
  double Meta(int i, int j) const { return s_.MomentY(i, Half(j)); }
  double W(int i, int j) const { return s_.Deflection(i, Half(j)); }
  double ReactXi(int i, int j) const { return s_.ReactionOnXEdge(i, Half(j)); }
  double ReactEta(int i, int j) const { return s_.ReactionOnYEdge(i, Half(j)); }
  bool IsCorner(int i, int j) const { return (i == 0 || i == na()) && (j == 0 || j == nb_); }

 private:
  const PlateSolution& s_;
  int nb_;
};

// The largest sagging moment of the panel (0 when it has none). The peak
// between grid points is estimated from a parabola through the largest node
// value and its neighbours in each direction, so that the value does not
// depend on which node happens to lie nearest to the peak.
double LargestSagging(const FullPlate& f, const std::function<double(int, int)>& m) {
  double best = 0.0;
  int bi = -1, bj = -1;
  for (int j = 0; j <= f.nb(); ++j) {
    for (int i = 0; i <= f.na(); ++i) {
      if (f.IsCorner(i, j)) continue;
      const double v = m(i, j);
      if (v > best) {
        best = v;
        bi = i;
        bj = j;
      }
    }
  }
  if (bi < 0) return 0.0;
  auto vertex = [](double lo, double mid, double hi) {
    const double curvature = hi - 2.0 * mid + lo;
    return curvature < 0.0 ? -(hi - lo) * (hi - lo) / (8.0 * curvature) : 0.0;
  };
  double peak = best;
  if (bi > 0 && bi < f.na()) peak += vertex(m(bi - 1, bj), best, m(bi + 1, bj));
  if (bj > 0 && bj < f.nb()) peak += vertex(m(bi, bj - 1), best, m(bi, bj + 1));
  return peak;
}

double MinAlong(int count, const std::function<double(int)>& f) {
  double m = 0.0;
  for (int k = 1; k < count; ++k) m = std::min(m, f(k));
  return m;
}

}  // namespace

int LongSpanCells(double rho, int cells) {
  return 6 * std::max(1, static_cast<int>(std::lround(rho * cells / 6.0)));
}

Result<PlateCoefficients> PlateCoefficientsOnGrid(int family, double rho, int cells, int longCells) {
  if ((family != 0 && family != 1) || !(rho >= 1.0) || rho > 100.0 || cells < 12 || cells % 12 != 0 ||
      longCells < 6 || longCells % 6 != 0) {
    return Fail("plate coefficients: family, ratio or grid out of range");
  }
  const int na = cells;
  const int nb = longCells;
  PlateProblem p;
  p.spanX = 1.0;
  p.spanY = rho / 2.0;
  p.cellsX = na;
  p.cellsY = nb / 2;
  p.poisson = kPoisson;
  p.x0 = Edge::kClamped;
  p.x1 = family == 0 ? Edge::kClamped : Edge::kFree;
  p.y0 = Edge::kClamped;
  p.y1 = Edge::kSymmetric;
  auto solved = SolvePlate(p);
  if (!solved) return Fail(solved.error());
  const FullPlate f(*solved, nb);
  const bool freeEdge = family == 1;

  PlateCoefficients c;
  const int ic = na / 2, jc = nb / 2;
  c.deflectionCentre = f.W(ic, jc);
  double wMax = 0.0;
  for (int j = 0; j <= nb; ++j) {
    for (int i = 0; i <= na; ++i) wMax = std::max(wMax, f.W(i, j));
  }
  c.deflectionMax = wMax;
  const double spanXi = LargestSagging(f, [&](int i, int j) { return f.Mxi(i, j); });
  const double spanEta = LargestSagging(f, [&](int i, int j) { return f.Meta(i, j); });

  DirectionCoefficients& s = c.shortSpan;
  s.centre = f.Mxi(ic, jc);
  s.midFirst = f.Mxi(0, jc);
  s.midSecond = f.Mxi(na, jc);
  s.span = spanXi;
  s.first = MinAlong(nb, [&](int j) { return f.Mxi(0, j); });
  s.second = freeEdge ? 0.0 : MinAlong(nb, [&](int j) { return f.Mxi(na, j); });
  for (int k = 0; k <= 6; ++k) s.line[static_cast<std::size_t>(k)] = f.Mxi(k * na / 6, jc);
  s.reactionFirst = f.ReactXi(0, jc);  // the long edges have clamped corners only
  for (int j = 1; j < nb; ++j) s.reactionFirst = std::max(s.reactionFirst, f.ReactXi(0, j));
  s.reactionSecond = freeEdge ? 0.0 : s.reactionFirst;

  DirectionCoefficients& l = c.longSpan;
  l.centre = f.Meta(ic, jc);
  l.midFirst = f.Meta(ic, 0);
  l.midSecond = f.Meta(ic, nb);
  l.span = spanEta;
  const int lastMomentI = freeEdge ? static_cast<int>(std::lround(na * (1.0 - kFreeCornerReachMoment))) + 1 : na;
  l.first = MinAlong(lastMomentI, [&](int i) { return f.Meta(i, 0); });
  l.second = l.first;  // symmetric about η = b/2
  for (int k = 0; k <= 6; ++k) l.line[static_cast<std::size_t>(k)] = f.Meta(ic, k * nb / 6);
  const int lastI = freeEdge ? static_cast<int>(std::lround(na * (1.0 - kFreeCornerReachReaction))) : na - 1;
  for (int i = 1; i <= lastI; ++i) l.reactionFirst = std::max(l.reactionFirst, f.ReactEta(i, 0));
  l.reactionSecond = l.reactionFirst;
  return c;
}

namespace {

DirectionCoefficients Combine(const DirectionCoefficients& coarse, const DirectionCoefficients& fine) {
  auto r = [](double c, double f) { return (4.0 * f - c) / 3.0; };
  DirectionCoefficients d;
  d.centre = r(coarse.centre, fine.centre);
  d.midFirst = r(coarse.midFirst, fine.midFirst);
  d.span = r(coarse.span, fine.span);
  d.midSecond = r(coarse.midSecond, fine.midSecond);
  d.first = r(coarse.first, fine.first);
  d.second = r(coarse.second, fine.second);
  for (std::size_t k = 0; k < d.line.size(); ++k) d.line[k] = r(coarse.line[k], fine.line[k]);
  d.reactionFirst = r(coarse.reactionFirst, fine.reactionFirst);
  d.reactionSecond = r(coarse.reactionSecond, fine.reactionSecond);
  return d;
}

}  // namespace

Result<PlateCoefficients> PlateCoefficientsExtrapolated(int family, double rho, int cells) {
  const int longCells = LongSpanCells(rho, cells);
  auto coarse = PlateCoefficientsOnGrid(family, rho, cells, longCells);
  if (!coarse) return coarse;
  auto fine = PlateCoefficientsOnGrid(family, rho, 2 * cells, 2 * longCells);
  if (!fine) return fine;
  PlateCoefficients c;
  c.shortSpan = Combine(coarse->shortSpan, fine->shortSpan);
  c.longSpan = Combine(coarse->longSpan, fine->longSpan);
  c.deflectionCentre = (4.0 * fine->deflectionCentre - coarse->deflectionCentre) / 3.0;
  c.deflectionMax = (4.0 * fine->deflectionMax - coarse->deflectionMax) / 3.0;
  return c;
}

}  // namespace dravik::slabtables
