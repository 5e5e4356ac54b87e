#include "kelvane/checks/beam_ultimate_check.h"

#include <gtest/gtest.h>

#include <cmath>

#include "beam_check_test_data.h"
#include "kelvane/checks/beam_bar_layout.h"
#include "common/bending_capacity_range.h"
#include "kelvane/checks/beam_check_verdict.h"

namespace dravik::kelvane {
namespace {

using namespace beam_test;

constexpr int kUltimateLower = 1;
constexpr int kUltimateSpanPoint = 1;

struct CaseCodeRow {
  std::int16_t code;
  int structureIndex;  // −1: no γi
  int memberColumn;
};
// Seismic codes 5 and 6 take the seismic γb column; any other code above 4
// does too, without a γi of its own; negative codes take column 0.
const CaseCodeRow kCaseCodes[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0},  {3, 2, 0},   {4, 3, 0},
                                  {5, 1, 1}, {6, 1, 1}, {7, -1, 1}, {99, -1, 1}, {-1, -1, 0}};

TEST(CaseFactorsOf, PicksTheStructureFactorAndMemberFactorColumnOfEachCode) {
  for (const CaseCodeRow& row : kCaseCodes) {
    const CaseFactorChoice choice = CaseFactorsOf(row.code);
    EXPECT_EQ(choice.StructureIndex, row.structureIndex) << row.code;
    EXPECT_EQ(choice.MemberColumn, row.memberColumn) << row.code;
  }
}

struct UltimateFixture {
  BeamCheckConditions conditions = Conditions();
  SlabCheckHeader header = LimitHeader();
  BeamCheckPoint point = WorkedPoint();
  BeamCheckInputs Inputs(bool roundHalfUp = true) const {
    return BeamCheckInputs{conditions, header, Rules(roundHalfUp), 1};
  }
};

TEST(BeamUltimateCheck, WorkedSpanPointOfTheLowerSide) {
  UltimateFixture f;
  BeamUltimateCheck(f.point, f.Inputs(), kUltimateLower, kUltimateSpanPoint);
  const BeamCheckPoint& p = f.point;

  // Usable width 400 − 2 × 60 = 280: 3 bars at 280/2 = 140, 2 bars at 280/1.
  EXPECT_EQ(p.LargestBarSize[kUltimateLower], 25.0);
  EXPECT_EQ(p.SmallestBarSize[kUltimateLower], 13.0);
  EXPECT_EQ(p.SmallestBarSpacing[kUltimateLower], 140.0);
  // 3 × 506.707 + 2 × 126.677 = 1520.121 + 253.354.
  EXPECT_NEAR(p.SteelArea[kUltimateLower], 1773.475, 1e-9);
  // 1773.475 / 600 / 400 = 0.00738947916… → 0.00738948.
  EXPECT_DOUBLE_EQ(p.SteelRatio[kUltimateLower], 0.00738948);
  // Code 3: γi 1.1, γb 1.1; C = 400 × 1.7 × 24 = 16320;
  // d² − 4·1.1·1.1·300e6/16320 = 360000 − 88970.588 = 271029.412;
  // (600 − 520.6049) × 16320 / 690 = 1877.8679 → 1877.868.
  EXPECT_DOUBLE_EQ(p.RequiredSteelArea[kUltimateLower], 1877.868);
  // (1 − 0.00738948/1.7 × 345/24) × 345 × 1773.475 × 600 / 1.1
  //   = 0.937516 × 333,735,140 = 312.882 kN·m.
  EXPECT_DOUBLE_EQ(p.MomentCapacity[kUltimateLower], 312.882);
  // 1.1 × 300 / 312.882 = 1.05471 → 1.055.
  EXPECT_DOUBLE_EQ(p.BendingRatio[kUltimateLower], 1.055);
  // 0.738948^(1/3) = 0.90408 → 0.904.
  EXPECT_DOUBLE_EQ(p.ShearBetaP[kUltimateLower], 0.904);
  // Span stirrups D13, one leg: 126.67687 × 2 = 253.354 → 253.4.
  EXPECT_DOUBLE_EQ(p.StirrupSetArea, 253.4);
  // Code 5: γi 1.2, γb 1.2 (bending row) and 1.4 (shear row);
  // Vsd = 200 × 253.4 × (0 + 1) / 200 × (600/1.15) / 1.2 = 110173.9 N.
  EXPECT_DOUBLE_EQ(p.StirrupShearCapacity[kUltimateLower], 110.174);
  // Vcd = 0.904 × 1.136 × 1 × 0.577 × 400 × 600 / 1.4 = 101579.4 N.
  EXPECT_DOUBLE_EQ(p.ConcreteShearCapacity[kUltimateLower], 101.579);
  EXPECT_NEAR(p.TotalShearCapacity[kUltimateLower], 211.753, 1e-9);
  // 1.2 × 250 / 211.753 = 1.41674 → 1.417; 1.2 × 250 / 1200 = 0.25.
  EXPECT_DOUBLE_EQ(p.ShearRatio[kUltimateLower], 1.417);
  EXPECT_DOUBLE_EQ(p.WebCrushingRatio[kUltimateLower], 0.25);
}

// βp is at most 1.5, as for the slabs and in the batch program: 3 D51 and
// 2 D41 (As ≈ 3 × 2026.8 + 2 × 1340.6 = 8761.6 mm²) on 400 × 600 give
// pw = 0.0365 and (3.65)^(1/3) = 1.540; the concrete's share of the shear
// does not grow beyond pw = 3.375 %.
TEST(BeamUltimateCheck, SteelRatioFactorStopsAtItsLimit) {
  UltimateFixture f;
  f.point.BarSize1[kUltimateLower] = 51.0;
  f.point.BarSize2[kUltimateLower] = 41.0;
  BeamUltimateCheck(f.point, f.Inputs(), kUltimateLower, kUltimateSpanPoint);
  EXPECT_GT(f.point.SteelRatio[kUltimateLower], 0.03375);
  EXPECT_DOUBLE_EQ(f.point.ShearBetaP[kUltimateLower], 1.5);
  // Vcd = 1.5 × 1.136 × 1 × 0.577 × 400 × 600 / 1.4 = 235 969.92 / 1.4
  //     = 168 549.94 N.
  EXPECT_DOUBLE_EQ(f.point.ConcreteShearCapacity[kUltimateLower], 168.550);
}

TEST(BeamUltimateCheck, SupportPointTakesTheSupportStirrups) {
  UltimateFixture f;
  BeamUltimateCheck(f.point, f.Inputs(), kUltimateLower, 0);
  // Support stirrups: D13 at the point, two legs: 126.67687 × 4 = 506.7075
  // → 506.7; spacing 150: Vsd = 200 × 506.7 / 150 × 521.739 / 1.2 = 293.739 kN.
  EXPECT_DOUBLE_EQ(f.point.StirrupSetArea, 506.7);
  EXPECT_DOUBLE_EQ(f.point.StirrupShearCapacity[kUltimateLower], 293.739);
}

TEST(BeamUltimateCheck, NegativeMomentAndShearKeepTheirSignAndFailOnTheirMagnitude) {
  UltimateFixture f;
  f.point.DesignMoment[kUltimateLower] = -300.0;
  f.point.DesignShear[kUltimateLower] = -250.0;
  BeamUltimateCheck(f.point, f.Inputs(), kUltimateLower, kUltimateSpanPoint);
  EXPECT_DOUBLE_EQ(f.point.RequiredSteelArea[kUltimateLower], 1877.868);
  EXPECT_DOUBLE_EQ(f.point.BendingRatio[kUltimateLower], -1.055);
  EXPECT_DOUBLE_EQ(f.point.ShearRatio[kUltimateLower], -1.417);
  EXPECT_DOUBLE_EQ(f.point.WebCrushingRatio[kUltimateLower], -0.25);
  const BeamLimitVerdicts v = JudgeBeamLimitSide(f.point, f.conditions, f.header, kUltimateLower);
  EXPECT_FALSE(v.Bending);
  EXPECT_FALSE(v.Shear);
  EXPECT_TRUE(v.WebCrushing);
}

TEST(BeamUltimateCheck, CodeOutsideTheTableGivesNoBendingFactorAndSeismicMemberFactor) {
  UltimateFixture f;
  f.point.GoverningCaseCode[kUltimateLower] = 7;
  f.point.ShearCaseCode[kUltimateLower] = 7;
  BeamUltimateCheck(f.point, f.Inputs(), kUltimateLower, kUltimateSpanPoint);
  EXPECT_EQ(f.point.RequiredSteelArea[kUltimateLower], 0.0);
  EXPECT_EQ(f.point.BendingRatio[kUltimateLower], 0.0);
  // γb 1.2: 0.937516 × 345 × 1773.475 × 600 / 1.2 = 286.809 kN·m.
  EXPECT_DOUBLE_EQ(f.point.MomentCapacity[kUltimateLower], 286.809);
  // The shear takes the bending γi, 0.
  EXPECT_EQ(f.point.ShearRatio[kUltimateLower], 0.0);
}

TEST(BeamUltimateCheck, ShearCodeOutsideTheTableKeepsTheBendingFactor) {
  UltimateFixture f;
  f.point.ShearCaseCode[kUltimateLower] = 7;  // column 1 of γb, γi of code 3: 1.1
  BeamUltimateCheck(f.point, f.Inputs(), kUltimateLower, kUltimateSpanPoint);
  // Vyd as in the worked case (column 1): 1.1 × 250 / 211.753 = 1.2987 → 1.299.
  EXPECT_DOUBLE_EQ(f.point.ShearRatio[kUltimateLower], 1.299);
  // 1.1 × 250 / 1200 = 0.22917 → 0.229.
  EXPECT_DOUBLE_EQ(f.point.WebCrushingRatio[kUltimateLower], 0.229);
}

TEST(BeamUltimateCheck, ZeroMomentAndShearGiveZeroRatiosAndStillACapacity) {
  UltimateFixture f;
  f.point.DesignMoment[kUltimateLower] = 0.0;
  f.point.DesignShear[kUltimateLower] = 0.0;
  BeamUltimateCheck(f.point, f.Inputs(), kUltimateLower, kUltimateSpanPoint);
  EXPECT_EQ(f.point.RequiredSteelArea[kUltimateLower], 0.0);
  EXPECT_EQ(f.point.BendingRatio[kUltimateLower], 0.0);
  EXPECT_DOUBLE_EQ(f.point.MomentCapacity[kUltimateLower], 312.882);
  EXPECT_EQ(f.point.ShearRatio[kUltimateLower], 0.0);
  EXPECT_EQ(f.point.WebCrushingRatio[kUltimateLower], 0.0);
}

TEST(BeamUltimateCheck, StirrupSizeZeroLeavesTheConcreteAloneWhateverTheSpacing) {
  UltimateFixture f;
  f.point.StirrupSize = 0;
  f.conditions.StirrupGroups[1].Spacing = 0.0;
  BeamUltimateCheck(f.point, f.Inputs(), kUltimateLower, kUltimateSpanPoint);
  EXPECT_EQ(f.point.StirrupSetArea, 0.0);
  EXPECT_EQ(f.point.StirrupShearCapacity[kUltimateLower], 0.0);
  EXPECT_DOUBLE_EQ(f.point.TotalShearCapacity[kUltimateLower], 101.579);
  // 1.2 × 250 / 101.579 = 2.9534 → 2.953.
  EXPECT_DOUBLE_EQ(f.point.ShearRatio[kUltimateLower], 2.953);
}

TEST(BeamUltimateCheck, StirrupsAtNoSpacingAreNeverOK) {
  UltimateFixture f;
  f.conditions.StirrupGroups[1].Spacing = 0.0;
  BeamUltimateCheck(f.point, f.Inputs(), kUltimateLower, kUltimateSpanPoint);
  EXPECT_FALSE(std::isfinite(f.point.TotalShearCapacity[kUltimateLower]));
  EXPECT_FALSE(JudgeBeamLimitSide(f.point, f.conditions, f.header, kUltimateLower).Shear);
}

TEST(BeamUltimateCheck, ZeroEffectiveDepthIsNotGoodWithItsValuesZero) {
  UltimateFixture f;
  f.point.EffectiveDepth[kUltimateLower] = 0.0;
  BeamUltimateCheck(f.point, f.Inputs(), kUltimateLower, kUltimateSpanPoint);
  const BeamCheckPoint& p = f.point;
  EXPECT_NEAR(p.SteelArea[kUltimateLower], 1773.475, 1e-9);  // the bars are still there
  for (double value : {p.SteelRatio[kUltimateLower], p.RequiredSteelArea[kUltimateLower], p.MomentCapacity[kUltimateLower],
                       p.BendingRatio[kUltimateLower], p.ShearBetaP[kUltimateLower], p.StirrupShearCapacity[kUltimateLower],
                       p.ConcreteShearCapacity[kUltimateLower], p.TotalShearCapacity[kUltimateLower],
                       p.ShearRatio[kUltimateLower], p.WebCrushingRatio[kUltimateLower]})
    EXPECT_EQ(value, 0.0);
  const BeamLimitVerdicts v = JudgeBeamLimitSide(p, f.conditions, f.header, kUltimateLower);
  EXPECT_FALSE(v.Bending);
  EXPECT_FALSE(v.Shear);
  EXPECT_FALSE(v.WebCrushing);
}

TEST(BeamUltimateCheck, NoBarsGiveARatioThatIsNeverOK) {
  UltimateFixture f;
  f.point.BarCount1[kUltimateLower] = 0;
  f.point.BarCount2[kUltimateLower] = 0;
  BeamUltimateCheck(f.point, f.Inputs(), kUltimateLower, kUltimateSpanPoint);
  EXPECT_EQ(f.point.MomentCapacity[kUltimateLower], 0.0);
  EXPECT_FALSE(JudgeBeamLimitSide(f.point, f.conditions, f.header, kUltimateLower).Bending);
}

// f'cd 24, fyd 345, Es 200 kN/mm²: pw ≦ 0.75·pb = 0.75 · 0.68 · 24 / 345 ·
// 0.0035 / (0.0035 + 0.001725) = 0.023765. Three D51 on b 400, d 600:
// As = 3 · 2026.83 = 6080.49, pw = 0.02533538;
// Mu = (1 − 0.02533538 / 1.7 · 345 / 24) · 345 · 6080.49 · 600 / 1.1 / 10⁶
//    = 0.785767 · 1144.238 = 899.104 kN·m; 1.1 · 300 / 899.104 = 0.367.
TEST(BeamUltimateCheck, OverReinforcedSideIsNeverOK) {
  UltimateFixture f;
  f.point.BarSize1[kUltimateLower] = 51.0;
  f.point.BarCount2[kUltimateLower] = 0;
  BeamUltimateCheck(f.point, f.Inputs(), kUltimateLower, kUltimateSpanPoint);
  EXPECT_DOUBLE_EQ(f.point.SteelRatio[kUltimateLower], 0.02533538);
  EXPECT_DOUBLE_EQ(f.point.MomentCapacity[kUltimateLower], 899.104);
  EXPECT_DOUBLE_EQ(f.point.BendingRatio[kUltimateLower], 0.367);
  EXPECT_FALSE(JudgeBeamLimitSide(f.point, f.conditions, f.header, kUltimateLower).Bending);
  EXPECT_FALSE(BeamBendingHolds(0.02533538, 0.367, 899.104, f.header));
  // Two D51 (pw 0.01689025) are within the range.
  f.point.BarCount1[kUltimateLower] = 2;
  BeamUltimateCheck(f.point, f.Inputs(), kUltimateLower, kUltimateSpanPoint);
  EXPECT_TRUE(JudgeBeamLimitSide(f.point, f.conditions, f.header, kUltimateLower).Bending);
}

// A negative capacity (pw beyond 1.7·f'cd/fyd = 0.118) never gives the
// negative ratio that would read as O.K.
TEST(BeamUltimateCheck, NegativeCapacityGivesNoNegativeRatio) {
  UltimateFixture f;
  f.point.BarSize1[kUltimateLower] = 51.0;
  f.point.BarCount1[kUltimateLower] = 3;
  f.point.BarCount2[kUltimateLower] = 0;
  f.point.EffectiveDepth[kUltimateLower] = 100.0;
  // pw = 6080.49 / 100 / 400 = 0.15201225; 1 − 0.15201225 / 1.7 · 345 / 24 = −0.285398;
  // Mu = −0.285398 · 345 · 6080.49 · 100 / 1.1 / 10⁶ = −54.427 kN·m.
  BeamUltimateCheck(f.point, f.Inputs(), kUltimateLower, kUltimateSpanPoint);
  EXPECT_DOUBLE_EQ(f.point.MomentCapacity[kUltimateLower], -54.427);
  EXPECT_DOUBLE_EQ(f.point.BendingRatio[kUltimateLower], section::kBendingRatioWithoutCapacity);
  EXPECT_FALSE(JudgeBeamLimitSide(f.point, f.conditions, f.header, kUltimateLower).Bending);
}

// The worked point (code 3: γi 1.1, γb 1.1; C = 16320, d = 600) balances at
// most C·d²/4/(γi·γb) = 16320 · 360 000 / 4 / 1.21 = 1213.884 kN·m with any
// bars. Just below, Asn = (600 − √1.2745) × 16320 / 690 = 14 164.602; just
// above, the term under the root is negative and Asn is no number. Either
// way 1.1 · Md / 312.882 = 4.268 and the bending is N.G.
TEST(BeamUltimateCheck, MomentBeyondTheSectionLeavesNoRequiredArea) {
  const struct {
    double moment;
    bool hasRoot;
    double required;
  } cases[] = {{1213.88, true, 14164.602}, {1213.89, false, 0.0}, {-1213.89, false, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moment);
    UltimateFixture f;
    f.point.DesignMoment[kUltimateLower] = c.moment;
    BeamUltimateCheck(f.point, f.Inputs(), kUltimateLower, kUltimateSpanPoint);
    if (c.hasRoot) {
      EXPECT_DOUBLE_EQ(f.point.RequiredSteelArea[kUltimateLower], c.required);
    } else {
      EXPECT_TRUE(std::isnan(f.point.RequiredSteelArea[kUltimateLower]));
    }
    EXPECT_DOUBLE_EQ(f.point.MomentCapacity[kUltimateLower], 312.882);
    EXPECT_DOUBLE_EQ(std::fabs(f.point.BendingRatio[kUltimateLower]), 4.268);
    EXPECT_FALSE(JudgeBeamLimitSide(f.point, f.conditions, f.header, kUltimateLower).Bending);
  }
}

// ---------------------------------------------------------------- bar layout

TEST(BarLayoutOf, GroupsWithoutBarsTakeNoPartAndEmptySidesKeepTheMarkers) {
  BeamCheckPoint p;
  const BeamBarLayout empty = BarLayoutOf(p, 0, 280.0);
  EXPECT_EQ(empty.LargestBarSize, 0.0);
  EXPECT_EQ(empty.SmallestBarSize, kNoBarGroup);
  EXPECT_EQ(empty.SmallestBarSpacing, kNoBarGroup);
  EXPECT_TRUE(empty.SpacingDefined);

  // A group of designation 0 and 3 bars still has a spacing (280/2); its
  // designation is no smallest size. The count-0 group of D10 has no
  // spacing but its size is compared.
  p.BarSize1[0] = 0.0;
  p.BarCount1[0] = 3;
  p.BarSize2[0] = 22.0;
  p.BarCount2[0] = 5;  // 280/4 = 70
  p.BarSize3[0] = 10.0;
  p.BarCount3[0] = 0;
  const BeamBarLayout layout = BarLayoutOf(p, 0, 280.0);
  EXPECT_EQ(layout.LargestBarSize, 22.0);
  EXPECT_EQ(layout.SmallestBarSize, 10.0);
  EXPECT_EQ(layout.SmallestBarSpacing, 70.0);
}

TEST(BarLayoutOf, AGroupOfOneBarHasNoSpacing) {
  BeamCheckPoint p;
  p.BarSize1[1] = 25.0;
  p.BarCount1[1] = 3;
  p.BarSize2[1] = 13.0;
  p.BarCount2[1] = 1;
  const BeamBarLayout layout = BarLayoutOf(p, 1, 280.0);
  EXPECT_FALSE(layout.SpacingDefined);
  EXPECT_EQ(layout.SmallestBarSpacing, 0.0);
  EXPECT_EQ(layout.SmallestBarSize, 13.0);
  EXPECT_FALSE(BeamBarSpacingDefined(p, 1));
  EXPECT_TRUE(BeamBarSpacingDefined(p, 0));
}

}  // namespace
}  // namespace dravik::kelvane
