// Horizontal loads along the beam line, in both check directions, on a frame
// whose forces follow from statics alone: a beam of 6 m on two piles 5 m
// high, fixed at their tips, the second pile hinged at both ends so that it
// carries no moment. In a seismic case (kh = 0.2) a horizontal node load H
// stands on the head of the first pile, as the data builder forms the
// seismic node loads, and every seismic force of the case acts along the
// line in the sense of H:
// - the inertia of the beam's vertical load: kh q L = 0.2 × 10 × 6 = 12 kN;
// - the inertia of each pile's own weight, 77 kN/m³ × 0.03 m² = 2.31 kN/m:
//   0.2 × 2.31 × 5 = 2.31 kN per pile; the hinged pile spans from tip to
//   head and gives half of it, 1.155 kN, to its head.
// Then the beam is held along its axis at the first pile only: its axial
// force is 1.155 kN at the second pile and grows by the beam's inertia,
// 12 kN, to 13.155 kN at the first (tension when the loads point from the
// first pile towards the second, compression the other way); the first pile
// carries H + 13.155 kN at its head, and the tips hold H + 16.62 kN in all.
// (The beam's own weight is part of its given load, as the data builder
// writes it: beam sections weigh nothing.)
// In the perpendicular direction the frame lies in the X-Y plane and the
// along-line component is global component 0 (+X, from the first pile to the
// second); in the parallel direction it lies in the Y-Z plane and the
// along-line component is global component 2 (+Z, from the first pile to the
// second): the same frame, the same loads and the same results.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/tests/frame_equilibrium.h"
#include "torvane/tests/frame_model_builder.h"

namespace dravik::torvane {
namespace {

using testing::Force;
using testing::FrameModelBuilder;
using testing::Global;
using testing::Reactions;

constexpr double kSpan = 6.0;     // m
constexpr double kHeight = 5.0;   // m
constexpr double kLoad = 10.0;    // kN/m, vertical on the beam
constexpr double kSeismic = 0.2;  // kh
constexpr double kPileArea = 0.03;        // m²
constexpr double kPileUnitWeight = 77.0;  // kN/m³
constexpr double kPileWeight = kPileUnitWeight * kPileArea;  // 2.31 kN/m
constexpr double kPileInertia = kSeismic * kPileWeight * kHeight;                // 2.31 kN
constexpr double kBeamInertia = kSeismic * kLoad * kSpan;                        // 12 kN
constexpr double kAxialAtB = kPileInertia / 2;                                   // 1.155 kN
constexpr double kAxialAtA = kAxialAtB + kBeamInertia;                           // 13.155 kN
constexpr double kAllInertia = kBeamInertia + 2 * kPileInertia;                  // 16.62 kN

struct AlongLineCase {
  const char* name;
  int checkDirection;
  int loadCase;         // of the normal analysis
  double sense;         // the sign of kh in that case (+1 cases 1 and 20, −1 case 21)
  double verticalLoad;  // kN: the given loads and own weights when the case applies them
};

void PrintTo(const AlongLineCase& c, std::ostream* os) { *os << c.name; }

class AlongLineLoadTest : public ::testing::TestWithParam<AlongLineCase> {
 protected:
  void Build() {
    const AlongLineCase& c = GetParam();
    CFrameAnalysisDoc& doc = model_.doc;
    doc.CheckDirection = c.checkDirection;
    doc.SelfWeightFactor = 1;
    const bool alongZ = c.checkDirection != 0;
    auto at = [&](double u, double y, int code, int code2) {
      return doc.AppendNode(alongZ ? 0 : u, y, alongZ ? u : 0, code, 0, code2);
    };
    CFrameSection* pile = model_.Section(0.8, kPileArea, 0.002, 2.0e8, kPileUnitWeight);
    CFrameSection* beam = model_.Section(1.0, 3.0, 1.5, 2.5e7);
    CSoilLayer* air = model_.Soil();
    CFrameNode* tipA = at(0, -kHeight, 0, 0);
    CFrameNode* tipB = at(kSpan, -kHeight, 0, 0);
    headA_ = at(0, 0, 3, 3);
    headB_ = at(kSpan, 0, 3, 3);
    pileA_ = model_.Member(tipA, headA_, pile, air);
    pileB_ = model_.Member(tipB, headB_, pile, air, 0, 1, 1);
    // The beam and the piles carry the seismic coefficient of the run.
    for (CFrameMember* m : {pileA_, pileB_}) m->SeismicByCase[c.loadCase] = c.sense * kSeismic;
    beam_ = doc.MakeMember(headA_, headB_, beam, air, kSeismic, 1, 0, 0, 0, 0);
    doc.Members.push_back(beam_);
    doc.InputMembers.push_back(beam_);

    // The horizontal node load in the component along the line; the
    // vertical load on the beam as given, in X and Y components (pair 2).
    H_ = 30.0 * c.sense;
    headA_->NodeLoads[c.loadCase][alongZ ? 2 : 0] = H_;
    beam_->MemberLoads[2][c.loadCase] = kLoad;
    beam_->MemberLoads[3][c.loadCase] = kLoad;
  }

