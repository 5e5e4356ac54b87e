#include "kelvane/checks/slab_fatigue_check.h"

#include <cmath>
#include <gtest/gtest.h>

#include "kelvane/checks/check_verdict.h"
#include "kelvane/checks/slab_check_coefficients.h"
#include "slab_check_test_data.h"

namespace dravik::kelvane {
namespace {

using namespace slab_test;

// Span of direction 0, tension at the lower face, D16 at 125 on both faces,
// d 200, d' 50, n 15, moments +10 (permanent) and +30 kN·m (variable):
//   p = p' = 0.00794228; n(p + p') = 0.2382684
//   k = √(0.2382684² + 2·15·(0.00794228 + 0.00794228·50/200)) − 0.2382684
//     = √(0.0567718 + 0.2978355) − 0.2382684 = 0.5954892 − 0.2382684 = 0.3572208
//   jz = 0.8809264; Y = jz·k/2 + n·p'·(k − 0.25)·0.75/k = 0.1573426 + 0.0268188 = 0.1841614
//   σc = M·10⁶ / (1000·200²) / Y: permanent 0.25 / 0.1841614 = 1.3575046,
//        variable 0.75 / 0.1841614 = 4.0725139
//   σst = n·σc·(1 − k)/k = 15 · σc · 1.7993894: 36.640193 and 109.920579
//   σsc = n·σc·(1 − 50/(k·200)) = 15 · σc · 0.3001468: 6.11 and 18.34, smaller
//   k1 = 0.85 (variable moment positive)
//   B = 17 / (0.85 · 24 · (1 − 0.75 · 1.3575046 / 24)) = 17 / 19.5346 = 0.8702511
// Kind 0, Wu/Wm = 30/100, two states of 2·10⁶ cycles:
//   state 1: σs = 109.920579 · 30 / 100 = 32.976174, σc = 1.2217542
//   steel terms 2·10⁶ and 0.3^(1/0.12) · 2·10⁶ = 4.3921496·10⁻⁵ · 2·10⁶ = 87.843
//   Ns = 2 000 087.843 (3 decimals)
//   concrete terms 2·10⁶ and 10^(0.8702511 · (1.2217542 − 4.0725139)) · 2·10⁶
//     = 10^(−2.4808634) · 2·10⁶ = 6609.263; Nc = 2 006 609.263
//   fsrd = 190 · 10^(0.81 − 0.048) / Ns^0.12 · (1 − 36.640193/450) / 1.05
//        = 190 · 5.7809605 / 5.7032957 · 0.9185773 / 1.05 = 168.48225
//   steel ratio = 1.1 · 109.920579 / (168.48225 / 1.0) = 0.717658
//   fcrd = 0.85 · 24 · (1 − 0.75 · 1.3575046/24) · (1 − log10(Nc)/17)
//        = 19.534626 · (1 − 6.3024628/17) = 12.292471
//   concrete ratio = 1.1 · 0.75 · 4.0725139 / 12.292471 = 0.273324
struct FatigueExpected {
  double k = 0.3572207522;
  double concrete[2] = {1.3575046479, 4.0725139438};
  double steel[2] = {36.6401928341, 109.9205785024};
  double slope = 0.8702511450;
  double stateSteel1 = 32.9761735507;
  double stateConcrete1 = 1.2217541832;
  double steelTerm1 = 87.8429917098;
  double concreteTerm1 = 6609.2632402;
  double steelCycles = 2000087.843;
  double concreteCycles = 2006609.263;
  double steelStrength = 168.4822468794;
  double steelRatio = 0.7176580239;
  double concreteStrength = 12.2924712577;
  double concreteRatio = 0.2733237226;
};

void Near(double actual, double expected) { EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-9); }

TEST(SlabFatigueCheck, WorkedCaseKindZero) {
  SlabCheckPointLimit p = LimitPoint();
  SlabFatigueCheck(p, LimitHeader(), Rules(), 0, 1, 1);
  const FatigueExpected e;
  Near(p.FatigueSteelArea[0][1], 1588.456);
  Near(p.FatigueSteelRatio[0][1], 0.00794228);
  Near(p.FatigueNeutralAxisRatio[0][1], e.k);
  for (int l = 0; l < 2; ++l) {
    Near(p.FatigueConcreteStress[0][1][l], e.concrete[l]);
    Near(p.FatigueSteelStress[0][1][l], e.steel[l]);
  }
  Near(p.StateSteelStress[0][1][0], e.steel[1]);
  Near(p.StateConcreteStress[0][1][0], e.concrete[1]);
  Near(p.StateSteelStress[0][1][1], e.stateSteel1);
  Near(p.StateConcreteStress[0][1][1], e.stateConcrete1);
  Near(p.ConcreteFatigueCoefficient[0][1], e.slope);
  EXPECT_DOUBLE_EQ(p.SteelMinerTerm[0][1][0], 2e6);
  EXPECT_DOUBLE_EQ(p.ConcreteMinerTerm[0][1][0], 2e6);
  Near(p.SteelMinerTerm[0][1][1], e.steelTerm1);
  Near(p.ConcreteMinerTerm[0][1][1], e.concreteTerm1);
  EXPECT_DOUBLE_EQ(p.SteelEquivalentCycles[0][1], e.steelCycles);
  EXPECT_DOUBLE_EQ(p.ConcreteEquivalentCycles[0][1], e.concreteCycles);
  Near(p.SteelFatigueStrength[0][1], e.steelStrength);
  Near(p.SteelFatigueRatio[0][1], e.steelRatio);
  Near(p.ConcreteFatigueStrength[0][1], e.concreteStrength);
  Near(p.ConcreteFatigueRatio[0][1], e.concreteRatio);
}

// Punching fatigue with βd 1.5, βp 0.926, βr 1.2, f'pcd 1.2, up 2000, d 200,
// γb 1.3: Vpcd = 1.5 · 0.926 · 1.2 · 1.2 · 2000 · 200 / 1.3 / 1000 = 615.434.
// Np = the larger span cycles = 2 006 609.263 (direction 1 still 0):
//   Vrpd = (1 − 10/615.434) · 615.434 · (1 − 6.3024628/14) = 605.434 · 0.5498241 = 332.88219
//   ratio = 1.1 · 1.0 · 60 / 332.88219 = 0.198268
TEST(SlabFatigueCheck, PunchingFatigueOfEveryCellFromTheLargerSpanCycles) {
  SlabCheckPointLimit p = LimitPoint();
  p.PunchBetaP = 0.926;
  p.PunchDepth = 200.0;
  p.PermanentPunchForce[1][0] = 20.0;
  SlabFatigueCheck(p, LimitHeader(), Rules(), 0, 1, 1);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) EXPECT_DOUBLE_EQ(p.FatiguePunchCapacity[i][j], 615.434);
  Near(p.PunchFatigueStrength[0][0], 332.8821949601);
  Near(p.PunchFatigueRatio[0][0], 0.1982683394);
  // Each cell with its own permanent force: (615.434 − 20) · 0.5498241
  Near(p.PunchFatigueStrength[1][0], (615.434 - 20.0) * (1.0 - std::log10(2006609.263) / 14.0));
}

