// Soil layers, nodes, members and piles of the frame model.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "common/batch_helpers.h"
#include "torvane/frame/frame_member.h"
#include "torvane/frame/frame_node.h"
#include "torvane/frame/frame_pile.h"

namespace dravik::torvane {
namespace {

// --- Soil layers ---

// E0 = 2800 N = 28000; kH = (√(D/β)/0.3)^(−3/4) E0/0.3 = (6.667)^(−0.75) × 93333.3.
TEST(SoilLayerTest, SpringFromDeformationModulusOfTheNValue) {
  // Type 3 derives E0 from an N value, while type 4 takes E0 as given. Both then apply the width
  // formula and set the second modulus to twice the first.
  CSoilLayer layer(10, 0, 0, 3, 0, 0, 0, 0);
  // The fourth argument is the N value and the fifth is β, so √(1.0 / 0.25) = 2 and the ratio to
  // 0.3 is 6.667.
  layer.CalcLayerSpringModulus(1.0, 0, 0, 10, 0.25);
  EXPECT_DOUBLE_EQ(layer.DeformationModulus, 28000.0);
  EXPECT_NEAR(layer.SpringModulus, 22495.996, 0.001);
  EXPECT_NEAR(layer.SpringModulus2, 44991.99, 0.01);
}

TEST(SoilLayerTest, SpringFromGivenDeformationModulus) {
  // E0 = 28000 equals what type 3 gets from N = 10, so the same spring must result. The N argument
  // of −1 has no effect on this type.
  CSoilLayer layer(0, 28000, 0, 4, 0, 0, 0, 0);
  layer.CalcLayerSpringModulus(1.0, 0, 0, -1, 0.25);
  EXPECT_NEAR(layer.SpringModulus, 22495.996, 0.001);
  EXPECT_NEAR(layer.SpringModulus2, 2 * layer.SpringModulus, 1e-9);
}

TEST(SoilLayerTest, SpringProportionalToTheNValue) {
  CSoilLayer layer(0, 0, 0, 1, 0, 0, 0, 0);
  // The layer's own N is 0, so the 8 in the call is what counts: 1500 × 8 = 12000. The second
  // modulus is not doubled for this type.
  layer.CalcLayerSpringModulus(1.0, 0, 0, 8, 0.25);
  EXPECT_DOUBLE_EQ(layer.SpringModulus, 12000.0);
  EXPECT_DOUBLE_EQ(layer.SpringModulus2, 12000.0);
}

// kH runs from 2000 at N = 1 to 100000 at N = 50 on logarithmic scales.
TEST(SoilLayerTest, SpringOnTheLogarithmicLine) {
  for (auto [n, kH] : {std::pair{1.0, 2000.0}, {50.0, 100000.0}}) {
    // Type 2 reads the N stored in the layer: the call passes 0, yet the result follows n. Both
    // end points satisfy kH = 2000 N, since 100000 / 2000 = 50, so the logarithmic line has slope
    // one.
    CSoilLayer layer(n, 0, 0, 2, 0, 0, 0, 0);
    layer.CalcLayerSpringModulus(1.0, 0, 0, 0, 0.25);
    EXPECT_NEAR(layer.SpringModulus, kH, kH * 1e-12) << n;
    EXPECT_DOUBLE_EQ(layer.SpringModulus2, layer.SpringModulus);
  }
}

TEST(SoilLayerTest, OtherTypeKeepsTheGivenModulus) {
  // Type 0 computes nothing: the third argument goes to both moduli unchanged, even though an N
  // value is present.
  CSoilLayer layer(10, 0, 1234, 0, 0, 0, 0, 0);
  layer.CalcLayerSpringModulus(1.0, 0, 0, 10, 0.25);
  EXPECT_DOUBLE_EQ(layer.SpringModulus, 1234.0);
  EXPECT_DOUBLE_EQ(layer.SpringModulus2, 1234.0);
  // N = 10 gives a sign of 1, while the all-zero layer on the next line gives −1.
  EXPECT_DOUBLE_EQ(layer.NSign, 1.0);
  EXPECT_DOUBLE_EQ(CSoilLayer(0, 0, 0, 0, 0, 0, 0, 0).NSign, -1.0);
}

// --- Battered piles ---

struct BatterCase {
  // In degrees. The sign matters: a positive angle lowers the spring and a negative one raises it.
  double angle;
  double factor;
};

class BatterPileFactorTest : public ::testing::TestWithParam<BatterCase> {};

TEST_P(BatterPileFactorTest, FactorOfTheAngle) {
  auto f = BatterPileFactor(GetParam().angle);
  // The factor comes back as an optional. Dereferencing an empty one is undefined, so the test has
  // to stop here if there is no factor.
  ASSERT_TRUE(f);
  EXPECT_NEAR(*f, GetParam().factor, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Angles, BatterPileFactorTest,
                         ::testing::Values(BatterCase{15, 0.62}, BatterCase{-15, 1.535}, BatterCase{20, 0.5},
                                           BatterCase{-20, 1.73}, BatterCase{10, 0.74}, BatterCase{-10, 1.34},
                                           BatterCase{0, 1.0}, BatterCase{5, 0.87}, BatterCase{-5, 1.17},
                                           BatterCase{25, 0.415}, BatterCase{-25, 1.985},
                                           BatterCase{29.9, 0.3317}));

// The limit itself is excluded on both sides. NaN compares false with any bound, so it must also
// end in the refusal and not slip through as an accepted angle.
TEST(BatterPileFactorTest, NoSpringFromThirtyDegrees) {
  for (double angle : {30.0, -30.0, 35.0, -35.0, 90.0, std::nan("")}) EXPECT_FALSE(BatterPileFactor(angle)) << angle;
}

// --- Nodes ---

struct NodeCase {
  // The first code sets the flags of set A and code2 those of set B; the variant applies to both.
  int code, variant, code2;
  // A flag of 1 leaves the component free and 0 holds it.
  std::array<double, 3> setA, setB;
};

class NodeFreeFlagsTest : public ::testing::TestWithParam<NodeCase> {};

// After a run the same array holds the displacements of each load case, so each case needs its own
// complete copy of the flags beforehand.
TEST_P(NodeFreeFlagsTest, SameFlagsInEveryLoadCase) {
  const auto& c = GetParam();
  CFrameNode node(0, 0, 0, c.code, c.variant, c.code2);
  for (int h = 0; h < kMaxLoadCases; ++h) {
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(node.FreeByCase[0][k][h], c.setA[k]) << "set A component " << k << " case " << h;
      EXPECT_EQ(node.FreeByCase[1][k][h], c.setB[k]) << "set B component " << k << " case " << h;
    }
  }
}

// Variant 1 of code 2 is the row where equal codes give different flags in the two sets. The last
// row mixes codes 3 and 0, which would expose a set filled from the wrong code.
INSTANTIATE_TEST_SUITE_P(Codes, NodeFreeFlagsTest,
                         ::testing::Values(NodeCase{3, 0, 3, {1, 1, 1}, {1, 1, 1}},
                                           NodeCase{1, 0, 1, {0, 0, 1}, {0, 0, 1}},
                                           NodeCase{0, 0, 0, {0, 0, 0}, {0, 0, 0}},
                                           NodeCase{2, 0, 2, {1, 0, 1}, {1, 0, 1}},
                                           NodeCase{2, 1, 2, {0, 1, 1}, {1, 1, 0}},
                                           NodeCase{3, 0, 0, {1, 1, 1}, {0, 0, 0}}));

TEST(FrameNodeTest, LoadRowsFilledInCaseOrderUpToThirtyTwo) {
  CFrameNode node(0, 0, 0, 3, 0, 3);
  // Eight loads more than there are rows. Loads 32 to 39 are dropped, and row 31 still holding 31
  // shows that they do not overwrite the last one.
  for (int h = 0; h < 40; ++h) node.AddNodeLoad(CFrameLoad({0, double(h), 0, 0, 0, 0}));
  EXPECT_EQ(node.LoadCount, kMaxLoadCases);
  EXPECT_DOUBLE_EQ(node.NodeLoads[0][1], 0.0);
  EXPECT_DOUBLE_EQ(node.NodeLoads[31][1], 31.0);
}

TEST(FrameNodeTest, InfluenceFlagsInStoredOrder) {
  // Different codes for the two sets make the halves of the result distinguishable. The second
  // half is not stored as computed: the leading 1 of Q ends up in the last place.
  CFrameNode node(0, 0, 0, 2, 1, 1);
  node.SetInfluenceFree();
  // P from code 2 variant 1: 0, 1, 1; Q from code 1 variant 1: 1, 0, 0.
  EXPECT_EQ(node.InfluenceFree, (std::array<double, 6>{0, 1, 1, 0, 0, 1}));
}

// --- Members ---

class FrameMemberTest : public ::testing::Test {
 protected:
  // GoogleTest constructs the fixture, including the section and layers below, before it calls
  // SetUp. The switch set here therefore applies to what the test bodies build and calculate.
  void SetUp() override { batch::SetRoundingSwitch(0); }

