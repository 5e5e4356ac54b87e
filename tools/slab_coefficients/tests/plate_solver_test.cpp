// The plate solution against values worked out independently: closed forms
// of strips (cylindrical bending), the classical series values of clamped
// rectangular plates, and equilibrium of the edge reactions with the load.

#include <cmath>

#include <gtest/gtest.h>

#include "tools/slab_coefficients/band_solver.h"
#include "tools/slab_coefficients/plate_solver.h"
#include "tools/slab_coefficients/slab_coefficients.h"

namespace dravik::slabtables {
namespace {

double RelativeError(double value, double expected) { return std::fabs(value - expected) / std::fabs(expected); }

TEST(BandMatrix, SolvesASystemThatNeedsRowExchanges) {
  // [0 1 0; 2 0 1; 0 1 3] x = [1; 4; 7]  →  x = (1, 1, 2)
  BandMatrix a(3, 1, 1);
  a.Add(0, 1, 1);
  a.Add(1, 0, 2);
  a.Add(1, 2, 1);
  a.Add(2, 1, 1);
  a.Add(2, 2, 3);
  std::vector<double> b = {1, 4, 7};
  ASSERT_TRUE(a.Solve(b));
  EXPECT_NEAR(b[0], 1.0, 1e-14);
  EXPECT_NEAR(b[1], 1.0, 1e-14);
  EXPECT_NEAR(b[2], 2.0, 1e-14);
}

TEST(BandMatrix, RefusesASingularSystem) {
  BandMatrix a(2, 1, 1);
  a.Add(0, 0, 1);
  a.Add(0, 1, 2);
  a.Add(1, 0, 2);
  a.Add(1, 1, 4);
  std::vector<double> b = {1, 2};
  EXPECT_FALSE(a.Solve(b));
}

// A plate whose lateral edges are lines of symmetry bends as a strip of unit
// width: beam formulas hold exactly (D = q = 1, span 1).
struct StripCase {
  const char* name;
  Edge far;              // edge at x = 1 (x = 0 is clamped)
  double supportMoment;  // at x = 0
  double midMoment;      // at x = 1/2
  double reaction;       // at x = 0
  double endDeflection;  // at x = 1 (free end) or mid-span
};

class StripBending : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripBending, MatchesBeamTheory) {
  const StripCase& c = GetParam();
  PlateProblem p;
  p.spanX = 1.0;
  p.spanY = 0.5;
  p.cellsX = 24;
  p.cellsY = 6;
  p.x1 = c.far;
  p.y0 = Edge::kSymmetric;
  p.y1 = Edge::kSymmetric;
  auto s = SolvePlate(p);
  ASSERT_TRUE(s) << s.error();
  // One grid, no extrapolation: within the O(h²) error of 24 intervals.
  EXPECT_NEAR(s->MomentX(0, 3), c.supportMoment, 5e-3 * std::fabs(c.supportMoment));
  EXPECT_NEAR(s->MomentX(12, 3), c.midMoment, 5e-3 * std::fabs(c.midMoment));
  EXPECT_NEAR(s->ReactionOnXEdge(0, 3), c.reaction, 1e-3 * c.reaction);
  const int far = c.far == Edge::kFree ? 24 : 12;
  EXPECT_NEAR(s->Deflection(far, 3), c.endDeflection, 2e-3 * c.endDeflection);
}

INSTANTIATE_TEST_SUITE_P(
    Strips, StripBending,
    ::testing::Values(
        // Cantilever: M(0) = −q l²/2, M(l/2) = −q l²/8, R = q l, w(l) = q l⁴/(8D).
        StripCase{"Cantilever", Edge::kFree, -0.5, -0.125, 1.0, 0.125},
        // Clamped both ends: M = −q l²/12 and +q l²/24, R = q l/2, w = q l⁴/(384D).
        StripCase{"ClampedBothEnds", Edge::kClamped, -1.0 / 12.0, 1.0 / 24.0, 0.5, 1.0 / 384.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Clamped rectangular plates, a the shorter span: the moment at the middle of
// a long edge (independent of Poisson's ratio, since w,tt = 0 along a clamped
// edge) from the classical series solution, and the clamped strip −q·a²/12
// for a long plate.
struct ClampedEdgeCase {
  double ratio;
  double edgeMoment;
};

class ClampedPlateEdgeMoment : public ::testing::TestWithParam<ClampedEdgeCase> {};

TEST_P(ClampedPlateEdgeMoment, MatchesClassicalValueWithinOnePercent) {
  const ClampedEdgeCase& c = GetParam();
  auto plate = PlateCoefficientsExtrapolated(0, c.ratio, kTableCells);
  ASSERT_TRUE(plate) << plate.error();
  EXPECT_LT(RelativeError(plate->shortSpan.midFirst, c.edgeMoment), 0.01) << plate->shortSpan.midFirst;
  EXPECT_LT(RelativeError(plate->shortSpan.first, c.edgeMoment), 0.01) << plate->shortSpan.first;
}

INSTANTIATE_TEST_SUITE_P(Ratios, ClampedPlateEdgeMoment,
                         ::testing::Values(ClampedEdgeCase{1.0, -0.0513}, ClampedEdgeCase{1.5, -0.0757},
                                           ClampedEdgeCase{2.0, -0.0829}, ClampedEdgeCase{5.0, -1.0 / 12.0}));

TEST(ClampedSquarePlate, CentreMomentAndDeflectionMatchSeriesSolution) {
  auto plate = PlateCoefficientsExtrapolated(0, 1.0, kTableCells);
  ASSERT_TRUE(plate) << plate.error();
  // 0.0231·q·a² for ν = 0.3; at the centre w,xx = w,yy, so M = (1 + ν)·const.
  const double centre = 0.0231 * (1.0 + kPoisson) / 1.3;
  EXPECT_LT(RelativeError(plate->shortSpan.centre, centre), 0.01) << plate->shortSpan.centre;
  EXPECT_LT(RelativeError(plate->longSpan.centre, centre), 0.01);
  EXPECT_LT(RelativeError(plate->shortSpan.span, centre), 0.01);
  // w = 0.00126·q·a⁴/D, independent of ν.
  EXPECT_LT(RelativeError(plate->deflectionCentre, 0.00126), 0.01);
  // Square: both directions alike.
  EXPECT_NEAR(plate->shortSpan.first, plate->longSpan.first, 1e-9);
  EXPECT_NEAR(plate->shortSpan.reactionFirst, plate->longSpan.reactionFirst, 1e-9);
}

// The reactions of the four clamped edges carry the whole load q·a·b.
class ClampedPlateEquilibrium : public ::testing::TestWithParam<double> {};

TEST_P(ClampedPlateEquilibrium, EdgeReactionsCarryTheLoad) {
  const double rho = GetParam();
  PlateProblem p;
  p.spanX = 1.0;
  p.spanY = rho;
  p.cellsX = 36;
  p.cellsY = static_cast<int>(std::lround(36 * rho));
  auto s = SolvePlate(p);
  ASSERT_TRUE(s) << s.error();
  // Simpson's rule along each edge (even counts of intervals).
  auto simpson = [](int n, double h, auto f) {
    double sum = f(0) + f(n);
    for (int k = 1; k < n; ++k) sum += (k % 2 ? 4.0 : 2.0) * f(k);
    return sum * h / 3.0;
  };
  const int nx = p.cellsX, ny = p.cellsY;
  double total = 0;
  total += simpson(ny, s->hy(), [&](int j) { return s->ReactionOnXEdge(0, j) + s->ReactionOnXEdge(nx, j); });
  total += simpson(nx, s->hx(), [&](int i) { return s->ReactionOnYEdge(i, 0) + s->ReactionOnYEdge(i, ny); });
  EXPECT_LT(RelativeError(total, rho), 0.005) << total;
}

INSTANTIATE_TEST_SUITE_P(Ratios, ClampedPlateEquilibrium, ::testing::Values(1.0, 2.0));

TEST(PlateSolver, RefusesTwoFreeEdgesMeetingAtACorner) {
  PlateProblem p;
  p.x1 = Edge::kFree;
  p.y1 = Edge::kFree;
  EXPECT_FALSE(SolvePlate(p));
}

// Halving the grid spacing changes no used coefficient by more than 0.5 %
// (of the value, or of 0.01 for values near zero). The tables come from the
// grids n, 2n; the check compares them with 2n, 4n.
struct ConvergenceCase {
  int family;
  double rho;
};

class GridConvergence : public ::testing::TestWithParam<ConvergenceCase> {};

TEST_P(GridConvergence, HalvingTheSpacingChangesNoUsedCoefficientByMoreThanHalfAPercent) {
  const ConvergenceCase& c = GetParam();
  auto table = PlateCoefficientsExtrapolated(c.family, c.rho, kTableCells);
  auto finer = PlateCoefficientsExtrapolated(c.family, c.rho, 2 * kTableCells);
  ASSERT_TRUE(table && finer);
  const auto check = [](const char* what, double a, double b) {
    EXPECT_LE(std::fabs(a - b), 0.005 * std::max(std::fabs(b), 0.01)) << what << ": " << a << " vs " << b;
  };
  for (int d = 0; d < 2; ++d) {
    const DirectionCoefficients& t = d == 0 ? table->shortSpan : table->longSpan;
    const DirectionCoefficients& f = d == 0 ? finer->shortSpan : finer->longSpan;
    check("first support", t.first, f.first);
    check("span", t.span, f.span);
    check("second support", t.second, f.second);
    check("first reaction", t.reactionFirst, f.reactionFirst);
    check("second reaction", t.reactionSecond, f.reactionSecond);
  }
}

INSTANTIATE_TEST_SUITE_P(Plates, GridConvergence,
                         ::testing::Values(ConvergenceCase{0, 1.0}, ConvergenceCase{0, 1.5}, ConvergenceCase{0, 100.0 / 30.0},
                                           ConvergenceCase{1, 1.0}, ConvergenceCase{1, 100.0 / 35.0},
                                           ConvergenceCase{1, 2.5}, ConvergenceCase{1, 5.0}));

}  // namespace
}  // namespace dravik::slabtables