// Without punching capacity (no depth) the strength is 0: no punching force
// gives the ratio 0, a force the ratio that says N.G., as the builder
// writes them; never 0/0.
TEST(SlabFatigueCheck, PunchingFatigueWithoutCapacity) {
  for (const double force : {0.0, 60.0}) {
    SCOPED_TRACE(force);
    SlabCheckPointLimit p = LimitPoint();
    p.PunchBetaP = 0.926;
    p.PunchDepth = 0.0;
    p.PunchShearForce[0] = force;
    SlabFatigueCheck(p, LimitHeader(), Rules(), 0, 1, 1);
    EXPECT_EQ(p.FatiguePunchCapacity[0][0], 0.0);
    EXPECT_EQ(p.PunchFatigueStrength[0][0], 0.0);
    EXPECT_EQ(p.PunchFatigueRatio[0][0], force == 0.0 ? 0.0 : kChlorideRatioBeyondZeroLimit);
  }
}

TEST(SlabFatigueCheck, NpIsTheLargerSpanCyclesDirectionZeroOnATie) {
  SlabCheckPointLimit p = LimitPoint();
  p.PunchBetaP = 0.926;
  p.PunchDepth = 200.0;
  SlabFatigueCheck(p, LimitHeader(), Rules(), 0, 1, 1);  // Nc(0, 1) = 2 006 609.263
  p.ConcreteEquivalentCycles[1][1] = 1e7;
  SlabPunchingFatigueCheck(p, LimitHeader(), Rules());
  // (615.434 − 10) · (1 − 7/14) = 302.717
  Near(p.PunchFatigueStrength[0][0], 302.717);
  p.ConcreteEquivalentCycles[0][1] = 1e7;
  SlabPunchingFatigueCheck(p, LimitHeader(), Rules());
  Near(p.PunchFatigueStrength[0][0], 302.717);
}