  // A pipe with given values: D 0.6, A 0.02, I 0.0009, E 2e8, weight 77 × A.
  CFrameSection pipe_{2, 0.6, 0.012, 0.02, 0.0009, 0.003, 0.21, 77.0, 2.0e8, 7.7e7, 0, 1, 0.0008, 0.001, 0};
  // With neither N nor E0 this layer gives a member an N value of −1, and a pile does not count
  // such a segment as embedded.
  CSoilLayer air_{0, 0, 0, 0, 0, 0, 0, 0};
  CSoilLayer sand_{10, 0, 0, 1, 0, 0, 0, 5};  // kH = 1500 N = 15000
};

TEST_F(FrameMemberTest, VerticalPileGeometry) {
  CFrameNode tip(0, -20, 0, 0, 0, 0), head(0, -5, 0, 3, 0, 3);
  // After the layer, the fifth argument is the seismic coefficient, the sixth the kind and the
  // eighth the batter angle in degrees. The eleventh selects influence mode and the last the
  // direction of the frame.
  CFrameMember m(&tip, &head, &pipe_, &sand_, 0.2, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(m.LengthExact, 15.0);
  EXPECT_DOUBLE_EQ(m.Length, 15.0);
  EXPECT_DOUBLE_EQ(m.DirectionA, 0.0);
  // The member runs upward from tip to head, yet the component is −1: the sign is opposite to that
  // of the Y coordinate.
  EXPECT_DOUBLE_EQ(m.DirectionB, -1.0);
  EXPECT_DOUBLE_EQ(m.PlaneXY, 1.0);
  EXPECT_DOUBLE_EQ(m.PlaneYZ, 0.0);
  EXPECT_DOUBLE_EQ(m.AngleXY, 90.0);
  // The inclination is AngleXY − 90, so it is 0 for a vertical member and −90 for a horizontal
  // one.
  EXPECT_DOUBLE_EQ(m.Inclination, 0.0);
  EXPECT_DOUBLE_EQ(m.AngleYZ, 0.0);
  EXPECT_DOUBLE_EQ(m.PileCos, -1.0);
  EXPECT_DOUBLE_EQ(m.NValue, 10.0);
  EXPECT_EQ(m.SoilInt7, 5);
  EXPECT_DOUBLE_EQ(m.Weight, 77.0 * 0.02);
  EXPECT_DOUBLE_EQ(m.GJ, 7.7e7 * 0.001);
}

TEST_F(FrameMemberTest, HorizontalBeamAlongX) {
  CFrameNode a(0, 1, 0, 3, 0, 3), b(2.4, 1, 0, 3, 0, 3);
  CFrameMember m(&a, &b, &pipe_, &air_, 0.2, 1, 0, 0, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(m.LengthExact, 2.4);
  EXPECT_DOUBLE_EQ(m.DirectionA, 1.0);
  EXPECT_DOUBLE_EQ(m.DirectionB, 0.0);
  EXPECT_DOUBLE_EQ(m.AngleXY, 0.0);
  EXPECT_DOUBLE_EQ(m.Inclination, -90.0);
  EXPECT_DOUBLE_EQ(m.NValue, -1.0);  // no N and no E0
}

TEST_F(FrameMemberTest, MemberAlongZUsesTheOtherPlane) {
  CFrameNode a(0, 1, 0, 3, 0, 3), b(0, 1, 3, 3, 0, 3);
  // The whole length of 3 lies in Z. With the last argument 1, DirectionA is therefore measured
  // along Z, 3 / 3 = 1, where the beam along X above has it along X.
  CFrameMember m(&a, &b, &pipe_, &air_, 0, 1, 0, 0, 0, 0, 0, 1);
  EXPECT_DOUBLE_EQ(m.DirectionA, 1.0);
  EXPECT_DOUBLE_EQ(m.PlaneYZ, 1.0);
  EXPECT_DOUBLE_EQ(m.PlaneXY, 0.0);
  EXPECT_DOUBLE_EQ(m.LengthYZ, 3.0);
}

TEST_F(FrameMemberTest, SeismicCoefficientByMode) {
  CFrameNode a(0, 0, 0, 3, 0, 3), b(1, 0, 0, 3, 0, 3);
  CFrameMember normal(&a, &b, &pipe_, &air_, 0.2, 1, 0, 0, 0, 0, 0, 0);
  CFrameMember influence(&a, &b, &pipe_, &air_, 0.2, 1, 0, 0, 0, 0, 1, 0);
  // Case indices start at 0. Each mode has its own seismic cases, in pairs of opposite sign, and
  // the remaining cases must stay at zero.
  for (int h = 0; h < kMaxLoadCases; ++h) {
    double expected = 0;
    if (h == 1 || h == 5 || h == 20 || h == 22) expected = 0.2;
    if (h == 2 || h == 6 || h == 21 || h == 23) expected = -0.2;
    EXPECT_DOUBLE_EQ(normal.SeismicByCase[h], expected) << h;
    EXPECT_DOUBLE_EQ(influence.SeismicByCase[h], h == 8 ? 0.2 : h == 9 ? -0.2 : 0.0) << h;
  }
}

TEST_F(FrameMemberTest, BundleMultipliesStiffnessButNotWeight) {
  CFrameSection row{2, 0.6, 0.012, 0.02, 0.0009, 0.003, 0.21, 77.0, 2.0e8, 7.7e7, 0, 1, 0.0008, 0.001, 3};
  CFrameNode a(0, 0, 0, 3, 0, 3), b(0, 1, 0, 3, 0, 3);
  CFrameMember m(&a, &b, &row, &air_, 0, 0, 0, 0, 0, 0, 0, 0);
  // Three piles in the row: 3 × 0.02 = 0.06, and the inertias are tripled likewise. The weight
  // below stays that of one pile. A count of 0, as in pipe_, leaves the stiffness of a single
  // pile.
  EXPECT_DOUBLE_EQ(m.A, 0.06);
  EXPECT_DOUBLE_EQ(m.I, 0.0027);
  EXPECT_DOUBLE_EQ(m.IOther, 0.0024);
  EXPECT_DOUBLE_EQ(m.Weight, 77.0 * 0.02);
  // Kind 2 in the parallel direction bends about the other axis, one pile.
  CFrameMember parallel(&a, &b, &row, &air_, 0, 2, 0, 0, 0, 0, 0, 1);
  EXPECT_DOUBLE_EQ(parallel.I, 0.0008);
  EXPECT_DOUBLE_EQ(parallel.IOther, 0.0009);
}

TEST_F(FrameMemberTest, NValueFromDeformationModulus) {
  // Without an N value the member converts E0 back through E0 = 2800 N: 5600 / 2800 = 2.
  CSoilLayer clay(0, 5600, 0, 4, 0, 0, 0, 0);
  CFrameNode a(0, -5, 0, 3, 0, 3), b(0, 0, 0, 3, 0, 3);
  CFrameMember m(&a, &b, &pipe_, &clay, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_NEAR(m.NValue, 2.0, 1e-12);
}

// c = (mid depth 7 + offset 1) × 2 + 20 = 36; N = 2c × divisor / 1000.
TEST_F(FrameMemberTest, CohesionAtMidDepthGivesNValue) {
  CSoilLayer clay(0, 0, 0, 1, 20, 2, 1, 0);
  CFrameNode a(0, -9, 0, 3, 0, 3), b(0, -5, 0, 3, 0, 3);
  CFrameMember m(&a, &b, &pipe_, &clay, 0, 0, 0, 0, 0, 0, 0, 0);
  // The argument is the divisor: 72 × 6 / 1000 = 0.432. The N value now comes from the strength,
  // as the layer's own N is 0.
  m.CalcSegmentCohesion(6.0);
  EXPECT_DOUBLE_EQ(m.Cohesion, 36.0);
  EXPECT_DOUBLE_EQ(m.UnconfinedStrength, 72.0);
  EXPECT_DOUBLE_EQ(m.NValue, 0.432);
}

// kH = 15000; f(15) = 0.62 → 9300, f(−15) = 1.535 → 23025;
// β = (0.6 kH / (4 × 2e8 × 0.0009))^(1/4).
TEST_F(FrameMemberTest, BatteredPileSpringsInFourStates) {
  CFrameNode tip(0, -20, 0, 0, 0, 0), head(0, -5, 0, 3, 0, 3);
  // The nodes are exactly vertical; the lean comes from the angle argument alone. For the first
  // state β = (0.6 × 9300 / 720000)^(1/4) = 0.2967.
  CFrameMember m(&tip, &head, &pipe_, &sand_, 0, 0, 0, 15.0, 0, 0, 0, 0);
  m.CalcSegmentSprings(0, 1.0);
  EXPECT_DOUBLE_EQ(m.SpringModulus, 15000.0);
  EXPECT_NEAR(m.SpringByState[0], 9300.0, 1e-9);
  EXPECT_NEAR(m.SpringByState[1], 23025.0, 1e-9);
  EXPECT_NEAR(m.SpringByState[2], 9300.0, 1e-9);
  EXPECT_NEAR(m.SpringByState[3], 23025.0, 1e-9);
  EXPECT_NEAR(m.BetaByState[0], 0.296705383, 1e-9);
  EXPECT_NEAR(m.BetaByState[1], 0.372181343, 1e-9);
  // The second set follows the angle in the Y-Z plane, 0 for this pile.
  for (int s = 0; s < 4; ++s) {
    EXPECT_DOUBLE_EQ(m.SpringByState2[s], 15000.0);
    EXPECT_NEAR(m.BetaByState2[s], 0.334370152, 1e-9);
  }
}

TEST_F(FrameMemberTest, NoSpringBeyondThirtyDegrees) {
  CFrameNode tip(0, -20, 0, 0, 0, 0), head(0, -5, 0, 3, 0, 3);
  CFrameMember m(&tip, &head, &pipe_, &sand_, 0, 0, 0, 35.0, 0, 0, 0, 0);
  // Beyond the limit there is no factor, and both the spring and β become zero instead of keeping
  // the uncorrected 15000.
  m.CalcSegmentSprings(0, 1.0);
  for (int s = 0; s < 4; ++s) {
    EXPECT_DOUBLE_EQ(m.SpringByState[s], 0.0);
    EXPECT_DOUBLE_EQ(m.BetaByState[s], 0.0);
  }
}

TEST_F(FrameMemberTest, ParallelDirectionTakesTheAngleOfTheAxis) {
  // Axis 15 degrees off the vertical in the X-Y plane: AngleXY − 90 = −15
  // in every state.
  const double rad = 15.0 * std::acos(-1.0) / 180.0;
  // The head is 10 × tan 15° = 2.679 to the side over a height of 10, so AngleXY is 75. The angle
  // argument stays 0, which leaves the node coordinates as the source of the correction.
  CFrameNode tip(0, -10, 0, 0, 0, 0), head(10 * std::tan(rad), 0, 0, 3, 0, 3);
  CFrameMember m(&tip, &head, &pipe_, &sand_, 0, 0, 0, 0, 0, 0, 0, 1);
  m.CalcSegmentSprings(1, 1.0);
  for (int s = 0; s < 4; ++s) EXPECT_NEAR(m.SpringByState[s], 15000.0 * 1.535, 1e-6) << s;
}

// The batter correction of a pile 15° off the vertical (kH = 15000, f(15)
// = 0.62, f(−15) = 1.535), by the plane it leans in and the plane of the
// frame. Leaning in the frame plane: + in states 0 and 2, − in 1 and 3, none
// in the neutral state (loads without a horizontal sense). Leaning across the
// frame plane: its own angle in every state. The w-θy plane, square to the
// lean, is never corrected. A positive angle puts the tip at the larger
// coordinate.
struct LeanCase {
  const char* name;
  // 0 takes the frame in the X-Y plane and 1 the one in the Y-Z plane.
  int checkDirection;
  bool leansAlongZ;
  std::array<double, kStiffnessStates> factors;  // of SpringByState, per state
};
// FrameMemberTest already derives from testing::Test. Adding TestWithParam would bring in a second
// Test base, so just the parameter interface is mixed in.
class BatteredPileSpringTest : public FrameMemberTest, public ::testing::WithParamInterface<LeanCase> {};

TEST_P(BatteredPileSpringTest, CorrectionInTheLeanPlaneBySense) {
  const LeanCase& c = GetParam();
  // The height is 15, so the tip moves sideways by 15 × tan 15° = 4.019 and the coordinates agree
  // with the angle argument.
  const double offset = 15.0 * std::tan(15.0 * std::acos(-1.0) / 180.0);
  CFrameNode tip(c.leansAlongZ ? 0 : offset, -20, c.leansAlongZ ? offset : 0, 0, 0, 0);
  CFrameNode head(0, -5, 0, 3, 0, 3);
  CFrameMember m(&tip, &head, &pipe_, &sand_, 0, 0, 0, 15.0, 0, 0, 0, c.checkDirection);
  // The pile leans in the frame plane when it leans along Z in direction 1 or along X in direction
  // 0.
  EXPECT_EQ(m.InFramePlane(c.checkDirection), c.leansAlongZ == (c.checkDirection != 0));
  m.CalcSegmentSprings(c.checkDirection, 1.0);
  for (int s = 0; s < kStiffnessStates; ++s) {
    EXPECT_NEAR(m.SpringByState[s], 15000.0 * c.factors[s], 1e-6) << "state " << s;
    EXPECT_DOUBLE_EQ(m.SpringByState2[s], 15000.0) << "state " << s;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Planes, BatteredPileSpringTest,
    ::testing::Values(LeanCase{"AcrossInThePerpendicularFrame", 0, false, {0.62, 1.535, 0.62, 1.535, 1.0}},
                      LeanCase{"AlongInTheParallelFrame", 1, true, {0.62, 1.535, 0.62, 1.535, 1.0}},
                      LeanCase{"AcrossOutOfTheParallelFrame", 1, false, {0.62, 0.62, 0.62, 0.62, 0.62}},
                      LeanCase{"AlongOutOfThePerpendicularFrame", 0, true, {0.62, 0.62, 0.62, 0.62, 0.62}}),
    [](const ::testing::TestParamInfo<LeanCase>& info) { return std::string(info.param.name); });

TEST_F(FrameMemberTest, LoadRowsByValueAndCase) {
  CFrameNode a(0, 0, 0, 3, 0, 3), b(1, 0, 0, 3, 0, 3);
  CFrameMember m(&a, &b, &pipe_, &air_, 0, 1, 0, 0, 0, 0, 0, 0);
  m.AddMemberLoad(CFrameLoad({1, 2, 3, 4, 5, 6}));
  m.AddMemberLoad(CFrameLoad({7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(m.MemberLoadCount, 2);
  // The value index comes first and the load second, the reverse of NodeLoads, where the row is
  // the load case.
  EXPECT_DOUBLE_EQ(m.MemberLoads[2][0], 3.0);
  EXPECT_DOUBLE_EQ(m.MemberLoads[5][1], 12.0);
}

// --- Piles ---

TEST_F(FrameMemberTest, PileKeepsItsTotals) {
  CFrameNode n0(0, -20, 0, 0, 0, 0), n1(0, -5, 0, 3, 0, 3), n2(0, 1, 0, 3, 0, 3);
  CFrameMember below(&n0, &n1, &pipe_, &sand_, 0, 0, 0, 0, 0, 0, 0, 0);
  CFrameMember above(&n1, &n2, &pipe_, &air_, 0, 0, 0, 0, 0, 0, 0, 0);
  // The pile keeps pointers to its segments, so the members are declared first and outlive it.
  CFramePile pile;
  pile.AddSegment(&below);
  pile.AddSegment(&above);
  EXPECT_EQ(pile.SegmentCount, 2);
  EXPECT_DOUBLE_EQ(pile.TotalLength, 21.0);
  // The lengths add up over both segments, 15 + 6 = 21, but just the one in sand counts as
  // embedded.
  EXPECT_EQ(pile.EmbeddedSegments, 1);
  // Model segments have a count of their own, so adding a member that is already a segment gives
  // 1.
  pile.AddModelSegment(&below);
  EXPECT_EQ(pile.ModelSegmentCount, 1);
}

}  // namespace
}  // namespace dravik::torvane
