// A horizontal load and a node moment act on the pier in the sense their
// names give them in both check directions: the same frame along X (the
// perpendicular direction, frame in the X-Y plane) and along Z (the parallel
// direction, frame in the Y-Z plane) gives the same results, and they are
// those worked by hand.
//
// The frame is not symmetric along the line: a pile A of 4 m fixed at its
// tip (s = 0), a beam of 6 m rigidly joined to A's head, and at the beam's
// other end B a strut of 4 m hinged at both ends (a vertical link). Every
// member has A = 100 m² (no axial strain worth the name), E = 2 × 10⁸ kN/m²;
// EI of the pile 4 × 10⁴ kN·m², of the beam 6 × 10⁴, so EI/h = EI/L = 10⁴.
// Two load cases at B: a horizontal load H = 10 kN along the line, from A
// towards B, and a node moment of 12 kN·m, clockwise when the line runs to
// the right (the program's sense of a node moment in either direction).
//
// Slope-deflection, moments and rotations counter-clockwise positive (s to
// the right, y up); unknowns: the sway u of the beam (the link does not hold
// it), the rotations θA and θB; k = EI/h = EI/L = 10⁴:
//   joint A:  2k(2θA + 3u/4) + 2k(2θA + θB) = 0
//   joint B:  2k(θA + 2θB) = M_ccw
//   sway:     the pile's head shear (M_head + M_tip)/4 = (2k/4)(3θA + 6u/4) = H
// H = 10, M_ccw = 0: θA = −5 × 10⁻⁴, θB = 2.5 × 10⁻⁴, u = 7/3 × 10⁻³ m; pile
//   moments (ccw on the pile) 15 at the head and 25 at the tip; beam end
//   moments −15 at A and 0 at B; the beam's end shear pair 15 / 6 = 2.5 kN
//   (the link pushes B up, the pile pulls A down); the beam carries 10 kN of
//   tension.
// H = 0, M_ccw = −12: θA = 1.5 × 10⁻⁴, θB = −3.75 × 10⁻⁴, u = −3 × 10⁻⁴ m;
//   pile moments 1.5 at the head and −1.5 at the tip (no shear); beam end
//   moments −1.5 at A and −12 at B; end shear pair 13.5 / 6 = 2.25 kN.
// In the program's convention (member_loads.h) a moment is positive where
// the member sags under a load in +v: for the beam (v down) that is −M_ccw at
// its start and +M_ccw at its end; for the pile (x up) the same with its tip
// as start, which is what the pile tables print in both directions. Axial
// forces are positive in tension; node rotations count clockwise.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/tests/frame_equilibrium.h"
#include "torvane/tests/frame_model_builder.h"

