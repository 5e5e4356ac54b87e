// The frame solution: the LU of the global matrix, a cantilever, a pile on elastic
// foundation against the closed forms of a long pile, the refusal of an
// unstable frame, and equilibrium of whole frames read from the analysis
// input.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "torvane/tests/frame_model_builder.h"

namespace dravik::torvane {
namespace {

using testing::FixtureLines;
using testing::FrameModelBuilder;
using testing::TestFolder;

// A = [[4, 1, 0], [1, 3, 1], [0, 1, 2]], x = (1, 2, 3): b = (6, 10, 8).
TEST(GlobalMatrixTest, SolvesAfterOneFactorisation) {
  GlobalMatrix a;
  a.Reset(3);
  const double values[3][3] = {{4, 1, 0}, {1, 3, 1}, {0, 1, 2}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) a.At(r, c) = values[r][c];
  }
  ASSERT_EQ(a.Factorize(), -1);
  EXPECT_DOUBLE_EQ(a.Norm(), 5.0);
  std::vector<double> b{6, 10, 8};
  a.Solve(b);
  EXPECT_NEAR(b[0], 1, 1e-14);
  EXPECT_NEAR(b[1], 2, 1e-14);
  EXPECT_NEAR(b[2], 3, 1e-14);
  std::vector<double> b2{4, 1, 0};  // the first column: x = e1
  a.Solve(b2);
  EXPECT_NEAR(b2[0], 1, 1e-14);
  EXPECT_NEAR(b2[1], 0, 1e-14);
  EXPECT_NEAR(b2[2], 0, 1e-14);
}

TEST(GlobalMatrixTest, ReportsTheRowOfAVanishingPivot) {
  GlobalMatrix a;
  a.Reset(3);
  // Rows 0 and 1 are equal: the second pivot vanishes.
  const double values[3][3] = {{1, 1, 0}, {1, 1, 0}, {0, 0, 1}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) a.At(r, c) = values[r][c];
  }
  EXPECT_EQ(a.Factorize(), 1);
  GlobalMatrix empty;
  empty.Reset(2);
  empty.At(0, 0) = 1;
  EXPECT_EQ(empty.Factorize(), 1) << "a degree of freedom that nothing stiffens";
}

constexpr double kE = 2.0e8;  // kN/m²

// Cantilever along +X fixed at node I, L = 3 m, P = 10 kN down at node J.
TEST(FrameSolutionTest, CantileverAlongX) {
  FrameModelBuilder model;
  const double L = 3, P = 10, I = 0.002;
  CFrameSection* section = model.Section(0.5, 0.05, I, kE);
  CFrameNode* fixed = model.Node(0, 0, 0, 0);
  CFrameNode* tip = model.Node(L, 0, 3, 3);
  CFrameMember* m = model.Member(fixed, tip, section, model.Soil(), 1);
  tip->NodeLoads[0][1] = P;
  tip->NodeLoads[31][1] = P;  // solved in stiffness state 1
  fixed->NodeLoads[0][1] = 1000;  // on a held component: moves nothing
  auto run = model.doc.SolveNormalRun();
  ASSERT_TRUE(run) << run.error();
  EXPECT_EQ(model.doc.DofCount, 6);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(tip->DofNumbers[k], k + 1);
  const double EI = kE * I;
  EXPECT_NEAR(tip->FreeByCase[0][1][0], P * L * L * L / (3 * EI), 1e-12);
  EXPECT_NEAR(tip->FreeByCase[0][2][0], P * L * L / (2 * EI), 1e-12);
  EXPECT_NEAR(m->EndForces[0][1], P, 1e-9);
  EXPECT_NEAR(m->EndForces[0][5], -P * L, 1e-9);
  EXPECT_NEAR(m->EndForces[0][7], P, 1e-9);
  EXPECT_NEAR(m->EndForces[0][11], 0, 1e-9);
  EXPECT_NEAR(m->LocalEndDisplacements[0][7], P * L * L * L / (3 * EI), 1e-12);
  // No member on elastic foundation: every state gives the same answer.
  EXPECT_NEAR(tip->FreeByCase[0][1][31], P * L * L * L / (3 * EI), 1e-12);
}

// A node that no member reaches has nothing to hold it: the run stops and
// names the state and the degree of freedom.
TEST(FrameSolutionTest, UnstableFrameIsRefused) {
  FrameModelBuilder model;
  CFrameSection* section = model.Section(0.5, 0.05, 0.002, kE);
  CFrameNode* a = model.Node(0, 0, 0, 0);
  CFrameNode* b = model.Node(3, 0, 3, 3);
  model.Node(9, 0, 3, 0);  // free and alone
  model.Member(a, b, section, model.Soil(), 1);
  auto run = model.doc.SolveNormalRun();
  ASSERT_FALSE(run);
  EXPECT_NE(run.error().find("unstable in stiffness state 0"), std::string::npos) << run.error();
  EXPECT_NE(run.error().find("degree of freedom 7, set A component 1 (horizontal) of node 2"), std::string::npos)
      << run.error();
}

