#include "kelvane/checks/slab_serviceability_check.h"

#include <cmath>
#include <gtest/gtest.h>

#include "kelvane/checks/check_verdict.h"
#include "slab_check_test_data.h"

namespace dravik::kelvane {
namespace {

using namespace slab_test;

// Lower face in tension (crack-width moment +20 kN·m), D16 at 125, d 200,
// n 15, minimum covers:
//   As = 1588.456, p = 0.00794228, k = 0.3833211, j = 0.8722263
//   σ' = 20 · 1000 / (0.8722263 · 1588.456 · 200) = 20 000 / 277 099.3
//      = 0.07217647 kN/mm² (72.17647 N/mm²)
//   c = 70 (lower face), cs = 125, φ = 15.9, k2 = 15 / 44 + 0.7 = 1.0409091
//   w = (4·70 + 0.7·(125 − 15.9)) · 1.1 · 1.0409091 · (0.07217647 / 200 + 150·10⁻⁶)
//     = 356.37 · 1.1450000 · 0.000510882 = 0.2084623 mm
//   wa = 70 · 0.005 = 0.35 mm
// Shear crack of the direction, upper support bars D16 at 125, dv 200:
//   pv = 1588.456 / 200 000 = 0.00794228; βp = 0.794228^(1/3) = 0.926080 → 0.926
//   Vcd = 0.926 · 1.5 · 1 · 0.4 · 1000 · 200 / 1.0 / 1000 = 111.12 kN
//   V / Vcd = 50 / 111.12 = 0.449964
// Chloride, cover 70 mm:
//   w/l = 3 · (0.07217647 / 200 + 150·10⁻⁶) = 0.00153265 → 0.001533
//   Dd = (0.2084623 / 0.35)² · 0.001533 · 200 + 1.0 · 0.5 = 0.3547426 · 0.3066 + 0.5
//      = 0.6087655 → 0.608765
//   z = 0.1 · 70 / (2 · √(50 · 0.608765)) = 7 / 11.034116 = 0.634393
//   erf(0.634393) = 0.630370; Cd = 1.3 · 4.5 · (1 − 0.630370) = 2.162335
//   ratio = 1.0 · 2.162335 / 1.2 = 1.801946
TEST(SlabServiceabilityCheck, WorkedCaseLowerFace) {
  SlabCheckPointLimit p = LimitPoint();
  SlabServiceabilityCheck(p, LimitHeader(), Rules(), 0, 1, 1);
  EXPECT_NEAR(p.CrackSteelArea[0][1], 1588.456, 1e-9);
  EXPECT_NEAR(p.CrackSteelRatio[0][1], 0.00794228, 1e-14);
  EXPECT_NEAR(p.NeutralAxisRatio[0][1], 0.3833211290, 1e-10);
  EXPECT_NEAR(p.SteelStressSe[0][1], 72.1764699777, 1e-8);
  EXPECT_NEAR(p.CrackWidth[0][1], 0.2084622988, 1e-9);
  EXPECT_NEAR(p.CrackWidthLimit[0][1], 0.35, 1e-12);

  EXPECT_NEAR(p.ShearSteelArea[0], 1588.456, 1e-9);
  EXPECT_NEAR(p.ShearSteelRatio[0], 0.00794228, 1e-14);
  EXPECT_DOUBLE_EQ(p.ShearBetaP[0], 0.926);
  EXPECT_NEAR(p.ShearCapacity[0], 111.12, 1e-9);
  EXPECT_NEAR(p.ShearRatio[0], 0.4499640029, 1e-9);

  EXPECT_EQ(p.NetCover[0][1], 70.0);
  EXPECT_DOUBLE_EQ(p.ChlorideWL[0][1], 0.001533);
  EXPECT_DOUBLE_EQ(p.DiffusionCoefficient[0][1], 0.608765);
  // The error function is integrated numerically; six figures are its promise.
  EXPECT_NEAR(p.ChlorideConcentration[0][1], 2.162335, 2e-6);
  EXPECT_NEAR(p.ChlorideRatio[0][1], 1.801946, 2e-6);
  EXPECT_FALSE(RatioHolds(p.ChlorideRatio[0][1]));
}

// A chloride limit of 0 allows no chloride at the bars. With the worked
// case's Cd = 2.162335 kg/m³ the ratio is the finite 99999 (N.G.); with no
// chloride at the surface (C0 = 0, so Cd = 0) it is 0 (O.K.).
TEST(SlabServiceabilityCheck, ChlorideLimitOfZeroAllowsNoChloride) {
  SlabCheckHeader h = LimitHeader();
  h.ChlorideLimit = 0.0;
  SlabCheckPointLimit p = LimitPoint();
  SlabServiceabilityCheck(p, h, Rules(), 0, 1, 1);
  EXPECT_NEAR(p.ChlorideConcentration[0][1], 2.162335, 2e-6);
  EXPECT_EQ(p.ChlorideRatio[0][1], 99999.0);
  EXPECT_FALSE(RatioHolds(p.ChlorideRatio[0][1]));

  h.SurfaceChloride = 0.0;
  SlabServiceabilityCheck(p, h, Rules(), 0, 1, 1);
  EXPECT_EQ(p.ChlorideConcentration[0][1], 0.0);
  EXPECT_EQ(p.ChlorideRatio[0][1], 0.0);
  EXPECT_TRUE(RatioHolds(p.ChlorideRatio[0][1]));
}

TEST(SlabServiceabilityCheck, UpperFaceUsesFiftyMillimetresAndClearsTheChlorideResults) {
  SlabCheckPointLimit p = LimitPoint();
  p.CrackMoment[1][0] = -20.0;
  p.NetCover[1][0] = 9.0;
  p.ChlorideWL[1][0] = 9.0;
  p.DiffusionCoefficient[1][0] = 9.0;
  p.ChlorideConcentration[1][0] = 9.0;
  p.ChlorideRatio[1][0] = 9.0;
  SlabServiceabilityCheck(p, LimitHeader(), Rules(), 1, 0, 0);
  // c = 50: w = (200 + 76.37) · 1.145 · 0.000510882 = 0.1616655 mm, wa = 0.25 mm.
  EXPECT_NEAR(p.CrackWidth[1][0], (4 * 50.0 + 0.7 * (125 - 15.9)) * 1.1 * (15.0 / 44 + 0.7) *
                                      (0.0721764699777 / 200 + 150e-6),
              1e-12);
  EXPECT_NEAR(p.CrackWidth[1][0], 0.1616655, 1e-7);
  EXPECT_NEAR(p.CrackWidthLimit[1][0], 0.25, 1e-12);
  EXPECT_NEAR(p.SteelStressSe[1][0], 72.1764699777, 1e-8);  // magnitude of the moment
  EXPECT_EQ(p.NetCover[1][0], 0.0);
  EXPECT_EQ(p.ChlorideWL[1][0], 0.0);
  EXPECT_EQ(p.DiffusionCoefficient[1][0], 0.0);
  EXPECT_EQ(p.ChlorideConcentration[1][0], 0.0);
  EXPECT_EQ(p.ChlorideRatio[1][0], 0.0);
}

TEST(SlabServiceabilityCheck, ChlorideCheckOffLeavesTheChlorideResults) {
  SlabCheckHeader h = LimitHeader();
  h.ChlorideCheckOn = 0;
  SlabCheckPointLimit p = LimitPoint();
  p.ChlorideRatio[0][1] = 9.0;
  p.NetCover[0][1] = 9.0;
  SlabServiceabilityCheck(p, h, Rules(), 0, 1, 1);
  EXPECT_EQ(p.ChlorideRatio[0][1], 9.0);
  EXPECT_EQ(p.NetCover[0][1], 9.0);
  EXPECT_NEAR(p.CrackWidth[0][1], 0.2084622988, 1e-9);
}

struct BarCoverCase {
  double bar;
  double effectiveCover;
  double expectedCover;
};

// Input covers: D16 with 80 → 80 − 10 = 70; D22 with 90 → 90 − 20 = 70;
// D41 with 90 → 90 − 30 = 60. With a crack-width coefficient of 1 the limit
// equals the cover.
const BarCoverCase kBarCoverCases[] = {{16, 80, 70}, {22, 90, 70}, {41, 90, 60}};

TEST(SlabServiceabilityCheck, InputCoversLoseTenPlusTenForEveryFullTwentyOfTheLargerBar) {
  for (const BarCoverCase& c : kBarCoverCases) {
    SlabCheckHeader h = LimitHeader();
    h.UseInputCover = 1;
    h.CrackWidthCoefficient = {1.0, 1.0};
    h.EffectiveCover[1][0] = c.effectiveCover;  // lower face, direction 0
    SlabCheckPointLimit p = LimitPoint();
    p.BarSize1[0][1][1] = c.bar;
    SlabServiceabilityCheck(p, h, Rules(), 0, 1, 1);
    EXPECT_DOUBLE_EQ(p.CrackWidthLimit[0][1], c.expectedCover) << "D" << c.bar;
    EXPECT_DOUBLE_EQ(p.NetCover[0][1], c.expectedCover) << "D" << c.bar;
  }
}

// D13 and D16 alternating at 250 mm, input cover 80 at the lower face:
//   As = 4 · 126.677 + 4 · 198.557 = 1300.936
//   c = 80 − 10 = 70 (larger bar D16), cs = 250 / 2 = 125, φ = 12.7 (smaller)
//   p = 1300.936 / 200 000 = 0.00650468; n·p = 0.0975702
//   k = √(0.0975702² + 0.1951404) − 0.0975702 = 0.4523940 − 0.0975702 = 0.3548238
//   σ' = 20 000 / ((1 − 0.3548238/3) · 1300.936 · 200) = 20 000 / 229 413.7 = 0.0871788
//   w = (280 + 0.7 · 112.3) · 1.1 · 1.0409091 · (0.0871828 / 200 + 0.00015)
TEST(SlabServiceabilityCheck, TwoSizesAlternateAtHalfTheSpacing) {
  SlabCheckHeader h = LimitHeader();
  h.UseInputCover = 1;
  SlabCheckPointLimit p = LimitPoint();
  p.BarSize1[0][1][1] = 13;
  p.BarSize2[0][1][1] = 16;
  p.BarSpacing[0][1][1] = 250;
  SlabServiceabilityCheck(p, h, Rules(), 0, 1, 1);
  EXPECT_NEAR(p.CrackSteelArea[0][1], 1300.936, 1e-9);
  EXPECT_NEAR(p.NeutralAxisRatio[0][1], 0.3548238, 1e-7);
  const double k = p.NeutralAxisRatio[0][1];
  const double sigma = 20000.0 / ((1 - k / 3) * 1300.936 * 200);
  EXPECT_NEAR(sigma, 0.0871788, 1e-7);
  EXPECT_NEAR(p.CrackWidth[0][1],
              (4 * 70.0 + 0.7 * (125 - 12.7)) * 1.1 * (15.0 / 44 + 0.7) * (sigma / 200 + 150e-6),
              1e-12);
  EXPECT_EQ(p.NetCover[0][1], 70.0);
}

TEST(SlabServiceabilityCheck, ShearCrackDependsOnlyOnTheDirection) {
  SlabCheckPointLimit p = LimitPoint();
  p.BarSize1[1][0][0] = 19;  // upper support bars of direction 1
  SlabServiceabilityCheck(p, LimitHeader(), Rules(), 1, 0, 0);
  const double atSupport = p.ShearCapacity[1];
  p.ShearCapacity[1] = 0.0;
  SlabServiceabilityCheck(p, LimitHeader(), Rules(), 1, 1, 1);
  EXPECT_EQ(p.ShearCapacity[1], atSupport);
  // D19: 19.1² · π / 4 = 286.52 → 8 · 286.521 = 2292.168; pv = 0.01146084;
  // βp = 1.146084^(1/3) = 1.04650 → 1.046; Vcd = 1.046 · 1.5 · 0.4 · 200 = 125.52
  EXPECT_NEAR(p.ShearCapacity[1], 125.52, 1e-9);
  EXPECT_EQ(p.ShearCapacity[0], 0.0);  // the other direction untouched
}

}  // namespace
}  // namespace dravik::kelvane
