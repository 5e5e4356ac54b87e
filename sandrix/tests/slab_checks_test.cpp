// The slab checks on hand-made panels, against values worked by hand from
// the design formulas (arithmetic in the comments).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "common/batch_helpers.h"
#include "sandrix/records/constant_tables.h"
#include "sandrix/slab/slab_allowable_checks.h"
#include "sandrix/slab/slab_bar_candidates.h"
#include "sandrix/slab/slab_design_forces.h"
#include "sandrix/slab/slab_fatigue_checks.h"
#include "sandrix/slab/slab_limit_state_checks.h"
#include "sandrix/slab/slab_result_files.h"

namespace dravik::sandrix {
namespace {

[[maybe_unused]] constexpr int kD13 = 2;
constexpr int kD16 = 3;

class SlabChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    batch::SetRoundingSwitch(0);
    bars_ = InitConstantTables();
    // Slab 250 mm, covers 50 mm: d = 200 mm on every face; bars at 150 mm.
    panel_.Thickness = 0.25;
    for (auto& side : sup_.SlabCover) side = {50.0, 50.0};
    for (auto& part : panel_.BarPitch)
      for (auto& side : part) side = {150.0, 150.0};
    ctl_.StructureFactor = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    ctl_.MemberFactor = {{{1.15, 1.15, 1.0, 1.0}, {1.3, 1.3, 1.0, 1.0}}};
    ctl_.ConcreteDesign = {24.0 / 1.3, 24.0, 24.0 / 1.3};
    ctl_.RebarYieldDesign = {345.0, 345.0, 345.0};
    ctl_.RebarTensileDesign = {490.0, 490.0, 466.667};
    ctl_.RebarModulus = 200.0;
    ctl_.ModularRatio = 8.0;
    ctl_.ShrinkageCoef = {150e-6, 150e-6};
    ctl_.CrackWidthCoef = {0.0035, 0.0035};
    ctl_.MaterialFactor = {{{1.3, 1.0, 1.3}, {1.0, 1.0, 1.05}}};
  }
  SlabPanelChecks Checks() {
    SlabPanelChecks c;
    c.Candidates = *BuildBarCandidates(panel_.BarPitch, bars_, 0, 0);
    return c;
  }
  SlabCheckContext Context() { return {ctl_, sup_, bars_, vehicles_}; }

  BarTables bars_;
  CControlHeader ctl_;
  CSuperstructure sup_;
  std::vector<CInputVehicle> vehicles_;
  CSlabPanel panel_;
};

// ---------------------------------------------------------------- arrangements

TEST_F(SlabChecksTest, TwoBarTypesFromTheSmallestBarGive169ArrangementsInAreaOrder) {
  const Result<SlabBarCandidates> c = BuildBarCandidates(panel_.BarPitch, bars_, 0, 1);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Count(), 169);  // 13 alone + 13 · 12 pairs
  for (int n = 0; n < 8; ++n) {
    ASSERT_EQ(static_cast<int>(c->Area[n].size()), 169);
    for (int k = 1; k < 169; ++k) EXPECT_LE(c->Area[n][k - 1], c->Area[n][k]);
  }
  // D13 + D16 and D16 + D13 have equal areas and keep the order made.
  int first = -1;
  int second = -1;
  for (int k = 0; k < 169; ++k) {
    if (c->Bar1[0][k] == 13.0 && c->Bar2[0][k] == 16.0) first = k;
    if (c->Bar1[0][k] == 16.0 && c->Bar2[0][k] == 13.0) second = k;
  }
  ASSERT_GE(first, 0);
  EXPECT_EQ(second, first + 1);
  EXPECT_EQ(c->Bar1[0][0], 6.0);  // the smallest arrangement is one D6
}

TEST_F(SlabChecksTest, PitchSetsTheBarsPerMetre) {
  panel_.BarPitch[0][0][0] = 150.0;  // cell 0: 1000 / 150 → 6 bars
  panel_.BarPitch[1][1][1] = 300.0;  // cell 7: 1000 / 300 → 3 bars
  const Result<SlabBarCandidates> c = BuildBarCandidates(panel_.BarPitch, bars_, kD16, 0);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Count(), 10);  // D16 to D51
  EXPECT_NEAR(c->Area[0][0], 6 * 198.557, 1e-9);
  EXPECT_NEAR(c->Area[7][0], 3 * 198.557, 1e-9);
}

TEST_F(SlabChecksTest, SmallestBarD51AloneGivesOneArrangement) {
  const Result<SlabBarCandidates> c = BuildBarCandidates(panel_.BarPitch, bars_, 12, 0);
  ASSERT_TRUE(c);
  ASSERT_EQ(c->Count(), 1);
  EXPECT_EQ(c->Bar1[3][0], 51.0);
  EXPECT_EQ(c->Bar2[3][0], 0.0);
}

TEST_F(SlabChecksTest, SmallestBarOutsideTheTableIsAFailure) {
  EXPECT_FALSE(BuildBarCandidates(panel_.BarPitch, bars_, 13, 0));
  EXPECT_FALSE(BuildBarCandidates(panel_.BarPitch, bars_, -1, 0));
}

TEST(SlabEffectiveDepthMm, AHaunchAddsOneThirdOfItsHeightAtTheUpperSupportFaceOnly) {
  batch::SetRoundingSwitch(0);
  // 500 − 50 + 0.3 m / 3 = 550 mm.
  EXPECT_DOUBLE_EQ(SlabEffectiveDepthMm(0.5, 50.0, 0, 0, 1, 0.3), 550.0);
  EXPECT_DOUBLE_EQ(SlabEffectiveDepthMm(0.5, 50.0, 1, 0, 1, 0.3), 450.0);
  EXPECT_DOUBLE_EQ(SlabEffectiveDepthMm(0.5, 50.0, 0, 1, 1, 0.3), 450.0);
  EXPECT_DOUBLE_EQ(SlabEffectiveDepthMm(0.5, 50.0, 0, 0, 0, 0.3), 450.0);
}

