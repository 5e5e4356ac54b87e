#include "kelvane/checks/beam_fatigue_check.h"

#include <gtest/gtest.h>

#include <cmath>

#include "beam_check_test_data.h"
#include "kelvane/checks/beam_check_verdict.h"
#include "kelvane/checks/rounding.h"

namespace dravik::kelvane {
namespace {

using namespace beam_test;

constexpr int kFatigueUpper = 0;
constexpr int kFatigueLower = 1;
constexpr int kFatigueSpanPoint = 1;

struct FatigueFixture {
  BeamCheckConditions conditions = Conditions();
  SlabCheckHeader header = LimitHeader();
  BeamCheckPoint point = WorkedPointAfterUltimate();
  BeamCheckInputs Inputs() const { return BeamCheckInputs{conditions, header, Rules(), 1}; }
};

struct BarChoiceRow {
  double largestUpper, largestLower, smallestUpper, smallestLower;
  std::int16_t choice;
  double phi;
};
// Both faces take part whatever the side; a tie gives the lower face's value.
const BarChoiceRow kBarChoices[] = {
    {25.0, 29.0, 16.0, 19.0, 0, 29.0},  // the larger of the largest sizes
    {29.0, 25.0, 16.0, 19.0, 0, 29.0},
    {25.0, 29.0, 16.0, 19.0, 1, 16.0},  // the smaller of the smallest sizes
    {25.0, 29.0, 19.0, 16.0, 1, 16.0},
    {22.0, 22.0, 13.0, 13.0, 0, 22.0},
    {22.0, 22.0, 13.0, 13.0, 1, 13.0},
};

TEST(BeamFatigueBarSize, LargestOrSmallestOverBothFaces) {
  for (const BarChoiceRow& row : kBarChoices) {
    const BySide largest = {row.largestUpper, row.largestLower};
    const BySide smallest = {row.smallestUpper, row.smallestLower};
    EXPECT_EQ(BeamFatigueBarSize(largest, smallest, row.choice), row.phi)
        << row.largestUpper << " " << row.choice;
  }
}

TEST(BendingLoadStates, KindOneHasFourLoadedStatesAndTheUnladenOneFourTimesAsOften) {
  const auto states = BendingLoadStates(1.0, 1000.0, 30.0, 100.0);
  ASSERT_EQ(states.size(), 5u);
  const double factors[] = {1.0, 0.9, 0.8, 0.7};
  for (int t = 0; t < 4; ++t) {
    EXPECT_EQ(states[t].Numerator / states[t].Denominator, factors[t]);
    EXPECT_EQ(states[t].Cycles, 1000.0);
  }
  EXPECT_EQ(states[4].Numerator, 30.0);
  EXPECT_EQ(states[4].Denominator, 100.0);
  EXPECT_EQ(states[4].Cycles, 4000.0);  // 1000 × 4
}

TEST(BendingLoadStates, StatesOfEachKind) {
  EXPECT_EQ(BendingLoadStates(0.0, 10.0, 30.0, 100.0).size(), 2u);
  EXPECT_EQ(BendingLoadStates(2.0, 10.0, 30.0, 100.0).size(), 1u);
  EXPECT_EQ(BendingLoadStates(3.0, 10.0, 30.0, 100.0).size(), 2u);
  EXPECT_EQ(BendingLoadStates(1.5, 10.0, 30.0, 100.0).size(), 0u);
  EXPECT_EQ(BendingLoadStates(4.0, 10.0, 30.0, 100.0).size(), 0u);
  // The shear states of kind 3 are one.
  EXPECT_EQ(ShearLoadStates(3.0, 10.0, 30.0, 100.0).size(), 1u);
  EXPECT_EQ(ShearLoadStates(1.0, 10.0, 30.0, 100.0).size(), 5u);
}

TEST(LastShearState, CountLessOneToTheNearestWholeNumberHalvesToEven) {
  EXPECT_EQ(LastShearState(2.5), 2.0);  // 1.5 → 2
  EXPECT_EQ(LastShearState(3.5), 2.0);  // 2.5 → 2
  EXPECT_EQ(LastShearState(2.0), 1.0);
  EXPECT_EQ(LastShearState(0.0), -1.0);
  EXPECT_EQ(LastShearState(1.4), 0.0);
}

TEST(BeamFatigueCheck, MinerTermOfTheNinetyPercentState) {
  // 0.9^(1/0.12) × 1000 = 415.61 → 416.
  double term = std::pow(0.9, 1.0 / 0.12) * 1000.0;
  EXPECT_NEAR(term, 415.61, 0.005);
  EXPECT_EQ(RoundDecimal(term, 0, true), 416.0);
  FatigueFixture f;
  BeamFatigueCheck(f.point, f.Inputs(), kFatigueLower, kFatigueSpanPoint);
  EXPECT_EQ(f.point.SteelMinerTerm[1][kFatigueLower], 416.0);
}

TEST(BeamFatigueCheck, WorkedSpanPointOfTheLowerSide) {
  FatigueFixture f;
  BeamFatigueCheck(f.point, f.Inputs(), kFatigueLower, kFatigueSpanPoint);
  const BeamCheckPoint& p = f.point;
  // 1013.414 / 240000 = 0.00422256 → 0.004223; 1773.475 / 240000 → 0.007389.
  EXPECT_DOUBLE_EQ(p.FatigueUpperSteelRatio[kFatigueLower], 0.004223);
  EXPECT_DOUBLE_EQ(p.FatigueLowerSteelRatio[kFatigueLower], 0.007389);
  // p = 0.007389, p' = 0.004223, d'/d = 0.1:
  // k = √(225 × 0.011612² + 30 × (0.007389 + 0.0004223)) − 15 × 0.011612
  //   = √(0.0303386 + 0.2343390) − 0.17418 = 0.340288.
  EXPECT_DOUBLE_EQ(p.FatigueNeutralAxisRatio[kFatigueLower], 0.340288);
  EXPECT_DOUBLE_EQ(p.FatigueLeverArmRatio[kFatigueLower], 0.886571);
  // F = (0.340288 − 0.1) × (0.063345 / 0.340288) × 0.9 + 0.886571 × 0.170144
  //   = 0.040257 + 0.150845 = 0.191102.
  EXPECT_DOUBLE_EQ(p.FatigueSectionFactor[kFatigueLower], 0.191102);
  // Permanent 100 kN·m: 100e6 / (600 × 400 × 600) / 0.191102 = 3.63389
  // → 3.634; σst = 15 × 3.634 × 0.659712 / 0.340288 = 105.678;
  // σsc = 15 × 3.634 × (1 − 60 / 204.173) = 38.491; σs = 105.678.
  EXPECT_DOUBLE_EQ(p.FatigueConcreteStress[0][kFatigueLower], 3.634);
  EXPECT_DOUBLE_EQ(p.FatigueTensionSteelStress[0][kFatigueLower], 105.678);
  EXPECT_DOUBLE_EQ(p.FatigueCompressionSteelStress[0][kFatigueLower], 38.491);
  EXPECT_DOUBLE_EQ(p.FatigueSteelStress[0][kFatigueLower], 105.678);
  // Variable 80 kN·m: 2.90712 → 2.907; 84.536; 30.791.
  EXPECT_DOUBLE_EQ(p.FatigueConcreteStress[1][kFatigueLower], 2.907);
  EXPECT_DOUBLE_EQ(p.FatigueSteelStress[1][kFatigueLower], 84.536);
  // k1 = 0.85 below: B = 17 / ((1 − 0.75 × 3.634/24) × 20.4) = 0.940093.
  EXPECT_DOUBLE_EQ(p.ConcreteFatigueCoefficient[kFatigueLower], 0.940093);
  // Steel terms: 1000, 0.9^8.333 × 1000 = 415.6 → 416, 0.8 → 155.7 → 156,
  // 0.7 → 51.2 → 51, 0.3^8.333 × 4000 = 0.18 → 0: Ns = 1623.
  const double steelTerms[] = {1000.0, 416.0, 156.0, 51.0, 0.0};
  // Concrete terms: 10^(−0.1·2.907·B) × 1000 = 532.98 → 533, 284.07 → 284,
  // 151.41 → 151, 10^(−0.7·2.907·B) × 4000 = 48.87 → 49: Nc = 2017.
  const double concreteTerms[] = {1000.0, 533.0, 284.0, 151.0, 49.0};
  for (int t = 0; t < 5; ++t) {
    EXPECT_EQ(p.SteelMinerTerm[t][kFatigueLower], steelTerms[t]) << t;
    EXPECT_EQ(p.ConcreteMinerTerm[t][kFatigueLower], concreteTerms[t]) << t;
  }
  EXPECT_EQ(p.SteelEquivalentCycles[kFatigueLower], 1623.0);
  EXPECT_EQ(p.ConcreteEquivalentCycles[kFatigueLower], 2017.0);
  // φ = 25: fsrd = 190 × 10^0.735 / 1623^0.12 × (1 − 105.678/450) / 1.05
  //   = 1034.24 / 2.43300 × 0.765160 / 1.05 = 309.798.
  EXPECT_DOUBLE_EQ(p.SteelFatigueStrength[kFatigueLower], 309.798);
  // fcrd = (1 − log10(2017)/17) × (1 − 0.113563) × 24 × 0.85 = 14.568.
  EXPECT_DOUBLE_EQ(p.ConcreteFatigueStrength[kFatigueLower], 14.568);
  // 1.1 × 84.536 / 309.798 = 0.30016 → 0.3; 1.1 × 2.907 × 0.75 / 14.568 = 0.16463.
  EXPECT_DOUBLE_EQ(p.SteelFatigueRatio[kFatigueLower], 0.3);
  EXPECT_DOUBLE_EQ(p.ConcreteFatigueRatio[kFatigueLower], 0.165);
  // Vcd = 1.136 × 0.904 × 1 × 0.577 × 400 × 600 / 1.3 / 1000 = 109.393.
  EXPECT_DOUBLE_EQ(p.FatigueShearCapacity[kFatigueLower], 109.393);
  // States 60 and 60 × 30/100 = 18 kN against Vcd − Vpd = 59.393:
  // 10^(11 × (1 − 60/59.393)) = 0.772; 10^(11 × (1 − 18/59.393)) = 46373919.448.
  EXPECT_DOUBLE_EQ(p.ShearStateLife[0][kFatigueLower], 0.772);
  EXPECT_DOUBLE_EQ(p.ShearStateLife[1][kFatigueLower], 46373919.448);
  EXPECT_DOUBLE_EQ(p.ShearLifeSum[kFatigueLower], 46373920.22);
  // (1 − 7.666273/11) × (1 − 50/109.393) × 109.393 = 18.000 kN.
  EXPECT_DOUBLE_EQ(p.ShearFatigueStrength[kFatigueLower], 18.0);
  // 1.1 × 60 / 18 = 3.6667 → 3.667.
  EXPECT_DOUBLE_EQ(p.ShearFatigueRatio[kFatigueLower], 3.667);
  // Stirrups (span group: 200 mm at 90°, Aw 253.4, z = 521.739):
  // base(60) = (60 + 50 − 0.7 × 109.393) × 200 / (1 × 132208.7) = 0.050564;
  // σwpd = 0.050564 × 60 / 219.393 × 1000 = 13.828;
  // σwrd = 0.050564 × 159.393 / 219.393 × 1000 = 36.736.
  EXPECT_DOUBLE_EQ(p.StirrupPermanentStress[kFatigueLower], 13.828);
  EXPECT_DOUBLE_EQ(p.StirrupVariableStress[kFatigueLower], 36.736);
  // State 0: (36.73555 / 36.736)^8.333 × 2000 = 1999.8 → 2000; state 1 at
  // 18 kN: base < 0, no cycles. Nw = 2000.
  EXPECT_EQ(p.StirrupMinerTerm[0][kFatigueLower], 2000.0);
  EXPECT_EQ(p.StirrupMinerTerm[1][kFatigueLower], 0.0);
  EXPECT_EQ(p.StirrupEquivalentCycles[kFatigueLower], 2000.0);
  // f'srd = 190 × 10^(0.81 − 0.039) / 2000^0.12 × (1 − 13.828/450) / 1.05
  //   = 415.801; 1.1 × 36.736 / (415.801 / 1.3) = 0.12634 → 0.126.
  EXPECT_DOUBLE_EQ(p.StirrupFatigueStrength[kFatigueLower], 415.801);
  EXPECT_DOUBLE_EQ(p.StirrupFatigueRatio[kFatigueLower], 0.126);
}

TEST(BeamFatigueCheck, UpperAndLowerSidesTakeDifferentConcreteFactors) {
  FatigueFixture lower;
  FatigueFixture upper;
  // The worked section mirrored: the same stresses with the tension above.
  BeamCheckPoint& m = upper.point;
  m.SteelArea = {1773.475, 1013.414};
  m.BarCount1 = {3, 2};
  m.BarCount2 = {2, 0};
  m.BarSize2 = {13.0, 0.0};
  m.SmallestBarSize = {13.0, 25.0};
  upper.point.FatigueMoment[0][kFatigueUpper] = 100.0;
  upper.point.FatigueMoment[1][kFatigueUpper] = 80.0;
  BeamFatigueCheck(lower.point, lower.Inputs(), kFatigueLower, kFatigueSpanPoint);
  BeamFatigueCheck(upper.point, upper.Inputs(), kFatigueUpper, kFatigueSpanPoint);
  EXPECT_EQ(upper.point.FatigueConcreteStress[0][kFatigueUpper], 3.634);
  EXPECT_EQ(upper.point.FatigueConcreteStress[1][kFatigueUpper], 2.907);
  // B = 17 / ((1 − 0.75 × 3.634/24) × 24 × k1): k1 1.0 above, 0.85 below.
  EXPECT_DOUBLE_EQ(upper.point.ConcreteFatigueCoefficient[kFatigueUpper], 0.799079);  // 17 / 21.27450
  EXPECT_DOUBLE_EQ(lower.point.ConcreteFatigueCoefficient[kFatigueLower], 0.940093);  // 17 / 18.08333
  EXPECT_NE(upper.point.ConcreteFatigueStrength[kFatigueUpper],
            lower.point.ConcreteFatigueStrength[kFatigueLower]);
}

TEST(BeamFatigueCheck, CompressionSteelComesFromTheOtherFacesBarsAsTheyStand) {
  FatigueFixture f;
  // The lower face's stored results predate an edit: D25 × 3 and D13 × 2 now.
  f.point.SteelArea[kFatigueLower] = 0.0;
  f.point.LargestBarSize[kFatigueLower] = 0.0;
  f.header.FatigueBarChoice = 0;
  BeamFatigueCheck(f.point, f.Inputs(), kFatigueUpper, kFatigueSpanPoint);
  // 1013.414 / 240000 = 0.0042226 → 0.004223; 1773.475 / 240000 → 0.007389.
  EXPECT_DOUBLE_EQ(f.point.FatigueUpperSteelRatio[kFatigueUpper], 0.004223);
  EXPECT_DOUBLE_EQ(f.point.FatigueLowerSteelRatio[kFatigueUpper], 0.007389);
  EXPECT_EQ(f.point.SteelArea[kFatigueLower], 0.0);  // the lower side's own result is its check's
}

TEST(BeamFatigueCheck, WithoutVariableMomentOrWheelLoadsTheBendingFatigueKeepsItsValues) {
  FatigueFixture f;
  f.point.FatigueMoment[1][kFatigueLower] = 0.0;
  f.point.UnladenWheelLoad[kFatigueLower] = 0.0;
  f.point.SteelFatigueRatio[kFatigueLower] = 0.25;
  f.point.SteelEquivalentCycles[kFatigueLower] = 777.0;
  BeamFatigueCheck(f.point, f.Inputs(), kFatigueLower, kFatigueSpanPoint);
  EXPECT_EQ(f.point.SteelFatigueRatio[kFatigueLower], 0.25);
  EXPECT_EQ(f.point.SteelEquivalentCycles[kFatigueLower], 777.0);
  // Stresses and shear recomputed.
  EXPECT_DOUBLE_EQ(f.point.FatigueConcreteStress[0][kFatigueLower], 3.634);
  EXPECT_EQ(f.point.FatigueConcreteStress[1][kFatigueLower], 0.0);
  EXPECT_DOUBLE_EQ(f.point.ShearFatigueRatio[kFatigueLower], 3.667);
  // No fatigue loading in bending: nothing to fail there.
  const BeamLimitVerdicts v = JudgeBeamLimitSide(f.point, f.conditions, f.header, kFatigueLower);
  EXPECT_TRUE(v.SteelFatigue);
  EXPECT_TRUE(v.ConcreteFatigue);
}

TEST(BeamFatigueCheck, StirrupSizeZeroClearsOnlyTheStirrupCycles) {
  FatigueFixture f;
  f.point.StirrupSize = 0;
  f.point.StirrupEquivalentCycles[kFatigueLower] = 5.0;
  f.point.StirrupFatigueRatio[kFatigueLower] = 0.4;
  f.point.StirrupPermanentStress[kFatigueLower] = 9.0;
  f.point.StirrupMinerTerm[0][kFatigueLower] = 3.0;
  BeamFatigueCheck(f.point, f.Inputs(), kFatigueLower, kFatigueSpanPoint);
  EXPECT_EQ(f.point.StirrupEquivalentCycles[kFatigueLower], 0.0);
  EXPECT_EQ(f.point.StirrupFatigueRatio[kFatigueLower], 0.4);
  EXPECT_EQ(f.point.StirrupPermanentStress[kFatigueLower], 9.0);
  EXPECT_EQ(f.point.StirrupMinerTerm[0][kFatigueLower], 3.0);
}

TEST(BeamFatigueCheck, StirrupsUnstressedByEveryStateGiveNoCyclesAndPass) {
  FatigueFixture f;
  f.point.VariableShearForce[kFatigueLower] = 10.0;  // base(10) = (10 + 50 − 76.575) < 0
  BeamFatigueCheck(f.point, f.Inputs(), kFatigueLower, kFatigueSpanPoint);
  EXPECT_LT(f.point.StirrupVariableStress[kFatigueLower], 0.0);
  EXPECT_EQ(f.point.StirrupEquivalentCycles[kFatigueLower], 0.0);
  EXPECT_EQ(f.point.StirrupFatigueStrength[kFatigueLower], 0.0);
  EXPECT_EQ(f.point.StirrupFatigueRatio[kFatigueLower], 0.0);
  EXPECT_TRUE(JudgeBeamLimitSide(f.point, f.conditions, f.header, kFatigueLower).StirrupFatigue);
}

// The concrete's shear fatigue against the share the permanent shear leaves,
// Vcd − Vpd, Vcd = 109.393, states Vrd and 0.3·Vrd, γi = 1.1.
struct ShearShareRow {
  const char* what;
  double vpd, vrd;
  double life0, lifeSum, strength, ratio;
};
const ShearShareRow kShearShares[] = {
    // Share 9.393: 10^(11·(1 − 60/9.393)) and 10^(11·(1 − 18/9.393)) =
    // 10^−10.08 round to 0; the sum counts as 1, so Vrcd is the share
    // itself, (1 − 100/109.393)·109.393 = 9.393; 1.1·60/9.393 = 7.027.
    {"lives rounded to zero", 100.0, 60.0, 0.0, 1.0, 9.393, 7.027},
    // No share left: no life, no capacity, a ratio far above 1.
    {"a share taken by the permanent shear", 109.393, 60.0, 0.0, 1.0, 0.0,
     kNoShearCapacityRatio},
    {"a permanent shear beyond the share", 150.0, 60.0, 0.0, 1.0, 0.0, kNoShearCapacityRatio},
    {"no variable shear on an exhausted share", 109.393, 0.0, 0.0, 1.0, 0.0,
     kNoShearCapacityRatio},
};

TEST(BeamFatigueCheck, ConcreteShearCapacityIsAtMostTheShareLeftByThePermanentShear) {
  for (const ShearShareRow& row : kShearShares) {
    SCOPED_TRACE(row.what);
    FatigueFixture f;
    f.point.PermanentShearForce[kFatigueLower] = row.vpd;
    f.point.VariableShearForce[kFatigueLower] = row.vrd;
    BeamFatigueCheck(f.point, f.Inputs(), kFatigueLower, kFatigueSpanPoint);
    const BeamCheckPoint& p = f.point;
    EXPECT_DOUBLE_EQ(p.FatigueShearCapacity[kFatigueLower], 109.393);
    EXPECT_DOUBLE_EQ(p.ShearStateLife[0][kFatigueLower], row.life0);
    EXPECT_DOUBLE_EQ(p.ShearLifeSum[kFatigueLower], row.lifeSum);
    EXPECT_DOUBLE_EQ(p.ShearFatigueStrength[kFatigueLower], row.strength);
    EXPECT_DOUBLE_EQ(p.ShearFatigueRatio[kFatigueLower], row.ratio);
    EXPECT_FALSE(JudgeBeamLimitSide(p, f.conditions, f.header, kFatigueLower).ShearFatigue);
  }
}

// No cycles of a loaded state (nb = 0): every Miner term is 0 and so are
// both sums. No cycles, no damage: strengths and ratios 0, both O.K.
TEST(BeamFatigueCheck, NoCyclesDoNoBendingDamage) {
  FatigueFixture f;
  f.point.BendingStateCycles[kFatigueLower] = 0.0;
  f.point.SteelFatigueStrength[kFatigueLower] = 7.0;
  BeamFatigueCheck(f.point, f.Inputs(), kFatigueLower, kFatigueSpanPoint);
  const BeamCheckPoint& p = f.point;
  EXPECT_EQ(p.SteelEquivalentCycles[kFatigueLower], 0.0);
  EXPECT_EQ(p.ConcreteEquivalentCycles[kFatigueLower], 0.0);
  EXPECT_EQ(p.SteelFatigueStrength[kFatigueLower], 0.0);
  EXPECT_EQ(p.ConcreteFatigueStrength[kFatigueLower], 0.0);
  EXPECT_EQ(p.SteelFatigueRatio[kFatigueLower], 0.0);
  EXPECT_EQ(p.ConcreteFatigueRatio[kFatigueLower], 0.0);
  const BeamLimitVerdicts v = JudgeBeamLimitSide(p, f.conditions, f.header, kFatigueLower);
  EXPECT_TRUE(v.SteelFatigue);
  EXPECT_TRUE(v.ConcreteFatigue);
}

TEST(BeamFatigueCheck, ShearStateCountRoundsHalvesToEven) {
  FatigueFixture f;
  f.point.ShearStateCount[kFatigueLower] = 3.5;  // states 0 to 2
  f.point.ShearStateLife[3][kFatigueLower] = 7.0;
  BeamFatigueCheck(f.point, f.Inputs(), kFatigueLower, kFatigueSpanPoint);
  // The third state is not one of kind 0: no shear, 10^11.
  // 10^11 to 3 decimals: the rounding rule lifts a magnitude of 10^14
  // thousandths by one unit of the last place (+10^(e − 14), e = 14).
  EXPECT_NEAR(f.point.ShearStateLife[2][kFatigueLower], 1e11, 0.0011);
  EXPECT_EQ(f.point.ShearStateLife[3][kFatigueLower], 7.0);
}

TEST(BeamFatigueCheck, ZeroEffectiveDepthIsNotGoodWithItsValuesZero) {
  for (int which = 0; which < 2; ++which) {
    FatigueFixture f;
    if (which == 0)
      f.point.EffectiveDepth[kFatigueLower] = 0.0;
    else
      f.conditions.FatigueEffectiveDepth[kFatigueLower] = 0.0;
    f.point.SteelFatigueRatio[kFatigueLower] = 0.3;
    f.point.StirrupFatigueRatio[kFatigueLower] = 0.2;
    BeamFatigueCheck(f.point, f.Inputs(), kFatigueLower, kFatigueSpanPoint);
    const BeamCheckPoint& p = f.point;
    for (double value :
         {p.FatigueNeutralAxisRatio[kFatigueLower], p.FatigueConcreteStress[1][kFatigueLower],
          p.SteelFatigueRatio[kFatigueLower], p.ConcreteFatigueRatio[kFatigueLower], p.ShearFatigueRatio[kFatigueLower],
          p.StirrupFatigueRatio[kFatigueLower], p.SteelMinerTerm[0][kFatigueLower], p.ShearLifeSum[kFatigueLower]})
      EXPECT_EQ(value, 0.0) << which;
    const BeamLimitVerdicts v = JudgeBeamLimitSide(p, f.conditions, f.header, kFatigueLower);
    EXPECT_FALSE(v.SteelFatigue);
    EXPECT_FALSE(v.ConcreteFatigue);
    EXPECT_FALSE(v.ShearFatigue);
    EXPECT_FALSE(v.StirrupFatigue);
  }
}

TEST(BeamFatigueCheck, MoreStatesThanTheRecordHoldsAreNeverOK) {
  FatigueFixture f;
  f.point.FatigueStateCount[kFatigueLower] = 6;
  f.point.ShearStateCount[kFatigueLower] = 7.0;
  BeamFatigueCheck(f.point, f.Inputs(), kFatigueLower, kFatigueSpanPoint);
  EXPECT_TRUE(std::isnan(f.point.SteelFatigueRatio[kFatigueLower]));
  EXPECT_TRUE(std::isnan(f.point.ShearFatigueRatio[kFatigueLower]));
  const BeamLimitVerdicts v = JudgeBeamLimitSide(f.point, f.conditions, f.header, kFatigueLower);
  EXPECT_FALSE(v.SteelFatigue);
  EXPECT_FALSE(v.ConcreteFatigue);
  EXPECT_FALSE(v.ShearFatigue);
  EXPECT_FALSE(v.StirrupFatigue);
}

}  // namespace
}  // namespace dravik::kelvane
