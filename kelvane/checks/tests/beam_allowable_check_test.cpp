#include "kelvane/checks/beam_allowable_check.h"

#include <gtest/gtest.h>

#include "beam_check_test_data.h"
#include "kelvane/checks/beam_check_verdict.h"

namespace dravik::kelvane {
namespace {

using namespace beam_test;

constexpr int kLower = 1;

// Lower side: 3 × D25 only, d = 600 mm, M 150 kN·m, S 120 kN.
BeamCheckPoint AllowablePoint() {
  BeamCheckPoint p;
  p.BarSize1 = {25.0, 25.0};
  p.BarCount1 = {2, 3};
  p.EffectiveDepth = {600.0, 600.0};
  p.DesignMoment = {-60.0, 150.0};
  p.DesignShear = {-50.0, 120.0};
  return p;
}

struct Fixture {
  BeamCheckConditions conditions = Conditions();
  SlabCheckHeader header = AllowableHeader();
  BeamCheckPoint point = AllowablePoint();
  BeamCheckInputs Inputs() const { return BeamCheckInputs{conditions, header, Rules(), 1}; }
};

TEST(BeamAllowableStressCheck, WorkedLowerSide) {
  Fixture f;
  BeamAllowableStressCheck(f.point, f.Inputs(), kLower);
  const BeamCheckPoint& p = f.point;
  // D25: 25.4² × π / 4 = 506.70748 → 506.707; three bars 1520.121.
  EXPECT_NEAR(p.SteelArea[kLower], 1520.121, 1e-9);
  // 1520.121 / 600 / 400 = 0.0063338375 → 0.00633384.
  EXPECT_DOUBLE_EQ(p.SteelRatio[kLower], 0.00633384);
  // np = 0.0950076; k = √(0.0090264 + 0.1900152) − 0.0950076 = 0.351133;
  // j = 1 − k/3 = 0.882956.
  EXPECT_NEAR(p.NeutralAxisRatio[kLower], 0.3511332343, 1e-9);
  EXPECT_NEAR(p.LeverArmRatio[kLower], 0.8829555886, 1e-9);
  // 150e6 / (180 × 7/8 × 600) = 150e6 / 94500.
  EXPECT_NEAR(p.RequiredSteelArea[kLower], 1587.3015873016, 1e-9);
  // σc = 2 × 150e6 / (0.351133 × 0.882956 × 400 × 600²) = 6.7197 → 6.72.
  EXPECT_DOUBLE_EQ(p.ConcreteStress[kLower], 6.72);
  // σs = 150e6 / (0.00633384 × 0.882956 × 400 × 600²) = 186.261 → 186.26.
  EXPECT_DOUBLE_EQ(p.SteelStress[kLower], 186.26);
  // τ = 120e3 / (400 × 0.882956 × 600) = 0.56628 → 0.57.
  EXPECT_DOUBLE_EQ(p.ShearStress[kLower], 0.57);
  // 120e3 / (180 × 0.882956 × 600) × 1000 = 1258.40 → 1258.4.
  EXPECT_DOUBLE_EQ(p.RequiredStirrupArea[kLower], 1258.4);
}

struct SeismicRow {
  std::int16_t code;
  double expected;  // Awsn, mm² per 1000 mm
};
// 120e3 / (f × 180 × 0.882956 × 600) × 1000: f = 1.5 for codes 5 and 6
// (1258.40 / 1.5 = 838.93), else 1.
const SeismicRow kSeismicRows[] = {{0, 1258.4}, {1, 1258.4}, {4, 1258.4},
                                   {5, 838.9},  {6, 838.9},  {7, 1258.4}};

TEST(BeamAllowableStressCheck, SeismicSideAllowsHalfAgainOnTheStirrups) {
  for (const SeismicRow& row : kSeismicRows) {
    Fixture f;
    f.point.GoverningCaseCode[kLower] = row.code;
    BeamAllowableStressCheck(f.point, f.Inputs(), kLower);
    EXPECT_DOUBLE_EQ(f.point.RequiredStirrupArea[kLower], row.expected) << "code " << row.code;
    // The bending stresses carry no factor: the views raise the allowables.
    EXPECT_DOUBLE_EQ(f.point.SteelStress[kLower], 186.26) << "code " << row.code;
  }
}

struct RequiredAreaRow {
  double moment;     // kN·m
  double allowable;  // σsa, N/mm²
  double depth;      // d, mm
  double expected;   // mm²
};
// M·10⁶ / (σsa · 7/8 · d), whatever j the bars give.
const RequiredAreaRow kRequiredAreas[] = {
    {150.0, 180.0, 600.0, 150e6 / 94500.0},  // 7/8 × 600 = 525; × 180 = 94500
    {90.0, 160.0, 500.0, 90e6 / 70000.0},    // 437.5 × 160 = 70000 → 1285.714
    {-45.0, 200.0, 400.0, 45e6 / 70000.0},   // magnitude: 350 × 200 → 642.857
    {0.0, 180.0, 600.0, 0.0},
};

TEST(BeamAllowableStressCheck, RequiredAreaUsesSevenEighthsOfTheDepth) {
  for (const RequiredAreaRow& row : kRequiredAreas) {
    Fixture f;
    f.header.AllowableSteelStress = row.allowable;
    f.point.EffectiveDepth[kLower] = row.depth;
    f.point.DesignMoment[kLower] = row.moment;
    BeamAllowableStressCheck(f.point, f.Inputs(), kLower);
    EXPECT_NEAR(f.point.RequiredSteelArea[kLower], row.expected, 1e-9) << row.moment;
    EXPECT_NE(f.point.LeverArmRatio[kLower], 7.0 / 8.0);
  }
}

TEST(BeamAllowableStressCheck, NegativeForcesGiveTheStressesOfTheirMagnitude) {
  Fixture positive;
  Fixture negative;
  negative.point.DesignMoment[kLower] = -150.0;
  negative.point.DesignShear[kLower] = -120.0;
  BeamAllowableStressCheck(positive.point, positive.Inputs(), kLower);
  BeamAllowableStressCheck(negative.point, negative.Inputs(), kLower);
  EXPECT_EQ(negative.point.ConcreteStress[kLower], positive.point.ConcreteStress[kLower]);
  EXPECT_EQ(negative.point.SteelStress[kLower], positive.point.SteelStress[kLower]);
  EXPECT_EQ(negative.point.ShearStress[kLower], positive.point.ShearStress[kLower]);
  EXPECT_EQ(negative.point.RequiredStirrupArea[kLower], positive.point.RequiredStirrupArea[kLower]);
  EXPECT_EQ(negative.point.RequiredSteelArea[kLower], positive.point.RequiredSteelArea[kLower]);
}

TEST(BeamAllowableStressCheck, ZeroMomentGivesNoStress) {
  Fixture f;
  f.point.DesignMoment[kLower] = 0.0;
  BeamAllowableStressCheck(f.point, f.Inputs(), kLower);
  EXPECT_EQ(f.point.ConcreteStress[kLower], 0.0);
  EXPECT_EQ(f.point.SteelStress[kLower], 0.0);
  EXPECT_EQ(f.point.RequiredSteelArea[kLower], 0.0);
}

TEST(BeamAllowableStressCheck, OnlyTheGivenSideChanges) {
  Fixture f;
  BeamAllowableStressCheck(f.point, f.Inputs(), kLower);
  BeamCheckPoint expected = AllowablePoint();
  EXPECT_EQ(f.point.SteelArea[0], expected.SteelArea[0]);
  EXPECT_EQ(f.point.ConcreteStress[0], 0.0);
}

TEST(BeamAllowableStressCheck, ZeroEffectiveDepthIsNotGoodWithItsValuesZero) {
  Fixture f;
  f.point.EffectiveDepth[kLower] = 0.0;
  f.point.ConcreteStress[kLower] = 5.0;  // left from an earlier check
  BeamAllowableStressCheck(f.point, f.Inputs(), kLower);
  const BeamCheckPoint& p = f.point;
  EXPECT_NEAR(p.SteelArea[kLower], 1520.121, 1e-9);
  for (double value : {p.SteelRatio[kLower], p.NeutralAxisRatio[kLower], p.LeverArmRatio[kLower],
                       p.RequiredSteelArea[kLower], p.ConcreteStress[kLower], p.SteelStress[kLower],
                       p.ShearStress[kLower], p.RequiredStirrupArea[kLower]})
    EXPECT_EQ(value, 0.0);
  EXPECT_FALSE(BeamAllowableSideDefined(p, kLower));
  EXPECT_TRUE(BeamAllowableSideDefined(p, 0));
}

}  // namespace
}  // namespace dravik::kelvane