// ---------------------------------------------------------------- limit states

// Every check takes the depth of its cell from one rule: haunches of 0.3 m
// (direction 0) and 0.15 m (direction 1) counted by a third add 100 and
// 50 mm at the upper support face only, where the support shear is carried;
// the punching checks take the mean of the lower span cells, lower covers
// 60 and 40 mm: (190 + 210) / 2 = 200 mm.
TEST_F(SlabChecksTest, EveryCheckTakesTheEffectiveDepthOfItsCell) {
  sup_.HaunchThird = 1;
  sup_.ShapeF = 0.3;
  sup_.ShapeL = 0.15;
  sup_.SlabCover[1] = {60.0, 40.0};
  SlabPanelChecks c = Checks();
  const SlabCheckContext ctx = Context();
  ASSERT_TRUE(CheckSlabServiceability(ctx, panel_, c, 0, 0, 0, kD16));
  ASSERT_TRUE(CheckSlabServiceability(ctx, panel_, c, 0, 1, 0, kD16));
  EXPECT_EQ(c.ShearDepth[0], 300.0);
  EXPECT_EQ(c.ShearDepth[1], 250.0);
  CheckSlabUltimate(ctx, panel_, c, 0, 0, 0, kD16);
  CheckSlabUltimate(ctx, panel_, c, 0, 0, 1, kD16);
  EXPECT_EQ(c.UltimateDepth[CellOf(0, 0, 0)], 300.0);
  EXPECT_EQ(c.UltimateDepth[CellOf(0, 1, 0)], 200.0);
  EXPECT_EQ(PunchingDepth(ctx, panel_), 200.0);
}

TEST_F(SlabChecksTest, UltimateBendingOfD16At150) {
  // Lower span cell of direction 0 (cell 3), d = 200, Md = 30 kN·m,
  // f'cd = 24 / 1.3 = 18.4615, fyd = 345, γb = 1.15, γi = 1.0.
  panel_.DesignMoment[3] = 30.0;
  SlabPanelChecks c = Checks();
  const SlabCheckContext ctx = Context();
  const int verdict = CheckSlabUltimate(ctx, panel_, c, 1, 0, 1, kD16);
  // d² − 4·10⁶·1.15·30 / (1700·18.4615) = 40000 − 4397.06 = 35602.94, root 188.687;
  // As,req = (200 − 188.687)·1700·18.4615·0.5 / 345 = 514.55 mm².
  EXPECT_NEAR(c.RequiredArea[3], 514.55, 0.005);
  // As = 6·198.557 = 1191.342; p = 0.00595671;
  // Mud = 1191.342·345·(1 − 0.00595671·345 / 31.3846)·200 / 1.15·10⁻⁶ = 66.80 kN·m.
  EXPECT_NEAR(c.ProvidedArea[3], 1191.342, 1e-9);
  EXPECT_NEAR(c.BendingCapacity[3], 66.80, 0.005);
  EXPECT_NEAR(c.BendingRatio[3], 30.0 / 66.80, 1e-4);
  EXPECT_EQ(verdict, 0);
  EXPECT_EQ(c.UltimateDepth[3], 200.0);
  EXPECT_EQ(c.UltimatePitch[3], 150.0);
  // D10 at 150 (6·71.33 = 428.0 mm²) is below the required area.
  EXPECT_EQ(CheckSlabUltimate(ctx, panel_, c, 1, 0, 1, 1), 1);
}

// Punching of a wheel group 0.5 × 0.4 m spread 0.1 m deep, once both lower
// span cells hold D16 at 150 (d = 200 mm in both directions):
//   p = 1191.342 / (1000·200) = 0.00595671 → 0.005957 each, mean 0.00596;
//   βd = 5^(1/4) = 1.49535 → 1.495; βp = 0.596^(1/3) = 0.84155 → 0.842;
//   u = 2000·(0.3 + 0.2) = 1000 mm, up = 2000·(0.5 + 0.4) = 1800 mm;
//   βr = 1 + 1 / (1 + 0.25·1000 / 200) = 1.44444 → 1.444;
//   Vpcd = 1.495·0.842·1.444·0.859·1800·200 / 1.3 N = 562 103.31 / 1.3
//        = 432 387.16 N → 432.387 kN.
// The fatigue check with the same f'pcd and γb finds the same capacity: the
// two checks take one formula and one depth.
TEST_F(SlabChecksTest, PunchingOfTheWheelGroupOnTheLowerSpanBars) {
  panel_.WheelGroupWidthX = 0.5;
  panel_.WheelGroupWidthY = 0.4;
  panel_.SpreadDepth = 0.1;
  panel_.WheelGroupLoad = 430.0;
  ctl_.ConcreteTerm1 = {0.859, 0.859, 0.859};
  ctl_.MemberFactor[1] = {1.3, 1.3, 1.0, 1.3};
  ctl_.LoadFactor[1] = {1.0, 1.0, 1.0, 1.0};
  SlabPanelChecks c = Checks();
  const SlabCheckContext ctx = Context();
  EXPECT_EQ(CheckSlabUltimate(ctx, panel_, c, 1, 0, 1, kD16), 0);
  EXPECT_EQ(c.PunchingCapacity, 0.0);  // one direction's bars are not yet chosen
  EXPECT_EQ(CheckSlabUltimate(ctx, panel_, c, 1, 1, 1, kD16), 0);
  EXPECT_EQ(c.PunchingDepth, 200.0);
  EXPECT_DOUBLE_EQ(c.PunchingReinforcementRatio, 0.00596);
  EXPECT_DOUBLE_EQ(c.PunchingBetaD, 1.495);
  EXPECT_DOUBLE_EQ(c.PunchingBetaP, 0.842);
  EXPECT_DOUBLE_EQ(c.PunchingBetaR, 1.444);
  EXPECT_DOUBLE_EQ(c.LoadedPerimeter, 1000.0);
  EXPECT_DOUBLE_EQ(c.CriticalPerimeter, 1800.0);
  EXPECT_DOUBLE_EQ(c.PunchingCapacity, 432.387);

  CheckSlabFatiguePunching(ctx, panel_, c, 0, 0);
  EXPECT_DOUBLE_EQ(c.FatiguePunchingCapacity[0], c.PunchingCapacity);

  panel_.WheelGroupLoad = 433.0;  // beyond Vpcd
  EXPECT_EQ(CheckSlabUltimate(ctx, panel_, c, 1, 1, 1, kD16), 1);
}