// A beam pinned at both ends on rollers: it can slide along its axis.
TEST(FrameSolutionTest, MechanismIsRefused) {
  FrameModelBuilder model;
  CFrameSection* section = model.Section(0.5, 0.05, 0.002, kE);
  CFrameNode* a = model.Node(0, 0, 2, 0);  // code 2, variant 0: only the vertical held
  CFrameNode* b = model.Node(4, 0, 2, 0);
  model.Member(a, b, section, model.Soil(), 1);
  auto run = model.doc.SolveNormalRun();
  ASSERT_FALSE(run);
  EXPECT_NE(run.error().find("unstable"), std::string::npos) << run.error();
}

TEST(FrameSolutionTest, ZeroLengthMemberIsRefused) {
  FrameModelBuilder model;
  CFrameSection* section = model.Section(0.5, 0.05, 0.002, kE);
  CFrameNode* a = model.Node(0, 0, 0, 0);
  CFrameNode* b = model.Node(0, 0, 3, 3);
  model.Member(a, b, section, model.Soil(), 1);
  auto run = model.doc.SolveNormalRun();
  ASSERT_FALSE(run);
  EXPECT_NE(run.error().find("member 0 (node 0 to node 1) has no length"), std::string::npos) << run.error();
}

// A solution that does not satisfy the members' stiffness is refused.
TEST(FrameSolutionTest, ResidualAboveTheLimitIsRefused) {
  FrameModelBuilder model;
  CFrameSection* section = model.Section(0.5, 0.05, 0.002, kE);
  CFrameNode* a = model.Node(0, 0, 0, 0);
  CFrameNode* b = model.Node(3, 0, 3, 3);
  CFrameMember* m = model.Member(a, b, section, model.Soil(), 1);
  b->NodeLoads[0][1] = 10;
  ASSERT_TRUE(model.doc.SolveNormalRun());
  // The factors no longer belong to the members' stiffness.
  m->StiffnessSet.ResultMatrices.Distinct[0][7 * 12 + 7] *= 1.01;
  std::vector<double> u = model.doc.CaseRhs[0];
  auto solve = model.doc.SolveInState(0, u, model.doc.Members, "load case 0");
  ASSERT_FALSE(solve);
  EXPECT_NE(solve.error().find("load case 0 in stiffness state 0 is not in equilibrium"), std::string::npos)
      << solve.error();
}

// A vertical pile of 40 m in one layer (kH = 1500 N = 150000 kN/m³), tip held,
// loaded by H at its head. With β = (D kH / 4EI)^(1/4) ≈ 0.45 the pile is long
// (βL ≈ 18) and the head follows the semi-infinite closed forms: free head
// y0 = H/(2EIβ³), θ0 = H/(2EIβ²); head held against rotation y0 = H/(4EIβ³),
// M0 = H/(2β). The elements are exact, so the segment length does not matter.
struct PileCase {
  double segment;
  bool fixedHead;
};

class LongPileTest : public ::testing::TestWithParam<PileCase> {};

TEST_P(LongPileTest, HeadFollowsTheClosedForm) {
  const double D = 1.0, I = 0.00454, H = 100, length = 40, kH = 150000;
  FrameModelBuilder model;
  CFrameSection* section = model.Section(D, 0.0616, I, kE);
  CSoilLayer* soil = model.Soil(100, 1);
  CFramePile* pile = model.Pile(1);
  CFrameNode* below = model.Node(0, -length, 0, 0);
  const int count = static_cast<int>(std::lround(length / GetParam().segment));
  for (int k = 1; k <= count; ++k) {
    CFrameNode* above = model.Node(0, -length + k * GetParam().segment, 3, 3);
    model.AddToPile(pile, model.Member(below, above, section, soil));
    below = above;
  }
  CFrameNode* head = below;
  CFrameMember* top = pile->Segments.back();
  head->NodeLoads[0][0] = H;
  if (GetParam().fixedHead) {
    for (auto& entry : head->FreeByCase[0][2]) entry = 0;  // rotation in the frame plane held
  }
  CFrameAnalysisDoc& doc = model.doc;
  ASSERT_TRUE(doc.CalcAllPileCharacteristics());
  ASSERT_TRUE(doc.BuildMemberMatrices());
  ASSERT_TRUE(doc.SolveNormalRun());

  const double EI = kE * I;
  const double beta = std::pow(D * kH / (4 * EI), 0.25);
  ASSERT_NEAR(top->BetaByState[0], beta, 1e-12 * beta);
  const double y0 = head->FreeByCase[0][0][0];
  if (GetParam().fixedHead) {
    const double expectedY = H / (4 * EI * beta * beta * beta);
    EXPECT_NEAR(y0, expectedY, 1e-6 * expectedY);
    const double expectedM = H / (2 * beta);
    EXPECT_NEAR(top->EndForces[0][11], expectedM, 1e-6 * expectedM);
  } else {
    const double expectedY = H / (2 * EI * beta * beta * beta);
    EXPECT_NEAR(y0, expectedY, 1e-6 * expectedY);
    const double expectedTheta = H / (2 * EI * beta * beta);
    EXPECT_NEAR(head->FreeByCase[0][2][0], expectedTheta, 1e-6 * expectedTheta);
  }
  // The shear at the head is the applied load; the soil takes it all.
  EXPECT_NEAR(top->EndForces[0][7], H, 1e-6 * H);
}

INSTANTIATE_TEST_SUITE_P(Segments, LongPileTest,
                         ::testing::Values(PileCase{1.0, false}, PileCase{2.5, false}, PileCase{1.0, true},
                                           PileCase{2.5, true}));

}  // namespace
}  // namespace dravik::torvane
