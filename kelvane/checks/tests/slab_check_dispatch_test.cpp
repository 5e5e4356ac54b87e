#include "kelvane/checks/slab_check_dispatch.h"

#include <cmath>
#include <gtest/gtest.h>

#include "slab_check_test_data.h"

namespace dravik::kelvane {
namespace {

using namespace slab_test;

TEST(TensionSideOf, LowerFaceOnlyForAPositiveMoment) {
  EXPECT_EQ(TensionSideOf(0.001), 1);
  EXPECT_EQ(TensionSideOf(0.0), 0);
  EXPECT_EQ(TensionSideOf(-0.0), 0);
  EXPECT_EQ(TensionSideOf(-5.0), 0);
}

TEST(CheckSlabSection, AllowableStressDesignTouchesOnlyTheAllowableRecord) {
  SlabCheckData data = AllowableData();
  data.Header.FatigueCheckOff = 1;  // not consulted
  data.SlabLimitPoints.push_back(LimitPoint());
  ASSERT_TRUE(CheckSlabSection(data, Rules(), 0, 1, 0, 1));
  // σs of the worked case: 30·10⁶ / (0.00794228 · 0.8722263 · 1000 · 200²) = 108.2647
  EXPECT_NEAR(data.SlabAllowablePoints[0].SteelStress[1][0][1], 108.2647049666, 1e-8);
  EXPECT_EQ(data.SlabLimitPoints[0].SteelArea[1][0][1], 0.0);
  EXPECT_EQ(data.SlabLimitPoints[0].CrackSteelArea[1][0], 0.0);
  EXPECT_EQ(data.SlabLimitPoints[0].FatigueSteelArea[1][0], 0.0);
}

TEST(CheckSlabSection, SideReachesOnlyTheUltimateCheck) {
  SlabCheckData data = LimitData();
  ASSERT_TRUE(CheckSlabSection(data, Rules(), 0, 0, 1, 0));
  const SlabCheckPointLimit& p = data.SlabLimitPoints[0];
  EXPECT_DOUBLE_EQ(p.RequiredSteelArea[0][1][0], 825.944);
  EXPECT_EQ(p.RequiredSteelArea[0][1][1], 0.0);
  // Crack-width moment +20: the lower face, c = 70 mm, wa = 0.35 mm.
  EXPECT_NEAR(p.CrackWidthLimit[0][1], 0.35, 1e-12);
  // Fatigue side value +30: the lower face is in tension.
  EXPECT_GT(p.FatigueSteelArea[0][1], 0.0);
}

TEST(CheckSlabSection, TheSignsOfTheirOwnMomentsPickTheTensionSides) {
  SlabCheckData data = LimitData();
  SlabCheckPointLimit& p = data.SlabLimitPoints[0];
  p.CrackMoment[1][0] = 0.0;        // upper face: c = 50 mm, wa = 0.25 mm
  p.FatigueSideValue[1][0] = -1.0;  // upper face in tension
  p.BarSize1[1][0][0] = 19;         // upper face bars differ from the lower
  ASSERT_TRUE(CheckSlabSection(data, Rules(), 0, 1, 0, 1));
  EXPECT_NEAR(p.CrackWidthLimit[1][0], 0.25, 1e-12);
  EXPECT_NEAR(p.CrackSteelArea[1][0], 8 * 286.521, 1e-9);    // D19 at 125
  EXPECT_NEAR(p.FatigueSteelArea[1][0], 8 * 286.521, 1e-9);  // D19 at 125
}

TEST(CheckSlabSection, FatigueCheckOffKeepsTheFatigueResults) {
  SlabCheckData data = LimitData();
  data.Header.FatigueCheckOff = 1;
  SlabCheckPointLimit& p = data.SlabLimitPoints[0];
  p.FatigueSteelArea[0][0] = 5.0;
  p.SteelFatigueRatio[0][0] = 0.5;
  p.PunchFatigueRatio[0][0] = 0.25;
  ASSERT_TRUE(CheckSlabSection(data, Rules(), 0, 0, 0, 0));
  EXPECT_EQ(p.FatigueSteelArea[0][0], 5.0);
  EXPECT_EQ(p.SteelFatigueRatio[0][0], 0.5);
  EXPECT_EQ(p.PunchFatigueRatio[0][0], 0.25);
  EXPECT_GT(p.SteelArea[0][0][0], 0.0);  // the other checks ran
}

TEST(CheckSlabSection, RefusesPositionsAndIndexesOutsideTheRecords) {
  SlabCheckData data = LimitData();
  const SlabCheckPointLimit before = data.SlabLimitPoints[0];
  EXPECT_FALSE(CheckSlabSection(data, Rules(), 1, 0, 0, 0));
  EXPECT_FALSE(CheckSlabSection(data, Rules(), -1, 0, 0, 0));
  EXPECT_FALSE(CheckSlabSection(data, Rules(), 0, 2, 0, 0));
  EXPECT_FALSE(CheckSlabSection(data, Rules(), 0, 0, -1, 0));
  EXPECT_FALSE(CheckSlabSection(data, Rules(), 0, 0, 0, 2));
  data.Header.SlabCheckPointCount = 0;  // the count of the file rules too
  EXPECT_FALSE(CheckSlabSection(data, Rules(), 0, 0, 0, 0));
  EXPECT_EQ(data.SlabLimitPoints[0].SteelArea, before.SteelArea);
  EXPECT_EQ(data.SlabLimitPoints[0].CrackSteelArea, before.CrackSteelArea);
}

TEST(RecheckAllSlabSections, ChecksEveryCellOfEveryPosition) {
  SlabCheckData data = AllowableData();
  data.SlabAllowablePoints.push_back(AllowablePoint());
  data.Header.SlabCheckPointCount = 2;
  RecheckAllSlabSections(data, Rules());
  for (const SlabCheckPointAllowable& p : data.SlabAllowablePoints)
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        for (int k = 0; k < 2; ++k) EXPECT_NEAR(p.SteelArea[i][j][k], 1588.456, 1e-9);
}

// The punching-fatigue result that the view shows (cell (0, 0)) rests on the
// concrete cycles of both span parts as they stand after the recheck, not on
// the values that the span cells held before their turn came.
//
// Kind 3: every concrete term equals its cycles, so Nc = n0 + n1 per cell:
//   (0, 0) and (1, 0): 10⁵ + 10⁵; (0, 1): 3·10⁵ + 2·10⁵ = 5·10⁵;
//   (1, 1): 10⁶ + 10⁶ = 2·10⁶ → Np = 2·10⁶, log10 Np = 6.3010300
// Vpcd with the punching βp of the ultimate check (0.926, d 200) = 615.434:
//   Vrpd(0, 0) = (615.434 − 10) · (1 − 6.3010300/14) = 605.434 · 0.5499264 = 332.94416
//   ratio = 1.1 · 1.0 · 60 / 332.94416 = 0.198231
// With the stale 10³ of the record, Vrpd would be 605.434 · (1 − 3/14) = 475.698.
SlabCheckData KindThreeData() {
  SlabCheckData data = LimitData();
  SlabCheckPointLimit& p = data.SlabLimitPoints[0];
  p.FatigueVehicleKind = 3;
  p.StateCycles[0][0][0] = p.StateCycles[0][0][1] = 1e5;
  p.StateCycles[1][0][0] = p.StateCycles[1][0][1] = 1e5;
  p.StateCycles[0][1][0] = 3e5;
  p.StateCycles[0][1][1] = 2e5;
  p.StateCycles[1][1][0] = p.StateCycles[1][1][1] = 1e6;
  FillQuad(p.ConcreteEquivalentCycles, 1e3);  // as a former run left them
  return data;
}

TEST(RecheckAllSlabSections, PunchingFatigueUsesTheRecheckedSpanCycles) {
  SlabCheckData data = KindThreeData();
  RecheckAllSlabSections(data, Rules());
  const SlabCheckPointLimit& p = data.SlabLimitPoints[0];
  EXPECT_DOUBLE_EQ(p.ConcreteEquivalentCycles[0][1], 5e5);
  EXPECT_DOUBLE_EQ(p.ConcreteEquivalentCycles[1][1], 2e6);
  EXPECT_DOUBLE_EQ(p.FatiguePunchCapacity[0][0], 615.434);
  EXPECT_NEAR(p.PunchFatigueStrength[0][0], 332.9441575432, 1e-8);
  EXPECT_NEAR(p.PunchFatigueRatio[0][0], 0.1982314406, 1e-9);
}

TEST(CheckSlabSection, AnEditOfASpanCellRenewsThePunchingFatigueShown) {
  SlabCheckData data = KindThreeData();
  RecheckAllSlabSections(data, Rules());
  SlabCheckPointLimit& p = data.SlabLimitPoints[0];
  p.ConcreteEquivalentCycles[1][1] = 1e3;  // stale again
  p.PunchFatigueStrength[0][0] = -1.0;
  p.BarSize1[1][1][1] = 19;  // the engineer changes the lower span bars of direction 1
  ASSERT_TRUE(CheckSlabSection(data, Rules(), 0, 1, 1, 1));
  EXPECT_DOUBLE_EQ(p.ConcreteEquivalentCycles[1][1], 2e6);
  // New punching capacity: lower span ratios 0.007942 and 2292.168/200 000 =
  // 0.011461 (6 decimals), mean 0.0097015 → 0.00970 (5 decimals),
  // βp = 0.97^(1/3) = 0.98990 → 0.990;
  // Vpcd = 0.990 · 1.5 · 1.2 · 1.2 · 2000 · 200 / 1.3 / 1000 = 657.969
  EXPECT_DOUBLE_EQ(p.PunchBetaP, 0.99);
  EXPECT_DOUBLE_EQ(p.FatiguePunchCapacity[0][0], 657.969);
  EXPECT_NEAR(p.PunchFatigueStrength[0][0], (657.969 - 10.0) * (1.0 - std::log10(2e6) / 14.0),
              1e-9);
}

}  // namespace
}  // namespace dravik::kelvane
