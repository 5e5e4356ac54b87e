// The beam section checks on a section worked out by hand: b = 1000 mm,
// d = 1000 mm, d' = 100 mm, one layer of D25 at 100 mm with As = 5000 mm²
// (pw = 0.005), f'cd = 20, fyd = 300, fud = 400, fvcd = 0.5, fwcd = 5,
// fwyd = 200 N/mm², n = 8, Es = 200 kN/mm², stirrups D13 (Aw = 253.4 mm²,
// sw = 250 mm, θ = 90°). Arithmetic in the comments; every value is rounded
// half up to the decimals the checks name.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "torvane/output/beam_check_file_layout0.h"
#include "torvane/checks/beam_section_checks.h"
#include "torvane/tests/test_folder.h"
#include "torvane/torvane_run.h"

namespace dravik::torvane {
namespace {

constexpr int kUpper = 0;
constexpr int kLower = 1;

void AddCandidate(CDesignData& d, int side, double area, double bar, double spacing) {
  d.ArrangementArea[side].push_back(area);
  d.ArrangementBar[side][0].push_back(bar);
  d.ArrangementSpacing[side][0].push_back(spacing);
  for (int k = 1; k < 3; ++k) {
    d.ArrangementBar[side][k].push_back(0);
    d.ArrangementSpacing[side][k].push_back(0);
  }
}

CDesignData HandSection() {
  CDesignData d;
  d.LimitStateDesign = 1;
  d.BeamWidth = 1000;
  d.BeamDepth = 1200;
  d.EffectiveDepth0 = d.EffectiveDepth1 = 1000;
  d.CompressionDepth0 = d.CompressionDepth1 = 100;
  d.ReinforcementDepth0 = d.ReinforcementDepth1 = 100;
  d.SideCover = {90, 90};
  d.DesignCompressive = {20, 20, 20};
  d.DesignYield = {300, 300, 300};
  d.DesignTensile = {400, 400, 400};
  d.ShearStrength = {0.5, 0.5, 0.5};
  d.WebCrushingStrength = {5, 5, 5};
  d.RebarShearYield = 200;
  d.ModularRatio = 8;
  d.RebarModulus = 200;
  d.StructureFactor = {1.0, 1.0, 1.1, 1.0, 1.0, 1.0};
  d.MemberFactorBending = {1.1, 1.0, 1.0, 1.0};
  d.MemberFactorShear = {1.3, 1.0, 1.0, 1.0};
  d.MaterialFactorConcrete = {1.3, 1.0, 1.3};
  d.MaterialFactorRebar = {1.0, 1.0, 1.05};
  d.BarLayers = {1, 1};
  d.StirrupUsed = {1, 0};
  d.StirrupDiameter = {13, 0};
  d.StirrupArea = {253.4, 0};
  d.StirrupSpacing = {250, 0};
  d.StirrupAngle = {90, 0};
  d.StirrupLegs = {2, 0};
  d.ShearReduction = 0.5;
  d.StirrupStressLimit = 120;
  d.CoverMode = 0;
  d.ShrinkageStrain = 150e-6;
  d.CrackWidthCoefUpper = d.CrackWidthCoefLower = 0.005;
  d.AllowableConcreteStress = 9;
  d.AllowableRebarStress = 250;
  d.AllowableShear1 = 0.5;
  d.AllowableShear2 = 1.0;
  for (int s = 0; s < 2; ++s) AddCandidate(d, s, 5000, 25, 100);
  return d;
}

// The lower side takes the values at position 0 (the largest).
void SetUltimate(CDesignData& d, int j, double m, double v) {
  d.Forces.DesignUltimateM[j][0] = m;
  d.Forces.DesignUltimateV[j][0] = v;
}

// One situation per rule, lower side. C = 1.7·1000·20 = 34000;
// Mud = 5000·300·1000·(1 − 0.005·300/34)/γbM·10⁻⁶ = 1303.476 (γbM 1.1),
// 1433.824 (γbM 1.0); βd = (1000/1000)^¼ = 1, βp = 0.5^⅓ = 0.794;
// Vcd = 0.794·1000·0.5·1000/1.3·10⁻³ = 305.385 (γbV 1.3), 397.000 (1.0);
// Vsd = 253.4·200·(1 + cos 90°)·(1000/1.15)/250/γbM·10⁻³ = 160.253 (1.1),
// 176.278 (1.0); Vwcd = 5·1000·1000/1.3·10⁻³ = 3846.154.
TEST(BeamUltimateCheckTest, CodesWorkedByHand) {
  CDesignData d = HandSection();
  // 0: Md = Mud: Asreq = 34000·(1000 − √(1000² − 4·1303.476e6·1.1/34000))/600
  //    = 5000.000 = As and ratioM = 1.000, both pass; Vd = Vyd: ratioV = 1.000.
  SetUltimate(d, 0, 1303.476, 465.638);
  // 1 (seismic, γbM = γbV = 1.0): |−1000|/1433.824 = 0.697; 100/573.278 = 0.174.
  SetUltimate(d, 1, -1000, 100);
  // 2: 1 kN·m more: Asreq = 5000.004 > As, code 1; ratioM still 1.000.
  SetUltimate(d, 2, 1303.477, 0);
  // 3 (seismic): 1500/1433.824 = 1.046 > 1, code 2 (after code 1).
  SetUltimate(d, 3, 1500, 0);
  // 4 (牽引時, γi = 1.1): 1.1·430/465.638 = 1.016 > 1, code 3.
  SetUltimate(d, 4, 0, 430);
  // 5: 4000/3846.154 = 1.040 > 1, code 4 (after code 3).
  SetUltimate(d, 5, 0, 4000);

  CLimitCheckResults r;
  EXPECT_EQ(CheckUltimate(d, r, kLower, 0), 0 + 0 + 1 + 2 + 3 + 4);
  const int codes[6] = {0, 0, 1, 2, 3, 4};
  for (int j = 0; j < 6; ++j) EXPECT_EQ(r.UltimateCode[j][kLower], codes[j]) << j;

  EXPECT_DOUBLE_EQ(r.SteelRatio[kLower], 0.005);
  EXPECT_DOUBLE_EQ(r.RequiredArea[0][kLower], 5000.0);
  EXPECT_DOUBLE_EQ(r.Mud[0][kLower], 1303.476);
  EXPECT_DOUBLE_EQ(r.RatioM[0][kLower], 1.0);
  EXPECT_DOUBLE_EQ(r.Md[1][kLower], 1000.0);
  EXPECT_DOUBLE_EQ(r.Mud[1][kLower], 1433.824);
  EXPECT_DOUBLE_EQ(r.RatioM[1][kLower], 0.697);
  EXPECT_DOUBLE_EQ(r.RequiredArea[2][kLower], 5000.004);
  EXPECT_DOUBLE_EQ(r.RatioM[3][kLower], 1.046);
  EXPECT_DOUBLE_EQ(r.BetaD[kLower], 1.0);
  EXPECT_DOUBLE_EQ(r.BetaP[kLower], 0.794);
  EXPECT_DOUBLE_EQ(r.Vcd[0][kLower], 305.385);
  EXPECT_DOUBLE_EQ(r.Vyd[0][kLower], 305.385 + 160.253);
  EXPECT_DOUBLE_EQ(r.RatioV[0][kLower], 1.0);
  EXPECT_DOUBLE_EQ(r.Vcd[1][kLower], 397.0);
  EXPECT_DOUBLE_EQ(r.Vyd[1][kLower], 397.0 + 176.278);
  EXPECT_DOUBLE_EQ(r.RatioV[1][kLower], 0.174);
  EXPECT_DOUBLE_EQ(r.RatioV[4][kLower], 1.016);
  EXPECT_DOUBLE_EQ(r.Vwcd[5][kLower], 3846.154);
  EXPECT_DOUBLE_EQ(r.RatioW[5][kLower], 1.04);
  // The side keeps the Vsd of the last situation (ordinary, γbM 1.1).
  EXPECT_DOUBLE_EQ(r.Vsd[kLower][0], 160.253);
}

// The upper side takes the smallest value (position 1), by magnitude.
TEST(BeamUltimateCheckTest, UpperSideTakesTheSmallestValue) {
  CDesignData d = HandSection();
  d.Forces.DesignUltimateM[0] = {700, -1000};
  CLimitCheckResults r;
  CheckUltimate(d, r, kUpper, 0);
  EXPECT_DOUBLE_EQ(r.Md[0][kUpper], 1000.0);
  EXPECT_DOUBLE_EQ(r.RatioM[0][kUpper], 0.767);  // 1000/1303.476
}

TEST(BeamUltimateCheckTest, WithoutStirrupsTheConcreteAloneCarries) {
  CDesignData d = HandSection();
  d.StirrupDiameter[0] = 0;
  SetUltimate(d, 0, 0, 305.385);
  CLimitCheckResults r;
  EXPECT_EQ(CheckUltimate(d, r, kLower, 0), 0);
  EXPECT_DOUBLE_EQ(r.Vsd[kLower][0], 0.0);
  EXPECT_DOUBLE_EQ(r.Vyd[0][kLower], 305.385);
  EXPECT_DOUBLE_EQ(r.RatioV[0][kLower], 1.0);
}

// A zero capacity (here fyd = 0: Mud = 0) gives no ratio to judge (no
// moment against no capacity is 0, not 0/0): the section fails on its
// capacity, it never passes.
TEST(BeamUltimateCheckTest, ZeroCapacityFails) {
  CDesignData d = HandSection();
  d.DesignYield[0] = 0;
  CLimitCheckResults r;
  EXPECT_NE(CheckUltimate(d, r, kLower, 0), 0);
  EXPECT_DOUBLE_EQ(r.Mud[0][kLower], 0.0);
  EXPECT_DOUBLE_EQ(r.RatioM[0][kLower], 0.0);
  EXPECT_EQ(r.UltimateCode[0][kLower], kBendingOutOfRangeCode);
}

// The range of the capacity formula for the hand section: f'cd = 20,
// fyd = 300, Es = 200 kN/mm²: pb = 0.68·20/300·0.0035/(0.0035 + 300/200 000)
// = 0.045333·0.7 = 0.031733, so pw ≦ 0.75·pb = 0.023800.
TEST(BeamUltimateCheckTest, OverReinforcedCandidateFailsWhateverItsRatio) {
  CDesignData d = HandSection();
  for (int s = 0; s < 2; ++s) {
    // pw = 0.025: Mud = 25 000·300·1000·(1 − 0.025·300/34)/1.1·10⁻⁶
    //             = 7500·0.779412/1.1 = 5314.171 kN·m;
    // pw = 0.15:  Mud = 45 000·(1 − 0.15·300/34)/1.1 = 45 000·(−0.323529)/1.1
    //             = −13 235.294 kN·m.
    AddCandidate(d, s, 25000, 51, 80);
    AddCandidate(d, s, 150000, 51, 13);
  }
  SetUltimate(d, 0, 5000, 0);
  CLimitCheckResults r;
  CheckUltimate(d, r, kLower, 1);
  EXPECT_DOUBLE_EQ(r.Mud[0][kLower], 5314.171);
  EXPECT_DOUBLE_EQ(r.RatioM[0][kLower], 0.941);  // 5000 / 5314.171: O.K. by the ratio alone
  for (int j = 0; j < 6; ++j) EXPECT_EQ(r.UltimateCode[j][kLower], kBendingOutOfRangeCode) << j;

  CheckUltimate(d, r, kLower, 2);
  EXPECT_DOUBLE_EQ(r.Mud[0][kLower], -13235.294);
  // −5000 / −13 235.294 would read 0.378 and pass.
  EXPECT_DOUBLE_EQ(r.RatioM[0][kLower], section::kBendingRatioWithoutCapacity);
  EXPECT_EQ(r.UltimateCode[0][kLower], kBendingOutOfRangeCode);
}

// The largest moment the hand section can balance with any bars: the
// compression block alone, C·d²/4 = 34 000·1000²/4 N·mm, over γi·γb = 1.1
// (situation 0), is 7727.2727 kN·m. Below it the required area has a root,
// 34 000·(1000 − √(1000² − 4·7727.272e6·1.1/34 000))/600 = 34 000·(1000 −
// √0.094118)/600 = 56 649.282 mm²; above it none, and the bending ratio,
// 7727.273/1303.476 = 5.928, gives the N.G. (code 2). The hbz_data.csv line
// of that side says the area has none, and the file is written.
struct RequiredAreaLimitCase {
  const char* name;
  double md;
  bool hasRoot;
  double required;  // mm², where there is a root
  double ratio;     // γi·Md/Mud, Mud = 1303.476
  const char* line;  // Md, Asreq, Mud, ratioM of situation 0, lower side
};

class RequiredAreaLimitTest : public ::testing::TestWithParam<RequiredAreaLimitCase> {};

TEST_P(RequiredAreaLimitTest, BeyondTheSectionTheRatioDecides) {
  const RequiredAreaLimitCase& c = GetParam();
  CDesignData d = HandSection();
  SetUltimate(d, 0, c.md, 0);
  CLimitCheckResults r;
  CheckUltimate(d, r, kLower, 0);
  if (c.hasRoot) {
    EXPECT_DOUBLE_EQ(r.RequiredArea[0][kLower], c.required);
  } else {
    EXPECT_TRUE(std::isnan(r.RequiredArea[0][kLower])) << r.RequiredArea[0][kLower];
  }
  EXPECT_DOUBLE_EQ(r.Mud[0][kLower], 1303.476);
  EXPECT_DOUBLE_EQ(r.RatioM[0][kLower], c.ratio);
  EXPECT_EQ(r.UltimateCode[0][kLower], 2);

  testing::TestFolder folder;
  const auto file = folder.path() / "hbz_data.csv";
  const Status written = WriteBeamCheckLayout0(file, d, &r, nullptr);
  ASSERT_TRUE(written) << written.error();
  const auto lines = platform::ReadTextLinesBytes(file);
  ASSERT_TRUE(lines);
  // Line 1, six header lines, 8 lines per side (with the stirrups of group 0),
  // the fatigue line; then situation 0, upper side (3 lines), lower side.
  const std::size_t at = 1 + 6 + 2 * 8 + 1 + 3;
  ASSERT_GT(lines->size(), at);
  EXPECT_EQ((*lines)[at], c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, RequiredAreaLimitTest,
    ::testing::Values(
        RequiredAreaLimitCase{"JustWithin", 7727.272, true, 56649.282, 5.928, "7727.272,56649.282,1303.476,5.928"},
        RequiredAreaLimitCase{"JustBeyond", 7727.273, false, 0, 5.928, "7727.273,nan,1303.476,5.928"},
        // 20 000/1303.476 = 15.344
        RequiredAreaLimitCase{"FarBeyond", 20000, false, 0, 15.344, "20000.000,nan,1303.476,15.344"}),
    [](const auto& info) { return std::string(info.param.name); });

// Md = 5000 kN·m: pw = 0.02 (As 20 000) gives Mud = 6000·(1 − 0.02·300/34)/1.1
// = 4491.979 < 5000, N.G.; pw = 0.025 carries it by the ratio but lies beyond
// the range. The search keeps pw = 0.02, N.G., not the last candidate.
TEST(BeamUltimateCheckTest, SelectionKeepsTheLargestCandidateWithinTheRange) {
  CDesignData d = HandSection();
  for (int s = 0; s < 2; ++s) {
    AddCandidate(d, s, 20000, 51, 100);
    AddCandidate(d, s, 25000, 51, 80);
  }
  SetUltimate(d, 0, 5000, 0);
  EXPECT_EQ(LastCandidateInBendingRange(d, kLower), 1);
  CLimitCheckResults r;
  SelectLimitStateBars(d, r);
  EXPECT_EQ(r.Chosen[kLower], 1);
  EXPECT_DOUBLE_EQ(r.SteelArea[kLower], 20000.0);
  EXPECT_DOUBLE_EQ(r.Mud[0][kLower], 4491.979);
  EXPECT_DOUBLE_EQ(r.RatioM[0][kLower], 1.113);
  EXPECT_EQ(r.Chosen[kUpper], 0);  // no moment: the first candidate passes
}

struct LimitCase {
  double value, limit;
  bool exceeds;
};
class ExceedsTest : public ::testing::TestWithParam<LimitCase> {};
TEST_P(ExceedsTest, EqualPassesNotANumberFails) {
  EXPECT_EQ(beam_checks_detail::Exceeds(GetParam().value, GetParam().limit), GetParam().exceeds);
}
INSTANTIATE_TEST_SUITE_P(Rules, ExceedsTest,
                         ::testing::Values(LimitCase{1.0, 1.0, false}, LimitCase{0.999, 1.0, false},
                                           LimitCase{1.001, 1.0, true},
                                           LimitCase{std::numeric_limits<double>::quiet_NaN(), 1.0, true},
                                           LimitCase{std::numeric_limits<double>::infinity(), 1.0, true}));

// Serviceability of the lower side: k = √(0.04² + 2·0.04) − 0.04 = 0.245657,
// j = 1 − k/3 = 0.918114; cover 70 (mode 0); k2 = 15/(20 + 20) + 0.7 = 1.075,
// k3 = 5·3/15 = 1; σse = 600·1000/(5000·0.918114·1000) = 0.131 kN/mm²;
// w = 1.1·1.075·1·(4·70 + 0.7·(100 − 25))·(0.131/200 + 0.00015) = 0.317
// ≤ wa = 0.005·70 = 0.35. Vcds = 0.794·1000·0.5·1000/1.0·10⁻³ = 397.000;
// 0.7·397 = 277.9 < 300: σwpd = (100 + 397)/(300 + 397)·(300 − 0.5·397)·250
// ·1000/(1·(1000/1.15)·253.4) = 82.115 ≤ 120.
TEST(BeamServiceabilityCheckTest, CrackWidthAndStirrupStressWorkedByHand) {
  CDesignData d = HandSection();
  d.Forces.DesignServiceM[0][0] = 600;
  d.Forces.DesignServiceV[0][0] = 300;
  d.Forces.DesignServiceV[1][0] = 277.9;  // 0.7·Vcds is not below it: no stirrup stress
  d.Forces.ShearParts[0][kLower][0] = 100;  // Vpd: permanent shear of slot 0 at position 1
  CLimitCheckResults r;
  r.StirrupStress[1][kLower] = 95.0;  // as an earlier candidate may leave it
  CheckUltimate(d, r, kLower, 0);
  EXPECT_EQ(CheckServiceability(d, r, kLower, 0), 0);
  EXPECT_DOUBLE_EQ(r.K[kLower], 0.245657);
  EXPECT_DOUBLE_EQ(r.Jz[kLower], 0.918114);
  EXPECT_DOUBLE_EQ(r.Cover[kLower], 70.0);
  EXPECT_DOUBLE_EQ(r.K2[kLower], 1.075);
  EXPECT_DOUBLE_EQ(r.K3[kLower], 1.0);
  EXPECT_DOUBLE_EQ(r.SteelStressSe[0][kLower], 0.131);
  EXPECT_DOUBLE_EQ(r.CrackWidth[0][kLower], 0.317);
  EXPECT_DOUBLE_EQ(r.AllowableCrackWidth[kLower], 0.35);
  EXPECT_DOUBLE_EQ(r.Vcds[0][kLower], 397.0);
  EXPECT_DOUBLE_EQ(r.StirrupStress[0][kLower], 82.115);
  EXPECT_DOUBLE_EQ(r.StirrupStress[1][kLower], 0.0);  // not needed: 0, not the earlier 95

  // The stirrup stress equal to its limit passes; one step above fails.
  d.StirrupStressLimit = 82.115;
  EXPECT_EQ(CheckServiceability(d, r, kLower, 0), 0);
  d.StirrupStressLimit = 82.114;
  EXPECT_EQ(CheckServiceability(d, r, kLower, 0), 3);
  // A crack width over its limit: wa = 0.0045·70 = 0.315 < 0.317.
  d.StirrupStressLimit = 120;
  d.CrackWidthCoefLower = 0.0045;
  EXPECT_EQ(CheckServiceability(d, r, kLower, 0), 1);
}

// Without stirrups a shear beyond 0.7·Vcds fails with code 2; below it needs
// no stirrups.
TEST(BeamServiceabilityCheckTest, NoStirrupsGivesCodeTwo) {
  CDesignData d = HandSection();
  d.StirrupDiameter[0] = 0;
  d.Forces.DesignServiceV[0][0] = 300;    // > 0.7·397
  d.Forces.DesignServiceV[1][0] = 277.9;  // = 0.7·397
  CLimitCheckResults r;
  CheckUltimate(d, r, kLower, 0);
  EXPECT_EQ(CheckServiceability(d, r, kLower, 0), 2);
  EXPECT_EQ(r.ServiceCode[0][kLower], 2);
  EXPECT_EQ(r.ServiceCode[1][kLower], 0);
  EXPECT_DOUBLE_EQ(r.StirrupStress[0][kLower], 0.0);
}

struct CoverCase {
  int mode, side, layers;
  double bar0, bar1;
  double cover;
};
class CoverTest : public ::testing::TestWithParam<CoverCase> {};

// Mode 0 uses 50 mm (upper) and 70 mm (lower) whatever the bars. Otherwise
// D25 counts as φ' = (⌊1.25⌋ + 1)·10 = 20 mm, ψ = 20: e = 100 − 20 = 80
// (one layer), 100 − 40 = 60 (two), 100 − 40 − 20 = 40 (three); the side
// cover less ψ, 90 − 20 = 70, bounds it.
TEST_P(CoverTest, CoverOfTheCrackCheck) {
  const CoverCase& c = GetParam();
  CDesignData d = HandSection();
  d.CoverMode = c.mode;
  d.BarLayers[c.side] = c.layers;
  d.ArrangementBar[c.side][0][0] = c.bar0;
  d.ArrangementBar[c.side][1][0] = c.bar1;
  CLimitCheckResults r;
  CheckUltimate(d, r, c.side, 0);
  CheckServiceability(d, r, c.side, 0);
  EXPECT_DOUBLE_EQ(r.Cover[c.side], c.cover);
}
INSTANTIATE_TEST_SUITE_P(Rules, CoverTest,
                         ::testing::Values(CoverCase{0, kUpper, 1, 51, 0, 50}, CoverCase{0, kLower, 3, 51, 51, 70},
                                           CoverCase{1, kLower, 1, 25, 0, 70}, CoverCase{1, kLower, 2, 25, 25, 60},
                                           CoverCase{1, kUpper, 3, 25, 25, 40}));

// Chloride ion penetration of the lower side, with the crack width above
// (w = 0.317, wa = 0.35, c = 70): εcr = 3·0.131/200 + 0.00015 = 0.002115;
// Dd = (0.317/0.35)²·0.002115·200 + 1.0·0.3 = 0.646995;
// Cd = (1 − erf(7/(2·√(0.646995·50))))·9.0·1.3 = (1 − erf(0.615365))·11.7
// = 4.495; ratio = 1.0·4.495/1.2 = 3.746 > 1: code 4.
TEST(BeamServiceabilityCheckTest, ChlorideOfTheLowerSideOnly) {
  CDesignData d = HandSection();
  d.ChlorideCheck = 1;
  d.ChlorideSafetyFactor = 1.3;
  d.ChlorideLimit = 1.2;
  d.SurfaceChloride = 9.0;
  d.DiffusionCoef = 0.3;
  d.DiffusionCrack = 200;
  d.ServiceLife = 50;
  d.Forces.DesignServiceM[0] = {600, -600};
  CLimitCheckResults r;
  for (int s = 0; s < 2; ++s) {
    CheckUltimate(d, r, s, 0);
    CheckServiceability(d, r, s, 0);
  }
  EXPECT_EQ(r.ServiceCode[0][kLower], 4);
  EXPECT_DOUBLE_EQ(r.ChlorideCover[kLower], 70.0);
  EXPECT_DOUBLE_EQ(r.CrackStrain[0][kLower], 0.002115);
  EXPECT_DOUBLE_EQ(r.DiffusionDesign[0][kLower], 0.646995);
  EXPECT_DOUBLE_EQ(r.ChlorideDesign[0][kLower], 4.495);
  EXPECT_DOUBLE_EQ(r.RatioCl[0][kLower], 3.746);
  EXPECT_EQ(r.ServiceCode[0][kUpper], 0);
  EXPECT_DOUBLE_EQ(r.RatioCl[0][kUpper], 0.0);
  EXPECT_DOUBLE_EQ(r.ChlorideCover[kUpper], 0.0);
}

// The chloride at the bar for crack widths against allowable widths of
// nothing (no cover, or no width allowed), with C0 = 9.0, γcl = 1.3, Dk = 0.3,
// D0 = 200, 50 years. Without an open crack the crack term is 0 and
// Dd = 0.3: Cd = (1 − erf(7/(2·√(0.3·50))))·11.7 = (1 − erf(0.903696))·11.7
// = 2.355 at a cover of 70 mm. A crack against an allowable width of
// nothing, or a bar with no cover, has the surface concentration at the bar:
// 9.0·1.3 = 11.7. No diffusion at all lets nothing through: 0.
struct BeamChlorideCase {
  const char* what;
  double cover, w, wa, strain, dk;
  double diffusion, concentration;
};
TEST(BeamChlorideTest, EveryCoverAndCrackGivesAFiniteConcentration) {
  const BeamChlorideCase cases[] = {
      {"the worked case", 70, 0.317, 0.35, 0.002115, 0.3, 0.646995, 4.495},
      {"no crack, no cover, no width", 0, 0, 0, 0.00015, 0.3, 0.3, 11.7},
      {"a crack against no allowed width", 70, 0.317, 0, 0.002115, 0.3, 0.3, 11.7},
      {"a crack with no cover", 0, 0.317, 0, 0.002115, 0.3, 0.3, 11.7},
      {"no crack against no allowed width", 70, 0, 0, 0.002115, 0.3, 0.3, 2.355},
      {"no crack strain against no allowed width", 70, 0.317, 0, 0, 0.3, 0.3, 2.355},
      {"no diffusion at all", 70, 0, 0.35, 0.002115, 0, 0, 0},
  };
  CDesignData d = HandSection();
  d.ChlorideSafetyFactor = 1.3;
  d.SurfaceChloride = 9.0;
  d.DiffusionCrack = 200;
  d.ServiceLife = 50;
  for (const BeamChlorideCase& c : cases) {
    SCOPED_TRACE(c.what);
    d.DiffusionCoef = c.dk;
    const beam_checks_detail::BeamChlorideAtBar at = beam_checks_detail::BeamChloride(d, c.cover, c.w, c.wa, c.strain);
    EXPECT_DOUBLE_EQ(at.Diffusion, c.diffusion);
    EXPECT_DOUBLE_EQ(at.Concentration, c.concentration);
  }
}

// γi·Cd/Clim; a limit of 0 allows no chloride at the bars: 0 without
// chloride, kNoCapacityRatio (99999) with any.
struct ChlorideRatioCase {
  double structureFactor, concentration, limit, expected;
};
TEST(BeamChlorideRatioTest, ALimitOfZeroAllowsNoChloride) {
  const ChlorideRatioCase cases[] = {
      {1.1, 0.6, 1.2, 0.55},  // 0.66 / 1.2
      {1.0, 2.4, 1.2, 2.0},
      {1.0, 0.0, 1.2, 0.0},
      {1.0, 4.495, 0.0, 99999.0},
      {1.0, 0.001, 0.0, 99999.0},  // the smallest concentration the file holds
      {1.0, 0.0, 0.0, 0.0},
      {0.0, 4.495, 0.0, 0.0},  // γi = 0 asks nothing of the limit
  };
  for (const ChlorideRatioCase& c : cases) {
    EXPECT_DOUBLE_EQ(beam_checks_detail::ChlorideRatio(c.structureFactor, c.concentration, c.limit), c.expected)
        << c.structureFactor << " " << c.concentration << " " << c.limit;
  }
  EXPECT_EQ(beam_checks_detail::kNoCapacityRatio, 99999.0);
  EXPECT_TRUE(std::isnan(beam_checks_detail::ChlorideRatio(1.0, std::numeric_limits<double>::quiet_NaN(), 0.0)));
}

// The worked chloride case above against other limits and surface
// concentrations; 1 − erf(0.615365) = 0.384160, so Cd = 0.384160·C0·1.3:
// C0 9 gives 4.495, C0 0.004 gives 0.001998 → 0.002, C0 0.0005 gives
// 0.000250 → 0.000. A limit of 0 fails whatever chloride the stored Cd holds
// (99999, code 4) and passes where it holds none; Cd stays as computed.
struct ChlorideLimitCase {
  double limit, surface;
  double cd, ratio;
  int code;
};
class ChlorideLimitTest : public ::testing::TestWithParam<ChlorideLimitCase> {};
TEST_P(ChlorideLimitTest, RatioAndCodeOfTheLowerSide) {
  const ChlorideLimitCase& c = GetParam();
  CDesignData d = HandSection();
  d.ChlorideCheck = 1;
  d.ChlorideSafetyFactor = 1.3;
  d.ChlorideLimit = c.limit;
  d.SurfaceChloride = c.surface;
  d.DiffusionCoef = 0.3;
  d.DiffusionCrack = 200;
  d.ServiceLife = 50;
  d.Forces.DesignServiceM[0] = {600, -600};
  CLimitCheckResults r;
  CheckUltimate(d, r, kLower, 0);
  CheckServiceability(d, r, kLower, 0);
  EXPECT_DOUBLE_EQ(r.DiffusionDesign[0][kLower], 0.646995);
  EXPECT_DOUBLE_EQ(r.ChlorideDesign[0][kLower], c.cd);
  EXPECT_DOUBLE_EQ(r.RatioCl[0][kLower], c.ratio);
  EXPECT_EQ(r.ServiceCode[0][kLower], c.code);
  for (int j = 0; j < 6; ++j) EXPECT_TRUE(std::isfinite(r.RatioCl[j][kLower])) << j;
}
INSTANTIATE_TEST_SUITE_P(Limits, ChlorideLimitTest,
                         ::testing::Values(ChlorideLimitCase{1.2, 9.0, 4.495, 3.746, 4},
                                           ChlorideLimitCase{4.495, 9.0, 4.495, 1.0, 0},  // equal passes
                                           ChlorideLimitCase{0.0, 9.0, 4.495, 99999.0, 4},
                                           ChlorideLimitCase{0.0, 0.004, 0.002, 99999.0, 4},
                                           ChlorideLimitCase{0.0, 0.0005, 0.0, 0.0, 0},
                                           ChlorideLimitCase{0.0, 0.0, 0.0, 0.0, 0}));

// Fatigue of the lower side in the crane situation (slots 3 and 4 at
// position 0), crane traversing: N = 1 000 000 cycles, all in state 0.
// pT = pC = 5000/(1000·1000) = 0.005, d'/d = 0.1;
// kf = √(8·(2·(0.005 + 0.0005) + 8·0.01²)) − 8·0.01 = 0.227246;
// κ = 8·0.005/0.227246·(0.227246 − 0.1)·0.9 + 0.227246·(1 − 0.075749)/2
// = 0.125174. σc(500) = 500e6/(1000²·1000)/0.125174 = 3.994,
// σs(500) = (1 − 0.227246)·3.994·8/0.227246 = 108.653, σs'(500) =
// (1 − 100/227.246)·3.994·8 = 17.891; σs(350) = 76.063, σc(350) = 2.796.
// slope = 17/(0.85·20·(1 − 0.75·3.994/20)) = 1.176159;
// frds = 10^(0.81 − 0.075)·190/10⁶^0.12·(1 − 108.653/400)/1.05 = 136.432;
// frdc = 20·(1 − 6/17)·(1 − 0.75·3.994/20)·0.85 = 9.352;
// ratioS = 76.063/136.432 = 0.558, ratioC = 0.75·2.796/9.352 = 0.224.
// Shear: Vpd = 150, Vrd = 120, Vcdf = 0.794·1.0·1000·0.5·1000·10⁻³ = 397;
// Nv = 10^(11·(1 − 100/247)) + 10^(11·(1 − 120/247)) = 3 972 892.5;
// Vrcd = 397·(1 − log10(3 972 892.5)/11)·(1 − 150/397) = 98.820;
// ratioVf = 120/98.82 = 1.214 (sets no code with stirrups).
// Stirrups: A = 253.4·(1000/1.15)·1; σwrd = 1000·120·(150 + 120 − 198.5)
// ·250/A/(120 + 397 + 150) = 14.595; σw(120) = 1000·(150 + 120 − 198.5)
// ·250/A·547/667 = 66.527; frdw = 10^(0.81 − 0.039)·190/10⁶^0.12
// ·(1 − 14.595/400)/1.05 = 196.075; ratioWf = 66.527/196.075 = 0.339.
TEST(BeamFatigueCheckTest, StrengthsAndRatiosWorkedByHand) {
  CDesignData d = HandSection();
  d.FatigueSwitch = {1, 0};
  d.CraneTravel = 0;
  d.ContainerCount = 1e6;
  auto& f = d.Forces;
  f.MomentParts[3][0][0] = 500;
  f.MomentParts[4][0][0] = 450;
  f.MomentParts[3][0][3] = 300;
  f.MomentParts[4][0][3] = -350;
  f.ShearParts[3][0][0] = 150;
  f.ShearParts[4][0][0] = 140;
  f.ShearParts[3][0][3] = 100;
  f.ShearParts[4][0][3] = 120;
  CLimitCheckResults r;
  SelectLimitStateBars(d, r);
  ASSERT_EQ(r.Chosen[kLower], 0);
  EXPECT_DOUBLE_EQ(r.FatigueCycles, 1e6);
  EXPECT_DOUBLE_EQ(r.DepthRatio[kLower], 0.1);
  EXPECT_DOUBLE_EQ(r.Kf[kLower], 0.227246);
  EXPECT_DOUBLE_EQ(r.Kappa[kLower], 0.125174);
  EXPECT_DOUBLE_EQ(r.SigmaCMp[0][kLower][0], 3.994);
  EXPECT_DOUBLE_EQ(r.SigmaSMp[0][kLower][0], 108.653);
  EXPECT_DOUBLE_EQ(r.SigmaS2Mp[0][kLower][0], 17.891);
  EXPECT_DOUBLE_EQ(r.Mr[0][kLower][1], 350.0);
  EXPECT_DOUBLE_EQ(r.SigmaSr[0][kLower], 76.063);
  EXPECT_DOUBLE_EQ(r.SigmaCr[0][kLower], 2.796);
  EXPECT_DOUBLE_EQ(r.NsState[0][kLower][0], 1e6);
  EXPECT_DOUBLE_EQ(r.NsState[0][kLower][1], 0.0);
  EXPECT_DOUBLE_EQ(r.Slope[0][kLower], 1.176159);
  EXPECT_DOUBLE_EQ(r.Frds[0][kLower], 136.432);
  EXPECT_DOUBLE_EQ(r.Frdc[0][kLower], 9.352);
  EXPECT_DOUBLE_EQ(r.RatioS[0][kLower], 0.558);
  EXPECT_DOUBLE_EQ(r.RatioC[0][kLower], 0.224);
  EXPECT_DOUBLE_EQ(r.Vcdf[0][kLower], 397.0);
  EXPECT_NEAR(r.Nv[0][kLower], 3972892.5, 0.1);
  EXPECT_DOUBLE_EQ(r.Vrcd[0][kLower], 98.82);
  EXPECT_DOUBLE_EQ(r.RatioVf[0][kLower], 1.214);
  EXPECT_DOUBLE_EQ(r.SigmaWrd[0][kLower], 14.595);
  EXPECT_DOUBLE_EQ(r.SigmaWMax[0][kLower], 66.527);
  EXPECT_DOUBLE_EQ(r.Frdw[0][kLower], 196.075);
  EXPECT_DOUBLE_EQ(r.RatioWf[0][kLower], 0.339);
  EXPECT_EQ(r.FatigueCode[kLower], 0);

  // Without stirrups the concrete's shear fatigue decides: 1.214 > 1, code 3.
  d.StirrupDiameter[0] = 0;
  EXPECT_EQ(CheckFatigue(d, r, kLower, 0, 0), 3);
}

// A traversing crane with no containers handled: N = 0, so both states have
// no cycles. No cycles, no fatigue damage: the strengths and ratios of the
// bars, the concrete and the stirrups are 0 (log10 of no cycles would make
// the concrete's strength infinite), and hbz_data.csv is written with them.
// The concrete's shear fatigue counts no cycles and is checked as before.
TEST(BeamFatigueCheckTest, NoContainersHandledDoNoFatigueDamage) {
  CDesignData d = HandSection();
  d.FatigueSwitch = {1, 0};
  d.CraneTravel = 0;
  d.ContainerCount = 0;
  auto& f = d.Forces;
  f.MomentParts[3][0][0] = 500;
  f.MomentParts[3][0][3] = 300;
  f.ShearParts[3][0][0] = 150;
  f.ShearParts[3][0][3] = 100;
  f.ShearParts[4][0][3] = 120;
  CLimitCheckResults r;
  SelectLimitStateBars(d, r);
  EXPECT_DOUBLE_EQ(r.FatigueCycles, 0.0);
  EXPECT_DOUBLE_EQ(r.Ns[0][kLower], 0.0);
  EXPECT_DOUBLE_EQ(r.Nc[0][kLower], 0.0);
  EXPECT_DOUBLE_EQ(r.Frds[0][kLower], 0.0);
  EXPECT_DOUBLE_EQ(r.Frdc[0][kLower], 0.0);
  EXPECT_DOUBLE_EQ(r.RatioS[0][kLower], 0.0);
  EXPECT_DOUBLE_EQ(r.RatioC[0][kLower], 0.0);
  EXPECT_DOUBLE_EQ(r.Nw[0][kLower], 0.0);
  EXPECT_DOUBLE_EQ(r.Frdw[0][kLower], 0.0);
  EXPECT_DOUBLE_EQ(r.RatioWf[0][kLower], 0.0);
  // As in the worked case: Vrcd = 98.820, ratioVf = 1.214.
  EXPECT_DOUBLE_EQ(r.Vrcd[0][kLower], 98.82);
  EXPECT_DOUBLE_EQ(r.RatioVf[0][kLower], 1.214);
  EXPECT_EQ(r.FatigueCode[kLower], 0);

  testing::TestFolder folder;
  const auto file = folder.path() / "hbz_data.csv";
  d.LimitStateDesign = 1;
  const Status written = WriteBeamCheckLayout0(file, d, &r, nullptr);
  EXPECT_TRUE(written) << written.error();
  EXPECT_TRUE(std::filesystem::exists(file));
}

// Where the permanent shear takes the concrete's whole fatigue share (Vcdf =
// Vpd = 397) the concrete has no shear fatigue capacity: no division by
// Vcdf − Vpd = 0, Vrcd = 0 and the ratio 99999, which fails.
TEST(BeamFatigueCheckTest, AShareTakenByThePermanentShearLeavesNoCapacity) {
  CDesignData d = HandSection();
  d.FatigueSwitch = {1, 0};
  d.CraneTravel = 0;
  d.ContainerCount = 1e6;
  d.StirrupDiameter[0] = 0;
  auto& f = d.Forces;
  f.MomentParts[3][0][0] = 500;
  f.ShearParts[3][0][0] = 397;
  f.ShearParts[3][0][3] = 100;
  CLimitCheckResults r;
  SelectLimitStateBars(d, r);
  ASSERT_DOUBLE_EQ(r.Vcdf[0][kLower], 397.0);
  EXPECT_DOUBLE_EQ(r.Vpd[0][kLower], 397.0);
  EXPECT_DOUBLE_EQ(r.NvState[0][kLower][0], 0.0);
  EXPECT_DOUBLE_EQ(r.Nv[0][kLower], 1.0);
  EXPECT_DOUBLE_EQ(r.Vrcd[0][kLower], 0.0);
  EXPECT_DOUBLE_EQ(r.RatioVf[0][kLower], beam_checks_detail::kNoCapacityRatio);
  EXPECT_EQ(r.FatigueCode[kLower], 3);
}

TEST(BeamFatigueCheckTest, NothingWithoutTheCraneSwitches) {
  CDesignData d = HandSection();
  d.Forces.MomentParts[3][0][0] = 500;
  CLimitCheckResults r;
  SelectLimitStateBars(d, r);
  EXPECT_DOUBLE_EQ(r.Kf[kLower], 0.0);
  EXPECT_DOUBLE_EQ(r.Frds[0][kLower], 0.0);
}

// A travelling crane (CraneTravel = 1) on the hand section, lower side:
// N = tL·600 = 50·600 = 30 000 cycles for each state, and each state's share
// of the bars' and stirrups' cycles is (σ_t/σmax)^(1/0.12)·N.
CDesignData TravellingCrane() {
  CDesignData d = HandSection();
  d.FatigueSwitch = {1, 0};
  d.CraneTravel = 1;
  d.ServiceLife = 50;
  auto& f = d.Forces;
  f.MomentParts[3][0][0] = 500;  // σcp = σc(500) = 3.994, σsp = 108.653
  f.MomentParts[4][0][0] = 450;
  f.ShearParts[3][0][0] = 150;
  f.ShearParts[4][0][0] = 140;
  f.ShearParts[3][0][3] = 100;
  f.ShearParts[4][0][3] = 120;
  return d;
}

struct BendingRangeCase {
  const char* name;
  double mr0, mr1;              // variable moments of the two states
  double ns0, ns1, frds, ratioS;
  double nc0, nc1, frdc, ratioC;
};

class BendingRangeTest : public ::testing::TestWithParam<BendingRangeCase> {};

TEST_P(BendingRangeTest, BarCyclesOfTheTravellingCrane) {
  const BendingRangeCase& c = GetParam();
  CDesignData d = TravellingCrane();
  d.Forces.MomentParts[3][0][3] = c.mr0;
  d.Forces.MomentParts[4][0][3] = c.mr1;
  CLimitCheckResults r;
  SelectLimitStateBars(d, r);
  ASSERT_DOUBLE_EQ(r.FatigueCycles, 30000.0);
  EXPECT_DOUBLE_EQ(r.Slope[0][kLower], 1.176159);
  EXPECT_DOUBLE_EQ(r.NsState[0][kLower][0], c.ns0);
  EXPECT_DOUBLE_EQ(r.NsState[0][kLower][1], c.ns1);
  EXPECT_DOUBLE_EQ(r.Ns[0][kLower], c.ns0 + c.ns1);
  EXPECT_DOUBLE_EQ(r.Frds[0][kLower], c.frds);
  EXPECT_DOUBLE_EQ(r.RatioS[0][kLower], c.ratioS);
  EXPECT_DOUBLE_EQ(r.NcState[0][kLower][0], c.nc0);
  EXPECT_DOUBLE_EQ(r.NcState[0][kLower][1], c.nc1);
  EXPECT_DOUBLE_EQ(r.Nc[0][kLower], c.nc0 + c.nc1);
  EXPECT_DOUBLE_EQ(r.Frdc[0][kLower], c.frdc);
  EXPECT_DOUBLE_EQ(r.RatioC[0][kLower], c.ratioC);
  EXPECT_EQ(r.FatigueCode[kLower], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BendingRangeTest,
    ::testing::Values(
        // No variable moment in either state: σsr_t = σsrmax = 0, no stress
        // range and so no bar cycles (not 0/0); without cycles the bars have
        // no fatigue strength or ratio. The concrete's terms stay as they
        // were: 10^((0 − 0)·slope)·N = 30 000 each, Nc = 60 000, frdc =
        // 20·(1 − log10 60 000/17)·(1 − 0.75·3.994/20)·0.85
        // = 20·(1 − 4.778151/17)·0.850225·0.85 = 10.391, ratioC = 0.
        BendingRangeCase{"NoVariableMoment", 0, 0, 0, 0, 0, 0, 30000, 30000, 10.391, 0},
        // Both states stressed (the travelling crane's ordinary case, kept):
        // σc(300) = 300e6/10⁹/0.125174 = 2.397, σs(300) = 0.772754·2.397·8
        // /0.227246 = 65.208, σs'(300) = (1 − 100/227.246)·2.397·8 = 10.738;
        // σsrmax = σs(350) = 76.063. Ns_0 = (65.208/76.063)^(1/0.12)·30 000
        // = 0.857289^8.333·30 000 = 0.277159·30 000 = 8 315 (R0 of
        // 8 314.76), Ns_1 = 30 000, Ns = 38 315; frds = 10^0.735·190
        // /38 315^0.12·(1 − 108.653/400)/1.05 = 5.432503·190/3.548169
        // ·0.728368/1.05 = 201.795; ratioS = 76.063/201.795 = 0.377.
        // Nc_0 = 10^((2.397 − 2.796)·1.176159)·30 000 = 0.339401·30 000
        // = 10 182, Nc = 40 182; frdc = 20·(1 − 4.604032/17)·0.850225·0.85
        // = 10.539; ratioC = 0.75·2.796/10.539 = 0.199.
        BendingRangeCase{"BothStatesStressed", 300, -350, 8315, 30000, 201.795, 0.377, 10182, 30000, 10.539,
                         0.199}),
    [](const ::testing::TestParamInfo<BendingRangeCase>& i) { return std::string(i.param.name); });

// Stirrups of the travelling crane: A = 253.4·(1000/1.15) = 220 347.83 mm²,
// kr·Vcdf = 0.5·397 = 198.5 kN, σw(V) = 1000·(Vpd + V − 198.5)·250/A
// ·(397 + Vpd)/(V + 397 + Vpd), rising with V; σwmax = σw(Vrd). A stirrup
// whose stress is not positive is not in tension (the concrete alone carries
// the shear): its state does no fatigue damage and adds no cycles, and when
// no state adds any, the stirrups have no fatigue strength or ratio.
struct StirrupRangeCase {
  const char* name;
  double vp0, vp1, vr0, vr1;
  double sigmaW0, sigmaW1, sigmaWMax;
  double nw0, nw1, frdw, ratioWf;
};

class StirrupRangeTest : public ::testing::TestWithParam<StirrupRangeCase> {};

TEST_P(StirrupRangeTest, StirrupCyclesOfTheTravellingCrane) {
  const StirrupRangeCase& c = GetParam();
  CDesignData d = TravellingCrane();
  auto& f = d.Forces;
  f.MomentParts[3][0][3] = 300;
  f.MomentParts[4][0][3] = -350;
  f.ShearParts[3][0][0] = c.vp0;
  f.ShearParts[4][0][0] = c.vp1;
  f.ShearParts[3][0][3] = c.vr0;
  f.ShearParts[4][0][3] = c.vr1;
  CLimitCheckResults r;
  SelectLimitStateBars(d, r);
  ASSERT_DOUBLE_EQ(r.Vcdf[0][kLower], 397.0);
  EXPECT_DOUBLE_EQ(r.SigmaW[0][kLower][0], c.sigmaW0);
  EXPECT_DOUBLE_EQ(r.SigmaW[0][kLower][1], c.sigmaW1);
  EXPECT_DOUBLE_EQ(r.SigmaWMax[0][kLower], c.sigmaWMax);
  EXPECT_DOUBLE_EQ(r.NwState[0][kLower][0], c.nw0);
  EXPECT_DOUBLE_EQ(r.NwState[0][kLower][1], c.nw1);
  EXPECT_DOUBLE_EQ(r.Nw[0][kLower], c.nw0 + c.nw1);
  EXPECT_DOUBLE_EQ(r.Frdw[0][kLower], c.frdw);
  EXPECT_DOUBLE_EQ(r.RatioWf[0][kLower], c.ratioWf);
  EXPECT_EQ(r.FatigueCode[kLower], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StirrupRangeTest,
    ::testing::Values(
        // One state in compression: Vpd = 150, Vrd = 120. σw(20) =
        // 1000·(150 + 20 − 198.5)·250/A·547/567 = −31.195 (its term would be
        // a negative base to the power 1/0.12): 0 cycles; σw(120) = 1000·71.5
        // ·250/A·547/667 = 66.527 = σwmax: 30 000. σwrd = 1000·120·71.5·250
        // /A/667 = 14.595; frdw = 10^0.771·190/30 000^0.12·(1 − 14.595/400)
        // /1.05 = 5.902011·190/3.445518·0.963513/1.05 = 298.653; ratioWf =
        // 66.527/298.653 = 0.223.
        StirrupRangeCase{"OneStateInCompression", 150, 140, 20, 120, -31.195, 66.527, 66.527, 0, 30000, 298.653,
                         0.223},
        // Every state in compression: Vrd = 20, σwmax = σw(20) = −31.195,
        // σw(10) = 1000·(150 + 10 − 198.5)·250/A·547/557 = −42.897. No
        // tension, no cycles (the quotient of two compressions, 1.375^8.333
        // ·30 000 = 426 551 cycles, is no stress range), and no strength or
        // ratio.
        StirrupRangeCase{"AllStatesInCompression", 150, 140, 20, 10, -31.195, -42.897, -31.195, 0, 0, 0, 0},
        // Tension from the permanent shear but no variable shear: Vpd = 250,
        // σw(0) = σwmax = 1000·(250 − 198.5)·250/A = 58.430 in both states,
        // whose terms count as they stand: 30 000 each, Nw = 60 000;
        // σwrd = 0, frdw = 10^0.771·190/60 000^0.12/1.05 = 5.902011·190
        // /3.744365/1.05 = 285.224; ratioWf = 58.430/285.224 = 0.205.
        StirrupRangeCase{"PermanentTensionOnly", 250, 240, 0, 0, 58.43, 58.43, 58.43, 30000, 30000, 285.224,
                         0.205}),
    [](const ::testing::TestParamInfo<StirrupRangeCase>& i) { return std::string(i.param.name); });

// `line` with its comma-separated field `index` replaced by `value`.
std::string WithField(const std::string& line, std::size_t index, const std::string& value) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const auto comma = line.find(',', start);
    fields.push_back(line.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  fields.at(index) = value;
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
  return out;
}

// The small frame with a travelling crane in both crane situations: its
// crane slots carry no load, so every stress of the four fatigue blocks is 0
// and every stirrup stress is the compression σw(0) = −1000·kr·Vcdf·sw/A. The
// run completes, and each block of hbz_data.csv (its last 4 × 22 lines, upper
// side first) holds no bar cycles, strength or ratio, and no stirrup cycles,
// strength or ratio. The concrete keeps its terms: N = tL·600 = 50·600 =
// 30 000 per state, Nc = 60 000, and with σcp = 0, f'cd = 24/1.0:
// frdc = 24·(1 − log10 60 000/17)·k1f = 24·0.718932·k1f = 17.254 (upper,
// k1f 1.0) and 14.666 (lower, k1f 0.85).
TEST(BeamFatigueCheckTest, SmallFrameWithATravellingCraneRuns) {
  testing::TestFolder folder;
  folder.CopyFixture("small_frame");
  auto lines = testing::FixtureLines("small_frame", "WIN_QDM2.CAL");
  lines[26] = WithField(lines[26], 0, "1");                               // the crane travels
  lines[27] = WithField(WithField(lines[27], 2, "1"), 3, "1");            // both crane situations
  ASSERT_EQ(lines[22].substr(0, 5), "1,13,");                             // stirrups D13 in group 0
  folder.WriteLines("WIN_QDM2.CAL", lines);
  ASSERT_EQ(torvane::Run(folder.path()), 0);

  const auto hbz = platform::ReadTextLinesBytes(folder.path() / "hbz_data.csv");
  ASSERT_TRUE(hbz);
  ASSERT_EQ(hbz->size(), 180u);  // limit-state body with stirrups and chloride
  for (const std::string& l : *hbz) {
    EXPECT_EQ(l.find("nan"), std::string::npos) << l;
    EXPECT_EQ(l.find("inf"), std::string::npos) << l;
  }
  const char* frdc[2] = {"0.000,17.254", "0.000,14.666"};
  for (std::size_t block = 0; block < 4; ++block) {
    const auto at = [&](std::size_t i) { return (*hbz)[180 - 88 + 22 * block + i]; };
    SCOPED_TRACE(block);
    EXPECT_EQ(at(6), "0.000,0.000,0.000");  // σcp, σsp, σsp'
    EXPECT_EQ(at(7), "0.000,0.000,0.000");  // σcr, σsr, σsr'
    EXPECT_EQ(at(8), "0.0,0.0,0.0");        // Ns_0, Ns_1, Ns
    EXPECT_EQ(at(10), "30000.0,30000.0,60000.0");
    EXPECT_EQ(at(11), frdc[block % 2]);     // frds, frdc
    EXPECT_EQ(at(12), "0.000,0.000");       // ratioS, ratioC
    const std::string stress = at(19);      // σwrd, σwmax, Nw
    const std::string sigmaWMax = stress.substr(6, stress.rfind(',') - 6);
    EXPECT_EQ(stress.substr(0, 6), "0.000,");
    EXPECT_EQ(sigmaWMax.substr(0, 1), "-");
    EXPECT_EQ(stress.substr(stress.rfind(',')), ",0.000");
    EXPECT_EQ(at(20), "0.0,0.0," + sigmaWMax + "," + sigmaWMax);
    EXPECT_EQ(at(21), "0.000,0.000");       // frdw, ratioWf
  }
}

// The first candidate that passes is kept, and the record holds its values.
TEST(BeamBarSelectionTest, FirstPassingCandidateIsChosen) {
  CDesignData d = HandSection();
  for (int s = 0; s < 2; ++s) {
    d.ArrangementArea[s].clear();
    for (int k = 0; k < 3; ++k) d.ArrangementBar[s][k].clear(), d.ArrangementSpacing[s][k].clear();
    AddCandidate(d, s, 2000, 16, 100);  // Mud = 2000·300·1000·(1 − 0.002·300/34)/1.1 = 535.8 < 1000
    AddCandidate(d, s, 5000, 25, 100);
    AddCandidate(d, s, 8000, 32, 100);
  }
  SetUltimate(d, 0, 1000, 0);
  CLimitCheckResults r;
  SelectLimitStateBars(d, r);
  EXPECT_EQ(r.Chosen[kLower], 1);
  EXPECT_DOUBLE_EQ(r.SteelArea[kLower], 5000.0);
  EXPECT_DOUBLE_EQ(r.LayerDiameter[kLower][0], 25.0);
  EXPECT_EQ(r.Chosen[kUpper], 0);  // no force on the upper side

  // When none passes the last stays chosen.
  SetUltimate(d, 0, 5000, 0);
  CLimitCheckResults none;
  SelectLimitStateBars(d, none);
  EXPECT_EQ(none.Chosen[kLower], 2);
  EXPECT_DOUBLE_EQ(none.SteelArea[kLower], 8000.0);
  EXPECT_EQ(none.UltimateCode[0][kLower], 2);
}

// A side without candidates fails with its own code and is never looked up.
TEST(BeamBarSelectionTest, SideWithoutCandidatesFailsWithItsOwnCode) {
  CDesignData d = HandSection();
  d.ArrangementArea[kUpper].clear();
  for (int k = 0; k < 3; ++k) d.ArrangementBar[kUpper][k].clear(), d.ArrangementSpacing[kUpper][k].clear();
  d.FatigueSwitch = {1, 1};
  CLimitCheckResults r;
  SelectLimitStateBars(d, r);
  EXPECT_EQ(r.Chosen[kUpper], -1);
  for (int j = 0; j < 6; ++j) EXPECT_EQ(r.UltimateCode[j][kUpper], kNoBarCandidateCode);
  EXPECT_EQ(r.FatigueCode[kUpper], 2 * kNoBarCandidateCode);
  EXPECT_EQ(CheckUltimate(d, r, kUpper, -1), 6 * kNoBarCandidateCode);
  const Status chosen = beam_checks_detail::BothSidesChosen(r.Chosen);
  ASSERT_FALSE(chosen);
  EXPECT_NE(chosen.error().find("upper side"), std::string::npos);

  CAllowableCheckResults a;
  d.LimitStateDesign = 0;
  SelectAllowableBars(d, a);
  EXPECT_EQ(a.Chosen[kUpper], -1);
  EXPECT_EQ(a.Code[0][kUpper], kNoBarCandidateCode);
}

// Allowable stresses of the lower side: p = 0.005, k = √(0.04·2.04) − 0.04
// = 0.2456571, j = 0.9181143; σc = 2·M·10⁶/(1000·1000²·k·j),
// σs = M·10⁶/(1000·1000²·j·0.005), τ = V·1000/(1000·1000·j).
// σca = 9, σsa = 250, τa1 = 0.5 (no stirrups): ×1.5 for σ in situations 1, 3.
TEST(BeamAllowableCheckTest, SeismicIncreaseOfTheStressesOnly) {
  CDesignData d = HandSection();
  d.LimitStateDesign = 0;
  d.StirrupUsed[0] = 0;
  // 0: M 1000: σc 8.868 ≤ 9, σs 217.838 ≤ 250.
  SetUltimate(d, 0, 1000, 0);
  // 1 (seismic): M 1300: σc 11.528 ≤ 13.5, σs 283.189 ≤ 375.
  SetUltimate(d, 1, 1300, 0);
  // 2: M 1100: σc 9.754 > 9, code 1; σs 239.622 ≤ 250.
  SetUltimate(d, 2, 1100, 0);
  // 3 (seismic): V 600: τ 0.6535 > 0.5, code 3; τ is never raised.
  SetUltimate(d, 3, 0, 600);
  // 4: M −1300: σc > 9 (code 1), σs 283.189 > 250 (code 2, the last).
  SetUltimate(d, 4, -1300, 0);
  // 5: V 459: τ 0.49994 ≤ 0.5.
  SetUltimate(d, 5, 0, 459);
  CAllowableCheckResults r;
  EXPECT_EQ(CheckAllowableStress(d, r, kLower, 0), 0 + 0 + 1 + 3 + 2 + 0);
  const int codes[6] = {0, 0, 1, 3, 2, 0};
  for (int j = 0; j < 6; ++j) EXPECT_EQ(r.Code[j][kLower], codes[j]) << j;
  EXPECT_NEAR(r.K[kLower], 0.2456571, 1e-7);
  EXPECT_NEAR(r.Jz[kLower], 0.9181143, 1e-7);
  EXPECT_NEAR(r.SigmaC[0][kLower], 8.8676, 1e-4);
  EXPECT_NEAR(r.SigmaS[0][kLower], 217.8378, 1e-4);
  EXPECT_NEAR(r.Tau[3][kLower], 0.653513, 1e-6);
  // Awreq = 600·1000/(1.5·250·1000·j)·1000 = 1742.70 mm²/m: the increase
  // applies to the bar stress in it.
  EXPECT_NEAR(r.RequiredStirrupArea[3][kLower], 1742.702, 1e-3);
  EXPECT_NEAR(r.RequiredArea[0][kLower], 1000e6 / (250 * 0.875 * 1000), 1e-9);
  EXPECT_DOUBLE_EQ(r.M[4][kLower], 1300.0);

  // With the stirrup switch on (even without a diameter) τ is judged
  // against τa2 = 1.0: situation 3 passes.
  d.StirrupUsed[0] = 1;
  d.StirrupDiameter[0] = 0;
  CAllowableCheckResults with;
  CheckAllowableStress(d, with, kLower, 0);
  EXPECT_EQ(with.Code[3][kLower], 0);
  d.AllowableShear2 = 0.6;
  CheckAllowableStress(d, with, kLower, 0);
  EXPECT_EQ(with.Code[3][kLower], 4);
}

}  // namespace
}  // namespace dravik::torvane