// The range of the capacity formula with f'cd = 24 / 1.3 = 18.4615, fyd = 345,
// Es = 200 kN/mm²: pb = 0.68·18.4615/345·0.0035/(0.0035 + 345/200 000)
// = 0.036388·0.669856 = 0.024375, so pw ≦ 0.75·pb = 0.018281.
TEST_F(SlabChecksTest, AnOverReinforcedArrangementIsNotSatisfiedWhateverItsRatio) {
  // d = 200, Md = 200 kN·m; D32 @ 150: As = 6·794.226 = 4765.356, pw = 0.023827;
  // Mud = 4765.356·345·(1 − 0.023827·345/31.3846)·200/1.15·10⁻⁶
  //     = 4765.356·345·0.738081·200/1.15·10⁻⁶ = 211.033 kN·m, ratio 0.948:
  // O.K. by the ratio, but the steel would not yield.
  panel_.DesignMoment[3] = 200.0;
  SlabPanelChecks c = Checks();
  const SlabCheckContext ctx = Context();
  constexpr int kD32 = 8;
  EXPECT_EQ(CheckSlabUltimate(ctx, panel_, c, 1, 0, 1, kD32), 1);
  EXPECT_NEAR(c.ReinforcementRatio[3], 0.023827, 5e-7);
  EXPECT_NEAR(c.BendingCapacity[3], 211.033, 0.0005);
  EXPECT_NEAR(c.BendingRatio[3], 0.948, 0.0005);
  // D25 @ 150: As = 3040.242, pw = 0.015201, within the range.
  constexpr int kD25 = 6;
  EXPECT_EQ(LastArrangementInBendingRange(ctx, panel_, c, 1, 0, 1), kD25);
}

TEST_F(SlabChecksTest, ANegativeCapacityIsNeverSatisfied) {
  // Slab 150 mm: d = 100; D51 @ 100: As = 10·2026.83 = 20 268.3, pw = 0.202683;
  // Mud = 20 268.3·345·(1 − 0.202683·345/31.3846)·100/1.15·10⁻⁶
  //     = 699.256·(1 − 2.228023)/1.15 = −746.698 kN·m.
  panel_.Thickness = 0.15;
  for (auto& part : panel_.BarPitch)
    for (auto& side : part) side = {100.0, 100.0};
  panel_.DesignMoment[3] = 5.0;
  SlabPanelChecks c = Checks();
  constexpr int kD51 = 12;
  EXPECT_EQ(CheckSlabUltimate(Context(), panel_, c, 1, 0, 1, kD51), 1);
  EXPECT_NEAR(c.BendingCapacity[3], -746.698, 0.0005);
  // −5 / −746.698 would read 0.007 and pass.
  EXPECT_EQ(c.BendingRatio[3], section::kBendingRatioWithoutCapacity);
}

TEST_F(SlabChecksTest, SlabTooThinForTheRequiredArea) {
  // d = 200: the root vanishes at Md = 40000·1700·18.4615 / (4·10⁶·1.15) = 272.9 kN·m.
  panel_.DesignMoment[3] = 272.0;
  EXPECT_EQ(CheckSlabDepth(Context(), panel_, 1, 0, 1), 0);
  panel_.DesignMoment[3] = 274.0;
  EXPECT_EQ(CheckSlabDepth(Context(), panel_, 1, 0, 1), 1);
}

TEST_F(SlabChecksTest, CrackWidthOfD16At150UnderASteelStressOf150) {
  // Lower span face, cover from the input: c = 60 − (floor(0.05·16) + 1)·10 = 50.
  ctl_.CoverFromInput = 1;
  sup_.SlabCover[1][0] = 60.0;  // d = 250 − 60 = 190
  const double d = 190.0;
  const double as = 6 * 198.557;
  // Moment for σs = 0.15 kN/mm²: Ms = σs·As·(1 − k/3)·d with
  // k = √((np)² + 2np) − np, n = 8, p = As / (1000 d).
  const double np = 8.0 * as / (1000.0 * d);
  const double k = std::sqrt(np * np + 2.0 * np) - np;
  panel_.ServiceMoment[0][1] = 0.15 * as * (1.0 - k / 3.0) * d / 1000.0;  // kN·m
  SlabPanelChecks c = Checks();
  const Result<int> verdict = CheckSlabServiceability(Context(), panel_, c, 1, 0, 1, kD16);
  ASSERT_TRUE(verdict);
  EXPECT_NEAR(c.ServiceSteelStress[1], 0.15, 1e-12);
  EXPECT_EQ(c.CrackCover[1], 50.0);
  EXPECT_EQ(c.CrackBarSpacing[1], 150.0);
  EXPECT_EQ(c.CrackBarDiameter[1], 15.9);
  // w = 1.1·(15/44 + 0.7)·(4·50 + 0.7·(150 − 15.9))·(0.15/200 + 150·10⁻⁶)
  //   = 1.1·1.040909·293.87·0.0009 = 0.3028 mm; wa = 0.0035·50 = 0.175.
  EXPECT_NEAR(c.CrackWidth[1], 0.3028, 0.00005);
  EXPECT_DOUBLE_EQ(c.AllowableCrackWidth[1], 0.175);
  EXPECT_EQ(*verdict, 1);
}

TEST_F(SlabChecksTest, FixedCoversWhenTheInputCoversAreNotUsed) {
  panel_.ServiceMoment[0][0] = -10.0;
  panel_.ServiceMoment[0][1] = 10.0;
  SlabPanelChecks c = Checks();
  ASSERT_TRUE(CheckSlabServiceability(Context(), panel_, c, 0, 0, 0, kD16));
  ASSERT_TRUE(CheckSlabServiceability(Context(), panel_, c, 1, 0, 1, kD16));
  EXPECT_EQ(c.CrackCover[0], 50.0);  // upper face
  EXPECT_EQ(c.CrackCover[1], 70.0);  // lower face
}

