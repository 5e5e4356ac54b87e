// Equivalent loads, release corrections and section forces of one member,
// against the fixed-end forces of the beam tables.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "torvane/frame/member_loads.h"
#include "torvane/tests/frame_model_builder.h"

namespace dravik::torvane {
namespace {

using testing::FrameModelBuilder;

class MemberLoadsTest : public ::testing::Test {
 protected:
  // A beam member along +X of length L (kind 1: loads given as X, Y
  // components), with a distributed load (s, e) of component k in case h.
  CFrameMember& Beam(double L, int releaseI = 0, int releaseJ = 0) {
    CFrameSection* section = model_.Section(1.0, 0.5, 0.1, 2.0e7);
    CSoilLayer* air = model_.Soil();
    CFrameNode* i = model_.Node(0, 0, 0, 0);
    CFrameNode* j = model_.Node(L, 0, 3, 3);
    CFrameMember& m = *model_.Member(i, j, section, air, 1, releaseI, releaseJ);
    // No displacement until a test sets one.
    for (CFrameNode* n : {i, j}) n->FreeByCase = {};
    Prepare(m);
    return m;
  }
  void Prepare(CFrameMember& m) {
    MemberMatrixSet* const sets[] = {&m.StiffnessSet, &m.EndForceSet};
    for (MemberMatrixSet* set : sets) {
      set->A = m.A, set->E = m.E, set->I = m.I, set->IOther = m.IOther, set->GJ = m.GJ;
      set->LengthExact = m.LengthExact;
      set->DirectionA = m.DirectionA, set->DirectionB = m.DirectionB;
      set->PlaneYZ = m.PlaneYZ, set->PlaneXY = m.PlaneXY;
      set->ReleaseI = m.ReleaseI, set->ReleaseJ = m.ReleaseJ;
    }
    m.StiffnessSet.BuildStiffnessMatrices();
    m.EndForceSet.BuildEndForceMatrices();
  }
  static void Load(CFrameMember& m, int h, int k, double s, double e) {
    m.MemberLoads[k][h] = s;
    m.MemberLoads[k + 1][h] = e;
  }

