/*
 * Checks the values CDesignData derives from its input fields: factored strengths, effective
 * depths, bar areas, reinforcement arrangements and stirrup areas. The tests set inputs on a
 * fixture object whose bar table is already filled, run the calculation and read the result arrays
 * back. For reinforcement, candidate bars are found per layer first and then joined into
 * arrangements, so those tests cover both stages.
 */
#include <gtest/gtest.h>

#include "common/batch_helpers.h"
#include "torvane/checks/design_data.h"

namespace dravik::torvane {
namespace {

class DesignDataTest : public ::testing::Test {
 protected:
  // The rounding switch is set through a free function, not on d_, so it is set again here rather
  // than inherited from an earlier test.
  void SetUp() override {
    batch::SetRoundingSwitch(0);
    d_.BeamWidth = 1000;
    d_.SideCover = {100, 100};
    d_.InitFrameBarTable();
  }
  CDesignData d_;
};

// f'cd = 24 / 1.3 = 18.4615 → 18.462; fvcd = 0.2 × 18.462^(1/3) = 0.52859;
// punching 0.2 × √18.462 = 0.85935; fwcd = 1.25 × √18.462 = 5.37093.
TEST_F(DesignDataTest, UltimateStrengthsOfConcrete) {
  d_.ConcreteStrength = 24;
  d_.RebarYield = 345;
  d_.RebarTensile = 490;
  // Factors pair with results by index: entry 0 divides 24 by 1.3, entry 1 leaves it at 24, and
  // entry 2 of the rebar factors divides 345 by 1.05.
  d_.MaterialFactorConcrete = {1.3, 1.0, 1.0};
  d_.MaterialFactorRebar = {1.0, 1.0, 1.05};
  d_.ConcreteModulus = 25;
  d_.RebarModulus = 200;
  d_.PrepareDesignStrengths();
  EXPECT_DOUBLE_EQ(d_.DesignCompressive[0], 18.462);
  EXPECT_DOUBLE_EQ(d_.ShearStrength[0], 0.529);
  EXPECT_DOUBLE_EQ(d_.PunchingStrength[0], 0.859);
  EXPECT_DOUBLE_EQ(d_.WebCrushingStrength[0], 5.371);
  EXPECT_DOUBLE_EQ(d_.DesignCompressive[1], 24.0);
  EXPECT_DOUBLE_EQ(d_.DesignYield[2], 328.571);  // 345 / 1.05
  EXPECT_DOUBLE_EQ(d_.DesignTensile[0], 490.0);
  EXPECT_DOUBLE_EQ(d_.ModularRatio, 8.0);
  EXPECT_NEAR(d_.RebarShearYield, 199.186, 0.001);  // 345 / √3
}

// Index 0 gives 1500 − 100 = 1400 and index 1 gives 1500 − 150 − 10 = 1340. The compression depths
// use the opposite cover: 150 for index 0, 100 − 10 = 90 for index 1. The offset thus enters index
// 1 only.
TEST_F(DesignDataTest, EffectiveDepthsFromTheCovers) {
  d_.BeamDepth = 1500;
  d_.ReinforcementDepth0 = 100;
  d_.ReinforcementDepth1 = 150;
  d_.ReinforcementOffset = 10;
  d_.MaterialFactorConcrete = {1, 1, 1};
  d_.MaterialFactorRebar = {1, 1, 1};
  d_.PrepareDesignStrengths();
  EXPECT_DOUBLE_EQ(d_.EffectiveDepth0, 1400.0);
  EXPECT_DOUBLE_EQ(d_.EffectiveDepth1, 1340.0);
  EXPECT_DOUBLE_EQ(d_.CompressionDepth0, 150.0);
  EXPECT_DOUBLE_EQ(d_.CompressionDepth1, 90.0);
}

// π d² / 4 rounded to 3 decimals.
TEST_F(DesignDataTest, BarTable) {
  const double areas[kBarCount] = {31.669,  71.331,  126.677, 198.557,  286.521,  387.076, 506.707,
                                   642.424, 794.226, 956.623, 1140.092, 1339.646, 2026.83};
  for (int i = 0; i < kBarCount; ++i) EXPECT_DOUBLE_EQ(d_.BarArea[i], areas[i]) << i;
  EXPECT_DOUBLE_EQ(d_.BarDesignation[12], 51.0);
  // Areas come from this diameter, not the designation: 6.35 gives 31.669, where 6 would give
  // 28.274.
  EXPECT_DOUBLE_EQ(d_.BarDiameter[0], 6.35);
}

struct LayerCase {
  int bars;
  int candidates;
  double spacing;
};

class LayerCandidatesTest : public DesignDataTest, public ::testing::WithParamInterface<LayerCase> {};

// Width 1000 less covers of 100: the spacing is 800 / (n − 1).
TEST_P(LayerCandidatesTest, BarsBelowTheSpacing) {
  d_.BarLayers = {1, 0};
  d_.BarCount[0] = {GetParam().bars, 0, 0};
  d_.BuildBarArrangements();
  // Must stop the test on failure, because front() and back() on an empty vector are undefined.
  ASSERT_EQ(d_.LayerBar[0][0].size(), std::size_t(GetParam().candidates));
  EXPECT_DOUBLE_EQ(d_.LayerBar[0][0].front(), 6.0);
  EXPECT_DOUBLE_EQ(d_.LayerSpacing[0][0].front(), GetParam().spacing);
  // Candidates start at bar index 0 here, so the last one has index candidates − 1.
  EXPECT_DOUBLE_EQ(d_.LayerArea[0][0].back(), GetParam().bars * d_.BarArea[GetParam().candidates - 1]);
  EXPECT_EQ(d_.ArrangementArea[0].size(), std::size_t(GetParam().candidates));
  EXPECT_TRUE(d_.ArrangementArea[1].empty());
}

// At a spacing of 40 the list ends at D38, since D41 no longer fits, leaving 11 of 13 sizes. A
// single bar has no gap to divide by and takes the full 800.
INSTANTIATE_TEST_SUITE_P(Spacings, LayerCandidatesTest,
                         ::testing::Values(LayerCase{5, 13, 200}, LayerCase{9, 13, 100}, LayerCase{21, 11, 40},
                                           LayerCase{1, 13, 800}));

TEST_F(DesignDataTest, SmallestBarIndexLimitsTheCandidates) {
  d_.BarLayers = {1, 1};
  d_.BarCount = {{{5, 0, 0}, {5, 0, 0}}};
  // The last valid index is 12, so 13 leaves no candidate, and the empty layer must yield no
  // arrangement.
  d_.SmallestBarIndex = 13;
  d_.BuildBarArrangements();
  EXPECT_TRUE(d_.LayerBar[0][0].empty());
  EXPECT_TRUE(d_.ArrangementArea[0].empty());
}

// Layer 0 (5 bars, a = 200) from D32: D32, D35, D38, D41, D51; layer 1
// (21 bars, a = 40): D32, D35, D38.
TEST_F(DesignDataTest, OneBarSizePairsTheLayersByPosition) {
  d_.BarLayers = {2, 0};
  d_.BarCount[0] = {5, 21, 0};
  d_.SmallestBarIndex = 8;
  d_.CombineLayers = 0;
  d_.BuildBarArrangements();
  ASSERT_EQ(d_.LayerBar[0][0].size(), 5u);
  ASSERT_EQ(d_.LayerBar[0][1].size(), 3u);
  // Pairing stops at the shorter layer, so D41 and D51 of layer 0 are dropped.
  ASSERT_EQ(d_.ArrangementArea[0].size(), 3u);
  for (int t = 0; t < 3; ++t) {
    EXPECT_DOUBLE_EQ(d_.ArrangementBar[0][0][t], d_.BarDesignation[8 + t]);
    EXPECT_DOUBLE_EQ(d_.ArrangementBar[0][1][t], d_.BarDesignation[8 + t]);
    // The unused third layer is padded with zeros to keep the vectors the same length.
    EXPECT_DOUBLE_EQ(d_.ArrangementBar[0][2][t], 0.0);
    EXPECT_DOUBLE_EQ(d_.ArrangementSpacing[0][0][t], 200.0);
    EXPECT_DOUBLE_EQ(d_.ArrangementSpacing[0][1][t], 40.0);
    EXPECT_DOUBLE_EQ(d_.ArrangementSpacing[0][2][t], 0.0);
    EXPECT_DOUBLE_EQ(d_.ArrangementArea[0][t], 26 * d_.BarArea[8 + t]);
  }
}

TEST_F(DesignDataTest, TwoBarSizesCombineEveryCandidateInAscendingArea) {
  d_.BarLayers = {2, 0};
  d_.BarCount[0] = {5, 21, 0};
  d_.SmallestBarIndex = 8;
  d_.CombineLayers = 1;
  d_.BuildBarArrangements();
  const auto& area = d_.ArrangementArea[0];
  // 5 candidates × 3 candidates.
  ASSERT_EQ(area.size(), 15u);
  for (std::size_t i = 1; i < area.size(); ++i) EXPECT_LE(area[i - 1], area[i]) << i;
  EXPECT_DOUBLE_EQ(area.front(), 26 * d_.BarArea[8]);
  // Each layer keeps its own limit: D51 fits at 200, but D38 is the largest below 40.
  EXPECT_DOUBLE_EQ(area.back(), 5 * d_.BarArea[12] + 21 * d_.BarArea[10]);
}

// D41 and D51 in both layers. With 5 and 10 bars, (D51, D41) has less steel
// than (D41, D51) and moves ahead of it.
TEST_F(DesignDataTest, ArrangementsSortedByArea) {
  d_.BarLayers = {2, 0};
  d_.BarCount[0] = {5, 10, 0};
  d_.SmallestBarIndex = 11;
  d_.CombineLayers = 1;
  d_.BuildBarArrangements();
  ASSERT_EQ(d_.ArrangementArea[0].size(), 4u);
  // Read both vectors by column. (D51, D41) has 5 × 2026.83 + 10 × 1339.646 = 23530.61, against
  // 26966.53 for (D41, D51).
  EXPECT_EQ(d_.ArrangementBar[0][0], (std::vector<double>{41, 51, 41, 51}));
  EXPECT_EQ(d_.ArrangementBar[0][1], (std::vector<double>{41, 41, 51, 51}));
}

// With 5 bars in both layers (D41, D51) and (D51, D41) hold the same steel.
TEST_F(DesignDataTest, EqualAreasKeepTheirOrder) {
  d_.BarLayers = {2, 0};
  d_.BarCount[0] = {5, 5, 0};
  d_.SmallestBarIndex = 11;
  d_.CombineLayers = 1;
  d_.BuildBarArrangements();
  ASSERT_EQ(d_.ArrangementArea[0].size(), 4u);
  EXPECT_DOUBLE_EQ(d_.ArrangementArea[0][1], d_.ArrangementArea[0][2]);
  // A sort that swapped equal areas would put 51 before 41 in the middle two entries.
  EXPECT_EQ(d_.ArrangementBar[0][0], (std::vector<double>{41, 41, 51, 51}));
  EXPECT_EQ(d_.ArrangementBar[0][1], (std::vector<double>{41, 51, 41, 51}));
}

TEST_F(DesignDataTest, StirrupAreaOfAllLegs) {
  d_.StirrupDiameter = {13, 14};
  d_.StirrupLegs = {2, 2};
  d_.CalcStirrupAreas();
  // Stirrup areas are rounded to 1 decimal: 506.708 becomes 506.7.
  EXPECT_DOUBLE_EQ(d_.StirrupArea[0], 506.7);  // 2 × 2 × 126.677
  EXPECT_DOUBLE_EQ(d_.StirrupArea[1], 0.0);    // no such bar
  d_.StirrupDiameter = {0, 16};
  d_.StirrupLegs = {2, 3};
  // A repeated call must replace earlier results: index 0 falls from 506.7 back to 0.
  d_.CalcStirrupAreas();
  EXPECT_DOUBLE_EQ(d_.StirrupArea[0], 0.0);
  EXPECT_DOUBLE_EQ(d_.StirrupArea[1], 1191.3);  // 2 × 3 × 198.557 = 1191.342
}

}  // namespace
}  // namespace dravik::torvane
