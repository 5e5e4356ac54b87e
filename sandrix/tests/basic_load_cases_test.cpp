#include <gtest/gtest.h>

#include <cmath>

#include "common/batch_helpers.h"
#include "sandrix/model/basic_load_cases.h"

namespace dravik::sandrix {
namespace {

class NodeCasesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    batch::SetRoundingSwitch(0);
    seismic_.kh = 0.15;
    seismic_.MomentFlag3 = 1;
    seismic_.ActionHeight3 = 2.0;
  }
  // A concentrated load in situation entry `entry` of the node.
  void Place(int entry, double H, double V, double M, int kind, int craneFlag, int craneState) {
    node_.BaseLoads[kH][entry] = H;
    node_.BaseLoads[kV][entry] = V;
    node_.BaseLoads[kM][entry] = M;
    node_.BaseKind[entry] = kind;
    node_.BaseCraneFlag[entry] = craneFlag;
    node_.BaseCraneState[entry] = craneState;
  }
  double Case(int component, int c) const { return node_.CaseLoads[component][c]; }

  CBuilderNode node_;
  SlotSeismicValues seismic_;
};

TEST_F(NodeCasesTest, CraneAtRestWithEarthquakeMovesWithTheDeck) {
  Place(3, 0.0, 100.0, 0.0, 3, 1, 0);
  AssembleNodeCases(node_, seismic_);
  // H = ±kh V = ±15, M = H × 2.0 = ±30.
  EXPECT_DOUBLE_EQ(Case(kH, 5), 15.0);
  EXPECT_DOUBLE_EQ(Case(kM, 5), 30.0);
  EXPECT_DOUBLE_EQ(Case(kH, 6), -15.0);
  EXPECT_DOUBLE_EQ(Case(kM, 6), -30.0);
  EXPECT_DOUBLE_EQ(Case(kH, 22), 15.0);
  EXPECT_DOUBLE_EQ(Case(kM, 22), 30.0);
  EXPECT_DOUBLE_EQ(Case(kH, 23), -15.0);
  EXPECT_DOUBLE_EQ(Case(kM, 23), -30.0);
  for (int c : {26, 27}) {
    EXPECT_DOUBLE_EQ(Case(kV, c), 100.0) << c;
    EXPECT_EQ(Case(kH, c), 0.0) << c;
    EXPECT_EQ(Case(kM, c), 0.0) << c;
  }
  EXPECT_EQ(Case(kV, 22), 0.0);
}

TEST_F(NodeCasesTest, WorkingCraneWithEarthquakeBringsItsOwnForces) {
  Place(3, 8.0, 100.0, 3.0, 3, 1, 1);
  AssembleNodeCases(node_, seismic_);
  EXPECT_DOUBLE_EQ(Case(kH, 5), 8.0);
  EXPECT_DOUBLE_EQ(Case(kM, 5), 3.0);
  EXPECT_DOUBLE_EQ(Case(kH, 6), -8.0);
  EXPECT_DOUBLE_EQ(Case(kM, 6), -3.0);
  EXPECT_DOUBLE_EQ(Case(kV, 26), 100.0);
  EXPECT_DOUBLE_EQ(Case(kH, 26), 8.0);
  EXPECT_DOUBLE_EQ(Case(kM, 26), 3.0);
  EXPECT_DOUBLE_EQ(Case(kV, 27), 100.0);
  EXPECT_DOUBLE_EQ(Case(kH, 27), -8.0);
  EXPECT_DOUBLE_EQ(Case(kM, 27), -3.0);
  EXPECT_EQ(Case(kH, 22), 0.0);
  EXPECT_EQ(Case(kH, 23), 0.0);
}

TEST_F(NodeCasesTest, WorkingCraneInBothDirections) {
  Place(2, 12.0, 80.0, 5.0, 2, 1, 1);
  AssembleNodeCases(node_, seismic_);
  EXPECT_DOUBLE_EQ(Case(kH, 3), 12.0);
  EXPECT_DOUBLE_EQ(Case(kM, 3), 5.0);
  EXPECT_DOUBLE_EQ(Case(kH, 4), -12.0);
  EXPECT_DOUBLE_EQ(Case(kM, 4), -5.0);
  EXPECT_DOUBLE_EQ(Case(kV, 24), 80.0);
  EXPECT_DOUBLE_EQ(Case(kH, 24), 12.0);
  EXPECT_DOUBLE_EQ(Case(kH, 25), -12.0);
  EXPECT_DOUBLE_EQ(Case(kM, 25), -5.0);
}

TEST_F(NodeCasesTest, SignFlippedZeroStaysPositive) {
  Place(2, 0.0, 80.0, 0.0, 2, 1, 1);
  Place(3, 0.0, 60.0, 0.0, 3, 1, 1);
  AssembleNodeCases(node_, seismic_);
  for (int c = 0; c < kBasicLoadCases; ++c) {
    for (int comp = 0; comp < kLoadComponents; ++comp) {
      EXPECT_FALSE(std::signbit(Case(comp, c))) << "case " << c << " component " << comp;
    }
  }
}