// The governing steel stress is the larger of the tension and the
// compression steel stress. With D25 at 125 (8 · 506.707 = 4053.656 mm²), no
// bars at the other face and d' = 0:
//   p = 0.02026828, n·p = 0.3040242; k = √(0.0924307 + 0.6080484) − 0.3040242 = 0.5329221
//   jz = 0.8223593; σc (30 kN·m) = 0.75 / (0.8223593 · 0.5329221 / 2) = 3.4226770
//   σst = 15 · 3.4226770 · 0.4670779 / 0.5329221 = 44.996917
//   σsc = 15 · 3.4226770 · (1 − 0) = 51.340155, the larger
TEST(SlabFatigueCheck, GoverningSteelStressIsTheLargerOfTheTwo) {
  SlabCheckPointLimit p = LimitPoint();
  p.BarSize1[0][1][1] = 25;
  p.BarSize1[0][1][0] = 0;
  p.CompressionSteelDepth[0][1] = 0.0;
  SlabFatigueCheck(p, LimitHeader(), Rules(), 0, 1, 1);
  Near(p.FatigueNeutralAxisRatio[0][1], 0.5329221030);
  Near(p.FatigueConcreteStress[0][1][1], 3.4226770149);
  Near(p.FatigueSteelStress[0][1][1], 51.3401552233);
}

// B = 17 / (k1 · f'cd · (1 − 0.75·σcp/f'cd)) with the permanent stresses of
// +25 kN·m, the same in both cases (the stresses use |M|):
//   σcp = 0.625 / 0.1841614 = 3.3937616; 24 − 0.75 · 3.3937616 = 21.4546788
//   k1 1.0  → B = 17 / 21.4546788 = 0.7923680
//   k1 0.85 → B = 17 / (0.85 · 21.4546788) = 0.9321976
struct SignCase {
  double permanent;
  double variable;
  double slope;
};
const SignCase kSignCases[] = {{25, -40, 0.7923680}, {25, 0, 0.9321976}, {25, 40, 0.9321976},
                               {-25, 0, 0.7923680}};

TEST(SlabFatigueCheck, ConcreteFactorFollowsTheMomentSigns) {
  for (const SignCase& c : kSignCases) {
    SlabCheckPointLimit p = LimitPoint();
    p.FatigueMoment[0][1] = {c.permanent, c.variable};
    SlabFatigueCheck(p, LimitHeader(), Rules(), 0, 1, 1);
    EXPECT_NEAR(p.ConcreteFatigueCoefficient[0][1], c.slope, 1e-7)
        << c.permanent << " / " << c.variable;
    // The signs change nothing else: the permanent stresses use |M|.
    EXPECT_NEAR(p.FatigueConcreteStress[0][1][0], 3.3937616, 1e-7);
  }
}

