/*
 * These tests run the serviceability check on one side of a worked beam section and compare the
 * stored results with values calculated by hand. Each beam test builds a fresh fixture, changes a
 * few inputs, runs the check and reads the results from the same check point. The check writes in
 * place, so several tests first put a known value in a result field to show whether the check
 * overwrites it or leaves it. Where a stored zero could mean either a pass or a result that could
 * not be computed, the point then goes to the verdict function, which must tell the two apart.
 */
#include "kelvane/checks/beam_serviceability_check.h"

#include <gtest/gtest.h>

#include <cmath>

#include "beam_check_test_data.h"
#include "kelvane/checks/beam_bar_layout.h"
#include "kelvane/checks/beam_check_verdict.h"

namespace dravik::kelvane {
namespace {

using namespace beam_test;

// The first two constants index the two-element arrays of a check point. The third is a position
// along the line; it equals the lower side's index but must not be exchanged with it.
constexpr int kServiceUpper = 0;
constexpr int kServiceLower = 1;
constexpr int kServiceSpanPoint = 1;

// What the ultimate check of the worked point leaves for this check.
BeamCheckPoint ServicePoint() {
  BeamCheckPoint p = WorkedPointAfterUltimate();
  // The lower ratio times n = 15 gives the n·Pw of 0.1108422 from which the worked test starts.
  p.SteelRatio = {0.00422256, 0.00738948};
  // The sides differ on purpose: reading the upper 280 for the lower side would make the spacing
  // term (280 − 13) × 0.7 = 186.9 instead of 88.9.
  p.SmallestBarSpacing = {280.0, 140.0};
  return p;
}

// Change conditions, header and point before calling Inputs(). The tests call it anew for every
// run, so each run sees the values set just before it.
struct ServiceFixture {
  BeamCheckConditions conditions = Conditions();
  SlabCheckHeader header = LimitHeader();
  BeamCheckPoint point = ServicePoint();
  BeamCheckInputs Inputs() const { return BeamCheckInputs{conditions, header, Rules(), 1}; }
};

struct AllowanceRow {
  double designation;
  double allowance;
};
// Int(designation / 20) × 10 + 10.
const AllowanceRow kAllowances[] = {{13.0, 10.0}, {19.0, 10.0}, {22.0, 20.0}, {25.0, 20.0},
                                    {38.0, 20.0}, {41.0, 30.0}, {51.0, 30.0}, {0.0, 10.0}};

// The allowance moves in steps, not in proportion: 38 / 20 cuts to 1 and gives 20, while 41 / 20
// cuts to 2 and gives 30. A designation of 0 still costs 10.
TEST(BarCoverAllowance, TenMillimetresForEveryFullTwentyOfTheDesignationPlusTen) {
  for (const AllowanceRow& row : kAllowances)
    EXPECT_EQ(BarCoverAllowance(row.designation), row.allowance) << row.designation;
}

TEST(FaceNetCover, ByTheBarArrangementCode) {
  // Face cover 100, first size D25 (Dm 20), second size D13 (Dm 10).
  EXPECT_EQ(FaceNetCover(1, 100.0, 25.0, 13.0), 80.0);
  // 60 is 100 less 20 twice over; code 3 below takes off a further 10, the allowance of the second
  // size.
  EXPECT_EQ(FaceNetCover(2, 100.0, 25.0, 13.0), 60.0);
  EXPECT_EQ(FaceNetCover(3, 100.0, 25.0, 13.0), 50.0);
  // Codes on either side of 1 to 3 give a cover of 0, not the unreduced 100.
  EXPECT_EQ(FaceNetCover(0, 100.0, 25.0, 13.0), 0.0);
  EXPECT_EQ(FaceNetCover(4, 100.0, 25.0, 13.0), 0.0);
}

// Rounding is part of the calculation, because later steps use the stored, rounded values. The
// crack width uses the stress 0.215; the unrounded 0.214631 would give 248.9 × 1.144 × 0.001223 =
// 0.3483, stored as 0.348 instead of 0.349, and the diffusion coefficient would shift with it.
TEST(BeamServiceabilityCheck, WorkedSpanPointOfTheLowerSide) {
  ServiceFixture f;
  BeamServiceabilityCheck(f.point, f.Inputs(), kServiceLower, kServiceSpanPoint);
  const BeamCheckPoint& p = f.point;
  // n·Pw = 0.1108422; k = √(0.0122860 + 0.2216844) − 0.1108422 = 0.3728627
  // → 0.372863; j = 1 − 0.372863/3 = 0.8757123 → 0.875712.
  EXPECT_DOUBLE_EQ(p.ServiceNeutralAxisRatio[kServiceLower], 0.372863);
  EXPECT_DOUBLE_EQ(p.ServiceLeverArmRatio[kServiceLower], 0.875712);
  // Face: 70 − 20 (D25) = 50; side: 60 − 20 (largest D25) = 40: c = 40;
  // allowable width 40 × 0.0035 = 0.14.
  EXPECT_EQ(p.NetCover[kServiceLower], 40.0);
  EXPECT_DOUBLE_EQ(p.CrackWidthLimit[kServiceLower], 0.14);
  // 200 × 1000 / (0.875712 × 1773.475 × 600) = 0.214631 → 0.215 kN/mm².
  EXPECT_DOUBLE_EQ(p.SteelStressSe[kServiceLower], 0.215);
  // ((140 − 13) × 0.7 + 160) × (1 × 1.1 × 1.04 × 1) × (0.215/200 + 0.00015)
  //   = 248.9 × 1.144 × 0.001225 = 0.348808 → 0.349.
  EXPECT_DOUBLE_EQ(p.CrackWidth[kServiceLower], 0.349);
  // 0.904 × 1.136 × 1 × 0.577 × 400 × 600 / 1.0 = 142211.2 N.
  EXPECT_DOUBLE_EQ(p.ServiceConcreteShear[kServiceLower], 142.211);
  // σ1 = (180 − 0.7 × 142.211) × 1000 × 200 / (1 × 521.739 × 253.4)
  //    = 80.4523 × 200000 / 132208.7 = 121.705;
  // σwd = (|−40| × 1.0 + 142.211) × 121.705 / (142.211 + 180) = 68.8244 → 68.824.
  EXPECT_DOUBLE_EQ(p.StirrupStress[kServiceLower], 68.824);
  // w/L = 0.215 × 3 / 200 + 0.00015 = 0.003375.
  EXPECT_DOUBLE_EQ(p.CrackWidthRatio[kServiceLower], 0.003375);
  // Dd = (0.349/0.14)² × 0.003375 × 200 + 1.0 × 0.5 = 6.21434 × 0.675 + 0.5
  //    = 4.694677.
  EXPECT_DOUBLE_EQ(p.DiffusionCoefficient[kServiceLower], 4.694677);
  // x = 4 / (2√(50 × 4.694677)) = 0.1305396; erf(x) = 0.1464657;
  // Cd = 4.5 × 1.3 × 0.8535343 = 4.99318 → 4.993; 1.0 × 4.993 / 1.2 = 4.16083.
  EXPECT_DOUBLE_EQ(p.ChlorideConcentration[kServiceLower], 4.993);
  EXPECT_DOUBLE_EQ(p.ChlorideRatio[kServiceLower], 4.161);
}

// The stirrup stress of the worked lower side (Vcd 142.211, 0.7 Vcd = 99.5477)
// by its serviceability shear: where the concrete carries the shear
// (Vs ≤ 0.7 Vcd, equality holds) no stirrup stress is checked and it is 0,
// whatever the side held; above it the formula. With k2 = 0.5 and Vs 99.548:
// σ1 = (99.548 − 71.1055) × 1000 × 200 / (521.739 × 253.4) = 43.0267;
// σwd = (40 × 1.0 + 142.211) × 43.0267 / (142.211 + 99.548) = 32.4287 → 32.429.
struct StirrupShearRow {
  // The reduction is k2, which scales Vcd only inside σ1. The limit up to which the concrete
  // carries the shear stays at 0.7 Vcd: with k2 = 0.5, a shear of 99.547 is far above 0.5 ×
  // 142.211 = 71.1055 and still gives no stress.
  double shear, reduction, stress;
};
const StirrupShearRow kStirrupShears[] = {
    {99.547, 0.5, 0.0},       // the concrete carries it
    {99.5477, 0.5, 0.0},      // equal: the concrete carries it
    {0.0, 0.5, 0.0},          // no shear
    {99.548, 0.5, 32.429},    // short: the stirrups take their share
    {180.0, 0.7, 68.824},     // the worked side
};

TEST(BeamServiceabilityCheck, NoStirrupStressWhereTheConcreteCarriesTheShear) {
  for (const StirrupShearRow& row : kStirrupShears) {
    SCOPED_TRACE(testing::Message() << row.shear << " " << row.reduction);
    ServiceFixture f;
    f.conditions.ServiceShearReduction = row.reduction;
    f.point.ServiceShear[kServiceLower] = row.shear;
    // A nonzero start tells a 0 that the check wrote from a field it never touched.
    f.point.StirrupStress[kServiceLower] = 11.0;  // held from before
    BeamServiceabilityCheck(f.point, f.Inputs(), kServiceLower, kServiceSpanPoint);
    // The limit and every expected stress rest on this capacity, so a mismatch ends the whole
    // test, including the remaining rows and the NaN case.
    ASSERT_DOUBLE_EQ(f.point.ServiceConcreteShear[kServiceLower], 142.211);
    EXPECT_DOUBLE_EQ(f.point.StirrupStress[kServiceLower], row.stress);
    // A stress of 0 can stand for "carried" here because each row above the limit expects a
    // nonzero stress.
    EXPECT_EQ(BeamConcreteCarriesServiceShear(f.point, kServiceLower), row.stress == 0.0);
  }
  // A shear that is not a number is never carried: the stress stays NaN and
  // the view's verdict N.G.
  ServiceFixture f;
  // Every ordered comparison with NaN is false, so Vs ≤ 0.7 Vcd fails and the formula passes the
  // NaN on. Written the other way round, as "not above the limit", the condition would take NaN as
  // carried and store 0.
  f.point.ServiceShear[kServiceLower] = std::nan("");
  BeamServiceabilityCheck(f.point, f.Inputs(), kServiceLower, kServiceSpanPoint);
  EXPECT_FALSE(BeamConcreteCarriesServiceShear(f.point, kServiceLower));
  EXPECT_TRUE(std::isnan(f.point.StirrupStress[kServiceLower]));
}

// The worked lower side against other chloride limits and surface
// concentrations: Cd = C0 × 1.3 × (1 − erf(0.1305396)) = C0 × 1.3 × 0.8535343,
// 4.993 for C0 4.5, 0.00111 → 0.001 for C0 0.001, 0.000111 → 0.000 for C0
// 0.0001. A limit of 0 allows no chloride: any that the stored Cd holds is
// 99999 and N.G., none is 0 and O.K.; Cd stays as computed. γi = 0 asks
// nothing of the limit.
struct ChlorideLimitRow {
  // The structure factor multiplies Cd before the division by the limit; holds is the expected
  // chloride verdict.
  double limit, surface, structureFactor;
  double concentration, ratio;
  bool holds;
};
const ChlorideLimitRow kChlorideLimits[] = {
    {1.2, 4.5, 1.0, 4.993, 4.161, false},     // 4.993 / 1.2 = 4.16083
    {12.0, 4.5, 1.0, 4.993, 0.416, true},     // 4.993 / 12 = 0.41608
    {4.993, 4.5, 1.0, 4.993, 1.0, true},      // equal passes
    {0.0, 4.5, 1.0, 4.993, 99999.0, false},
    {0.0, 0.001, 1.0, 0.001, 99999.0, false},
    {0.0, 0.0001, 1.0, 0.0, 0.0, true},
    {0.0, 0.0, 1.0, 0.0, 0.0, true},
    {0.0, 4.5, 0.0, 4.993, 0.0, true},
};

TEST(BeamServiceabilityCheck, AChlorideLimitOfZeroFailsAnyChlorideAtTheBars) {
  for (const ChlorideLimitRow& row : kChlorideLimits) {
    SCOPED_TRACE(testing::Message() << row.limit << " " << row.surface << " " << row.structureFactor);
    ServiceFixture f;
    f.header.ChlorideLimit = row.limit;
    f.header.SurfaceChloride = row.surface;
    f.header.StructureFactor[4] = row.structureFactor;
    BeamServiceabilityCheck(f.point, f.Inputs(), kServiceLower, kServiceSpanPoint);
    const BeamCheckPoint& p = f.point;
    // Dd comes from the crack width and its limit, so none of the three row inputs may move it.
    EXPECT_DOUBLE_EQ(p.DiffusionCoefficient[kServiceLower], 4.694677);
    EXPECT_DOUBLE_EQ(p.ChlorideConcentration[kServiceLower], row.concentration);
    EXPECT_DOUBLE_EQ(p.ChlorideRatio[kServiceLower], row.ratio);
    EXPECT_EQ(JudgeBeamLimitSide(p, f.conditions, f.header, kServiceLower).Chloride, row.holds);
  }
}

TEST(BeamServiceabilityCheck, InputCoverOffKeepsTheCoverAndLimitAsRead) {
  ServiceFixture f;
  // With the switch off, cover and limit are inputs. The values set here cannot come from a
  // recalculation, which would give 40 and 0.14, and 0.2 is not 50 × 0.0035 = 0.175 either.
  f.header.UseInputCover = 0;
  f.point.NetCover[kServiceLower] = 50.0;
  f.point.CrackWidthLimit[kServiceLower] = 0.2;
  BeamServiceabilityCheck(f.point, f.Inputs(), kServiceLower, kServiceSpanPoint);
  EXPECT_EQ(f.point.NetCover[kServiceLower], 50.0);
  EXPECT_EQ(f.point.CrackWidthLimit[kServiceLower], 0.2);
  // (88.9 + 200) × 1.144 × 0.001225 = 0.404864 → 0.405.
  EXPECT_DOUBLE_EQ(f.point.CrackWidth[kServiceLower], 0.405);
}

TEST(BeamServiceabilityCheck, EqualFaceAndSideCoversStoreTheSideValue) {
  ServiceFixture f;
  // Neither cover is the smaller one now, and 40 must still be stored.
  f.conditions.FaceCover[kServiceLower] = 60.0;  // 60 − 20 = 40, as the side
  f.point.ServiceMoment[kServiceLower] = 0.0;
  BeamServiceabilityCheck(f.point, f.Inputs(), kServiceLower, kServiceSpanPoint);
  EXPECT_EQ(f.point.NetCover[kServiceLower], 40.0);
  // No moment: the shrinkage alone, 248.9 × 1.144 × 0.00015 = 0.042711 → 0.043.
  EXPECT_EQ(f.point.SteelStressSe[kServiceLower], 0.0);
  EXPECT_DOUBLE_EQ(f.point.CrackWidth[kServiceLower], 0.043);
}

TEST(BeamServiceabilityCheck, NoQualifyingGroupCancelsTheSpacingTerm) {
  ServiceFixture f;
  // Size and spacing hold the same marker, so 0.7 × (spacing − size) is 0 and only the cover term
  // of 4 × 40 = 160 remains. Setting just one of them would leave the marker in the crack width.
  f.point.SmallestBarSize[kServiceLower] = kNoBarGroup;
  f.point.SmallestBarSpacing[kServiceLower] = kNoBarGroup;
  BeamServiceabilityCheck(f.point, f.Inputs(), kServiceLower, kServiceSpanPoint);
  // 160 × 1.144 × 0.001225 = 0.224224 → 0.224.
  EXPECT_DOUBLE_EQ(f.point.CrackWidth[kServiceLower], 0.224);
}

TEST(BeamServiceabilityCheck, UpperSideNeverRunsTheChlorideCheck) {
  ServiceFixture f;
  // A chloride check that ran on the lower side would store 4.161, so an unchanged 0.5 proves that
  // it did not run. The upper run must leave both sides alone, since the second run starts from
  // the same point.
  f.point.ChlorideRatio = {0.5, 0.5};
  BeamServiceabilityCheck(f.point, f.Inputs(), kServiceUpper, kServiceSpanPoint);
  EXPECT_EQ(f.point.ChlorideRatio[kServiceUpper], 0.5);
  EXPECT_EQ(f.point.ChlorideRatio[kServiceLower], 0.5);
  f.header.ChlorideCheckOn = 0;
  BeamServiceabilityCheck(f.point, f.Inputs(), kServiceLower, kServiceSpanPoint);
  EXPECT_EQ(f.point.ChlorideRatio[kServiceLower], 0.5);
}

TEST(BeamServiceabilityCheck, StirrupStressTakesTheOtherSidesSecondShear) {
  ServiceFixture f;
  f.point.ServiceShearOther = {-40.0, 10.0};
  BeamServiceabilityCheck(f.point, f.Inputs(), kServiceLower, kServiceSpanPoint);
  // Read the result now; the second run overwrites it.
  const double withForty = f.point.StirrupStress[kServiceLower];
  // The two runs together rule out the side's own value: using it would give 57.493 first and
  // 68.824 second, the reverse of what is expected. The sign is dropped, so −10 enters as 10.
  f.point.ServiceShearOther = {-10.0, 40.0};  // now side 1's own value is 40
  BeamServiceabilityCheck(f.point, f.Inputs(), kServiceLower, kServiceSpanPoint);
  // (10 + 142.211) × 121.705 / 322.211 = 57.4927 → 57.493.
  EXPECT_DOUBLE_EQ(withForty, 68.824);
  EXPECT_DOUBLE_EQ(f.point.StirrupStress[kServiceLower], 57.493);
}

TEST(BeamServiceabilityCheck, StirrupSizeZeroKeepsTheStirrupStress) {
  ServiceFixture f;
  // The shear of 180 is above 0.7 Vcd, so the concrete does not carry it. Without stirrups the old
  // stress stays, whereas a shear carried by the concrete resets it to 0.
  f.point.StirrupSize = 0;
  f.point.StirrupSetArea = 0.0;
  f.point.StirrupStress[kServiceLower] = 12.5;
  BeamServiceabilityCheck(f.point, f.Inputs(), kServiceLower, kServiceSpanPoint);
  EXPECT_EQ(f.point.StirrupStress[kServiceLower], 12.5);
  EXPECT_DOUBLE_EQ(f.point.ServiceConcreteShear[kServiceLower], 142.211);
}

TEST(BeamServiceabilityCheck, AGroupOfOneBarLeavesCrackWidthAndChlorideNotGood) {
  ServiceFixture f;
  // Spacing divides by the number of bars less one, so a single bar has none. The spacing is set
  // by hand because this test does not run the ultimate check.
  f.point.BarCount2[kServiceLower] = 1;
  f.point.SmallestBarSpacing[kServiceLower] = 0.0;  // as the ultimate check leaves it
  BeamServiceabilityCheck(f.point, f.Inputs(), kServiceLower, kServiceSpanPoint);
  const BeamCheckPoint& p = f.point;
  EXPECT_EQ(p.CrackWidth[kServiceLower], 0.0);
  EXPECT_EQ(p.CrackWidthRatio[kServiceLower], 0.0);
  EXPECT_EQ(p.DiffusionCoefficient[kServiceLower], 0.0);
  EXPECT_EQ(p.ChlorideConcentration[kServiceLower], 0.0);
  EXPECT_EQ(p.ChlorideRatio[kServiceLower], 0.0);
  // The rest of the check stands.
  EXPECT_DOUBLE_EQ(p.StirrupStress[kServiceLower], 68.824);
  // The zeros alone would pass: a chloride ratio of 0 is good in the limit table above. The
  // verdict must therefore recognise the undefined spacing by other means than the ratio.
  const BeamLimitVerdicts v = JudgeBeamLimitSide(p, f.conditions, f.header, kServiceLower);
  EXPECT_FALSE(v.CrackWidthDefined);
  EXPECT_FALSE(v.Chloride);
  EXPECT_TRUE(v.StirrupStressDefined);
}

TEST(BeamServiceabilityCheck, ZeroEffectiveDepthIsNotGoodWithItsValuesZero) {
  ServiceFixture f;
  f.point.EffectiveDepth[kServiceLower] = 0.0;
  // Unlike the case without stirrups, this old value must be cleared to 0.
  f.point.StirrupStress[kServiceLower] = 12.5;
  BeamServiceabilityCheck(f.point, f.Inputs(), kServiceLower, kServiceSpanPoint);
  const BeamCheckPoint& p = f.point;
  // The depth is a divisor in the steel stress, so these fields must hold 0 rather than infinity
  // or NaN.
  for (double value :
       {p.ServiceNeutralAxisRatio[kServiceLower], p.ServiceLeverArmRatio[kServiceLower], p.SteelStressSe[kServiceLower],
        p.CrackWidth[kServiceLower], p.ServiceConcreteShear[kServiceLower], p.StirrupStress[kServiceLower],
        p.ChlorideRatio[kServiceLower]})
    EXPECT_EQ(value, 0.0);
  // As with the single bar, zeros must not read as a pass; here the stirrup stress is undefined as
  // well.
  const BeamLimitVerdicts v = JudgeBeamLimitSide(p, f.conditions, f.header, kServiceLower);
  EXPECT_FALSE(v.CrackWidthDefined);
  EXPECT_FALSE(v.StirrupStressDefined);
  EXPECT_FALSE(v.Chloride);
}

}  // namespace
}  // namespace dravik::kelvane
