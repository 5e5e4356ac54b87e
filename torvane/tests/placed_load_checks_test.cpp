// The checks with placed loads on a hand-made section: the structure and
// member factors follow each point's combination code, the stirrups those of
// the point's list, and one failing point rejects a candidate for the
// whole beam line.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "torvane/checks/beam_section_checks.h"
#include "torvane/passes/placed_load_checks.h"

namespace dravik::torvane {
namespace {

using beam_checks_detail::kNoCapacityRatio;

// b = 1000 mm, d = 800 mm on both sides, f'cd = 20, fyd = 300 N/mm²,
// Es = 200 kN/mm²; two
// candidates per side (2000 and 4000 mm²); stirrups in the span group only
// (Aw = 253.4 mm² at 250 mm, vertical, fwyd = 200 N/mm²).
CDesignData Section() {
  CDesignData d;
  d.BeamWidth = 1000;
  d.EffectiveDepth0 = d.EffectiveDepth1 = 800;
  d.DesignCompressive = {20, 20, 20};
  d.DesignYield = {300, 300, 300};
  d.RebarModulus = 200;
  d.ShearStrength = {0.5, 0.5, 0.5};
  d.WebCrushingStrength = {5, 5, 5};
  d.RebarShearYield = 200;
  d.StructureFactor = {1.0, 1.1, 1.2, 1.3, 1.0, 1.0};
  d.MemberFactorBending = {1.1, 1.0, 1.0, 1.0};
  d.MemberFactorShear = {1.3, 1.2, 1.0, 1.0};
  d.StirrupDiameter = {0, 13};
  d.StirrupArea = {0, 253.4};
  d.StirrupSpacing = {0, 250};
  d.StirrupAngle = {0, 90};
  for (int s = 0; s < 2; ++s) {
    d.ArrangementArea[s] = {2000, 4000};
    for (int k = 0; k < 3; ++k) {
      d.ArrangementBar[s][k] = {k == 0 ? 16.0 : 0.0, k == 0 ? 25.0 : 0.0};
      d.ArrangementSpacing[s][k] = {k == 0 ? 100.0 : 0.0, k == 0 ? 120.0 : 0.0};
    }
  }
  return d;
}

TEST(PlacedUltimate, FactorsByCodeAndStirrupsByList) {
  const CDesignData d = Section();
  MovingLoadState state;
  state.Supports.resize(1);
  state.Spans.resize(1);
  CPlacedCheckPoint& support = state.Supports[0];
  support.Md[1] = 200;
  support.MomentCode[1] = 4;  // uplift: γi of 接岸時, ordinary member factors
  support.Vd[1] = 100;
  CPlacedCheckPoint& span = state.Spans[0];
  span.Vd[1] = 100;
  span.ShearCode[1] = 5;  // seismic: γi 1.1, γbV 1.2, γbM 1.0
  CLimitCheckResults r;
  EXPECT_EQ(CheckPlacedUltimate(d, r, state, 1, 0), 0);

  // pw = 2000/(800·1000) = 0.0025; Mud = 2000·300·800·(1 − 0.0025·300/34)
  // / 1.1 × 10⁻⁶ = 426.738; ratio = 1.3·200 / 426.738 = 0.609.
  EXPECT_DOUBLE_EQ(support.Mud[1], 426.738);
  EXPECT_DOUBLE_EQ(support.RatioM[1], 0.609);
  EXPECT_DOUBLE_EQ(support.Vsd[1], 0);
  // Vsd = 253.4·200·(800/1.15) / 250 / 1.0 × 10⁻³ = 141.023 with the span
  // group's stirrups and the seismic γbM.
  EXPECT_DOUBLE_EQ(span.Vsd[1], 141.023);
  // Vwcd = 5·1000·800 / 1.2 × 10⁻³ = 3333.333; ratio 1.1·100 / 3333.333.
  EXPECT_DOUBLE_EQ(span.Vwcd[1], 3333.333);
  EXPECT_DOUBLE_EQ(span.RatioW[1], 0.033);
}

TEST(PlacedUltimate, OneFailingPointRejectsTheCandidate) {
  const CDesignData d = Section();
  MovingLoadState state;
  state.Supports.resize(2);
  state.Spans.resize(1);
  // 500 kN·m exceeds Mud = 426.738 of 2000 mm² (ratio 1.172) at one point.
  state.Supports[1].Md[0] = 500;
  CLimitCheckResults r;
  EXPECT_EQ(CheckPlacedUltimate(d, r, state, 0, 0), 2);
  EXPECT_DOUBLE_EQ(state.Supports[1].RatioM[0], 1.172);
  EXPECT_EQ(CheckPlacedUltimate(d, r, state, 0, 1), 0);
}

// pw ≦ 0.75·pb = 0.75·0.68·20/300·0.0035/(0.0035 + 300/200 000) = 0.023800.
// Md = 1000 kN·m at one point: 4000 mm² gives Mud = 4000·300·800·(1 −
// 0.005·300/34)/1.1·10⁻⁶ = 960·0.955882/1.1 = 834.225, N.G.; 20 000 mm²
// (pw 0.025) gives 4800·0.779412/1.1 = 3401.070, ratio 0.294, but its steel
// would not yield. The beam line keeps 4000 mm², N.G., and its values.
TEST(PlacedUltimate, TheSearchKeepsTheLargestCandidateWithinTheFormulasRange) {
  CDesignData d = Section();
  for (int s = 0; s < 2; ++s) {
    d.ArrangementArea[s].push_back(20000);
    for (int k = 0; k < 3; ++k) {
      d.ArrangementBar[s][k].push_back(k == 0 ? 51.0 : 0.0);
      d.ArrangementSpacing[s][k].push_back(k == 0 ? 90.0 : 0.0);
    }
  }
  MovingLoadState state;
  state.Supports.resize(1);
  state.Spans.resize(1);
  state.Supports[0].Md[1] = 1000;
  CLimitCheckResults r;
  EXPECT_EQ(CheckPlacedUltimate(d, r, state, 1, 2), kBendingOutOfRangeCode);
  EXPECT_DOUBLE_EQ(state.Supports[0].Mud[1], 3401.07);
  EXPECT_DOUBLE_EQ(state.Supports[0].RatioM[1], 0.294);

  ASSERT_TRUE(CheckPlacedLimitStates(d, state, r));
  EXPECT_EQ(r.Chosen[1], 1);
  EXPECT_DOUBLE_EQ(r.SteelArea[1], 4000.0);
  EXPECT_DOUBLE_EQ(state.Supports[0].Mud[1], 834.225);
  EXPECT_DOUBLE_EQ(state.Supports[0].RatioM[1], 1.199);
  EXPECT_EQ(r.Chosen[0], 0);
}

// Shear fatigue of the concrete at a support point (no stirrups): Vcdf =
// 1·1.0·1000·0.5·800 × 10⁻³ = 400 kN; Nv_i = R3(10^(11·(1 − factor_i·Vrd /
// (Vcdf − Vpd)))); Vrcd = Vcdf·(1 − log10(ΣNv)/11)·(1 − Vpd/Vcdf), with a sum
// below 0.0001 taken as 1; γi = 1.0.
struct ShearFatigueCase {
  const char* what;
  int series;
  double vp, vr;
  double sumNv, vrcd, ratio;
  int code;
};

TEST(PlacedFatigue, ConcreteShearCapacityNeverExceedsTheShareLeftByThePermanentShear) {
  const ShearFatigueCase cases[] = {
      // Levels 1 and ρ = 100/200 = 0.5: Nv = 10^5.5 + 10^8.25 = 316227.766 +
      // 177827941.004 = 178144168.770, log10 = 8.2507716; Vrcd = 400·(1 −
      // 8.2507716/11)·0.75 = 74.979; ratio = 150/74.979 = 2.001 > 1.
      {"an ordinary spectrum", 0, 100, 150, 178144168.770, 74.979, 2.001, 3},
      // A crane (one level of factor 1), Vcdf − Vpd = 10: Nv = 10^(11·(1 −
      // 30)) = 10^-319 rounds to 0, so ΣNv counts as 1 and Vrcd is the share
      // itself: 400·(1 − 0)·(1 − 390/400) = 10; ratio 300/10 = 30.
      {"lives rounded to zero", 3, 390, 300, 1, 10, 30, 3},
      // Vcdf − Vpd = 5: Nv = 10^-649 is below the smallest double; Vrcd =
      // 400·(1 − 395/400) = 5, ratio 60.
      {"lives below the smallest double", 3, 395, 300, 1, 5, 60, 3},
      // The permanent shear takes the whole share: no fatigue capacity.
      {"a share taken by the permanent shear", 3, 400, 300, 1, 0, kNoCapacityRatio, 3},
      {"a permanent shear beyond the share", 3, 450, 300, 1, 0, kNoCapacityRatio, 3},
      // No variable shear either: 0 / 0 is no ratio, and so not O.K.
      {"no variable shear on an exhausted share", 3, 400, 0, 1, 0, kNoCapacityRatio, 3},
  };
  for (const ShearFatigueCase& c : cases) {
    SCOPED_TRACE(c.what);
    CDesignData d = Section();
    d.CargoVolume = 1e6;
    d.ContainerCount = 100000;
    d.ModularRatio = 15;
    MovingLoadState state;
    state.Supports.resize(1);
    PlacedFatigue& f = state.Supports[0].Fatigue[1];
    f.SeriesV = c.series;
    f.RatedV = 100;
    f.TotalV = 200;
    f.Vp = -c.vp;
    f.Vr = c.vr;
    CLimitCheckResults r;
    r.EffectiveDepth = {800, 800};
    r.SteelArea = {2000, 2000};
    r.BetaD = r.BetaP = r.BetaN = {1, 1};
    EXPECT_EQ(CheckPlacedFatigue(d, r, state, 1), c.code);
    EXPECT_DOUBLE_EQ(f.Vcdf, 400);
    EXPECT_NEAR(f.SumNv, c.sumNv, 1e-3);
    EXPECT_DOUBLE_EQ(f.Vrcd, c.vrcd);
    EXPECT_DOUBLE_EQ(f.RatioVf, c.ratio);
  }
}

// A crane that does not travel with no containers handled: one level with 0
// cycles. No cycles, no fatigue damage: the strengths and ratios of the bars
// and the concrete are 0, not the infinite strengths of log10(0) and 0^0.12.
TEST(PlacedFatigue, ASpectrumWithoutCyclesDoesNoBendingDamage) {
  CDesignData d = Section();
  d.ModularRatio = 15;
  d.DesignTensile = {450, 450, 450};
  d.MaterialFactorRebar = {1, 1, 1};
  d.CraneTravel = 0;
  d.ContainerCount = 0;
  MovingLoadState state;
  state.Supports.resize(1);
  PlacedFatigue& f = state.Supports[0].Fatigue[0];
  f.SeriesM = 3;
  f.Mp = 100;
  f.Mr = 200;
  f.SeriesV = 3;
  f.Vp = 100;
  f.Vr = 50;
  CLimitCheckResults r;
  r.EffectiveDepth = {800, 800};
  r.SteelArea = {2000, 2000};
  r.BetaD = r.BetaP = r.BetaN = {1, 1};
  EXPECT_EQ(CheckPlacedFatigue(d, r, state, 0), 0);
  EXPECT_EQ(f.LevelsM, 1);
  EXPECT_EQ(f.SumNs, 0);
  EXPECT_EQ(f.SumNc, 0);
  EXPECT_EQ(f.Frds, 0);
  EXPECT_EQ(f.Frdc, 0);
  EXPECT_EQ(f.RatioS, 0);
  EXPECT_EQ(f.RatioC, 0);
  // The shear fatigue does not count cycles: Nv = 10^(11·(1 − 50/300)) =
  // 10^9.1666667 = 1467799267.622; Vrcd = 400·(1 − 9.1666667/11)·0.75 = 50.
  EXPECT_DOUBLE_EQ(f.SumNv, 1467799267.622);
  EXPECT_DOUBLE_EQ(f.Vrcd, 50);
}

// Stirrup stress of the lower side at a span point, first candidate (2000
// mm²): βd = R3((1000/800)^(1/4)) = 1.057, βp = R3(0.25^(1/3)) = 0.630;
// Vcds = 1.057·0.630·1000·0.5·800 × 10⁻³ = 266.364, 0.7·Vcds = 186.455. With
// Vs = 300 the stirrups are needed: Vpd = |−100|·1.0 and kr = 0.5 give
// σwpd = (100 + 266.364)·(300 − 133.182)·250·1000 / (1·253.4·800/1.15) /
// (266.364 + 300) = 153.039. With Vs = 150 the concrete carries the shear
// and the point holds 0, not the stress left by an earlier candidate.
TEST(PlacedServiceability, StirrupStressOnlyWhereTheConcreteIsShort) {
  CDesignData d = Section();
  d.ModularRatio = 15;
  d.RebarModulus = 200;
  d.ShearReduction = 0.5;
  d.StirrupStressLimit = 1000;
  d.LoadFactor[0][2] = 1.0;
  struct Case {
    double vs, before, after;
  };
  for (const Case& c : {Case{300, 0, 153.039}, Case{150, 20.325, 0}}) {
    SCOPED_TRACE(c.vs);
    MovingLoadState state;
    state.Spans.resize(1);
    CPlacedCheckPoint& pt = state.Spans[0];
    pt.Vs[1] = c.vs;
    pt.ItemShear[0][0] = -100;
    pt.StirrupStress[1] = c.before;
    CLimitCheckResults r;
    CheckPlacedUltimate(d, r, state, 1, 0);
    CheckPlacedServiceability(d, r, state, 1, 0);
    EXPECT_DOUBLE_EQ(pt.Vcds[1], 266.364);
    EXPECT_DOUBLE_EQ(pt.StirrupStress[1], c.after);
  }
}

// Chloride of the lower side at a support point, first candidate (2000 mm²,
// D16 at 100 mm, one layer), Ms = 200 kN·m, n = 15, Es = 200 kN/mm²:
// n·pw = 0.0375, k = √(0.0375² + 0.075) − 0.0375 = 0.238917,
// jz = 0.920361; σse = 200·1000/(800·0.920361·2000) = 0.136;
// w = 1.1·1.075·1·(4·70 + 0.7·(100 − 16))·(0.136/200 + 0.00015) = 0.333
// ≤ wa = 0.005·70 = 0.35; εcr = 3·0.136/200 + 0.00015 = 0.00219;
// Dd = (0.333/0.35)²·200·0.00219 + 0.3·1.0 = 0.696485;
// 1 − erf(7/(2·√(50·0.696485))) = 1 − erf(0.593099) = 0.401599, so
// Cd = 0.401599·C0·1.3: 4.699 for C0 9, 0.001044 → 0.001 for C0 0.002,
// 0.000261 → 0.000 for C0 0.0005. Against 1.2 the ratio is 3.916; a limit
// of 0 fails any chloride with 99999 and passes none with 0.
TEST(PlacedServiceability, AChlorideLimitOfZeroFailsAnyChlorideAtTheBars) {
  CDesignData d = Section();
  d.ModularRatio = 15;
  d.RebarModulus = 200;
  d.ShrinkageStrain = 150e-6;
  d.BarLayers = {1, 1};
  d.CoverMode = 0;
  d.CrackWidthCoefLower = 0.005;
  d.MaterialFactorConcrete = {1.3, 1.0, 1.3};
  d.ChlorideCheck = 1;
  d.ChlorideSafetyFactor = 1.3;
  d.DiffusionCoef = 0.3;
  d.DiffusionCrack = 200;
  d.ServiceLife = 50;
  struct Case {
    double limit, surface, cd, ratio;
    int code;
  };
  for (const Case& c : {Case{1.2, 9.0, 4.699, 3.916, 4}, Case{0.0, 9.0, 4.699, 99999.0, 4},
                        Case{0.0, 0.002, 0.001, 99999.0, 4}, Case{0.0, 0.0005, 0.0, 0.0, 0},
                        Case{0.0, 0.0, 0.0, 0.0, 0}}) {
    SCOPED_TRACE(std::to_string(c.limit) + " " + std::to_string(c.surface));
    d.ChlorideLimit = c.limit;
    d.SurfaceChloride = c.surface;
    MovingLoadState state;
    state.Supports.resize(1);
    CPlacedCheckPoint& pt = state.Supports[0];
    pt.Ms[1] = 200;
    CLimitCheckResults r;
    CheckPlacedUltimate(d, r, state, 1, 0);
    EXPECT_EQ(CheckPlacedServiceability(d, r, state, 1, 0), c.code);
    EXPECT_DOUBLE_EQ(pt.SteelStressSe[1], 0.136);
    EXPECT_DOUBLE_EQ(pt.CrackWidth[1], 0.333);
    EXPECT_DOUBLE_EQ(pt.DiffusionDesign, 0.696485);
    EXPECT_DOUBLE_EQ(pt.ChlorideDesign, c.cd);
    EXPECT_DOUBLE_EQ(pt.RatioCl, c.ratio);
    // The candidate's section values come from the check of the normal
    // analysis, whose chloride ratios must stay finite as well.
    for (int j = 0; j < 6; ++j) EXPECT_TRUE(std::isfinite(r.RatioCl[j][1])) << j;
  }
}

TEST(PlacedUltimate, BerthingAndUpliftCodesMapLikeTheRecheck) {
  EXPECT_EQ(CodeStructureFactor(0), 0);
  EXPECT_EQ(CodeStructureFactor(2), 0);  // berthing force
  EXPECT_EQ(CodeStructureFactor(3), 2);  // traction
  EXPECT_EQ(CodeStructureFactor(4), 3);  // uplift
  EXPECT_EQ(CodeStructureFactor(6), 1);
}

}  // namespace
}  // namespace dravik::torvane