// Kind 3: both states carry the variable stresses, every steel term is
// (σ/σ)^(1/0.12)·n = n and every concrete term 10^0·n = n.
TEST(SlabFatigueCheck, KindThreeSumsTheCycles) {
  SlabCheckPointLimit p = LimitPoint();
  p.FatigueVehicleKind = 3;
  p.StateCycles[1][0][0] = 1000.0;
  p.StateCycles[1][0][1] = 2345.5;
  SlabFatigueCheck(p, LimitHeader(), Rules(), 1, 0, 1);
  EXPECT_DOUBLE_EQ(p.SteelMinerTerm[1][0][0], 1000.0);
  EXPECT_DOUBLE_EQ(p.SteelMinerTerm[1][0][1], 2345.5);
  EXPECT_DOUBLE_EQ(p.ConcreteMinerTerm[1][0][1], 2345.5);
  EXPECT_DOUBLE_EQ(p.SteelEquivalentCycles[1][0], 3345.5);
  EXPECT_DOUBLE_EQ(p.ConcreteEquivalentCycles[1][0], 3345.5);
  EXPECT_DOUBLE_EQ(p.StateSteelStress[1][0][1], p.FatigueSteelStress[1][0][1]);
}

// Kind 1, five states: the 0.9 state's steel term is 0.9^(1/0.12) · n.
TEST(SlabFatigueCheck, KindOneHasFiveStates) {
  SlabCheckPointLimit p = LimitPoint();
  p.FatigueVehicleKind = 1;
  p.FatigueStateCount[0][1] = 5.0;
  for (int t = 0; t < 5; ++t) p.StateCycles[0][1][t] = 1000.0;
  SlabFatigueCheck(p, LimitHeader(), Rules(), 0, 1, 1);
  // 0.9^8.3333 = e^(8.3333 · −0.1053605) = e^(−0.8780043) = 0.4156…
  EXPECT_NEAR(p.SteelMinerTerm[0][1][1], std::pow(0.9, 1.0 / 0.12) * 1000.0, 1e-9);
  EXPECT_NEAR(p.SteelMinerTerm[0][1][1], 415.6, 0.05);
  Near(p.StateSteelStress[0][1][3], 0.7 * 109.9205785024);
  Near(p.StateSteelStress[0][1][4], 109.9205785024 * 30.0 / 100.0);
}

struct FatigueStateCountCase {
  double count;
  int statesTaken;
};
// 2.5 → last state 1.5 → 2 and 3.5 → 2.5 → 2 (even): three states each.
const FatigueStateCountCase kFatigueStateCases[] = {{2.5, 3}, {3.5, 3}, {2.0, 2}, {0.0, 0}};

TEST(SlabFatigueCheck, StateCountRoundsHalvesToEven) {
  for (const FatigueStateCountCase& c : kFatigueStateCases) {
    SlabCheckPointLimit p = LimitPoint();
    p.FatigueVehicleKind = 3;
    p.FatigueStateCount[0][1] = c.count;
    for (int t = 0; t < kFatigueListSize; ++t) {
      p.StateCycles[0][1][t] = 100.0;
      p.SteelMinerTerm[0][1][t] = -1.0;  // marks terms left alone
    }
    SlabFatigueCheck(p, LimitHeader(), Rules(), 0, 1, 1);
    for (int t = 0; t < kFatigueListSize; ++t) {
      if (t < c.statesTaken) {
        // States beyond the kind's two have zero stress and a zero steel term.
        EXPECT_EQ(p.SteelMinerTerm[0][1][t], t < 2 ? 100.0 : 0.0) << c.count << " state " << t;
      } else {
        EXPECT_EQ(p.SteelMinerTerm[0][1][t], -1.0) << c.count << " state " << t;
      }
    }
    EXPECT_DOUBLE_EQ(p.SteelEquivalentCycles[0][1], c.statesTaken >= 2 ? 200.0 : 0.0) << c.count;
  }
}

TEST(SlabFatigueCheck, StateEntriesBeyondTheKindKeepTheirValues) {
  SlabCheckPointLimit p = LimitPoint();  // kind 0: two states
  p.StateSteelStress[0][1][2] = 77.0;
  p.StateConcreteStress[0][1][2] = 7.0;
  SlabFatigueCheck(p, LimitHeader(), Rules(), 0, 1, 1);
  EXPECT_EQ(p.StateSteelStress[0][1][2], 77.0);
  EXPECT_EQ(p.StateConcreteStress[0][1][2], 7.0);
}

