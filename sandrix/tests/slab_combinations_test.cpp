// Slab load combinations of a hand-made panel: the governing variant of each
// ultimate combination, its factors, the ultimate, serviceability and
// fatigue envelopes, all worked by hand below.

#include <gtest/gtest.h>

#include "common/batch_helpers.h"
#include "sandrix/slab/slab_combinations.h"

namespace dravik::sandrix {
namespace {

class SlabCombinations : public ::testing::Test {
 protected:
  void SetUp() override { batch::SetRoundingSwitch(0); }
};

// Load factors: 自重 1.1 / 0.9, 常時積載 1.2 / 1.0, 揚圧力 1.0 / 0.5 (the
// two ultimate columns); serviceability 1.0; fatigue 1.0 for the permanent
// load and 0.8 for the vehicle.
LoadFactorTable Factors() {
  LoadFactorTable lf{};
  lf[0] = {1.1, 0.9, 1.0, 1.0};
  lf[1] = {1.2, 1.0, 1.0, 0.8};
  lf[7] = {1.0, 0.5, 1.0, 1.0};
  return lf;
}

// Design moments (support, span) and shears per load item 0 permanent,
// 1 surcharge, 2 vehicle distributed, 3 uplift, 4 wheel group.
CSlabPanel HandPanel() {
  CSlabPanel p;
  p.DesignMomentX = {{{-10.0, 6.0}, {-5.0, 3.0}, {-8.0, 4.0}, {4.0, -2.0}, {-20.0, 20.0}}};
  p.DesignMomentY = {{{-6.0, 3.0}, {-2.0, 1.0}, {-4.0, 2.0}, {2.0, -1.0}, {-10.0, 10.0}}};
  p.ShearX = {12.0, 6.0, 9.0, -5.0, 30.0};
  p.ShearY = {8.0, 3.0, 5.0, -3.0, 20.0};
  p.GovUniformSeries = 0;
  p.GovUniformIndex = 1;
  p.GovUniformRatedLoad = 250.0;
  p.GovWheelSeries = 3;
  p.GovWheelIndex = 2;
  p.GovWheelRatedLoad = 400.0;
  return p;
}

// Flags by slot: permanent, surcharge, vehicle distributed, wheel group,
// uplift; then three serviceability rows of the first four.
SlabCombinationFlags Flags() {
  SlabCombinationFlags f{};
  f[0] = {1, 1, 1, 0, 0};
  f[1] = {1, 0, 0, 1, 0};
  f[2] = {1, 0, 0, 0, 1};
  f[3] = {0, 0, 0, 0, 1};
  f[4] = {1, 1, 1, 0, 0};
  f[5] = {1, 0, 0, 1, 0};
  return f;
}

TEST_F(SlabCombinations, EnvelopeOfAHandMadePanel) {
  CSlabPanel p = HandPanel();
  CombinePanelLoads(p, Factors(), Flags());

  // Per combination: Mx support, Mx span, My support, My span, Vx, Vy.
  // c0 = 1.1·perm + 1.2·surcharge + 1.2·vehicle: −11 − 6 − 9.6 = −26.6 ...
  // c1 = 1.1·perm + 1.2·wheel: −11 − 24 = −35, 6.6 + 24 = 30.6 ...
  // c2 = perm and uplift: the 1.1 / 0.5 mix is largest, −11 + 2 = −9,
  //      6.6 − 1 = 5.6, −6.6 + 1 = −5.6, 3.3 − 0.5 = 2.8, 13.2 − 2.5, 8.8 − 1.5;
  // c3 = uplift alone at 1.0.
  const double table[4][6] = {
      {-26.6, 15.0, -13.8, 6.9, 31.2, 18.4},
      {-35.0, 30.6, -18.6, 15.3, 49.2, 32.8},
      {-9.0, 5.6, -5.6, 2.8, 10.7, 7.3},
      {4.0, -2.0, 2.0, -1.0, -5.0, -3.0},
  };
  for (int c = 0; c < 4; ++c) {
    EXPECT_NEAR(p.UltimateMomentX[c][0], table[c][0], 1e-9) << c;
    EXPECT_NEAR(p.UltimateMomentX[c][1], table[c][1], 1e-9) << c;
    EXPECT_NEAR(p.UltimateMomentY[c][0], table[c][2], 1e-9) << c;
    EXPECT_NEAR(p.UltimateMomentY[c][1], table[c][3], 1e-9) << c;
    EXPECT_NEAR(p.UltimateShearX[c], table[c][4], 1e-9) << c;
    EXPECT_NEAR(p.UltimateShearY[c], table[c][5], 1e-9) << c;
  }
  // Factors of c2 (support moment X): permanent 1.1, uplift 0.5.
  const std::array<double, 20> c2 = p.UltimateFactorsX[2];
  EXPECT_EQ((std::array<double, 5>{c2[0], c2[1], c2[2], c2[3], c2[4]}),
            (std::array<double, 5>{1.1, 0.0, 0.0, 0.0, 0.5}));
  // Group 1 (shear) and group 2 (span moment) of c1: 1.1 and 1.2 at the wheel.
  EXPECT_EQ(p.UltimateFactorsX[1][5], 1.1);
  EXPECT_EQ(p.UltimateFactorsX[1][8], 1.2);
  EXPECT_EQ(p.UltimateFactorsX[1][10], 1.1);
  EXPECT_EQ(p.UltimateFactorsX[1][13], 1.2);
  for (int k = 15; k < 20; ++k) EXPECT_EQ(p.UltimateFactorsX[1][k], 0.0) << "group 3 stays empty";

  // Cells n = s + 2j + 4i: upper side the most negative, lower side the
  // largest positive of the four combinations.
  const std::array<double, 8> design = {-35.0, 4.0, -2.0, 30.6, -18.6, 2.0, -1.0, 15.3};
  EXPECT_EQ(p.DesignMoment, design);
  EXPECT_NEAR(p.DesignShear[0][0], -5.0, 1e-12);
  EXPECT_NEAR(p.DesignShear[0][1], 49.2, 1e-12);
  EXPECT_NEAR(p.DesignShear[1][0], -3.0, 1e-12);
  EXPECT_NEAR(p.DesignShear[1][1], 32.8, 1e-12);

  // Serviceability: c0 = perm + surcharge + vehicle, c1 = perm + wheel,
  // c2 nothing: X −23 / 13 and −30 / 26, Y −12 / 6 and −16 / 13, shears 27,
  // 42 and 16, 28.
  EXPECT_EQ(p.ServiceFactors[0], (std::array<double, 4>{1.0, 1.0, 1.0, 0.0}));
  EXPECT_EQ(p.ServiceFactors[2], (std::array<double, 4>{}));
  EXPECT_DOUBLE_EQ(p.ServiceMomentX[0][0], -23.0);
  EXPECT_DOUBLE_EQ(p.ServiceShearY[1], 28.0);
  EXPECT_EQ(p.ServiceMoment[0], (std::array<double, 2>{-30.0, 26.0}));
  EXPECT_EQ(p.ServiceMoment[1], (std::array<double, 2>{-16.0, 13.0}));
  EXPECT_EQ(p.ServiceShear, (std::array<double, 2>{42.0, 28.0}));

  // Fatigue: permanent + 0.8 × vehicle. f0 (distributed): X −16.4 / 9.2,
  // Y −9.2 / 4.6; f1 (wheel group): X −26 / 22, Y −14 / 11, which replace
  // every value, so the wheel group's vehicle is recorded.
  EXPECT_NEAR(p.FatigueMomentX[0][0], -16.4, 1e-12);
  EXPECT_NEAR(p.FatigueMomentY[0][1], 4.6, 1e-12);
  EXPECT_NEAR(p.FatigueShearX[0], 19.2, 1e-12);
  EXPECT_NEAR(p.FatigueShearX[1], 36.0, 1e-12);
  EXPECT_EQ(p.FatigueFactors[1], (std::array<double, 2>{1.0, 0.8}));
  EXPECT_EQ(p.FatigueMoment[0], (std::array<double, 2>{-26.0, 22.0}));
  EXPECT_EQ(p.FatigueMoment[1], (std::array<double, 2>{-14.0, 11.0}));
  EXPECT_EQ(p.FatigueCombination, 1);
  EXPECT_EQ(p.FatigueVehicleSeries, 3);
  EXPECT_EQ(p.FatigueVehicleIndex, 2);
  EXPECT_EQ(p.FatigueVehicleRatedLoad, 400.0);
}

TEST_F(SlabCombinations, CombinationWithoutFlagsStaysZero) {
  CSlabPanel p = HandPanel();
  SlabCombinationFlags f = Flags();
  f[3] = {0, 0, 0, 0, 0};
  CombinePanelLoads(p, Factors(), f);
  EXPECT_EQ(p.UltimateMomentX[3], (std::array<double, 2>{}));
  EXPECT_EQ(p.UltimateMomentY[3], (std::array<double, 2>{}));
  EXPECT_EQ(p.UltimateShearX[3], 0.0);
  EXPECT_EQ(p.UltimateShearY[3], 0.0);
  EXPECT_EQ(p.UltimateFactorsX[3], (std::array<double, 20>{}));
  EXPECT_EQ(p.UltimateFactorsY[3], (std::array<double, 20>{}));
  // Without the uplift case no combination sags at the X support.
  EXPECT_EQ(p.DesignMoment[1], 0.0);
}

TEST_F(SlabCombinations, FirstVariantWinsBetweenEqualMagnitudes) {
  // Permanent −10 and a surcharge of 0: the variants with surcharge factor
  // 1.2 (w = 0..7) and 1.0 (w = 8..15) give the same −11; the first keeps
  // 1.2.
  CSlabPanel p;
  p.DesignMomentX[0] = {-10.0, 0.0};
  SlabCombinationFlags f{};
  f[0] = {1, 1, 0, 0, 0};
  CombinePanelLoads(p, Factors(), f);
  EXPECT_NEAR(p.UltimateMomentX[0][0], -11.0, 1e-12);
  EXPECT_EQ(p.UltimateFactorsX[0][0], 1.1);
  EXPECT_EQ(p.UltimateFactorsX[0][1], 1.2);
}

TEST_F(SlabCombinations, SignedEnvelopesKeepOnlyTheirSide) {
  // Every ultimate moment positive: the upper-side cells stay 0.
  CSlabPanel p;
  p.DesignMomentX[0] = {5.0, 2.0};
  SlabCombinationFlags f{};
  f[0] = {1, 0, 0, 0, 0};
  CombinePanelLoads(p, Factors(), f);
  EXPECT_EQ(p.DesignMoment[0], 0.0);
  EXPECT_EQ(p.DesignMoment[1], 5.5);
  EXPECT_EQ(p.DesignMoment[2], 0.0);
  EXPECT_EQ(p.DesignMoment[3], 2.2);
}

TEST_F(SlabCombinations, FatigueTieKeepsTheDistributedLoadAndItsVehicle) {
  // The distributed and the wheel-group moments are equal: the wheel group
  // replaces nothing, so the vehicle of the distributed load is recorded.
  CSlabPanel p = HandPanel();
  p.DesignMomentX[4] = p.DesignMomentX[2];
  p.DesignMomentY[4] = p.DesignMomentY[2];
  CombinePanelLoads(p, Factors(), Flags());
  EXPECT_EQ(p.FatigueCombination, 0);
  EXPECT_EQ(p.FatigueVehicleIndex, 1);
  EXPECT_EQ(p.FatigueVehicleRatedLoad, 250.0);
  EXPECT_NEAR(p.FatigueMoment[0][0], -16.4, 1e-12);
}

}  // namespace
}  // namespace dravik::sandrix
