// The influence-line pass: the division of the spans into ten steps, the
// influence lines of the beam on rigid supports against the closed form of a
// continuous beam of two equal spans, and the lines of the frame on its
// piles against direct solutions of the same frame under a single unit load.

#include <gtest/gtest.h>

#include <cmath>

#include "torvane/tests/beam_line_input.h"
#include "torvane/tests/frame_model_builder.h"

namespace dravik::torvane {
namespace {

using testing::BeamLineInput;
using testing::BeamLineLayout;
using testing::FrameModelBuilder;
using testing::RunFlagLines;
using testing::TestFolder;

// --- Division of a span into ten steps ---

struct DivisionCase {
  const char* name;
  std::vector<double> memberLengths;  // one beam member group along X from 0
  double step;
  std::vector<double> lineNodes;  // positions of LineNodes
  double spanPoint;
};

class InfluenceDivisionTest : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(InfluenceDivisionTest, TenStepsPerSpanAndTheSpanPointInTheMiddle) {
  const DivisionCase& c = GetParam();
  FrameModelBuilder b;
  b.doc.Mode = b.doc.ModeCopy = 1;
  b.doc.LoadCaseCount = kInfluenceCases;
  CFrameSection* beam = b.Section(1.0, 1.5, 0.28125, 28e6);
  CSoilLayer* air = b.Soil();
  CFramePile* group = b.Pile(0);
  double x = 0;
  CFrameNode* from = b.Node(0, 0, 3, 3);
  for (double L : c.memberLengths) {
    CFrameNode* to = b.Node(x + L, 0, 3, 3);
    CFrameMember* m = b.Member(from, to, beam, air, 1);
    m->InfluenceCode = 1;
    b.AddToPile(group, m);
    from = to;
    x += L;
  }
  ASSERT_TRUE(b.doc.BuildInfluenceModel());
  EXPECT_DOUBLE_EQ(b.doc.SegmentLength, c.step);
  ASSERT_EQ(group->LineNodes.size(), c.lineNodes.size());
  for (std::size_t k = 0; k < c.lineNodes.size(); ++k) {
    EXPECT_NEAR(group->LineNodes[k]->X, c.lineNodes[k], 1e-9) << k;
  }
  // Every piece is at most one step long, and together they make the span.
  double total = 0;
  for (const CFrameMember* m : group->ModelSegments) {
    EXPECT_LE(m->LengthExact, c.step + 0.001);
    total += m->LengthExact;
  }
  EXPECT_NEAR(total, x, 1e-9);
  EXPECT_NEAR(group->LineNodes[(group->LineNodes.size() - 1) / 2]->X, c.spanPoint, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, InfluenceDivisionTest,
    ::testing::Values(
        // Δ = 10 × 0.1; nodes at 1 to 9, the span point at the fifth of 11.
        DivisionCase{"OneMemberOf10", {10.0}, 1.0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5.0},
        // 6 + 4: the final piece 5 → 6 leaves no rest, so the second member
        // starts a whole step on: 7, 8, 9.
        DivisionCase{"MembersOf6And4", {6.0, 4.0}, 1.0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5.0},
        // Δ = 7.5 × 0.1 = 0.75: nine nodes 0.75 … 6.75, the span point 5 × 0.75.
        DivisionCase{"OneMemberOf7_5",
                     {7.5},
                     0.75,
                     {0, 0.75, 1.5, 2.25, 3.0, 3.75, 4.5, 5.25, 6.0, 6.75, 7.5},
                     3.75}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Runs of generated beam lines ---

// A document that has read `layout` as its analysis input and worked out its
// pile characteristic values and member matrices.
class GeneratedLine {
 public:
  explicit GeneratedLine(const BeamLineLayout& layout) : doc(folder.path()) {
    folder.WriteLines("CAL_FLG", RunFlagLines());
    folder.WriteLines("WIN_QDM2.CAL", BeamLineInput(layout));
    EXPECT_TRUE(doc.ReadFrameCalcFlags());
    EXPECT_TRUE(doc.ReadAnalysisInput());
    EXPECT_TRUE(doc.CalcAllPileCharacteristics());
    EXPECT_TRUE(doc.BuildMemberMatrices());
    doc.ModeCopy = doc.Mode;
  }
  TestFolder folder;
  CFrameAnalysisDoc doc;
};

std::size_t PositionIndex(const InfluenceFamily& f, double x) {
  for (std::size_t j = 0; j < f.LoadPositions.size(); ++j) {
    if (std::fabs(f.LoadPositions[j] - x) < 1e-9) return j;
  }
  ADD_FAILURE() << "no unit-load position at " << x;
  return 0;
}

// Two equal spans L = 10 on a pin at 0 and rollers at 10 and 20, a unit load
// at x. Span 1 loaded at a = x: M_B = −a (L² − a²) / (4 L²), R_A = (L − a)/L +
// M_B / L. Span 2 loaded at d = 20 − x from C: M_B = −d (L² − d²) / (4 L²),
// R_A = M_B / L. Shear just left of B: R_A − 1 (span 1) or R_A; just right of
// B: −M_B / L, plus d / L when the load is in span 2.
struct TwoSpanForces {
  double MB, M5, VLeftB, VRightB;
};
TwoSpanForces ContinuousBeam(double x) {
  const double L = 10;
  if (x <= L) {
    const double a = x;
    const double MB = -a * (L * L - a * a) / (4 * L * L);
    const double RA = (L - a) / L + MB / L;
    const double M5 = RA * 5 - (a < 5 ? 5 - a : 0);
    return {MB, M5, RA - (a < L ? 1 : 0), -MB / L};
  }
  const double d = 2 * L - x;
  const double MB = -d * (L * L - d * d) / (4 * L * L);
  return {MB, MB / 2, MB / L, -MB / L + d / L};
}

BeamLineLayout TwoEqualSpans() {
  BeamLineLayout s;
  s.PileAt = {0, 10, 20};
  s.Start = 0;
  s.End = 20;
  s.EndMembersInner = true;
  return s;
}

TEST(SupportedBeamInfluenceTest, HandWorkedTwoSpanValuesAtMidSpan) {
  GeneratedLine line(TwoEqualSpans());
  ASSERT_TRUE(line.doc.RunInfluenceLines());
  ASSERT_TRUE(line.doc.CalcSupportedBeamInfluenceLines());
  const InfluenceFamily& fb = line.doc.BeamInfluence;
  ASSERT_EQ(fb.Supports.size(), 3u);
  ASSERT_EQ(fb.Spans.size(), 2u);
  const std::size_t j = PositionIndex(fb, 5.0);
  // a = 5: M_B = −5 × 75 / 400 = −0.9375; R_A = 0.5 − 0.09375 = 0.40625;
  // M(5) = 5 R_A = 2.03125; V left of B = R_A − 1 = −0.59375; V right of B =
  // 0.9375 / 10 = 0.09375.
  EXPECT_NEAR(fb.Supports[1].MomentJ[j], -0.9375, 1e-9);
  EXPECT_NEAR(fb.Supports[1].MomentI[j], -0.9375, 1e-9);
  EXPECT_NEAR(fb.Spans[0].MomentJ[j], 2.03125, 1e-9);
  EXPECT_NEAR(fb.Supports[1].ShearJ[j], -0.59375, 1e-9);
  EXPECT_NEAR(fb.Supports[1].ShearI[j], 0.09375, 1e-9);
}

TEST(SupportedBeamInfluenceTest, EveryPositionAgainstTheContinuousBeam) {
  GeneratedLine line(TwoEqualSpans());
  ASSERT_TRUE(line.doc.RunInfluenceLines());
  ASSERT_TRUE(line.doc.CalcSupportedBeamInfluenceLines());
  const InfluenceFamily& fb = line.doc.BeamInfluence;
  ASSERT_EQ(fb.LoadPositions.size(), 21u);
  for (std::size_t j = 0; j < fb.LoadPositions.size(); ++j) {
    const double x = fb.LoadPositions[j];
    SCOPED_TRACE(x);
    EXPECT_NEAR(x, static_cast<double>(j), 1e-9);
    const bool onSupport = j % 10 == 0;
    const TwoSpanForces expected = onSupport ? TwoSpanForces{0, 0, 0, 0} : ContinuousBeam(x);
    EXPECT_NEAR(fb.Supports[1].MomentJ[j], expected.MB, 1e-9);
    EXPECT_NEAR(fb.Spans[0].MomentJ[j], expected.M5, 1e-9);
    EXPECT_NEAR(fb.Supports[1].ShearJ[j], expected.VLeftB, 1e-9);
    EXPECT_NEAR(fb.Supports[1].ShearI[j], expected.VRightB, 1e-9);
    // Mirror image: the span point of span 2 under the load mirrored about B.
    const TwoSpanForces mirrored = onSupport ? TwoSpanForces{0, 0, 0, 0} : ContinuousBeam(20 - x);
    EXPECT_NEAR(fb.Spans[1].MomentJ[j], mirrored.M5, 1e-9);
    // Nothing acts beyond the ends of the line.
    EXPECT_EQ(fb.Supports[0].MomentJ[j], 0.0);
    EXPECT_EQ(fb.Supports[2].ShearI[j], 0.0);
  }
}

TEST(SupportedBeamInfluenceTest, ParallelLineGivesTheSameLines) {
  BeamLineLayout layout = TwoEqualSpans();
  layout.CheckDirection = 1;
  GeneratedLine line(layout);
  ASSERT_TRUE(line.doc.RunInfluenceLines());
  ASSERT_TRUE(line.doc.CalcSupportedBeamInfluenceLines());
  const InfluenceFamily& fb = line.doc.BeamInfluence;
  for (double x : {2.0, 5.0, 13.0}) {
    const std::size_t j = PositionIndex(fb, x);
    const TwoSpanForces expected = ContinuousBeam(x);
    EXPECT_NEAR(fb.Supports[1].MomentJ[j], expected.MB, 1e-9) << x;
    EXPECT_NEAR(fb.Spans[0].MomentJ[j], expected.M5, 1e-9) << x;
    EXPECT_NEAR(fb.Supports[1].ShearI[j], expected.VRightB, 1e-9) << x;
  }
}

// A beam line on the head of a single pile row, from 0 to 8 with the pile at
// 3, in either direction: on rigid supports it is a cantilever either side
// of its one support. A unit load at x < 3 gives just left of the support the
// moment −(3 − x) and the shear −1, at x > 3 just right of it −(x − 3) and
// +1; nothing acts on the other side, and a load on the support moves nothing.
class LoneSupportInfluenceTest : public ::testing::TestWithParam<int> {};

TEST_P(LoneSupportInfluenceTest, TheLineIsACantileverEitherSideOfItsSupport) {
  BeamLineLayout layout;
  layout.CheckDirection = GetParam();
  layout.PileAt = {3};
  layout.Start = 0;
  layout.End = 8;
  layout.EndMembersInner = true;
  GeneratedLine line(layout);
  ASSERT_TRUE(line.doc.RunInfluenceLines());
  const auto ok = line.doc.CalcSupportedBeamInfluenceLines();
  ASSERT_TRUE(ok) << ok.error();
  const InfluenceFamily& fb = line.doc.BeamInfluence;
  ASSERT_EQ(fb.Supports.size(), 1u);
  const NodeInfluenceLines& s = fb.Supports[0];
  ASSERT_EQ(fb.LoadPositions.size(), 21u);  // 0, 0.3 … 3 and 3.5 … 8
  for (std::size_t j = 0; j < fb.LoadPositions.size(); ++j) {
    const double x = fb.LoadPositions[j];
    SCOPED_TRACE(x);
    const bool left = x < 3 - 1e-9, right = x > 3 + 1e-9;
    EXPECT_NEAR(s.MomentJ[j], left ? -(3 - x) : 0.0, 1e-9);
    EXPECT_NEAR(s.ShearJ[j], left ? -1.0 : 0.0, 1e-9);
    EXPECT_NEAR(s.MomentI[j], right ? -(x - 3) : 0.0, 1e-9);
    EXPECT_NEAR(s.ShearI[j], right ? 1.0 : 0.0, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(BothDirections, LoneSupportInfluenceTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "AlongX" : "AlongZ"; });

// The frame on its piles: each influence ordinate is the section force that
// a normal solution of the same frame gives under one unit load at that
// position. The normal analysis is a separate model (divided by its own
// rule, assembled with its own load vectors); its loads stand at the beam
// nodes 3 and 14 inside the spans, at the middle pile head, at a cantilever
// tip and at the first pile head.
TEST(FrameInfluenceTest, OrdinatesEqualDirectSolutionsOfOneUnitLoad) {
  BeamLineLayout layout;
  layout.PileAt = {0, 10, 20};
  layout.Start = -1.5;
  layout.End = 21.5;
  layout.ExtraNodes = {3, 14};
  GeneratedLine influence(layout);
  ASSERT_TRUE(influence.doc.RunInfluenceLines());
  const InfluenceFamily& cj = influence.doc.FrameInfluence;

  // Load cases solved in stiffness state 0 in the normal analysis.
  struct Load {
    int Case;
    double At;
  };
  const Load loads[] = {{0, 3.0}, {3, 10.0}, {8, 14.0}, {9, -1.5}, {11, 0.0}};
  layout.Mode = 0;
  for (const Load& l : loads) layout.NodeLoads.push_back({l.At, l.Case, 1.0});
  GeneratedLine normal(layout);
  ASSERT_TRUE(normal.doc.SolveNormalRun());

  // The beam members of the normal model that end and start at x.
  auto beamMember = [&](double x, bool starts) -> const CFrameMember* {
    for (const CFrameMember* m : normal.doc.Members) {
      const CFrameNode* n = starts ? m->NodeI : m->NodeJ;
      if (m->MemberKind == 1 && std::fabs(n->X - x) < 1e-9) return m;
    }
    return nullptr;
  };
  struct Section {
    const NodeInfluenceLines* lines;
    double x;
  };
  const std::vector<Section> sections = {{&cj.Supports[0], 0.0},  {&cj.Supports[1], 10.0},
                                         {&cj.Supports[2], 20.0}, {&cj.Spans[0], 5.0},
                                         {&cj.Spans[1], 15.0}};
  ASSERT_EQ(cj.Supports.size(), 3u);
  ASSERT_EQ(cj.Spans.size(), 2u);
  int compared = 0;
  for (const Load& l : loads) {
    const std::size_t j = PositionIndex(cj, l.At);
    for (const Section& s : sections) {
      SCOPED_TRACE("load at " + std::to_string(l.At) + ", section at " + std::to_string(s.x));
      EXPECT_NEAR(s.lines->Position, s.x, 1e-9);
      const CFrameMember* left = beamMember(s.x, false);
      const CFrameMember* right = beamMember(s.x, true);
      ASSERT_NE(left, nullptr);
      ASSERT_NE(right, nullptr);
      EXPECT_NEAR(s.lines->MomentJ[j], left->EndForces[l.Case][11], 1e-6);
      EXPECT_NEAR(s.lines->ShearJ[j], left->EndForces[l.Case][7], 1e-6);
      EXPECT_NEAR(s.lines->MomentI[j], right->EndForces[l.Case][5], 1e-6);
      EXPECT_NEAR(s.lines->ShearI[j], right->EndForces[l.Case][1], 1e-6);
      ++compared;
    }
  }
  EXPECT_EQ(compared, 25);
  // The piles settle and bend: the frame differs from rigid supports.
  const std::size_t j = PositionIndex(cj, 3.0);
  EXPECT_GT(std::fabs(cj.Supports[0].MomentI[j]), 1e-3);
}

TEST(FrameInfluenceTest, CantileverIsNotDividedButCarriesTheUnitLoad) {
  BeamLineLayout layout;
  layout.PileAt = {2, 12};
  layout.Start = 0;
  layout.End = 14;
  GeneratedLine line(layout);
  ASSERT_TRUE(line.doc.RunInfluenceLines());
  std::vector<double> positions;
  for (const CFrameNode* n : line.doc.UnitLoadNodes) positions.push_back(n->X);
  // 0 and 2 (the cantilever), 3 … 11 (the span), 12 and 14.
  const std::vector<double> expected{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14};
  ASSERT_EQ(positions.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(positions[k], expected[k], 1e-9);
  ASSERT_EQ(line.doc.SpanPointNodes.size(), 1u);
  EXPECT_NEAR(line.doc.SpanPointNodes[0]->X, 7.0, 1e-9);
  ASSERT_EQ(line.doc.SupportNodes.size(), 2u);
  EXPECT_EQ(line.doc.SupportNodes[0]->PileHeadMark, 1);
  // A unit load at the cantilever tip hangs from the first support: just
  // left of it the moment is −2 × 1 and the shear −1.
  const InfluenceFamily& cj = line.doc.FrameInfluence;
  EXPECT_NEAR(cj.Supports[0].MomentJ[0], -2.0, 1e-9);
  EXPECT_NEAR(cj.Supports[0].ShearJ[0], -1.0, 1e-9);
}

TEST(FrameInfluenceTest, LineWithoutPilesIsRefused) {
  FrameModelBuilder b;
  b.doc.Mode = b.doc.ModeCopy = 1;
  b.doc.LoadCaseCount = kInfluenceCases;
  CFrameMember* m = b.Member(b.Node(0, 0, 3, 3), b.Node(10, 0, 3, 3), b.Section(1, 1.5, 0.28125, 28e6), b.Soil(), 1);
  m->InfluenceCode = 1;
  b.AddToPile(b.Pile(0), m);
  ASSERT_TRUE(b.doc.BuildInfluenceModel());
  auto ok = b.doc.CollectInfluencePoints();
  ASSERT_FALSE(ok);
  EXPECT_NE(ok.error().find("no pile"), std::string::npos) << ok.error();
}

}  // namespace
}  // namespace dravik::torvane