// Kind 2: one state per listed wheel load, W / Wm.
TEST(SlabFatigueCheck, KindTwoScalesByTheListedLoads) {
  SlabCheckPointLimit p = LimitPoint();
  p.FatigueVehicleKind = 2;
  p.FatigueLoadCount = 3;
  p.FatigueLoads[0] = 100.0;
  p.FatigueLoads[1] = 50.0;
  p.FatigueLoads[2] = 25.0;
  p.FatigueStateCount[0][1] = 3.0;
  SlabFatigueCheck(p, LimitHeader(), Rules(), 0, 1, 1);
  Near(p.StateSteelStress[0][1][0], 109.9205785024);
  Near(p.StateSteelStress[0][1][1], 109.9205785024 * 50.0 / 100.0);
  Near(p.StateConcreteStress[0][1][2], 4.0725139438 * 25.0 / 100.0);
  // Steel term of the half-load state: 0.5^(1/0.12) · 2·10⁶.
  Near(p.SteelMinerTerm[0][1][1], std::pow(0.5, 1.0 / 0.12) * 2e6);
}

struct BarChoiceCase {
  double size1;
  double size2;
  std::int16_t choice;
  double phi;
};
// φ: the first size alone; else the larger (choice 0) or the smaller size.
const BarChoiceCase kBarChoiceCases[] = {
    {19, 0, 1, 19}, {19, 22, 0, 22}, {19, 22, 1, 19}, {22, 19, 0, 22}, {22, 19, 1, 19}, {19, 19, 1, 19}};

TEST(SlabFatigueCheck, BarSizeOfTheSteelStrength) {
  for (const BarChoiceCase& c : kBarChoiceCases) {
    SlabCheckHeader h = LimitHeader();
    h.FatigueBarChoice = c.choice;
    SlabCheckPointLimit p = LimitPoint();
    p.BarSize1[0][1][1] = c.size1;
    p.BarSize2[0][1][1] = c.size2;
    SlabFatigueCheck(p, h, Rules(), 0, 1, 1);
    const double stressFactor = 1.0 - p.FatigueSteelStress[0][1][0] / 450.0;
    const double expected = 190.0 * std::pow(10.0, 0.81 - 0.003 * c.phi) /
                            std::pow(p.SteelEquivalentCycles[0][1], 0.12) * stressFactor / 1.05;
    Near(p.SteelFatigueStrength[0][1], expected);
  }
}

TEST(SlabFatigueCheck, UndefinedSumsAreNeverOk) {
  // A vehicle kind the check does not know.
  SlabCheckPointLimit p = LimitPoint();
  p.FatigueVehicleKind = 7;
  SlabFatigueCheck(p, LimitHeader(), Rules(), 0, 1, 1);
  EXPECT_TRUE(std::isnan(p.SteelEquivalentCycles[0][1]));
  EXPECT_FALSE(RatioHolds(p.SteelFatigueRatio[0][1]));
  EXPECT_FALSE(RatioHolds(p.ConcreteFatigueRatio[0][1]));

  // More load states than the record holds.
  p = LimitPoint();
  p.FatigueStateCount[0][1] = 13.0;
  SlabFatigueCheck(p, LimitHeader(), Rules(), 0, 1, 1);
  EXPECT_FALSE(RatioHolds(p.SteelFatigueRatio[0][1]));
  EXPECT_FALSE(RatioHolds(p.ConcreteFatigueRatio[0][1]));

  // Negative cycles: not "no cycles", and no strength.
  p = LimitPoint();
  p.StateCycles[0][1][0] = -2e6;
  p.StateCycles[0][1][1] = -2e6;
  SlabFatigueCheck(p, LimitHeader(), Rules(), 0, 1, 1);
  EXPECT_FALSE(RatioHolds(p.SteelFatigueRatio[0][1]));
  EXPECT_FALSE(RatioHolds(p.ConcreteFatigueRatio[0][1]));
}