TEST_F(NodeCasesTest, OrdinaryLoadWithEarthquakeFormsNoSeismicForce) {
  node_.CaseLoads[kV][9] = 20.0;
  node_.CaseLoads[kV][10] = 20.0;
  Place(1, 0.0, 50.0, 0.0, 0, 0, 0);
  AssembleNodeCases(node_, seismic_);
  EXPECT_DOUBLE_EQ(Case(kV, 1), 50.0);
  EXPECT_DOUBLE_EQ(Case(kV, 2), 50.0);
  EXPECT_EQ(Case(kH, 1), 0.0);
  EXPECT_DOUBLE_EQ(Case(kV, 12), 30.0);
  EXPECT_DOUBLE_EQ(Case(kV, 13), 30.0);
  // Slots without a load hold nothing but less the permanent load.
  EXPECT_DOUBLE_EQ(Case(kV, 11), -20.0);
}

TEST_F(NodeCasesTest, HorizontalLoadWithEarthquakeGivesItsMoment) {
  seismic_.MomentFlag1 = 1;
  seismic_.ActionHeight1 = 1.5;
  Place(1, 10.0, 50.0, 0.0, 0, 0, 1);
  AssembleNodeCases(node_, seismic_);
  EXPECT_DOUBLE_EQ(Case(kM, 1), 15.0);
  EXPECT_DOUBLE_EQ(Case(kM, 2), 15.0);
  EXPECT_DOUBLE_EQ(Case(kH, 20), 10.0);
  EXPECT_DOUBLE_EQ(Case(kM, 20), 15.0);
  EXPECT_DOUBLE_EQ(Case(kH, 21), 10.0);
  EXPECT_DOUBLE_EQ(Case(kM, 21), 15.0);
}

TEST_F(NodeCasesTest, TractionAndBerthingEntries) {
  node_.CaseLoads[kV][9] = 20.0;
  Place(4, -150.0, 20.0, 0.0, 4, 0, 1);
  Place(5, 300.0, 20.0, 0.0, 5, 0, 1);
  AssembleNodeCases(node_, seismic_);
  EXPECT_DOUBLE_EQ(Case(kH, 7), -150.0);
  EXPECT_DOUBLE_EQ(Case(kH, 8), 300.0);
  EXPECT_DOUBLE_EQ(Case(kH, 28), -150.0);
  EXPECT_DOUBLE_EQ(Case(kH, 29), 300.0);
  EXPECT_EQ(Case(kV, 18), 0.0) << "the edge load less the permanent load";
  EXPECT_EQ(Case(kV, 19), 0.0);
  EXPECT_EQ(Case(kH, 18), 0.0);
  // The crane slots 3 and 4 come from entry 2, not from the traction entry.
  EXPECT_EQ(Case(kH, 4), 0.0);
  EXPECT_EQ(Case(kH, 24), 0.0);
}

TEST(MemberCasesTest, SlotsPartialCasesAndUplift) {
  batch::SetRoundingSwitch(0);
  CBuilderMember m;
  // Self weight 30 kN/m in cases 9 and 10 and every situation entry, plus
  // the surcharge less the uplift of each situation.
  const double entry[6] = {40.0, 41.0, 42.0, 43.0, 30.0, 30.0};
  for (int s = 0; s < 6; ++s) {
    m.CaseLoads[kPair2Start][s] = entry[s];
    m.CaseLoads[kPair2End][s] = entry[s] + 1.0;
  }
  for (int c : {9, 10}) {
    m.CaseLoads[kPair2Start][c] = 30.0;
    m.CaseLoads[kPair2End][c] = 30.0;
  }
  for (int c : {30, 31}) {
    m.CaseLoads[kPair2Start][c] = -4.0;
    m.CaseLoads[kPair2End][c] = -4.0;
  }
  std::array<int, 9> uplift{};
  uplift[0] = 1;
  AssembleMemberCases(m, uplift);
  const double slotStart[9] = {40, 41, 41, 42, 42, 43, 43, 30, 30};
  for (int c = 0; c < 9; ++c) {
    EXPECT_DOUBLE_EQ(m.CaseLoads[kPair2Start][c], slotStart[c]) << c;
    const double partial = slotStart[c] - 30.0 + (c == 0 ? 4.0 : 0.0);
    EXPECT_DOUBLE_EQ(m.CaseLoads[kPair2Start][11 + c], partial) << c;
  }
  EXPECT_DOUBLE_EQ(m.CaseLoads[kPair2End][11], 11.0 + 4.0);
  EXPECT_DOUBLE_EQ(m.CaseLoads[kPair2Start][20], 41.0);
  EXPECT_DOUBLE_EQ(m.CaseLoads[kPair2Start][21], 41.0);
  EXPECT_DOUBLE_EQ(m.CaseLoads[kPair2Start][22], 43.0);
  EXPECT_DOUBLE_EQ(m.CaseLoads[kPair2End][23], 44.0);
  for (int c = 24; c <= 29; ++c) EXPECT_EQ(m.CaseLoads[kPair2Start][c], 0.0) << c;
  EXPECT_DOUBLE_EQ(m.CaseLoads[kPair2Start][30], -4.0);
}

}  // namespace
}  // namespace dravik::sandrix
