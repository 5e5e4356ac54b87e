// Design forces of a slab panel: uniform loads by the coefficients, the
// cantilever by its statics, the wheel groups by the plate series, the
// governing wheel group and the design moments; the whole panel step with
// its load intensities. Expected values are worked by hand in the comments.

#include <gtest/gtest.h>

#include <vector>

#include "common/batch_helpers.h"
#include "sandrix/slab/plate_series.h"
#include "sandrix/slab/slab_combinations.h"
#include "sandrix/slab/slab_design_forces.h"

namespace dravik::sandrix {
namespace {

class SlabDesignForces : public ::testing::Test {
 protected:
  void SetUp() override { batch::SetRoundingSwitch(0); }
};

CSlabPanel Panel(double spanX, double spanY) {
  CSlabPanel p;
  p.SpanX = spanX;
  p.SpanY = spanY;
  p.SpanRatio = spanX / spanY;
  return p;
}

TEST_F(SlabDesignForces, UniformLoadsByTheCoefficientsOverTheShorterSpan) {
  struct Case {
    double spanX, spanY, l;
  };
  // 4 × 5 (ratio 0.8): L = SpanX = 4; 5 × 4 (ratio 1.25): L = SpanY = 4;
  // 6 × 3: L = 3.
  for (const Case& c : {Case{4.0, 5.0, 4.0}, Case{5.0, 4.0, 4.0}, Case{6.0, 3.0, 3.0}}) {
    CSlabPanel p = Panel(c.spanX, c.spanY);
    p.MomentCoefX = {-0.05, 0.03, -0.06};
    p.MomentCoefY = {-0.04, 0.02, -0.045};
    p.ShearCoefX = 0.45;
    p.ShearCoefY = 0.40;
    p.LoadIntensity = {8.5, 10.0, 0.0, -8.0};
    EXPECT_EQ(UniformLoadForces(p, 0.8), 0);
    const double l2 = c.l * c.l;
    for (int k = 0; k < 4; ++k) {
      const double w = p.LoadIntensity[k];
      // Support moments carry the beams' factor 0.8, the span moment not.
      EXPECT_NEAR(p.MomentX[k][0], batch::RoundTo(-0.05 * w * l2 * 0.8, 3), 1e-12) << k;
      EXPECT_NEAR(p.MomentX[k][1], batch::RoundTo(0.03 * w * l2, 3), 1e-12) << k;
      EXPECT_NEAR(p.MomentX[k][2], batch::RoundTo(-0.06 * w * l2 * 0.8, 3), 1e-12) << k;
      EXPECT_NEAR(p.MomentY[k][2], batch::RoundTo(-0.045 * w * l2 * 0.8, 3), 1e-12) << k;
      EXPECT_NEAR(p.ShearX[k], batch::RoundTo(0.45 * w * c.l, 3), 1e-12) << k;
      EXPECT_NEAR(p.ShearY[k], batch::RoundTo(0.40 * w * c.l, 3), 1e-12) << k;
    }
  }
  // One case in figures: 4 × 5, permanent 8.5: −0.05 · 8.5 · 16 · 0.8.
  CSlabPanel p = Panel(4.0, 5.0);
  p.MomentCoefX = {-0.05, 0.03, -0.06};
  p.ShearCoefX = 0.45;
  p.LoadIntensity = {8.5, 0.0, 0.0, 0.0};
  UniformLoadForces(p, 0.8);
  EXPECT_DOUBLE_EQ(p.MomentX[0][0], -5.44);
  EXPECT_DOUBLE_EQ(p.MomentX[0][1], 4.08);
  EXPECT_DOUBLE_EQ(p.MomentX[0][2], -6.528);
  EXPECT_DOUBLE_EQ(p.ShearX[0], 15.3);
}

// Root moment and shear of a unit strip of a cantilever of span L under w,
// summed over 1000 strips: Σ w·dx·x and Σ w·dx.
struct RootForces {
  double moment;
  double shear;
};
RootForces CantileverRoot(double span, double w) {
  const int n = 1000;
  const double dx = span / n;
  RootForces r{0.0, 0.0};
  for (int i = 0; i < n; ++i) {
    r.moment += w * dx * (i + 0.5) * dx;
    r.shear += w * dx;
  }
  return r;
}

TEST_F(SlabDesignForces, CantileverFollowsItsStaticsInBothDirections) {
  // Spans 1.5 and 2.0; the beams' factor 0.8 on the root moments, which
  // hog (negative) under downward loads and sag under the uplift.
  CSlabPanel p = Panel(1.5, 2.0);
  p.IsCantilever = 1;
  p.LoadIntensity = {8.5, 10.0, 12.0, -8.0};
  EXPECT_EQ(UniformLoadForces(p, 0.8), 1);
  for (int k = 0; k < 4; ++k) {
    const double w = p.LoadIntensity[k];
    const RootForces x = CantileverRoot(1.5, w);
    const RootForces y = CantileverRoot(2.0, w);
    EXPECT_NEAR(p.MomentX[k][0], -x.moment * 0.8, 1e-9) << k;
    EXPECT_NEAR(p.MomentY[k][0], -y.moment * 0.8, 1e-9) << k;
    EXPECT_NEAR(p.ShearX[k], x.shear, 1e-9) << k;
    EXPECT_NEAR(p.ShearY[k], y.shear, 1e-9) << k;
    EXPECT_EQ(p.MomentX[k][1], 0.0);
    EXPECT_EQ(p.MomentY[k][2], 0.0);
  }
  // Permanent load 8.5: −1.5² · 8.5 / 2 · 0.8 = −7.65 and −2² · 8.5 / 2 · 0.8 = −13.6.
  EXPECT_NEAR(p.MomentX[0][0], -7.65, 1e-12);
  EXPECT_NEAR(p.MomentY[0][0], -13.6, 1e-12);
  EXPECT_NEAR(p.MomentY[3][0], 12.8, 1e-12);  // uplift: −4 · (−8) / 2 · 0.8
}

TEST_F(SlabDesignForces, WheelGroupsAsPlacedAndTurned) {
  CSlabPanel p = Panel(4.0, 6.0);
  p.GroupWidthX = {std::vector<double>{1.2}, std::vector<double>{0.0}, std::vector<double>{2.0}};
  p.GroupWidthY = {std::vector<double>{0.8}, std::vector<double>{0.0}, std::vector<double>{1.0}};
  p.GroupLoad = {std::vector<double>{100.0}, std::vector<double>{0.0}, std::vector<double>{180.0}};
  EXPECT_EQ(WheelLoadSeries(p, 1.1), 0);
  for (int list = 0; list < 6; ++list) ASSERT_EQ(p.SeriesMomentX[list].size(), 1u) << list;
  // List 0: 1.2 × 0.8 as placed, 17.354 and 13.678 for η = 1.
  EXPECT_NEAR(p.SeriesMomentX[0][0], 17.354 * 1.1, 0.0006);
  EXPECT_NEAR(p.SeriesMomentY[0][0], 13.678 * 1.1, 0.0006);
  EXPECT_DOUBLE_EQ(p.SeriesShearX[0][0], 100.0 / 3.2);
  EXPECT_DOUBLE_EQ(p.SeriesShearY[0][0], 100.0 / 3.6);
  // List 1: turned, 0.8 × 1.2.
  const PlateMoments turned = PlateCentreMoments(4.0, 6.0, 0.8, 1.2, 100.0, 0.0, 1.1);
  EXPECT_DOUBLE_EQ(p.SeriesMomentX[1][0], turned.Mx);
  EXPECT_DOUBLE_EQ(p.SeriesShearX[1][0], 100.0 / 3.6);
  // Group 1 has no area: zeros. Group 2 turned: 1.0 × 2.0.
  EXPECT_EQ(p.SeriesMomentX[2][0], 0.0);
  EXPECT_EQ(p.SeriesShearY[3][0], 0.0);
  EXPECT_DOUBLE_EQ(p.SeriesMomentY[5][0], PlateCentreMoments(4.0, 6.0, 1.0, 2.0, 180.0, 0.0, 1.1).My);

  CSlabPanel c = p;
  c.IsCantilever = 1;
  c.SeriesMomentX = {};
  EXPECT_EQ(WheelLoadSeries(c, 1.1), -1);
  EXPECT_TRUE(c.SeriesMomentX[0].empty());
}

TEST_F(SlabDesignForces, CantileverWheelLoadActsOverItsSpreadWidth) {
  // Spans 1.5 × 2.0, group 0: 100 kN, 0.7 along the span, spread 2.9:
  // p = 100 / 2.9; arms 1.5 − 0.35 and 2.0 − 0.35; list 1 half of list 0.
  // Group 2: 60 kN, 1.8 long (longer than SpanX): arm 1.5 / 2 in X.
  CSlabPanel p = Panel(1.5, 2.0);
  p.IsCantilever = 1;
  p.GroupWidthX = {std::vector<double>{0.7}, std::vector<double>{0.0}, std::vector<double>{1.8}};
  p.GroupWidthY = {std::vector<double>{0.6}, std::vector<double>{0.0}, std::vector<double>{0.5}};
  p.GroupLoad = {std::vector<double>{100.0}, std::vector<double>{0.0}, std::vector<double>{60.0}};
  p.GroupSpreadWidth = {std::vector<double>{2.9}, std::vector<double>{3.0}, std::vector<double>{2.0}};
  CantileverWheelForces(p);
  const double q = 100.0 / 2.9;
  EXPECT_DOUBLE_EQ(p.SeriesShearX[0][0], q);
  EXPECT_DOUBLE_EQ(p.SeriesMomentX[0][0], q * 1.15);
  EXPECT_DOUBLE_EQ(p.SeriesShearX[1][0], q / 2);
  EXPECT_DOUBLE_EQ(p.SeriesMomentX[1][0], q * 1.15 / 2);
  EXPECT_DOUBLE_EQ(p.SeriesMomentY[0][0], q * 1.65);
  EXPECT_DOUBLE_EQ(p.SeriesShearY[0][0], q);
  EXPECT_EQ(p.SeriesMomentX[2][0], 0.0);
  EXPECT_DOUBLE_EQ(p.SeriesMomentX[4][0], 30.0 * 0.75);
  EXPECT_DOUBLE_EQ(p.SeriesMomentY[4][0], 30.0 * (2.0 - 0.9));
}

TEST_F(SlabDesignForces, GoverningWheelGroupByMomentAndPressure) {
  // Three slab vehicles, group 0 only. Mx is largest for vehicle 1 (list 0),
  // My for vehicle 2 (list 1). Vehicle 1: 100 kN on 1 × 1 = 100 kN/m²;
  // vehicle 2: 120 kN on 1.5 × 1 = 80 kN/m²: vehicle 1 presses harder.
  CSlabPanel p = Panel(4.0, 6.0);
  p.GroupLoad[0] = {50.0, 100.0, 120.0};
  p.GroupWidthX[0] = {1.0, 1.0, 1.5};
  p.GroupWidthY[0] = {1.0, 1.0, 1.0};
  p.SeriesMomentX[0] = {5.0, 12.0, 11.0};
  p.SeriesMomentX[1] = {4.0, 11.0, 11.5};
  p.SeriesMomentY[0] = {3.0, 8.0, 8.5};
  p.SeriesMomentY[1] = {3.5, 7.0, 9.0};
  p.SeriesShearX[1] = {20.0, 33.0, 25.0};
  p.SeriesShearY[0] = {15.0, 30.0, 31.0};
  p.WheelVehicleSeries = {0, 1, 3};
  p.WheelVehicleRatedLoads = {100.0, 200.0, 300.0};
  CollectWheelLoadForces(p);
  EXPECT_EQ(p.MomentX[4], (std::array<double, 3>{-12.0, 12.0, -12.0}));
  EXPECT_EQ(p.MomentY[4], (std::array<double, 3>{-9.0, 9.0, -9.0}));
  EXPECT_EQ(p.ShearX[4], 33.0);
  EXPECT_EQ(p.ShearY[4], 31.0);
  EXPECT_EQ(p.WheelGroupLoad, 100.0);
  EXPECT_EQ(p.GovWheelIndex, 1);
  EXPECT_EQ(p.GovWheelSeries, 1);
  EXPECT_EQ(p.GovWheelRatedLoad, 200.0);

  // Vehicle 2 at 1.0 × 1.0 presses 120 kN/m²: the group of the largest My.
  p.GroupWidthX[0][2] = 1.0;
  CollectWheelLoadForces(p);
  EXPECT_EQ(p.WheelGroupLoad, 120.0);
  EXPECT_EQ(p.GovWheelIndex, 2);
  EXPECT_EQ(p.GovWheelSeries, 3);
  EXPECT_EQ(p.WheelGroupWidthX, 1.0);
}

TEST_F(SlabDesignForces, GoverningWheelGroupWithoutAnyWheelLoad) {
  CSlabPanel p = Panel(4.0, 6.0);
  CollectWheelLoadForces(p);
  EXPECT_EQ(p.MomentX[4], (std::array<double, 3>{}));
  EXPECT_EQ(p.WheelGroupLoad, 0.0);
  EXPECT_EQ(p.GovWheelIndex, 0);
  EXPECT_EQ(p.GovWheelSeries, 0);
}

TEST_F(SlabDesignForces, DesignMomentTakesTheLargerSupportTheSecondWhenEqual) {
  CSlabPanel p = Panel(4.0, 6.0);
  p.MomentX[0] = {-5.0, 3.0, -4.0};
  p.MomentX[3] = {2.0, -1.0, -2.0};  // equal magnitudes: the second support
  p.MomentY[1] = {-1.23456, 0.98765, 1.5};
  CollectPanelDesignForces(p);
  EXPECT_EQ(p.DesignMomentX[0], (std::array<double, 2>{-5.0, 3.0}));
  EXPECT_EQ(p.DesignMomentX[3], (std::array<double, 2>{-2.0, -1.0}));
  EXPECT_EQ(p.DesignMomentY[1], (std::array<double, 2>{1.5, 0.988}));
}

TEST_F(SlabDesignForces, PanelStepSetsIntensitiesPitchesAndForces) {
  CSlabPanel p = Panel(4.0, 5.0);
  p.Thickness = 0.3;
  p.MomentCoefX = {-0.05, 0.03, -0.06};
  p.ShearCoefX = 0.45;
  SlabLoadInput in;
  in.SlabWeight = 24.5;
  in.PavementThickness = 0.05;
  in.PavementWeight = 22.5;
  in.Surcharge = 10.04;
  in.UpliftPressure = 8.08;
  in.BeamEffect = 0.8;
  in.CorrectionEta = 1.0;
  in.SlabPitch[0][0][1] = 125.0;  // upper side, support, perpendicular bars
  in.SlabPitch[1][1][0] = 250.0;  // lower side, span, parallel bars
  CInputVehicle truck;
  truck.SlabUse = 1;
  truck.TotalWidth = 2.0;
  truck.Patches = {{0.0, 0.5, 0.2, 0.2, 100.0}};
  truck.SortVehiclePatches();
  CalcPanelForces(p, {truck}, in);
  EXPECT_DOUBLE_EQ(p.SpreadDepth, 0.2);  // 0.3 / 2 + 0.05
  EXPECT_EQ(p.BarPitch[0][0][1], 125.0);
  EXPECT_EQ(p.BarPitch[1][1][0], 250.0);
  // 22.5 · 0.05 + 24.5 · 0.3 = 8.475, the dead load as derived (three
  // decimals); surcharge 10.04 → 10.0; the uplift is not rounded.
  EXPECT_DOUBLE_EQ(p.LoadIntensity[0], 8.475);
  EXPECT_DOUBLE_EQ(p.LoadIntensity[1], 10.0);
  EXPECT_DOUBLE_EQ(p.LoadIntensity[3], -8.08);
  // One patch, width 2 on S = 4: N = 4, M2 = 100 < T = 200, so Ptot =
  // (4 − 2) · 100 + 200 = 400 and q = 400 / (1.25 + 2) / 2 = 61.538 → 61.5.
  EXPECT_DOUBLE_EQ(p.VehicleLoadSums[0], 400.0);
  EXPECT_DOUBLE_EQ(p.LoadIntensity[2], 61.5);
  EXPECT_DOUBLE_EQ(p.DesignMomentX[0][0], -6.509);  // −0.06 · 8.475 · 16 · 0.8 = −6.5088
  EXPECT_DOUBLE_EQ(p.DesignMomentX[2][1], batch::RoundTo(0.03 * 61.5 * 16.0, 3));
  // The wheel: 0.6 × 0.6, plate 4 × 5.
  EXPECT_DOUBLE_EQ(p.WheelGroupLoad, 100.0);
  EXPECT_NEAR(p.WheelGroupWidthX, 0.6, 1e-12);
  const PlateMoments m = PlateCentreMoments(4.0, 5.0, 0.6, 0.6, 100.0, 0.0, 1.0);
  EXPECT_DOUBLE_EQ(p.DesignMomentX[4][1], batch::RoundTo(m.Mx, 3));
  EXPECT_DOUBLE_EQ(p.DesignMomentY[4][0], -batch::RoundTo(m.My, 3));
}

// The dead load of a slab 0.45 m thick (24.5 kN/m³) under 0.05 m of
// pavement (22.5 kN/m³) is 24.5 × 0.45 + 22.5 × 0.05 = 11.025 + 1.125 =
// 12.150 kN/m², as the report derives and prints it; the uniform-load forces
// take that value, not 12.2. Panel 1.5 × 3.0 (the shorter span 1.5):
//   S = 0.4607 × 12.150 × 1.5 = 8.3962575 → 8.396   (12.2 would give 8.431)
//   M = 0.0417 × 12.150 × 1.5² = 1.13997375 → 1.140 (12.2 would give 1.145)
TEST_F(SlabDesignForces, UniformLoadForcesTakeTheDeadLoadAsDerived) {
  CSlabPanel p = Panel(1.5, 3.0);
  p.Thickness = 0.45;
  p.MomentCoefX = {-0.0833, 0.0417, -0.0833};
  p.ShearCoefX = 0.4607;
  SlabLoadInput in;
  in.SlabWeight = 24.5;
  in.PavementThickness = 0.05;
  in.PavementWeight = 22.5;
  in.BeamEffect = 1.0;
  in.CorrectionEta = 1.0;
  CalcPanelForces(p, {}, in);
  EXPECT_DOUBLE_EQ(p.LoadIntensity[0], 12.15);
  EXPECT_DOUBLE_EQ(p.ShearX[0], 8.396);
  EXPECT_DOUBLE_EQ(p.MomentX[0][1], 1.14);
}

TEST_F(SlabDesignForces, CantileverPermanentLoadAndWheelHogTogetherAtTheRoot) {
  // Cantilever 1.5 × 2.0, slab 0.3 under 0.05 of pavement (e = 0.2), one
  // patch 0.3 × 0.2 of 100 kN on a vehicle 2 m wide. Permanent load 8.475:
  // root moment X −1.5² · 8.475 / 2 · 0.8 = −7.6275 → −7.628. Wheel group 0.7 × 0.6
  // spread over 2 (1.5 − 0.35) + 0.6 = 2.9: X root moment 100 / 2.9 · 1.15.
  CSlabPanel p = Panel(1.5, 2.0);
  p.IsCantilever = 1;
  p.Thickness = 0.3;
  SlabLoadInput in;
  in.SlabWeight = 24.5;
  in.PavementThickness = 0.05;
  in.PavementWeight = 22.5;
  in.BeamEffect = 0.8;
  in.CorrectionEta = 1.0;
  CInputVehicle v;
  v.SlabUse = 1;
  v.TotalWidth = 2.0;
  v.Patches = {{0.0, 0.5, 0.3, 0.2, 100.0}};
  v.SortVehiclePatches();
  CalcPanelForces(p, {v}, in);
  const double wheel = batch::RoundTo(100.0 / 2.9 * 1.15, 3);
  EXPECT_DOUBLE_EQ(p.DesignMomentX[0][0], -7.628);
  EXPECT_DOUBLE_EQ(p.DesignMomentX[4][0], -wheel);
  EXPECT_DOUBLE_EQ(p.ShearX[4], 100.0 / 2.9);
  // The vehicle as a distributed load: q = 100 / 1.375 / 2, over Y
  // (t = 2 + 0.6): 2 · q / 2.6 / 2 = 13.986 → 14.0, spread length 2.6.
  EXPECT_DOUBLE_EQ(p.LoadIntensity[2], 14.0);
  EXPECT_NEAR(p.CantileverSpreadLength, 2.6, 1e-12);

  // Permanent load with the wheel group at 1.1 and 1.2: both hog.
  LoadFactorTable lf{};
  lf[0] = {1.1, 0.9, 1.0, 1.0};
  lf[1] = {1.2, 1.0, 1.0, 1.0};
  SlabCombinationFlags flags{};
  flags[0] = {1, 0, 0, 1, 0};
  CombinePanelLoads(p, lf, flags);
  EXPECT_DOUBLE_EQ(p.DesignMoment[0], batch::RoundTo(-(1.1 * 7.628 + 1.2 * wheel), 3));
}

}  // namespace
}  // namespace dravik::sandrix