// The vehicle puts no moment on the cell (σsr = σcr = 0): every state
// stress is 0 and a state's steel stress over the variable one is 0/0. The
// state's own factor says how the states compare, so the steel terms are
// factor^(1/0.12)·n and the concrete terms 10^0·n = n; a zero fatigue moment
// does no damage, and both ratios are 0.
// Worked case (kind 0, Wu/Wm = 0.3, two states of 2·10⁶ cycles), moments
// +10 (permanent) and 0 (variable):
//   σsp = 36.640193, σcp = 1.3575046 as in the worked case; σsr = σcr = 0
//   k1 = 0.85 (the permanent moment decides), B = 0.8702511 as there
//   steel terms 2·10⁶ and 0.3^(1/0.12)·2·10⁶ = 87.843; Ns = 2 000 087.843
//   concrete terms 2·10⁶ and 2·10⁶; Nc = 4 000 000
//   fsrd = 168.48225 as in the worked case (same Ns and σsp); ratio 0
//   fcrd = 0.85·(24 − 0.75·1.3575046)·(1 − log10(4·10⁶)/17)
//        = 19.5345908 · (1 − 6.6020600/17) = 11.9482061; ratio 0
// Permanent moment −10: k1 = 1.0, B = 17 / 22.9818715 and fcrd 1/0.85 times
// the above. Both moments 0: no sign decides k1, which is 1.0 as for a
// moment that is not positive; σsp = σcp = 0:
//   B = 17 / (1.0 · 24) = 0.7083333
//   fsrd = 190 · 10^0.762 / 2 000 087.843^0.12 / 1.05 = 183.4165049
//   fcrd = 24 · (1 − 6.6020600/17) = 14.6794447
TEST(SlabFatigueCheck, ZeroVehicleMomentDoesNoDamage) {
  struct ZeroCase {
    double permanent;
    double slope;
    double steelStrength;
    double concreteStrength;
  };
  const ZeroCase cases[] = {{10.0, 0.8702511450, 168.4822468794, 11.9482060645},
                            {-10.0, 17.0 / 19.5345907870 * 0.85, 168.4822468794, 11.9482060645 / 0.85},
                            {0.0, 17.0 / 24.0, 183.4165048982, 14.6794447181}};
  for (const ZeroCase& c : cases) {
    SlabCheckPointLimit p = LimitPoint();
    p.FatigueMoment[0][1] = {c.permanent, 0.0};
    SlabFatigueCheck(p, LimitHeader(), Rules(), 0, 1, 1);
    EXPECT_EQ(p.FatigueSteelStress[0][1][1], 0.0);
    EXPECT_EQ(p.StateSteelStress[0][1][1], 0.0);
    EXPECT_EQ(p.StateConcreteStress[0][1][1], 0.0);
    Near(p.ConcreteFatigueCoefficient[0][1], c.slope);
    EXPECT_DOUBLE_EQ(p.SteelMinerTerm[0][1][0], 2e6) << c.permanent;
    Near(p.SteelMinerTerm[0][1][1], 87.8429917098);
    EXPECT_DOUBLE_EQ(p.ConcreteMinerTerm[0][1][0], 2e6) << c.permanent;
    EXPECT_DOUBLE_EQ(p.ConcreteMinerTerm[0][1][1], 2e6) << c.permanent;
    EXPECT_DOUBLE_EQ(p.SteelEquivalentCycles[0][1], 2000087.843) << c.permanent;
    EXPECT_DOUBLE_EQ(p.ConcreteEquivalentCycles[0][1], 4e6) << c.permanent;
    Near(p.SteelFatigueStrength[0][1], c.steelStrength);
    Near(p.ConcreteFatigueStrength[0][1], c.concreteStrength);
    EXPECT_EQ(p.SteelFatigueRatio[0][1], 0.0) << c.permanent;
    EXPECT_EQ(p.ConcreteFatigueRatio[0][1], 0.0) << c.permanent;
    EXPECT_TRUE(RatioHolds(p.SteelFatigueRatio[0][1])) << c.permanent;
    EXPECT_TRUE(RatioHolds(p.ConcreteFatigueRatio[0][1])) << c.permanent;
  }
}

