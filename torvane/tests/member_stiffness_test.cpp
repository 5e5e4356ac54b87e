// Member stiffness: the framed member with its releases, the element on
// elastic foundation and its limit, the turn to global components and the
// shape-function coefficients, against values worked out by hand.

#include <gtest/gtest.h>

#include <cmath>

#include "torvane/frame/member_stiffness.h"

namespace dravik::torvane {
namespace {

double K(const Matrix12& k, int r, int c) { return k[r * kMemberDofs + c]; }

// A horizontal member along +X of length L, E = 1, I = IOther = EI.
template <class Set = MemberMatrixSet>
Set Member(double L, double EI, int releaseI = 0, int releaseJ = 0) {
  Set set;
  set.A = 3;
  set.E = 1;
  set.I = EI;
  set.IOther = EI;
  set.GJ = 5;
  set.LengthExact = L;
  set.DirectionA = 1;
  set.PlaneXY = 1;
  set.ReleaseI = releaseI;
  set.ReleaseJ = releaseJ;
  return set;
}

// L = 2, EI = 1: 12/8, 6/4, 4/2, 2/2.
TEST(MemberStiffnessTest, FramedMemberWithoutRelease) {
  const Matrix12 k = FramedLocalStiffness(Member(2, 1));
  EXPECT_DOUBLE_EQ(K(k, 1, 1), 1.5);
  EXPECT_DOUBLE_EQ(K(k, 1, 5), 1.5);
  EXPECT_DOUBLE_EQ(K(k, 5, 5), 2.0);
  EXPECT_DOUBLE_EQ(K(k, 5, 11), 1.0);
  EXPECT_DOUBLE_EQ(K(k, 7, 11), -1.5);
  EXPECT_DOUBLE_EQ(K(k, 0, 0), 1.5);   // E A / L
  EXPECT_DOUBLE_EQ(K(k, 3, 9), -2.5);  // −G J / L
  // The w-θy plane couples with the opposite sign.
  EXPECT_DOUBLE_EQ(K(k, 2, 4), -1.5);
  EXPECT_DOUBLE_EQ(K(k, 4, 8), 1.5);
  for (int r = 0; r < 12; ++r) {
    for (int c = 0; c < 12; ++c) EXPECT_EQ(K(k, r, c), K(k, c, r)) << r << "," << c;
  }
}

// Released at I: 3/8, 3/4, 3/2, and nothing in row or column 5.
TEST(MemberStiffnessTest, FramedMemberReleasedAtI) {
  const Matrix12 k = FramedLocalStiffness(Member(2, 1, 1, 0));
  EXPECT_DOUBLE_EQ(K(k, 1, 1), 0.375);
  EXPECT_DOUBLE_EQ(K(k, 1, 11), 0.75);
  EXPECT_DOUBLE_EQ(K(k, 11, 11), 1.5);
  for (int c = 0; c < 12; ++c) {
    EXPECT_EQ(K(k, 5, c), 0.0) << c;
    EXPECT_EQ(K(k, c, 5), 0.0) << c;
    EXPECT_EQ(K(k, 4, c), 0.0) << c;
  }
}

TEST(MemberStiffnessTest, FramedMemberReleasedAtBothEndsKeepsAxialAndTwist) {
  const Matrix12 k = FramedLocalStiffness(Member(2, 1, 1, 1));
  for (int r : {1, 2, 4, 5, 7, 8, 10, 11}) {
    for (int c = 0; c < 12; ++c) EXPECT_EQ(K(k, r, c), 0.0) << r << "," << c;
  }
  EXPECT_DOUBLE_EQ(K(k, 0, 6), -1.5);
  EXPECT_DOUBLE_EQ(K(k, 9, 9), 2.5);
}

// As βL → 0 the soil adds only terms of order β⁴ L⁴ to the bending entries.
TEST(MemberStiffnessTest, ElasticFoundationTendsToFramedMember) {
  MemberMatrixSet set = Member(2, 1);
  const double beta = 1e-3;  // βL = 2e-3
  const Matrix12 elastic = ElasticFoundationLocalStiffness(set, beta, beta);
  const Matrix12 framed = FramedLocalStiffness(set);
  for (int i = 0; i < 144; ++i) EXPECT_NEAR(elastic[i], framed[i], 1e-6) << i;
}

// At βL = 1 the entries follow the closed forms with S = sinh 1 etc.
TEST(MemberStiffnessTest, ElasticFoundationEntriesAtUnitLambda) {
  MemberMatrixSet set = Member(2, 1);
  const double beta = 0.5, EI = 1;
  const double S = std::sinh(1.0), C = std::cosh(1.0), s = std::sin(1.0), c = std::cos(1.0);
  const double delta = S * S - s * s;
  const Matrix12 k = ElasticFoundationLocalStiffness(set, beta, beta);
  EXPECT_NEAR(K(k, 1, 1), 4 * EI * std::pow(beta, 3) * (C * S + c * s) / delta, 1e-12);
  EXPECT_NEAR(K(k, 1, 7), -4 * EI * std::pow(beta, 3) * (S * c + s * C) / delta, 1e-12);
  EXPECT_NEAR(K(k, 5, 11), 2 * EI * beta * (s * C - S * c) / delta, 1e-12);
  EXPECT_NEAR(K(k, 5, 5), 2 * EI * beta * (C * S - c * s) / delta, 1e-12);
  EXPECT_NEAR(K(k, 2, 4), -2 * EI * beta * beta * (S * S + s * s) / delta, 1e-12);
}

// A member of λ = 1000 (sinh overflows): its ends uncouple into two
// semi-infinite beams, 4EIβ³, 2EIβ², 2EIβ.
TEST(MemberStiffnessTest, VeryLongElasticFoundationMember) {
  MemberMatrixSet set = Member(2000, 1);
  const double beta = 0.5;
  const Matrix12 k = ElasticFoundationLocalStiffness(set, beta, beta);
  for (double v : k) ASSERT_TRUE(std::isfinite(v));
  EXPECT_NEAR(K(k, 1, 1), 4 * beta * beta * beta, 1e-12);
  EXPECT_NEAR(K(k, 1, 5), 2 * beta * beta, 1e-12);
  EXPECT_NEAR(K(k, 5, 5), 2 * beta, 1e-12);
  EXPECT_EQ(K(k, 1, 7), 0.0);
  EXPECT_EQ(K(k, 5, 11), 0.0);
}

// A pile that is vertical in the frame plane has β = 0 in the other plane
// (no projected length there): that plane bends as a framed member, and no
// entry is 0/0.
TEST(MemberStiffnessTest, PlaneWithoutCharacteristicValueBendsFramed) {
  MemberMatrixSet set = Member(2, 1);
  set.Beta1 = {0.3, 0.3, 0.4, 0.4};
  set.Beta2 = {0, 0, std::nan(""), 0};
  const Matrix12 framed = FramedLocalStiffness(set);
  for (int s = 0; s < 4; ++s) {
    const Matrix12 k = set.LocalStiffness(s);
    for (int i = 0; i < 144; ++i) ASSERT_TRUE(std::isfinite(k[i])) << s << ":" << i;
    for (int i : {2, 4, 8, 10}) {
      for (int j : {2, 4, 8, 10}) EXPECT_EQ(K(k, i, j), K(framed, i, j));
    }
    EXPECT_GT(K(k, 1, 1), K(framed, 1, 1)) << "the soil stiffens the frame plane";
  }
}

// A pile battered 30° or more has no spring and β = 0 (or not a number when
// its spring is undefined): it is a framed member in every state.
TEST(MemberStiffnessTest, PileWithoutCharacteristicValueIsFramed) {
  for (double beta : {0.0, std::nan("")}) {
    MemberMatrixSet set = Member(2, 1);
    set.Beta1 = {beta, beta, beta, beta, beta};
    set.Beta2 = {beta, beta, beta, beta, beta};
    EXPECT_FALSE(set.OnElasticFoundation());
    for (int s = 0; s < kStiffnessStates; ++s) EXPECT_EQ(set.LocalStiffness(s), FramedLocalStiffness(set)) << beta;
  }
}

TEST(MemberStiffnessTest, ElasticFoundationIgnoresReleasesAndDiffersByState) {
  auto set = Member<MemberStiffnessSet>(2, 1, 1, 0);
  set.Beta1 = {0.3, 0.3, 0.4, 0.4, 0.3};
  set.Beta2 = {0.3, 0.3, 0.4, 0.4, 0.3};
  set.BuildStiffnessMatrices();
  EXPECT_GT(K(set.ResultMatrix(0), 5, 5), 0.0);
  EXPECT_EQ(set.ResultMatrix(0), set.ResultMatrix(1));
  EXPECT_NE(set.ResultMatrix(0), set.ResultMatrix(2));
  // Equal states hold one matrix between them.
  EXPECT_EQ(set.ResultMatrices.Distinct.size(), 2u);
  EXPECT_EQ(set.ResultMatrix(3), set.ResultMatrix(2));
  EXPECT_EQ(set.ResultMatrix(kNeutralState), set.ResultMatrix(0));
}

// A pile battered in both planes differs in every state and holds five.
TEST(MemberStiffnessTest, EveryStateOfItsOwnHoldsItsOwnMatrix) {
  auto set = Member<MemberEndForceSet>(2, 1);
  set.Beta1 = {0.3, 0.35, 0.4, 0.45, 0.32};
  set.Beta2 = {0.3, 0.35, 0.4, 0.45, 0.32};
  set.BuildEndForceMatrices();
  ASSERT_EQ(set.LocalMatrices.Distinct.size(), 5u);
  for (int s = 0; s < kStiffnessStates; ++s) EXPECT_EQ(set.LocalMatrix(s), set.LocalStiffness(s)) << s;  // along +X T = I
}

TEST(MemberStiffnessTest, FramedMemberHasOneMatrixInEveryState) {
  auto set = Member<MemberStiffnessSet>(3, 2);
  set.BuildStiffnessMatrices();
  for (int s = 1; s < 4; ++s) EXPECT_EQ(set.ResultMatrix(s), set.ResultMatrix(0));
  EXPECT_EQ(set.ResultMatrices.Distinct.size(), 1u);
  // Along +X the turn is the identity.
  EXPECT_EQ(set.ResultMatrix(0), FramedLocalStiffness(set));
}

// Down from (0, 0, 0) to (0, −5, 0): a = 0, b = 1.
TEST(MemberStiffnessTest, TurnOfAVerticalMember) {
  auto set = Member<MemberStiffnessSet>(5, 1);
  set.DirectionA = 0;
  set.DirectionB = 1;
  const Matrix12 t1 = set.BuildTurn1();
  EXPECT_EQ(K(t1, 0, 0), 0.0);
  EXPECT_EQ(K(t1, 0, 1), 1.0);
  EXPECT_EQ(K(t1, 1, 0), -1.0);
  EXPECT_EQ(K(t1, 3, 4), -1.0);
  EXPECT_EQ(K(t1, 9, 10), -1.0);
  // The global stiffness moves rigidly with the member: a translation along
  // the member's axis (global component 2) stretches nothing.
  set.BuildStiffnessMatrices();
  Vector12 d{};
  d[1] = d[7] = 1;
  const Vector12 f = Multiply(set.ResultMatrix(0), d);
  for (double v : f) EXPECT_NEAR(v, 0.0, 1e-12);
}

TEST(MemberStiffnessTest, EndForceMatricesAreStiffnessTimesTurn) {
  auto set = Member<MemberEndForceSet>(4, 2);
  set.DirectionA = 0.6;
  set.DirectionB = -0.8;
  set.BuildEndForceMatrices();
  const Matrix12 expected = Multiply(FramedLocalStiffness(set), set.BuildTurn1());
  for (int i = 0; i < 144; ++i) EXPECT_NEAR(set.LocalMatrix(2)[i], expected[i], 1e-12);
}

// L = 1: row 1 (v at I) 1 − 3x² + 2x³, row 4 (θy at I) −x + 2x² − x³.
TEST(MemberStiffnessTest, ShapeCoefficientsOfUnitLength) {
  const Matrix12 c = ShapeCoefficients(1);
  EXPECT_EQ(K(c, 1, 2), 1.0);
  EXPECT_EQ(K(c, 1, 4), -3.0);
  EXPECT_EQ(K(c, 1, 5), 2.0);
  EXPECT_EQ(K(c, 4, 9), -1.0);
  EXPECT_EQ(K(c, 4, 10), 2.0);
  EXPECT_EQ(K(c, 4, 11), -1.0);
  for (int col = 0; col < 12; ++col) {
    EXPECT_EQ(K(c, 3, col), 0.0);
    EXPECT_EQ(K(c, 9, col), 0.0);
  }
}

}  // namespace
}  // namespace dravik::torvane