TEST_F(SlabChecksTest, SupportShearWithStirrupsInNewtonPerSquareMillimetre) {
  ctl_.ConcreteTerm2 = {0.5, 0.5, 0.5};
  ctl_.MemberFactor[1][2] = 1.0;
  panel_.ServiceShear[0] = 150.0;
  sup_.SlabStirrup = {3, 250.0, 90.0, 1, 13};
  sup_.FatigueK2 = 1.0;
  sup_.StressIncreaseLimit = 120.0;
  SlabPanelChecks c = Checks();
  const Result<int> verdict = CheckSlabServiceability(Context(), panel_, c, 0, 0, 0, kD16);
  ASSERT_TRUE(verdict);
  // d' = 200; pw = 1191.342 / 200000 = 0.0059567: βp = 0.5957^(1/3) = 0.841,
  // βd = 5^(1/4) = 1.495; Vcd = 0.5·0.841·1.495·200·1000·0.001 = 125.7295 kN.
  EXPECT_EQ(c.ShearBetaP[0], 0.841);
  EXPECT_EQ(c.ShearBetaD[0], 1.495);
  EXPECT_NEAR(c.ShearCapacity[0], 125.7295, 1e-9);
  EXPECT_NEAR(c.ShearCapacityRatio[0], 150.0 / 125.7295, 1e-12);
  // Aw = 2·126.677 = 253.354 mm², z = 200 / 1.15 = 173.913 mm;
  // σw = (150 − 125.7295)·1000·250 / (253.354·173.913) = 137.71 N/mm² > 120.
  EXPECT_NEAR(c.SlabStirrupArea, 253.354, 1e-9);
  EXPECT_NEAR(c.StirrupStress[0], 137.71, 0.005);
  EXPECT_GE(*verdict, 1);
  sup_.StressIncreaseLimit = 140.0;
  const int crackOnly = *CheckSlabServiceability(Context(), panel_, c, 0, 0, 0, kD16);
  EXPECT_EQ(*verdict - crackOnly, 1);
}

TEST_F(SlabChecksTest, ShearDepthFactorIsCappedAt1point5) {
  panel_.Thickness = 0.15;  // d' = 100: (1000/100)^(1/4) = 1.778 → 1.5
  SlabPanelChecks c = Checks();
  ASSERT_TRUE(CheckSlabServiceability(Context(), panel_, c, 0, 0, 0, kD16));
  EXPECT_EQ(c.ShearBetaD[0], 1.5);
}

TEST_F(SlabChecksTest, StirrupBarOutsideTheBarTableIsAFailure) {
  ctl_.ConcreteTerm2 = {0.5, 0.5, 0.5};
  ctl_.MemberFactor[1][2] = 1.0;
  panel_.ServiceShear[0] = 150.0;
  sup_.SlabStirrup = {3, 250.0, 90.0, 1, 14};  // no D14
  SlabPanelChecks c = Checks();
  EXPECT_FALSE(CheckSlabServiceability(Context(), panel_, c, 0, 0, 0, kD16));
}

TEST_F(SlabChecksTest, ChlorideWithoutDiffusionReachesNoBar) {
  ctl_.ChlorideValues = {1.2, 13.0, 0.5, 200.0};
  ctl_.ChlorideSafetyFactor = 1.3;
  ctl_.ServiceLife = 0.0;  // Dd·t = 0: the argument of erf is infinite
  SlabPanelChecks c = Checks();
  c.ServiceSteelStress[1] = 0.1;
  c.CrackWidth[1] = 0.1;
  c.AllowableCrackWidth[1] = 0.2;
  EXPECT_EQ(CheckSlabChloride(Context(), c, 1, 0, 1), 0);
  EXPECT_EQ(c.ChlorideConcentration[1], 0.0);
  EXPECT_EQ(c.ChlorideRatio[1], 0.0);
  // X = 3·(0.1/200 + 0.00015) = 0.00195; Dd = 0.25·200·0.00195 + 0.5·1.0 = 0.5975.
  EXPECT_DOUBLE_EQ(c.CrackStrainRatio[1], 0.00195);
  EXPECT_DOUBLE_EQ(c.DiffusionCoefficient[1], 0.5975);
  // The upper face takes no chloride check.
  EXPECT_EQ(CheckSlabChloride(Context(), c, 0, 0, 0), 0);
  EXPECT_EQ(c.ChlorideCover[0], 0.0);
}

// A chloride limit of 0 allows no chloride at the bars. The case above with
// 50 years of service: z = 0.1 · 70 / (2 · √(0.5975 · 50)) = 7 / 10.931606
// = 0.640345; Cd = (1 − erf z) · 13 · 1.3 = 6.17… kg/m³ > 0, so the ratio is
// 99999 and the cell fails; with C0 = 0 nothing reaches the bar, the ratio
// is 0 and the cell passes.
TEST_F(SlabChecksTest, ChlorideLimitOfZeroAllowsNoChloride) {
  ctl_.ChlorideValues = {0.0, 13.0, 0.5, 200.0};
  ctl_.ChlorideSafetyFactor = 1.3;
  ctl_.ServiceLife = 50.0;
  SlabPanelChecks c = Checks();
  c.ServiceSteelStress[1] = 0.1;
  c.CrackWidth[1] = 0.1;
  c.AllowableCrackWidth[1] = 0.2;
  EXPECT_EQ(CheckSlabChloride(Context(), c, 1, 0, 1), 1);
  const double z = 7.0 / (2.0 * std::sqrt(0.5975 * 50.0));
  EXPECT_NEAR(c.ChlorideConcentration[1], (1.0 - std::erf(z)) * 13.0 * 1.3, 1e-5);
  EXPECT_EQ(c.ChlorideRatio[1], 99999.0);

  ctl_.ChlorideValues[1] = 0.0;
  EXPECT_EQ(CheckSlabChloride(Context(), c, 1, 0, 1), 0);
  EXPECT_EQ(c.ChlorideConcentration[1], 0.0);
  EXPECT_EQ(c.ChlorideRatio[1], 0.0);
}