  FrameModelBuilder model_;
  MemberLoadSettings settings_{0, 0, 0};
};

// L = 4, q = 10: shears qL/2 = 20, moments ±qL²/12 = ±13.333.
TEST_F(MemberLoadsTest, UniformTransverseLoad) {
  CFrameMember& m = Beam(4);
  Load(m, 0, 2, 10, 10);
  CalcEquivalentLoads(m, settings_);
  const Vector12 expected{0, 20, 0, 0, 0, 40.0 / 3, 0, 20, 0, 0, 0, -40.0 / 3};
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(m.LocalEquivalentLoads[0][i], expected[i], 1e-9) << i;
  // Along +X the global loads are the local ones.
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(m.GlobalEquivalentLoads[0][i], expected[i], 1e-9) << i;
}

// Propped cantilever, pinned at I: 3qL/8 = 15, 5qL/8 = 25, −qL²/8 = −20.
TEST_F(MemberLoadsTest, UniformLoadReleasedAtI) {
  CFrameMember& m = Beam(4, 1, 0);
  Load(m, 0, 2, 10, 10);
  CalcEquivalentLoads(m, settings_);
  const auto& R = m.LocalEquivalentLoads[0];
  EXPECT_NEAR(R[1], 15, 1e-9);
  EXPECT_NEAR(R[5], 0, 1e-12);
  EXPECT_NEAR(R[7], 25, 1e-9);
  EXPECT_NEAR(R[11], -20, 1e-9);
}

TEST_F(MemberLoadsTest, UniformLoadReleasedAtJ) {
  CFrameMember& m = Beam(4, 0, 1);
  Load(m, 0, 2, 10, 10);
  CalcEquivalentLoads(m, settings_);
  const auto& R = m.LocalEquivalentLoads[0];
  EXPECT_NEAR(R[1], 25, 1e-9);
  EXPECT_NEAR(R[5], 20, 1e-9);
  EXPECT_NEAR(R[7], 15, 1e-9);
  EXPECT_NEAR(R[11], 0, 1e-12);
}

// Released at both ends the member is simply supported: a load rising from
// 0 to 12 kN/m over 3 m gives qL/6 = 6 at I and qL/3 = 12 at J.
TEST_F(MemberLoadsTest, TriangularLoadReleasedAtBothEnds) {
  CFrameMember& m = Beam(3, 1, 1);
  Load(m, 0, 2, 0, 12);
  CalcEquivalentLoads(m, settings_);
  const auto& R = m.LocalEquivalentLoads[0];
  EXPECT_NEAR(R[1], 6, 1e-9);
  EXPECT_NEAR(R[7], 12, 1e-9);
  for (int i : {4, 5, 10, 11}) EXPECT_EQ(R[i], 0.0) << i;
}

// A lateral load released at I: the w shears are 3qL/8 and 5qL/8 too, the
// twist stays unloaded.
TEST_F(MemberLoadsTest, LateralLoadReleasedAtI) {
  CFrameMember& m = Beam(4, 1, 0);
  Load(m, 0, 4, 10, 10);
  CalcEquivalentLoads(m, settings_);
  const auto& R = m.LocalEquivalentLoads[0];
  EXPECT_NEAR(R[2], 15, 1e-9);
  EXPECT_NEAR(R[8], 25, 1e-9);
  EXPECT_NEAR(R[4], 0, 1e-12);
  EXPECT_NEAR(std::fabs(R[10]), 20, 1e-9);
  EXPECT_EQ(R[3], 0.0);
  EXPECT_EQ(R[9], 0.0);
}

TEST_F(MemberLoadsTest, UniformAxialLoad) {
  CFrameMember& m = Beam(2);
  Load(m, 0, 0, 3, 3);
  CalcEquivalentLoads(m, settings_);
  EXPECT_NEAR(m.LocalEquivalentLoads[0][0], 3, 1e-12);
  EXPECT_NEAR(m.LocalEquivalentLoads[0][6], 3, 1e-12);
}

// Cases 20 to 29 of the normal analysis carry no given loads, only the
// seismic inertia of them.
TEST_F(MemberLoadsTest, SeismicCaseTakesOnlyTheInertia) {
  CFrameMember& m = Beam(4);
  Load(m, 20, 2, 10, 10);
  m.SeismicByCase[20] = 0.2;
  CalcEquivalentLoads(m, settings_);
  const auto& R = m.LocalEquivalentLoads[20];
  // P = kh × (a × 10) = 2 kN/m, acting along the member (a P) and not across.
  EXPECT_NEAR(R[0], 4, 1e-9);
  EXPECT_NEAR(R[6], 4, 1e-9);
  EXPECT_NEAR(R[1], 0, 1e-12);
}

TEST_F(MemberLoadsTest, BeamLoadsGivenInXAndYAreTurned) {
  CFrameMember& m = Beam(4);
  m.DirectionA = 0;
  m.DirectionB = 1;
  Load(m, 3, 0, 1, 2);
  Load(m, 3, 2, 5, 6);
  TurnLoadsToLocal(m, 3);
  EXPECT_EQ(m.MemberLoads[0][3], 5);
  EXPECT_EQ(m.MemberLoads[1][3], 6);
  EXPECT_EQ(m.MemberLoads[2][3], -1);
  EXPECT_EQ(m.MemberLoads[3][3], -2);
}

// Without span loads the shear is constant and the moment linear.
TEST_F(MemberLoadsTest, SectionForcesOfAnUnloadedFramedMember) {
  CFrameMember& m = Beam(4);
  CalcEquivalentLoads(m, settings_);
  m.NodeJ->FreeByCase[0][1][0] = 0.01;  // v at J
  m.NodeJ->FreeByCase[0][2][0] = 0.002;  // θz at J
  SectionForcesAt(m, 0, 0, settings_);
  const double V = m.SectionForces[0][1], M0 = m.SectionForces[0][5];
  EXPECT_NE(V, 0.0);
  for (double x : {1.0, 2.5, 4.0}) {
    SectionForcesAt(m, x, 0, settings_);
    EXPECT_NEAR(m.SectionForces[0][1], V, 1e-9);
    EXPECT_NEAR(m.SectionForces[0][5], M0 + x * V, 1e-9);
  }
}

// A simply supported member: ends held in v, free to rotate. Under q the
// moment at mid-span is qL²/8 and the shear at I is qL/2.
TEST_F(MemberLoadsTest, SectionForcesOfASimplySupportedMember) {
  CFrameMember& m = Beam(4);
  Load(m, 0, 2, 10, 10);
  CalcEquivalentLoads(m, settings_);
  // The end rotations of a simple beam: ±qL³/24EI.
  const double EI = m.E * m.I, theta = 10 * 64 / (24 * EI);
  m.NodeI->FreeByCase[0][2][0] = theta;
  m.NodeJ->FreeByCase[0][2][0] = -theta;
  SectionForcesAt(m, 2, 0, settings_);
  EXPECT_NEAR(m.SectionForces[0][5], 20, 1e-6);
  EXPECT_NEAR(m.SectionForces[0][1], 0, 1e-6);
  SectionForcesAt(m, 0, 0, settings_);
  EXPECT_NEAR(m.SectionForces[0][1], 20, 1e-6);
  EXPECT_NEAR(m.SectionForces[0][5], 0, 1e-6);
}

// The influence-line model carries given loads in its cases 0 to 7 only; 8
// to 11 are the seismic and wind cases.
TEST_F(MemberLoadsTest, InfluenceModelCasesWithoutGivenLoads) {
  CFrameMember& m = Beam(4);
  Load(m, 7, 2, 10, 10);
  Load(m, 8, 2, 10, 10);
  CalcInfluenceEquivalentLoads(m, settings_);
  EXPECT_NEAR(m.LocalEquivalentLoads[7][1], 20, 1e-9);
  EXPECT_EQ(m.LocalEquivalentLoads[8][1], 0.0);
}

// A cantilever fixed at I under a unit load at J: v = L³/3EI, θ = L²/2EI.
// The end shear is 1 at both ends, the moment −L at I and 0 at J.
TEST_F(MemberLoadsTest, InfluenceEndForcesOfAUnitLoad) {
  CFrameMember& m = Beam(4);
  const double EI = m.E * m.I;
  m.NodeJ->InfluenceFree = {0, 64 / (3 * EI), 0, 0, 0, 16 / (2 * EI)};
  m.NodeI->InfluenceFree = {0, 1.0, 0, 0, 0, 0};  // a unit load left on the support
  RecordInfluenceEndForces(m, 0);
  EXPECT_EQ(m.NodeI->InfluenceFree[1], 0.0);
  ASSERT_EQ(m.NodeI->InfluenceMomentI.size(), 1u);
  EXPECT_NEAR(m.NodeI->InfluenceMomentI[0], -4, 1e-9);
  EXPECT_NEAR(m.NodeI->InfluenceShearI[0], 1, 1e-9);
  ASSERT_EQ(m.NodeJ->InfluenceMomentJ.size(), 1u);
  EXPECT_NEAR(m.NodeJ->InfluenceMomentJ[0], 0, 1e-9);
  EXPECT_NEAR(m.NodeJ->InfluenceShearJ[0], 1, 1e-9);
  RecordInfluenceEndForces(m, 1);
  EXPECT_EQ(m.NodeI->InfluenceMomentI.size(), 1u) << "flag 1 only clears";
}

// The influence-line cases are added to one another in the combinations, so
// the own weight is in the permanent case 0 alone. A vertical member of
// weight 2 kN/m and length 4: 4 kN axial load, half at each end.
TEST_F(MemberLoadsTest, InfluenceModelOwnWeightInThePermanentCaseOnly) {
  CSoilLayer* air = model_.Soil();
  CFrameNode* i = model_.Node(0, 0, 0, 0);
  CFrameNode* j = model_.Node(0, 4, 0, 3);
  CFrameMember& m = *model_.Member(i, j, model_.Section(1.0, 0.5, 0.1, 2.0e7), air, 0, 0, 0);
  m.Weight = 2.0;
  m.PileCos = 1.0;
  m.PileSin = 0.0;
  Prepare(m);
  const MemberLoadSettings influence{1, 1, 0};
  CalcInfluenceEquivalentLoads(m, influence);
  EXPECT_NEAR(m.LocalEquivalentLoads[0][0], 4.0, 1e-9);
  EXPECT_NEAR(m.LocalEquivalentLoads[0][6], 4.0, 1e-9);
  for (int h = 1; h < 12; ++h)
    for (int k = 0; k < 12; ++k) EXPECT_EQ(m.LocalEquivalentLoads[h][k], 0.0) << "case " << h << " value " << k;
  // The normal analysis solves whole situations: cases 0 to 10 carry it.
  const MemberLoadSettings normal{0, 1, 0};
  CalcEquivalentLoads(m, normal);
  for (int h = 0; h <= 10; ++h) EXPECT_NEAR(m.LocalEquivalentLoads[h][0], 4.0, 1e-9) << "case " << h;
  for (int h = 11; h < 32; ++h) EXPECT_EQ(m.LocalEquivalentLoads[h][0], 0.0) << "case " << h;
}

// The normal analysis solves each directed case on the springs of its sense
// (state 0 → and 1 ← with the ordinary modulus, 2 → and 3 ← with the
// seismic one), the permanent load of the directed slots included (case 9 →,
// case 10 ←), and the ordinary situation's cases (its total, its variable
// part, its uplift and its own solve of the permanent load) in the neutral
// state. The influence-line model likewise, its permanent load and ordinary
// surcharge neutral.
TEST(CaseStateTest, NormalAndInfluenceTables) {
  const int neutral = kNeutralState;
  const int normal[kSolvedCases] = {
      neutral, 2, 3, 0, 1, 2, 3, 1, 0,     // 0 to 8: the slots
      0,       1,                          // 9, 10: the permanent load →, ←
      neutral, 2, 3, 0, 1, 2, 3, 1, 0,     // 11 to 19: the slots less the permanent load
      2,       3, 2, 3, 0, 1, 2, 3, 1, 0,  // 20 to 29: seismic, crane, traction, berthing
      neutral, 1,                          // 30, 31: uplift
      neutral};                            // the ordinary situation's permanent load
  for (int h = 0; h < kSolvedCases; ++h) {
    const Result<int> state = CaseState(0, h);
    ASSERT_TRUE(state) << state.error();
    EXPECT_EQ(*state, normal[h]) << "case " << h;
  }
  const int influence[12] = {neutral, neutral, 2, 3, 0, 1, 1, 0, 2, 3, 0, 1};
  for (int h = 0; h < 12; ++h) {
    const Result<int> state = CaseState(1, h);
    ASSERT_TRUE(state) << state.error();
    EXPECT_EQ(*state, influence[h]) << "case " << h;
  }
}

// A case the table does not list is refused with its number, not solved in
// some default state.
TEST(CaseStateTest, CaseOutsideTheTableIsRefused) {
  struct Case {
    int mode, h;
  } const cases[] = {{0, kSolvedCases}, {0, -1}, {1, 12}, {2, 12}};
  for (const Case& c : cases) {
    const Result<int> state = CaseState(c.mode, c.h);
    ASSERT_FALSE(state) << "mode " << c.mode << " case " << c.h;
    EXPECT_NE(state.error().find("load case " + std::to_string(c.h)), std::string::npos) << state.error();
  }
}

// Every case's state is the one its sense and modulus give.
TEST(CaseStateTest, StateFollowsFromSense) {
  EXPECT_EQ(StateOfSense(LoadSense::None, SoilModulus::Ordinary), kNeutralState);
  EXPECT_EQ(StateOfSense(LoadSense::None, SoilModulus::Seismic), kNeutralState);
  EXPECT_EQ(StateOfSense(LoadSense::Forward, SoilModulus::Ordinary), 0);
  EXPECT_EQ(StateOfSense(LoadSense::Backward, SoilModulus::Ordinary), 1);
  EXPECT_EQ(StateOfSense(LoadSense::Forward, SoilModulus::Seismic), 2);
  EXPECT_EQ(StateOfSense(LoadSense::Backward, SoilModulus::Seismic), 3);
}

// Every state reads back as the sense and modulus it was numbered from; the
// neutral state as no sense on the ordinary modulus.
TEST(CaseStateTest, EveryStateReadsBackAsItsSense) {
  for (LoadSense sense : {LoadSense::Forward, LoadSense::Backward}) {
    for (SoilModulus modulus : {SoilModulus::Ordinary, SoilModulus::Seismic}) {
      const StateSense of = SenseOfState(StateOfSense(sense, modulus));
      EXPECT_EQ(of.Sense, sense);
      EXPECT_EQ(of.Modulus, modulus);
    }
  }
  const StateSense neutral = SenseOfState(kNeutralState);
  EXPECT_EQ(neutral.Sense, LoadSense::None);
  EXPECT_EQ(neutral.Modulus, SoilModulus::Ordinary);
}

}  // namespace
}  // namespace dravik::torvane