// Kind 2 with no vehicle moment: the states' factors W/Wm weigh the steel
// cycles, 1, 0.5^(1/0.12) and 0.25^(1/0.12) times 10⁵ each:
//   0.5^8.3333 = 0.0031003927, 0.25^8.3333 = 0.0000096124
//   Ns = 100 000 + 310.03927 + 0.96124 = 100 311.00051 → 100 311.001
// and a fourth state beyond the three listed loads has no stress and adds
// no steel cycles (its concrete term is its 10⁵ cycles).
TEST(SlabFatigueCheck, ZeroVehicleMomentWeighsTheListedLoads) {
  SlabCheckPointLimit p = LimitPoint();
  p.FatigueMoment[0][1] = {10.0, 0.0};
  p.FatigueVehicleKind = 2;
  p.FatigueLoadCount = 3;
  p.FatigueLoads[0] = 100.0;
  p.FatigueLoads[1] = 50.0;
  p.FatigueLoads[2] = 25.0;
  p.FatigueStateCount[0][1] = 4.0;
  for (int t = 0; t < 4; ++t) p.StateCycles[0][1][t] = 1e5;
  SlabFatigueCheck(p, LimitHeader(), Rules(), 0, 1, 1);
  EXPECT_DOUBLE_EQ(p.SteelMinerTerm[0][1][0], 1e5);
  Near(p.SteelMinerTerm[0][1][1], std::pow(0.5, 1.0 / 0.12) * 1e5);
  EXPECT_NEAR(p.SteelMinerTerm[0][1][1], 310.039, 0.0005);
  EXPECT_NEAR(p.SteelMinerTerm[0][1][2], 0.961, 0.0005);
  EXPECT_EQ(p.SteelMinerTerm[0][1][3], 0.0);
  EXPECT_DOUBLE_EQ(p.ConcreteMinerTerm[0][1][3], 1e5);
  EXPECT_DOUBLE_EQ(p.SteelEquivalentCycles[0][1], 100311.001);
  EXPECT_DOUBLE_EQ(p.ConcreteEquivalentCycles[0][1], 4e5);
  EXPECT_EQ(p.SteelFatigueRatio[0][1], 0.0);
  EXPECT_EQ(p.ConcreteFatigueRatio[0][1], 0.0);
}

// No fatigue loading: a gantry crane (kind 3) that does not travel, with no
// containers handled, passes its one state with 0 cycles; or the record has
// no load state at all. Nothing is damaged: the equivalent cycles are 0, the
// strengths and ratios of steel and concrete 0 (O.K.), while the stresses are
// those of the worked case (σsr = 109.920579, σcr = 4.0725139 N/mm²).
TEST(SlabFatigueCheck, NoCyclesIsNoFatigueLoadingAndPasses) {
  struct NoLoadingCase {
    const char* what;
    double kind;
    double stateCount;
  };
  const NoLoadingCase cases[] = {{"crane without travel, no containers", 3, 1.0},
                                 {"truck with no cargo", 0, 2.0},
                                 {"no load state", 0, 0.0}};
  for (const NoLoadingCase& c : cases) {
    SlabCheckPointLimit p = LimitPoint();
    p.FatigueVehicleKind = static_cast<std::int16_t>(c.kind);
    FillQuad(p.FatigueStateCount, c.stateCount);
    for (auto& byPart : p.StateCycles)
      for (auto& byState : byPart) byState.fill(0.0);
    SlabFatigueCheck(p, LimitHeader(), Rules(), 0, 1, 1);
    const FatigueExpected e;
    Near(p.FatigueSteelStress[0][1][1], e.steel[1]);
    Near(p.FatigueConcreteStress[0][1][1], e.concrete[1]);
    EXPECT_EQ(p.SteelEquivalentCycles[0][1], 0.0) << c.what;
    EXPECT_EQ(p.ConcreteEquivalentCycles[0][1], 0.0) << c.what;
    EXPECT_EQ(p.SteelFatigueStrength[0][1], 0.0) << c.what;
    EXPECT_EQ(p.SteelFatigueRatio[0][1], 0.0) << c.what;
    EXPECT_EQ(p.ConcreteFatigueStrength[0][1], 0.0) << c.what;
    EXPECT_EQ(p.ConcreteFatigueRatio[0][1], 0.0) << c.what;
    EXPECT_TRUE(RatioHolds(p.SteelFatigueRatio[0][1])) << c.what;
    EXPECT_TRUE(RatioHolds(p.ConcreteFatigueRatio[0][1])) << c.what;
  }
}