struct ChlorideRatioCase {
  double concentration;
  double structureFactor;
  double limit;
  double expected;
};

TEST(SlabChlorideRatio, ALimitOfZeroAllowsNoChloride) {
  const ChlorideRatioCase cases[] = {
      {0.6, 1.1, 1.2, 0.55},  // 0.66 / 1.2
      {2.4, 1.0, 1.2, 2.0},
      {6.17, 1.0, 0.0, 99999.0},
      {1e-9, 1.0, 0.0, 99999.0},  // any chloride at all
      {0.0, 1.0, 0.0, 0.0},
      {2.0, 0.0, 0.0, 0.0},  // γi = 0 asks nothing of the limit
  };
  for (const ChlorideRatioCase& c : cases) {
    EXPECT_DOUBLE_EQ(ChlorideRatio(c.concentration, c.structureFactor, c.limit), c.expected)
        << c.concentration << " " << c.structureFactor << " " << c.limit;
  }
  EXPECT_TRUE(std::isnan(ChlorideRatio(std::numeric_limits<double>::quiet_NaN(), 1.0, 0.0)));
}

TEST(SlabVerdicts, ARatioThatIsNotANumberNeverPasses) {
  EXPECT_TRUE(Exceeds(std::numeric_limits<double>::quiet_NaN(), 1.0));
  EXPECT_FALSE(Exceeds(1.0, 1.0));  // equal to its limit passes
  EXPECT_TRUE(Exceeds(1.0000001, 1.0));
}

// ---------------------------------------------------------------- fatigue

class SlabFatigueTest : public SlabChecksTest {
 protected:
  void SetUp() override {
    SlabChecksTest::SetUp();
    CInputVehicle v;
    v.SlabUse = 1;
    v.Name = "V";
    v.RatedLoad = 200.0;
    v.Patches = {{0.0, 1.0, 0.2, 0.2, 100.0}, {0.0, -1.0, 0.2, 0.2, 100.0}};
    v.PatchGroups = {std::vector<ContactPatch>{v.Patches[0]}, std::vector<ContactPatch>{v.Patches[1]}};
    vehicles_ = {CInputVehicle{}, v};  // the first is not a slab vehicle
    panel_.DesignMomentX[0][1] = 10.0;
    panel_.DesignMomentX[2][1] = 20.0;
    ctl_.CargoVolume = 100000.0;
    ctl_.ServiceLife = 50.0;
  }
  SlabPanelChecks Run(int series) {
    vehicles_[1].Series = series;
    SlabPanelChecks c = Checks();
    c.ServiceDepth[1] = 200.0;
    result_ = CheckSlabFatigue(Context(), panel_, c, 1, 0, 1, kD16);
    EXPECT_TRUE(result_) << (result_ ? "" : result_.error());
    return c;
  }
  Result<int> result_ = 0;
};

TEST_F(SlabFatigueTest, GantryCraneTravellingGivesTwoLevelsOf30000Cycles) {
  ctl_.CraneTravel = 1;
  const SlabPanelChecks c = Run(3);
  EXPECT_EQ(c.FatigueVehiclePosition, 1);
  ASSERT_EQ(c.FatigueLevelCount[1], 2);
  EXPECT_EQ(c.LevelCycles[1][0], 30000.0);  // 600 · 50 years
  EXPECT_EQ(c.LevelCycles[1][1], 30000.0);
  EXPECT_DOUBLE_EQ(c.SteelEquivalentCycles[1], 60000.0);
  EXPECT_DOUBLE_EQ(c.ConcreteEquivalentCycles[1], 60000.0);
  EXPECT_EQ(c.ConcreteFatigueFactor[1], 0.85);  // vehicle moment 20 > 0
}

TEST_F(SlabFatigueTest, TruckWhoseRatedLoadIsItsPatchLoadGivesTwiceN) {
  // N = 100000 / 200 = 500; both levels at the full stress: Ns = 2N = 1000.
  const SlabPanelChecks c = Run(0);
  ASSERT_EQ(c.FatigueLevelCount[1], 2);
  EXPECT_EQ(c.LevelCycles[1][0], 500.0);
  EXPECT_DOUBLE_EQ(c.SteelEquivalentCycles[1], 1000.0);
  EXPECT_DOUBLE_EQ(c.FatigueVehicleLoad, 200.0);
}

TEST_F(SlabFatigueTest, NoVehicleMomentGivesCyclesThatAreNumbersAndFactor1) {
  panel_.DesignMomentX[2][1] = 0.0;
  const SlabPanelChecks c = Run(0);
  EXPECT_EQ(c.FatigueSteelStress[1][1], 0.0);
  EXPECT_DOUBLE_EQ(c.SteelEquivalentCycles[1], 1000.0);  // 500 · 1 + 500 · (200/200)^8.33
  EXPECT_EQ(c.ConcreteFatigueFactor[1], 1.0);            // vehicle moment not positive
  EXPECT_EQ(c.SteelFatigueRatio[1], 0.0);
}

TEST_F(SlabFatigueTest, DoublyReinforcedSectionStressesInEquilibrium) {
  const SlabPanelChecks c = Run(0);
  // Compression steel at d' = 50 on the upper face (D6 at 150: the
  // selected arrangement 0 of cell 2), tension D16 at 150, d = 200, n = 8.
  const double d = 200.0, dc = 50.0, n = 8.0;
  const double as = 6 * 198.557, asc = 6 * 31.669;
  const double x = c.FatigueNeutralAxis[1] * d;
  // First moment of the transformed section about the neutral axis is zero.
  const double firstMoment = 1000.0 * x * x / 2.0 + n * asc * (x - dc) - n * as * (d - x);
  EXPECT_NEAR(firstMoment / (n * as * d), 0.0, 1e-9);
  // Concrete stress and moment: M = C·(lever arms) about the tension steel.
  const double sc = c.FatigueConcreteStress[1][1];
  const double concreteForce = 0.5 * sc * x * 1000.0;
  const double steelForce = n * sc * (x - dc) / x * asc;
  const double moment = concreteForce * (d - x / 3.0) + steelForce * (d - dc);
  EXPECT_NEAR(moment / 20e6, 1.0, 1e-9);
  EXPECT_NEAR(c.FatigueSteelStress[1][1], n * sc * (d - x) / x, 1e-9);
}