  void Solve() {
    Build();
    ASSERT_TRUE(model_.doc.CalcAllPileCharacteristics());
    ASSERT_TRUE(model_.doc.BuildMemberMatrices());
    const Status solved = model_.doc.SolveNormalRun();
    ASSERT_TRUE(solved) << solved.error();
  }

  // The along-line component of a global force.
  double Along(const Force& f) const { return GetParam().checkDirection != 0 ? f.Z : f.X; }

  // The force the head node puts on the top end (J) of a pile.
  Force HeadForce(const CFrameMember& m, int h) const {
    const auto& ef = m.EndForces[h];
    return Global(m, ef[6], ef[7], ef[8]);
  }

  FrameModelBuilder model_;
  CFrameNode* headA_ = nullptr;
  CFrameNode* headB_ = nullptr;
  CFrameMember* pileA_ = nullptr;
  CFrameMember* pileB_ = nullptr;
  CFrameMember* beam_ = nullptr;
  double H_ = 0;
};

TEST_P(AlongLineLoadTest, PilesCarryTheNodeLoadAndEverySeismicForceInOneSense) {
  Solve();
  const AlongLineCase& c = GetParam();
  const int h = c.loadCase;

  EXPECT_NEAR(Along(HeadForce(*pileA_, h)), H_ + c.sense * kAxialAtA, 1e-6);
  EXPECT_NEAR(Along(HeadForce(*pileB_, h)), -c.sense * kAxialAtB, 1e-6);
  // The shear of the first pile as a section force: in the X-Y plane the
  // shear in v, in the Y-Z plane the shear in w; at the tip it holds the
  // pile's own inertia too.
  const int shear = c.checkDirection != 0 ? 2 : 1;
  EXPECT_NEAR(std::fabs(pileA_->EndForces[h][shear + 6]), std::fabs(H_ + c.sense * kAxialAtA), 1e-6);
  EXPECT_NEAR(std::fabs(pileA_->EndForces[h][shear]), std::fabs(H_ + c.sense * (kAxialAtA + kPileInertia)), 1e-6);

  const Force reactions = Reactions(model_.doc, h);
  EXPECT_NEAR(Along(reactions), -(H_ + c.sense * kAllInertia), 1e-6);
  EXPECT_NEAR(reactions.V, -c.verticalLoad, 1e-6);
}

TEST_P(AlongLineLoadTest, BeamAxialForceFollowsFromTheInertiaItHolds) {
  Solve();
  const AlongLineCase& c = GetParam();
  const int h = c.loadCase;
  // Loads along the line from the first pile towards the second pull the
  // beam (tension positive), in either direction.
  EXPECT_NEAR(beam_->EndForces[h][0], c.sense * kAxialAtA, 1e-6);
  EXPECT_NEAR(beam_->EndForces[h][6], c.sense * kAxialAtB, 1e-6);
  model_.doc.SectionForcesAt(*beam_, kSpan / 2, h);
  EXPECT_NEAR(beam_->SectionForces[h][0], c.sense * (kAxialAtB + kBeamInertia / 2), 1e-6);
}

// Cases 1 and 20 hold +kh, case 21 −kh; case 1 also applies the given load
// and the piles' own weight (60 + 2 × 11.55 kN), cases 20 and 21 only their
// inertia.
constexpr double kVertical = kLoad * kSpan + 2 * kPileWeight * kHeight;

INSTANTIATE_TEST_SUITE_P(
    BothDirections, AlongLineLoadTest,
    ::testing::Values(AlongLineCase{"PerpendicularInertiaOnly", 0, 20, +1.0, 0.0},
                      AlongLineCase{"PerpendicularOtherSense", 0, 21, -1.0, 0.0},
                      AlongLineCase{"PerpendicularWithTheGivenLoads", 0, 1, +1.0, kVertical},
                      AlongLineCase{"ParallelInertiaOnly", 1, 20, +1.0, 0.0},
                      AlongLineCase{"ParallelOtherSense", 1, 21, -1.0, 0.0},
                      AlongLineCase{"ParallelWithTheGivenLoads", 1, 1, +1.0, kVertical}),
    [](const ::testing::TestParamInfo<AlongLineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dravik::torvane
