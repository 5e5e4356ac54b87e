#include "kelvane/checks/slab_check_coefficients.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace dravik::kelvane {
namespace {

struct BetaCase {
  double steelRatio;
  double expected;
};

// βp = (100·p)^(1/3), capped at 1.5, 3 decimals:
//   0.004 → 0.4^(1/3) = 0.73681 → 0.737
//   0.04  → 4^(1/3)   = 1.58740 → capped 1.5
//   0.00794 → 0.794^(1/3) = 0.92599 → 0.926
//   0.03375 → 3.375^(1/3) = 1.5 exactly, not above the cap
const BetaCase kBetaCases[] = {
    {0.004, 0.737}, {0.04, 1.5}, {0.00794, 0.926}, {0.03375, 1.5}, {0.0, 0.0}};

TEST(SteelRatioFactor, IsCubeRootOfPercentCappedAndRounded) {
  for (const BetaCase& c : kBetaCases) {
    for (bool halfUp : {true, false}) {
      EXPECT_DOUBLE_EQ(SteelRatioFactor(c.steelRatio, halfUp), c.expected) << c.steelRatio;
    }
  }
}

struct ChlorideRatioCase {
  double structureFactor;
  double concentration;
  double limit;
  double expected;
};

// γi·Cd/Clim; a limit of 0 allows nothing: 0 without chloride, 99999 with.
const ChlorideRatioCase kChlorideRatioCases[] = {
    {1.1, 0.6, 1.2, 0.55},      // 0.66 / 1.2
    {1.0, 2.4, 1.2, 2.0},
    {1.0, 0.0, 1.2, 0.0},
    {1.0, 2.162335, 0.0, 99999.0},
    {1.0, 1e-9, 0.0, 99999.0},  // any chloride at all
    {1.0, 0.0, 0.0, 0.0},
    {0.0, 2.0, 0.0, 0.0},       // γi = 0 asks nothing of the limit
};

TEST(ChlorideRatio, ALimitOfZeroAllowsNoChloride) {
  for (const ChlorideRatioCase& c : kChlorideRatioCases) {
    EXPECT_DOUBLE_EQ(ChlorideRatio(c.structureFactor, c.concentration, c.limit), c.expected)
        << c.structureFactor << " " << c.concentration << " " << c.limit;
  }
  // A concentration that is not a number stays one.
  EXPECT_TRUE(std::isnan(ChlorideRatio(1.0, std::numeric_limits<double>::quiet_NaN(), 0.0)));
  EXPECT_TRUE(std::isnan(ChlorideRatio(1.0, std::numeric_limits<double>::quiet_NaN(), 1.2)));
}

TEST(CrackWidthK2, FollowsConcreteStrength) {
  // 15 / (24 + 20) + 0.7 = 0.340909… + 0.7 = 1.040909…
  EXPECT_NEAR(CrackWidthK2(24.0), 1.0409090909, 1e-9);
  // 15 / (30 + 20) + 0.7 = 1.0
  EXPECT_DOUBLE_EQ(CrackWidthK2(30.0), 1.0);
}

struct CoverCase {
  double effectiveCover;
  double largerBar;
  double expected;
};

// c = cover − (10·floor(bar / 20) + 10):
//   D16, 80: floor(0.8) = 0 → 80 − 10 = 70
//   D22, 90: floor(1.1) = 1 → 90 − 20 = 70
//   D41, 90: floor(2.05) = 2 → 90 − 30 = 60
//   D19, 90: floor(0.95) = 0 → 80;  D38: floor(1.9) = 1 → 70;  D51: 2 → 60
const CoverCase kCoverCases[] = {{80, 16, 70}, {90, 22, 70}, {90, 41, 60},
                                 {90, 19, 80}, {90, 38, 70}, {90, 51, 60}};

TEST(NetCoverToBar, DeductsTenPlusTenForEveryFullTwenty) {
  for (const CoverCase& c : kCoverCases) {
    EXPECT_DOUBLE_EQ(NetCoverToBar(c.effectiveCover, c.largerBar), c.expected)
        << "D" << c.largerBar << " with " << c.effectiveCover;
  }
}

TEST(CrackWidthCover, MinimumCoversUnlessInputCoversAreUsed) {
  SlabCheckHeader h;
  h.EffectiveCover = {{{80.0, 85.0}, {90.0, 95.0}}};  // [side][direction]
  h.UseInputCover = 0;
  EXPECT_EQ(CrackWidthCover(h, 0, 1, 22), 50.0);
  EXPECT_EQ(CrackWidthCover(h, 1, 1, 22), 70.0);
  EXPECT_EQ(ChlorideCover(h, 1, 22), 70.0);
  h.UseInputCover = 1;
  EXPECT_EQ(CrackWidthCover(h, 0, 1, 22), 85.0 - 20.0);  // upper face, direction 1
  EXPECT_EQ(CrackWidthCover(h, 1, 0, 22), 90.0 - 20.0);  // lower face, direction 0
  EXPECT_EQ(ChlorideCover(h, 1, 41), 95.0 - 30.0);        // always the lower face
}

TEST(RoundSixDecimalsHalfEven, IgnoresTheRoundingOption) {
  EXPECT_DOUBLE_EQ(RoundSixDecimalsHalfEven(0.0015326470), 0.001533);
  EXPECT_DOUBLE_EQ(RoundSixDecimalsHalfEven(0.6087654865), 0.608765);
  // 2.5·10⁻⁶ and 3.5·10⁻⁶ scale back to 2.5 and 3.5 exactly: halves, which
  // go to the even digit.
  EXPECT_DOUBLE_EQ(RoundSixDecimalsHalfEven(2.5 / 1e6), 2e-6);
  EXPECT_DOUBLE_EQ(RoundSixDecimalsHalfEven(3.5 / 1e6), 4e-6);
}

struct K1Case {
  double permanent;
  double variable;
  double expected;
};

// k1 follows the sign of the variable moment, or of the permanent moment when
// the variable moment is 0: negative 1.0, positive 0.85; both 0 give 1.0.
const K1Case kK1Cases[] = {{25, -40, 1.0},  {25, 0, 0.85}, {-25, 0, 1.0}, {-25, 40, 0.85},
                           {0, 0, 1.0},     {0, -1, 1.0},  {0, 1, 0.85},  {-0.0, 0.0, 1.0}};

TEST(ConcreteFatigueFactor, FollowsTheMomentSigns) {
  for (const K1Case& c : kK1Cases) {
    const double k1 = ConcreteFatigueFactor(c.permanent, c.variable);
    EXPECT_DOUBLE_EQ(k1, c.expected) << c.permanent << " / " << c.variable;
  }
}

struct StateCountCase {
  double count;
  std::optional<int> expected;
};

// Last state = count − 1 rounded, halves to even: 2.5 → 1.5 → 2 and
// 3.5 → 2.5 → 2, both three states; 0 → −1: none; 12 → 11: twelve; 12.6 →
// 11.6 → 12: beyond the record.
const StateCountCase kStateCases[] = {{2.0, 2},  {2.5, 3},  {3.5, 3},        {0.0, 0},
                                      {-3.0, 0}, {12.0, 12}, {12.6, std::nullopt}};

TEST(FatigueStatesInSums, RoundsTheLastStateHalvesToEven) {
  for (const StateCountCase& c : kStateCases) {
    EXPECT_EQ(FatigueStatesInSums(c.count), c.expected) << c.count;
  }
  EXPECT_EQ(FatigueStatesInSums(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
  EXPECT_EQ(FatigueStatesInSums(1e300), std::nullopt);
}

// n = Es / Ec from the two moduli of the file's head, as the builder and the
// frame analysis take it: 200 / 28 = 7.142857…, where the head's own n reads
// 7.143; a head without a modulus falls back on its n.
TEST(ModularRatio, IsTheRatioOfTheModuliNotTheRoundedHeadValue) {
  SlabCheckHeader h;
  h.SteelYoungModulus = 200.0;
  h.ConcreteYoungModulus = 28.0;
  h.ModularRatio = 7.143;
  EXPECT_DOUBLE_EQ(ModularRatio(h), 200.0 / 28.0);
  EXPECT_NEAR(ModularRatio(h), 7.1428571, 1e-7);
  h.ConcreteYoungModulus = 25.0;
  EXPECT_EQ(ModularRatio(h), 8.0);
  h.ConcreteYoungModulus = 0.0;
  EXPECT_EQ(ModularRatio(h), 7.143);
}

}  // namespace
}  // namespace dravik::kelvane