// A gantry crane that does not travel, with no container handled: one level
// of 0 cycles. Nothing is damaged: the equivalent cycles are 0 and so are the
// strengths and ratios; the verdict passes although the crane stresses the
// bars.
TEST_F(SlabFatigueTest, GantryCraneWithoutTravelOrContainersIsNoFatigueLoading) {
  ctl_.CraneTravel = 0;
  ctl_.ContainerCount = 0.0;
  const SlabPanelChecks c = Run(3);
  EXPECT_EQ(*result_, 0);
  ASSERT_EQ(c.FatigueLevelCount[1], 1);
  EXPECT_EQ(c.LevelCycles[1][0], 0.0);
  EXPECT_GT(c.FatigueSteelStress[1][1], 0.0);
  EXPECT_EQ(c.SteelEquivalentCycles[1], 0.0);
  EXPECT_EQ(c.ConcreteEquivalentCycles[1], 0.0);
  EXPECT_EQ(c.SteelFatigueStrength[1], 0.0);
  EXPECT_EQ(c.SteelFatigueRatio[1], 0.0);
  EXPECT_EQ(c.ConcreteFatigueStrength[1], 0.0);
  EXPECT_EQ(c.ConcreteFatigueRatio[1], 0.0);
}

// The same with the one-level switch and a truck with no cargo.
TEST_F(SlabFatigueTest, NoContainersOrNoCargoIsNoFatigueLoadingForEverySeries) {
  ctl_.ContainerCount = 0.0;
  ctl_.FatigueFlag2 = 1;
  SlabPanelChecks c = Run(1);
  EXPECT_EQ(c.SteelFatigueRatio[1], 0.0);
  EXPECT_EQ(c.ConcreteFatigueRatio[1], 0.0);
  ctl_.FatigueFlag2 = 0;
  ctl_.CargoVolume = 0.0;
  c = Run(0);  // N = 0 / 200 = 0 for both levels
  EXPECT_EQ(c.SteelEquivalentCycles[1], 0.0);
  EXPECT_EQ(c.SteelFatigueStrength[1], 0.0);
  EXPECT_EQ(c.ConcreteFatigueStrength[1], 0.0);
  EXPECT_EQ(*result_, 0);
}

// Fatigue punching without concrete cycles in either span: the capacity
// stands, Vpcd = 1.2 · 2000 · 1.2 · 0.926 · 1.5 · 200 / 1.0 · 0.001
// = 800.064 kN (d = 250 − 50 mm), while the reduced capacity and the ratio
// are 0. Cycles in one span only: Np is that span's, and
// Vrpcd = (800.064 − 2) · (1 − log10(60000) / 14) = 798.064 · 0.6587…
TEST_F(SlabFatigueTest, PunchingWithoutCyclesInEitherSpanIsNoFatigueLoading) {
  ctl_.ConcreteTerm1 = {1.2, 1.2, 1.2};
  ctl_.LoadFactor[1] = {1.0, 1.0, 1.0, 1.0};
  panel_.LoadIntensity = {50.0, 0.0, 0.0, 0.0};
  panel_.WheelGroupWidthX = 0.2;
  panel_.WheelGroupWidthY = 0.2;  // Vpd = 50 · 0.2 · 0.2 = 2 kN
  panel_.WheelGroupLoad = 100.0;
  SlabPanelChecks c = Checks();
  c.CriticalPerimeter = 2000.0;
  c.PunchingBetaR = 1.2;
  c.PunchingBetaP = 0.926;
  c.PunchingBetaD = 1.5;
  CheckSlabFatiguePunching(Context(), panel_, c, 0, 0);
  EXPECT_NEAR(c.FatiguePunchingCapacity[0], 800.064, 1e-9);
  EXPECT_NEAR(c.FatiguePunchingPermanent[0], 2.0, 1e-12);
  EXPECT_EQ(c.FatiguePunchingReduced[0], 0.0);
  EXPECT_EQ(c.FatiguePunchingRatio[0], 0.0);

  c.ConcreteEquivalentCycles[PositionOf(1, 1)] = 60000.0;
  CheckSlabFatiguePunching(Context(), panel_, c, 0, 0);
  const double reduced = 798.064 * (1.0 - std::log10(60000.0) / 14.0);
  EXPECT_NEAR(c.FatiguePunchingReduced[0], reduced, 0.0005);
  EXPECT_NEAR(c.FatiguePunchingRatio[0], 100.0 / reduced, 1e-6);
}

// The permanent punching force takes the slab's dead load as derived: on a
// slab 0.45 m thick (24.5 kN/m³) under 0.05 m of pavement (22.5 kN/m³),
// 12.150 kN/m², a wheel group spread over 1.050 × 0.750 carries
// 0.750 × 1.050 × 12.150 = 9.568125 kN of it (12.2 would give 9.6075).
TEST_F(SlabFatigueTest, PermanentPunchingForceTakesTheDeadLoadAsDerived) {
  SlabLoadInput in;
  in.SlabWeight = 24.5;
  in.PavementThickness = 0.05;
  in.PavementWeight = 22.5;
  in.BeamEffect = 1.0;
  in.CorrectionEta = 1.0;
  panel_.Thickness = 0.45;
  CalcPanelForces(panel_, {}, in);
  panel_.WheelGroupWidthX = 1.05;
  panel_.WheelGroupWidthY = 0.75;
  SlabPanelChecks c = Checks();
  c.CriticalPerimeter = 2000.0;
  CheckSlabFatiguePunching(Context(), panel_, c, 0, 0);
  EXPECT_NEAR(c.FatiguePunchingPermanent[0], 9.568125, 1e-9);
}