// Punching fatigue without cycles in either span: Vpcd is still the fatigue
// capacity, 1.5 · 0.926 · 1.2 · 1.2 · 2000 · 200 / 1.3 / 1000
// = 800 064 / 1300 = 615.433846 → 615.434 kN; Vrpd and the ratio are 0.
// With cycles in one span only, Np is that span's and Vrpd the usual one.
TEST(SlabFatigueCheck, PunchingWithoutCyclesInEitherSpanPasses) {
  SlabCheckData data = LimitData();
  SlabCheckPointLimit& p = data.SlabLimitPoints[0];
  p.PunchBetaP = 0.926;
  p.PunchDepth = 200.0;
  for (auto& byPart : p.StateCycles)
    for (auto& byState : byPart) byState.fill(0.0);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) SlabFatigueCheck(p, data.Header, Rules(), i, j, 1);
  EXPECT_NEAR(p.FatiguePunchCapacity[0][0], 615.434, 1e-9);
  EXPECT_EQ(p.PunchFatigueStrength[0][0], 0.0);
  EXPECT_EQ(p.PunchFatigueRatio[0][0], 0.0);
  EXPECT_TRUE(RatioHolds(p.PunchFatigueRatio[0][0]));

  // Direction 1 loaded again: Np = Nc(1, 1) = 2 006 609.263 (the worked
  // case); Vrpd = (1 − 10/615.434) · 615.434 · (1 − 6.3024628/14)
  //            = 605.434 · 0.5498241 = 332.882…; ratio = 1.1 · 60 / Vrpd.
  p.StateCycles[1][1][0] = 2e6;
  p.StateCycles[1][1][1] = 2e6;
  SlabFatigueCheck(p, data.Header, Rules(), 1, 1, 1);
  const FatigueExpected e;
  Near(p.ConcreteEquivalentCycles[1][1], e.concreteCycles);
  const double vrpd = 605.434 * (1.0 - std::log10(e.concreteCycles) / 14.0);
  Near(p.PunchFatigueStrength[0][0], vrpd);
  Near(p.PunchFatigueRatio[0][0], 1.1 * 60.0 / vrpd);
}

TEST(SlabFatigueCheck, ZeroPunchingCapacityIsNeverOk) {
  SlabCheckPointLimit p = LimitPoint();
  p.PunchBetaP = 0.926;
  p.PunchDepth = 200.0;
  p.PunchBetaD = 0.0;  // Vpcd = 0: Vrpd = (1 − 10/0) · 0 = NaN
  SlabFatigueCheck(p, LimitHeader(), Rules(), 0, 1, 1);
  EXPECT_FALSE(RatioHolds(p.PunchFatigueRatio[0][0]));
}

TEST(SlabFatigueCheck, PermanentPunchingForceBeyondTheCapacityIsNeverOk) {
  // Vpd above Vpcd makes Vrpd negative, and the ratio with it.
  SlabCheckPointLimit p = LimitPoint();
  p.PunchBetaP = 0.926;
  p.PunchDepth = 200.0;
  p.PermanentPunchForce[0][0] = 700.0;
  SlabFatigueCheck(p, LimitHeader(), Rules(), 0, 1, 1);
  EXPECT_LT(p.PunchFatigueStrength[0][0], 0.0);
  EXPECT_FALSE(RatioHolds(p.PunchFatigueRatio[0][0]));
}

}  // namespace
}  // namespace dravik::kelvane