namespace dravik::torvane::load_sense {
namespace {

using testing::FrameModelBuilder;
using testing::Global;

constexpr double kHeight = 4.0;  // m
constexpr double kSpan = 6.0;    // m
constexpr double kE = 2.0e8;     // kN/m²
constexpr double kArea = 100.0;  // m²
constexpr int kHorizontalCase = 0;
constexpr int kMomentCase = 3;

// Worked by hand above, in the program's signs.
struct Expected {
  int loadCase;
  double beamAxial;                      // kN, tension positive
  double beamMomentA, beamMomentB;       // kN·m
  double pileMomentTip, pileMomentHead;  // kN·m
  double pileHeadAlong;                  // kN: the force the head node puts on pile A, along the line
  double pileAxial, linkAxial;           // kN, tension positive
  double swayAtB;                        // m, along the line
  double rotationAtB;                    // rad, clockwise
};
constexpr Expected kExpected[] = {
    {kHorizontalCase, 10.0, 15.0, 0.0, -25.0, 15.0, 10.0, 2.5, -2.5, 7.0 / 3.0 * 1e-3, -2.5e-4},
    {kMomentCase, 0.0, 1.5, -12.0, 1.5, 1.5, 0.0, 2.25, -2.25, -3.0e-4, 3.75e-4},
};

struct Direction {
  const char* name;
  int checkDirection;
};
void PrintTo(const Direction& d, std::ostream* os) { *os << d.name; }

class FrameLoadSenseTest : public ::testing::TestWithParam<Direction> {
 protected:
  void SetUp() override {
    const bool alongZ = GetParam().checkDirection != 0;
    CFrameAnalysisDoc& doc = model_.doc;
    doc.CheckDirection = GetParam().checkDirection;
    auto at = [&](double s, double y, int code, int code2) {
      return doc.AppendNode(alongZ ? 0 : s, y, alongZ ? s : 0, code, 0, code2);
    };
    CFrameSection* pile = model_.Section(0.8, kArea, 4.0e4 / kE, kE);
    CFrameSection* beam = model_.Section(1.0, kArea, 6.0e4 / kE, kE);
    CSoilLayer* air = model_.Soil();
    CFrameNode* tipA = at(0, -kHeight, 0, 0);
    CFrameNode* tipB = at(kSpan, -kHeight, 0, 0);
    CFrameNode* headA = at(0, 0, 3, 3);
    b_ = at(kSpan, 0, 3, 3);
    pile_ = model_.Member(tipA, headA, pile, air);
    link_ = model_.Member(tipB, b_, pile, air, 0, 1, 1);
    beam_ = model_.Member(headA, b_, beam, air, 1);

    // The node load components along the line and of the moment in the
    // frame plane (member order of the components).
    along_ = alongZ ? 2 : 0;
    rotation_ = alongZ ? 3 : 5;
    b_->NodeLoads[kHorizontalCase][along_] = 10.0;
    b_->NodeLoads[kMomentCase][rotation_] = 12.0;

    ASSERT_TRUE(doc.CalcAllPileCharacteristics());
    ASSERT_TRUE(doc.BuildMemberMatrices());
    const Status solved = doc.SolveNormalRun();
    ASSERT_TRUE(solved) << solved.error();
  }

  // The pile's moments in the frame plane: about local z (v-θz) along X,
  // about local y (w-θy, whose θy = −dw/dx turns the sign) along Z.
  double PileMoment(int h, int end) const {
    const auto& f = pile_->EndForces[h];
    return GetParam().checkDirection != 0 ? -f[4 + 6 * end] : f[5 + 6 * end];
  }
  double Displacement(const CFrameNode& n, int component, int h) const {
    const NodeComponent c = kNodeComponentOrder[component];
    return n.FreeByCase[c.Set][c.Component][h];
  }
  double Along(const testing::Force& f) const { return GetParam().checkDirection != 0 ? f.Z : f.X; }