// A panel without punching capacity (no critical perimeter): with no
// punching force there is no fatigue damage (ratio 0, O.K.); a force
// against nothing is N.G. Never 0/0.
TEST_F(SlabFatigueTest, PunchingWithoutCapacityIsZeroWithoutForceAndNgWithOne) {
  struct Case {
    const char* name;
    double intensity;
    double wheelGroupLoad;
    double ratio;
  };
  const Case cases[] = {
      {"no force at all", 0.0, 0.0, 0.0},
      {"a permanent force only", 50.0, 0.0, 0.0},
      {"a wheel group load", 0.0, 100.0, batch::kRatioWithoutCapacity},
  };
  ctl_.LoadFactor[1] = {1.0, 1.0, 1.0, 1.0};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    panel_.LoadIntensity = {k.intensity, 0.0, 0.0, 0.0};
    panel_.WheelGroupWidthX = 0.2;
    panel_.WheelGroupWidthY = 0.2;
    panel_.WheelGroupLoad = k.wheelGroupLoad;
    SlabPanelChecks c = Checks();
    c.CriticalPerimeter = 0.0;
    c.ConcreteEquivalentCycles[PositionOf(1, 1)] = 60000.0;
    CheckSlabFatiguePunching(Context(), panel_, c, 0, 0);
    EXPECT_EQ(c.FatiguePunchingCapacity[0], 0.0);
    EXPECT_EQ(c.FatiguePunchingReduced[0], 0.0);
    EXPECT_EQ(c.FatiguePunchingRatio[0], k.ratio);
  }
}

// A permanent punching force beyond the capacity leaves a negative fatigue
// strength: a wheel group against it is N.G., never a negative ratio that
// would read as O.K. Vpcd = 800.064 kN as above, Vpd = 50000 · 0.2 · 0.2 =
// 2000 kN.
TEST_F(SlabFatigueTest, PermanentForceBeyondTheCapacityIsNg) {
  ctl_.ConcreteTerm1 = {1.2, 1.2, 1.2};
  ctl_.LoadFactor[1] = {1.0, 1.0, 1.0, 1.0};
  panel_.LoadIntensity = {50000.0, 0.0, 0.0, 0.0};
  panel_.WheelGroupWidthX = 0.2;
  panel_.WheelGroupWidthY = 0.2;
  panel_.WheelGroupLoad = 100.0;
  SlabPanelChecks c = Checks();
  c.CriticalPerimeter = 2000.0;
  c.PunchingBetaR = 1.2;
  c.PunchingBetaP = 0.926;
  c.PunchingBetaD = 1.5;
  c.ConcreteEquivalentCycles[PositionOf(1, 1)] = 60000.0;
  CheckSlabFatiguePunching(Context(), panel_, c, 0, 0);
  ASSERT_GT(c.FatiguePunchingPermanent[0], c.FatiguePunchingCapacity[0]);
  EXPECT_LT(c.FatiguePunchingReduced[0], 0.0);
  EXPECT_EQ(c.FatiguePunchingRatio[0], batch::kRatioWithoutCapacity);
}

TEST_F(SlabFatigueTest, ASeriesWithoutStressLevelsIsAFailure) {
  vehicles_[1].Series = 5;
  SlabPanelChecks c = Checks();
  c.ServiceDepth[1] = 200.0;
  EXPECT_FALSE(CheckSlabFatigue(Context(), panel_, c, 1, 0, 1, kD16));
}

TEST_F(SlabFatigueTest, AMissingFatigueVehicleIsAFailure) {
  panel_.FatigueVehicleIndex = 1;  // only one slab vehicle
  SlabPanelChecks c = Checks();
  c.ServiceDepth[1] = 200.0;
  EXPECT_FALSE(CheckSlabFatigue(Context(), panel_, c, 1, 0, 1, kD16));
}

// ---------------------------------------------------------------- allowable

TEST_F(SlabChecksTest, AllowableRequiredAreaOnASevenEighthsLeverArm) {
  ctl_.RebarAllowable = 180.0;
  ctl_.AllowableStressA = 9.0;
  ctl_.AllowableStressB = 0.45;
  panel_.DesignMoment[3] = 31.5;
  SlabPanelChecks c = Checks();
  SlabAllowableCell(Context(), panel_, c, 1, 0, 1, kD16);
  // 31 500 000 / (180·200·0.875) = 1000 mm².
  EXPECT_NEAR(c.RequiredArea[3], 1000.0, 1e-9);
  // k = √(np(np + 2)) − np with np = 8·0.0059567 = 0.047654: k = 0.26472,
  // j = 0.91176; σs = M / (As·j·d) = 31.5e6 / (1191.342·0.91176·200) = 145.00.
  EXPECT_NEAR(c.AllowableNeutralAxis[3], 0.26472, 0.00001);
  EXPECT_NEAR(c.SteelStress[3], 145.00, 0.005);
  // σc = 2M / (b·k·j·d²) = 63e6 / (1000·0.26472·0.91176·40000) = 6.53.
  EXPECT_NEAR(c.ConcreteStress[3], 6.53, 0.005);
}

TEST_F(SlabChecksTest, AllowableZeroForcesTakeTheSmallestArrangement) {
  ctl_.RebarAllowable = 180.0;
  ctl_.AllowableStressA = 9.0;
  ctl_.AllowableStressB = 0.45;
  std::vector<SlabPanelChecks> checks;
  ASSERT_TRUE(CheckSlabAllowable(Context(), {panel_}, checks));
  ASSERT_EQ(checks.size(), 1u);
  for (int n = 0; n < 8; ++n) EXPECT_EQ(checks[0].SelectedCandidate[n], 0);
  EXPECT_EQ(checks[0].SteelStress[3], 0.0);
}

// ---------------------------------------------------------------- stirrup line

TEST(StirrupStressLine, DecidedOnTheRatioAsPrinted) {
  EXPECT_TRUE(StirrupStressLineFollows("150.000,125.730,0.701,13.000\n"));
  EXPECT_FALSE(StirrupStressLineFollows("150.000,125.730,0.700,13.000\n"));
  EXPECT_FALSE(StirrupStressLineFollows("150.000,125.730,0.701,0.000\n"));
  // A ratio just above 0.7 prints as 0.700: no line, whatever the value held.
  char line[64];
  std::snprintf(line, sizeof line, "%.3f,%.3f,%.3f,%.3f\n", 1.0, 1.0, 0.7004, 13.0);
  EXPECT_FALSE(StirrupStressLineFollows(line));
}

// The driver designs both faces of every position for the ultimate moment:
// a face too thin for its moment ends the check with the too-thin status,
// whether it is the face of the position's sign (lower in the span) or the
// other one, never with a required area that is not a number. (On the
// fatigue fixture, whose panel has the vehicle the fatigue steps need.)
TEST_F(SlabFatigueTest, EitherFaceTooThinEndsTheCheckAsTooThin) {
  for (int cell : {3, 2}) {  // direction 0, span: lower face, then upper face
    SCOPED_TRACE(cell);
    CSlabPanel panel = panel_;
    panel.DesignMoment[cell] = 274.0;  // above the 272.9 kN·m that d = 200 can take
    std::vector<SlabPanelChecks> checks;
    const Result<int> status = CheckSlabLimitStates(Context(), {panel}, checks);
    ASSERT_TRUE(status) << status.error();
    EXPECT_EQ(*status, 1);
  }
  // Both faces within their depth: the check runs through.
  panel_.DesignMoment[2] = 272.0;
  std::vector<SlabPanelChecks> checks;
  const Result<int> status = CheckSlabLimitStates(Context(), {panel_}, checks);
  ASSERT_TRUE(status) << status.error();
  EXPECT_EQ(*status, 0);
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_TRUE(std::isfinite(checks[0].RequiredArea[2]));
  EXPECT_NEAR(checks[0].RequiredArea[2], (200.0 - std::sqrt(40000.0 - 4e6 * 1.15 * 272.0 / (1700.0 * 24.0 / 1.3))) *
                                             1700.0 * 24.0 / 1.3 * 0.5 / 345.0,
              1e-6);
}

// No arrangement within the formula's range carries Md = 200 kN·m on d = 200
// (As,req = (200 − √10 686.27)·1700·18.4615·0.5/345 = 4395.0 mm², pw 0.021975
// above 0.018281): the search no longer settles on D32 @ 150 (ratio 0.948,
// O.K. by the ratio alone) but keeps D25 @ 150, the largest the formula holds
// for, N.G.: Mud = 3040.242·345·(1 − 0.015201·345/31.3846)·200/1.15·10⁻⁶
//   = 3040.242·345·0.832903·200/1.15·10⁻⁶ = 151.933 kN·m against 200.
TEST_F(SlabFatigueTest, TheSearchKeepsTheLargestArrangementWithinTheFormulasRange) {
  panel_.DesignMoment[3] = 200.0;
  std::vector<SlabPanelChecks> checks;
  const Result<int> status = CheckSlabLimitStates(Context(), {panel_}, checks);
  ASSERT_TRUE(status) << status.error();
  ASSERT_EQ(*status, 0);
  const SlabPanelChecks& c = checks[0];
  EXPECT_EQ(c.SelectedCandidate[3], 6);  // D25
  EXPECT_EQ(c.UltimateBar1[1], 25.0);
  EXPECT_NEAR(c.BendingCapacity[3], 151.933, 0.0005);
  EXPECT_GT(c.BendingRatio[3], 1.0);
}

// The arrangement chosen for a face satisfies both the ultimate and the
// serviceability checks whenever one of the arrangements does: the larger of
// the first to pass each check is the smallest that can pass both. Swept
// over moments, ratios of service to design moment and surface
// concentrations (the chloride cover shrinks by 10 mm from D22 up), each
// point checked against every arrangement of one and of two bar types.
TEST_F(SlabFatigueTest, TheChosenArrangementPassesBothChecksWhereOneDoes) {
  ctl_.CoverFromInput = 1;
  ctl_.ChlorideCheck = 1;
  ctl_.ChlorideSafetyFactor = 1.0;
  ctl_.ServiceLife = 50.0;
  for (auto& side : sup_.SlabCover) side = {50.0, 50.0};
  sup_.TwoBarTypes = 1;
  int found = 0;
  for (double ratio : {1.2, 3.0}) {
    for (double moment = 10.0; moment <= 120.0; moment += 5.0) {
      for (double surface = 0.5; surface <= 8.0; surface += 0.25) {
        ctl_.ChlorideValues = {1.2, surface, 0.5, 200.0};
        CSlabPanel panel = panel_;
        panel.DesignMoment[3] = moment;    // direction 0, lower span face
        panel.ServiceMoment[0][1] = moment / ratio;
        std::vector<SlabPanelChecks> checks;
        sup_.SmallestBarIndex = 0;
        const Result<int> status = CheckSlabLimitStates(Context(), {panel}, checks);
        ASSERT_TRUE(status) << status.error();
        ASSERT_EQ(*status, 0);
        const SlabCheckContext ctx = Context();
        SlabPanelChecks c = checks[0];
        auto passesBoth = [&](int k) {
          const Result<int> service = CheckSlabServiceability(ctx, panel, c, 1, 0, 1, k);
          return CheckSlabUltimate(ctx, panel, c, 1, 0, 1, k) == 0 && service && *service == 0;
        };
        const int chosen = checks[0].SelectedCandidate[3];
        bool any = false;
        for (int k = 0; k < c.Candidates.Count() && !any; ++k) any = passesBoth(k);
        if (!any) continue;
        ++found;
        EXPECT_TRUE(passesBoth(chosen)) << "Md " << moment << ", C0 " << surface << ": arrangement " << chosen;
      }
    }
  }
  EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace dravik::sandrix