  FrameModelBuilder model_;
  CFrameNode* b_ = nullptr;
  CFrameMember* pile_ = nullptr;
  CFrameMember* link_ = nullptr;
  CFrameMember* beam_ = nullptr;
  int along_ = 0;
  int rotation_ = 0;
};

TEST_P(FrameLoadSenseTest, ForcesAndDisplacementsBelongToTheLoadAsNamed) {
  for (const Expected& e : kExpected) {
    const int h = e.loadCase;
    SCOPED_TRACE("load case " + std::to_string(h));
    EXPECT_NEAR(beam_->EndForces[h][0], e.beamAxial, 1e-3);
    EXPECT_NEAR(beam_->EndForces[h][6], e.beamAxial, 1e-3);
    EXPECT_NEAR(beam_->EndForces[h][5], e.beamMomentA, 1e-3);
    EXPECT_NEAR(beam_->EndForces[h][11], e.beamMomentB, 1e-3);
    EXPECT_NEAR(PileMoment(h, 0), e.pileMomentTip, 1e-3);
    EXPECT_NEAR(PileMoment(h, 1), e.pileMomentHead, 1e-3);
    const auto& top = pile_->EndForces[h];
    EXPECT_NEAR(Along(Global(*pile_, top[6], top[7], top[8])), e.pileHeadAlong, 1e-3);
    EXPECT_NEAR(pile_->EndForces[h][6], e.pileAxial, 1e-3);
    EXPECT_NEAR(link_->EndForces[h][6], e.linkAxial, 1e-3);
    EXPECT_NEAR(Displacement(*b_, along_, h), e.swayAtB, 1e-8);
    EXPECT_NEAR(Displacement(*b_, rotation_, h), e.rotationAtB, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(BothDirections, FrameLoadSenseTest,
                         ::testing::Values(Direction{"AlongX", 0}, Direction{"AlongZ", 1}),
                         [](const ::testing::TestParamInfo<Direction>& info) { return std::string(info.param.name); });

// A battered pile leans the way its tip lies in either check direction.
// Two bars hinged at their tips and joined at a free head node: one
// vertical from (0, −4), one battered from the tip 3 m along the line
// (length 5, sin 0.6, cos 0.8), nearly rigid axially and slender in bending
// (EA/L 5 × 10⁹ kN/m, 3EI/L³ below 10³ kN/m), so they work as a truss. A
// horizontal load of 10 kN at the head along the line, from the vertical
// bar towards the battered bar's tip: the battered bar takes −10 / 0.6 =
// −16.667 kN (compression), the vertical bar the vertical component
// 16.667 × 0.8 = 13.333 kN (tension). Were the battered bar of the Y-Z plane
// turned the other way, its tip would lie at −3 and both forces would change
// sign; were its end displacements turned by T1 alone, its transverse
// displacement would be taken across the frame plane.
TEST_P(FrameLoadSenseTest, BatteredBarLeansTowardsItsTip) {
  const bool alongZ = GetParam().checkDirection != 0;
  FrameModelBuilder model;
  CFrameAnalysisDoc& doc = model.doc;
  doc.CheckDirection = GetParam().checkDirection;
  auto at = [&](double s, double y, int code, int code2) {
    return doc.AppendNode(alongZ ? 0 : s, y, alongZ ? s : 0, code, 0, code2);
  };
  CFrameSection* bar = model.Section(0.8, kArea, 1.0e-4, kE);
  CSoilLayer* air = model.Soil();
  CFrameNode* tipVertical = at(0, -4, 0, 0);
  CFrameNode* tipBattered = at(3, -4, 0, 0);
  CFrameNode* head = at(0, 0, 3, 3);
  CFrameMember* vertical = model.Member(tipVertical, head, bar, air, 0, 1, 0);
  CFrameMember* battered = model.Member(tipBattered, head, bar, air, 0, 1, 0);
  head->NodeLoads[kHorizontalCase][alongZ ? 2 : 0] = 10.0;
  ASSERT_TRUE(doc.CalcAllPileCharacteristics());
  ASSERT_TRUE(doc.BuildMemberMatrices());
  const Status solved = doc.SolveNormalRun();
  ASSERT_TRUE(solved) << solved.error();
  EXPECT_NEAR(battered->EndForces[kHorizontalCase][6], -10.0 / 0.6, 1e-3);
  EXPECT_NEAR(vertical->EndForces[kHorizontalCase][6], 10.0 / 0.6 * 0.8, 1e-3);
  // The head moves along the line towards the battered bar's tip side; the
  // battered bar's own transverse displacement at the head is the part of
  // that movement square to its axis, in the frame plane: 0.8 × along −
  // 0.6 × down (its axis from the tip rises 0.8 and runs 0.6 back).
  const NodeComponent c = kNodeComponentOrder[alongZ ? 2 : 0];
  const NodeComponent down = kNodeComponentOrder[1];
  const double s = head->FreeByCase[c.Set][c.Component][kHorizontalCase];
  const double v = head->FreeByCase[down.Set][down.Component][kHorizontalCase];
  EXPECT_GT(s, 0.0);
  EXPECT_NEAR(battered->LocalEndDisplacements[kHorizontalCase][7], 0.8 * s - 0.6 * v, 1e-12);
}

}  // namespace
}  // namespace dravik::torvane::load_sense
