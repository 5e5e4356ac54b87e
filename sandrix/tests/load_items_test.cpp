#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "sandrix/model/basic_load_cases.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/sandrix_run.h"
#include "sandrix/tests/fixture_folder.h"
#include "sandrix/tests/model_doc.h"

namespace dravik::sandrix {
namespace {

TEST(LoadShareTest, EquivalentLoadWidth) {
  batch::SetRoundingSwitch(0);
  struct Case {
    double L, a, b, width;
  } const cases[] = {
      // 0.5 × 4 × (1 − (4/6)² / 3) = 1.7037 → 1.704 per side.
      {6.0, 4.0, 4.0, 3.408},
      // Panels wider than the member: a triangle, L / 3 per side.
      {6.0, 8.0, 8.0, 4.0},
      {6.0, 0.0, 4.0, 1.704},
      {6.0, 6.0, 0.0, 2.0},
  };
  for (const Case& c : cases) {
    CBuilderMember m;
    m.HorizontalLength = c.L;
    m.EquivalentLoadWidth(c.a, c.b);
    EXPECT_DOUBLE_EQ(m.EquivalentWidth, c.width) << c.L << " " << c.a << " " << c.b;
  }
}

TEST(LoadShareTest, EndLoadShare) {
  batch::SetRoundingSwitch(0);
  struct Case {
    double L, a, b, area, length;
  } const cases[] = {
      // (4 − 1.5) × 3 / 4 + 2² / 4 = 2.875; 3 / 2 + 2 = 3.5.
      {3.0, 4.0, 2.0, 2.875, 3.5},
      {3.0, 2.0, 4.0, 2.875, 3.5},
      {6.0, 4.0, 4.0, 8.0, 8.0},
      // (4 − 1) × 2 / 4 on each side; (4 + 4 − 2) / 2.
      {2.0, 4.0, 4.0, 3.0, 3.0},
  };
  for (const Case& c : cases) {
    CBuilderMember m;
    m.HorizontalLength = c.L;
    m.EndLoadShare(c.a, c.b);
    EXPECT_DOUBLE_EQ(m.EndArea, c.area) << c.L << " " << c.a << " " << c.b;
    EXPECT_DOUBLE_EQ(m.EndLength, c.length) << c.L << " " << c.a << " " << c.b;
  }
}

// A perpendicular beam line of 20 m on piles at 2, 10 and 18 m, between
// slab panels of 4 m on either side (parallel rows at 4 and 8 m, edge 12):
// members of 2, 8, 8 and 2 m.
//   equivalent widths: 2 m members 2 × 2/3 → 2 × 0.667 = 1.334;
//                      8 m members 2 × 0.5 × 4 × (1 − 0.25 / 3) → 3.666;
//   end members: EndArea (4 − 1) × 2 / 4 × 2 = 3.0, EndLength (8 − 2) / 2 = 3;
//   dead load per area 0.3 × 24 + 0.1 × 22 = 9.4 kN/m²;
//   beam (0.2² + 0.8 × 0.5) × 24 = 10.56 kN/m;
//   edge beams (0.5 × 0.3² + 1.0 × 0.5) × 24 = 13.08 and (… + 1.0 × 0.6) × 24 = 15.48 kN/m.
class BeamLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    batch::SetRoundingSwitch(0);
    doc_ = testing::MakeGridDoc({4, 8, 12}, {2, 10, 18, 20});
    CSuperstructure& s = *doc_->Superstructure;
    s.NetDepth = 0.3;
    s.SlabWeight = 24.0;
    s.PavementThickness = 0.1;
    s.PavementWeight = 22.0;
    s.ShapeA = {0.8};
    s.ShapeB = {0.5};
    s.ShapeF = 0.2;
    s.ShapeI = 0.5;
    s.ShapeJ = 0.6;
    s.ShapeK = 1.0;
    s.ShapeL = 0.3;
    doc_->ExternalLoads->Cases[0].Surcharge = 10.0;
    doc_->ExternalLoads->UpliftCoef[1] = {1.0, 1.2, 1.4};
  }
  Status Build() {
    if (Status s = doc_->SortPositionLists(); !s) return s;
    if (Status s = doc_->GenerateNodes(); !s) return s;
    if (Status s = doc_->GeneratePiles(); !s) return s;
    return doc_->GenerateLoadItems();
  }
  void AddLoad(int c, double x, double v) {
    ConcentratedLoadInput l;
    l.X = x;
    l.V = v;
    doc_->ExternalLoads->Cases[c].Loads.push_back(l);
  }
  std::vector<double> NodePositions() const {
    std::vector<double> u;
    for (const CBuilderNode* n : doc_->BeamNodes) u.push_back(n->X);
    return u;
  }
  // Total vertical load of basic load case c: the node forces and the
  // member loads integrated along the line.
  double TotalVertical(int c) const {
    double sum = 0.0;
    for (const CBuilderNode* n : doc_->BeamNodes) sum += n->CaseLoads[kV][c];
    for (const CBuilderMember* m : doc_->BeamMembers) {
      const double run = m->NodeB->X - m->NodeA->X;
      sum += 0.5 * (m->CaseLoads[kPair2Start][c] + m->CaseLoads[kPair2End][c]) * run;
    }
    return sum;
  }
  std::unique_ptr<CDataBuilderDoc> doc_;
};

TEST_F(BeamLineTest, MembersCutAtThePileHeadsWithTheirShares) {
  ASSERT_TRUE(Build());
  EXPECT_EQ(NodePositions(), (std::vector<double>{0, 2, 10, 18, 20}));
  ASSERT_EQ(doc_->BeamMemberCount(), 4);
  const double widths[] = {1.334, 3.666, 3.666, 1.334};
  const double inner[] = {0.0, 1.0, 1.0, 0.0};
  const double uplift[] = {1.0, 1.2, 1.4, 0.0};
  for (int i = 0; i < 4; ++i) {
    const CBuilderMember& m = *doc_->BeamMembers[i];
    EXPECT_DOUBLE_EQ(m.EquivalentWidth, widths[i]) << i;
    EXPECT_EQ(m.InnerMember, inner[i]) << i;
    EXPECT_EQ(m.SpanUpliftCoef, uplift[i]) << i << ": a span beyond the list has none";
    EXPECT_EQ(m.MemberKind, 1);
    EXPECT_EQ(m.NodeA->Z, 4.0) << "the fixed coordinate of the line";
  }
  EXPECT_EQ(doc_->BeamNodes[1], doc_->Cell(0, 0).HeadNode);
  EXPECT_DOUBLE_EQ(doc_->BeamMembers[0]->EndArea, 3.0);
  EXPECT_DOUBLE_EQ(doc_->BeamMembers[0]->EndLength, 3.0);
  EXPECT_DOUBLE_EQ(doc_->Superstructure->PanelWidthBefore, 4.0);
  EXPECT_DOUBLE_EQ(doc_->Superstructure->PanelWidthAfter, 4.0);
  EXPECT_DOUBLE_EQ(doc_->Superstructure->DeadLoadPerArea, 9.4);
  EXPECT_DOUBLE_EQ(doc_->Superstructure->BeamWeight, 10.56);
  EXPECT_DOUBLE_EQ(doc_->Superstructure->StartEdgeBeamWeight, 13.08);
  EXPECT_DOUBLE_EQ(doc_->Superstructure->EndEdgeBeamWeight, 15.48);
}

TEST_F(BeamLineTest, PermanentLoadIsInEquilibrium) {
  ASSERT_TRUE(Build());
  // Edge loads 3.0 × 9.4 + 3 × 13.08 = 67.44 and 28.2 + 3 × 15.48 = 74.64.
  EXPECT_DOUBLE_EQ(doc_->BeamNodes.front()->CaseLoads[kV][9], 67.44);
  EXPECT_DOUBLE_EQ(doc_->BeamNodes.back()->CaseLoads[kV][9], 74.64);
  // Members 9.4 × 1.334 + 10.56 = 23.0996 → 23.1 and 9.4 × 3.666 + 10.56 =
  // 45.0204 → 45.02 kN/m over 2 × 2 m and 2 × 8 m.
  EXPECT_DOUBLE_EQ(doc_->BeamMembers[0]->CaseLoads[kPair2Start][9], 23.1);
  EXPECT_NEAR(TotalVertical(9), 67.44 + 74.64 + 4 * 23.1 + 16 * 45.02, 1e-9);
  EXPECT_NEAR(TotalVertical(10), TotalVertical(9), 1e-9);
}

TEST_F(BeamLineTest, SurchargeOverTheLineEqualsSurchargeTimesLoadedArea) {
  AddLoad(0, 5.0, 100.0);
  ASSERT_TRUE(Build());
  // Loaded area: Σ EquivalentWidth × run + the two end areas
  // = 2 × 2 × 1.334 + 2 × 8 × 3.666 + 2 × 3.0 = 69.992 m²; q = 10 kN/m².
  EXPECT_NEAR(TotalVertical(11), 10.0 * 69.992 + 100.0, 1e-9);
  EXPECT_NEAR(TotalVertical(0), TotalVertical(9) + 10.0 * 69.992 + 100.0, 1e-9);
  // Situations not checked carry the permanent load only.
  EXPECT_NEAR(TotalVertical(1), TotalVertical(9), 1e-9);
}

TEST_F(BeamLineTest, LoadInsideAMemberCutsItAndStartsAGroup) {
  AddLoad(0, 5.0, 100.0);
  ASSERT_TRUE(Build());
  EXPECT_EQ(NodePositions(), (std::vector<double>{0, 2, 5, 10, 18, 20}));
  const CBuilderNode& n = *doc_->BeamNodes[2];
  EXPECT_EQ(n.GroupBreak, 1);
  EXPECT_EQ(n.Y, 2.25);
  EXPECT_EQ(n.Z, 4.0);
  EXPECT_DOUBLE_EQ(n.CaseLoads[kV][0], 100.0);
  EXPECT_DOUBLE_EQ(n.CaseLoads[kV][11], 100.0);
  // Both pieces carry the width and self weight of the span they were cut from.
  for (int i : {1, 2}) {
    const CBuilderMember& m = *doc_->BeamMembers[i];
    EXPECT_DOUBLE_EQ(m.EquivalentWidth, 3.666) << i;
    EXPECT_DOUBLE_EQ(m.CaseLoads[kPair2Start][9], 45.02) << i;
    EXPECT_DOUBLE_EQ(m.CaseLoads[kPair2End][9], 45.02) << i;
    EXPECT_EQ(m.SpanUpliftCoef, 1.2) << i;
  }
  // Groups begin at the pile heads (2, 10, 18) and at the load (5).
  const std::vector<std::size_t> sizes = {1, 1, 1, 1, 1};
  ASSERT_EQ(doc_->MemberGroups.size(), sizes.size());
  for (const CPileCell& g : doc_->MemberGroups) {
    EXPECT_EQ(g.MemberChain.size(), 1u);
    EXPECT_EQ(g.FullColumn, 0);
  }
}

TEST_F(BeamLineTest, LoadAtAPileHeadCutsNothing) {
  AddLoad(0, 10.0, 80.0);
  ASSERT_TRUE(Build());
  EXPECT_EQ(NodePositions(), (std::vector<double>{0, 2, 10, 18, 20}));
  const CBuilderNode& head = *doc_->Cell(0, 1).HeadNode;
  EXPECT_EQ(head.GroupBreak, 0);
  EXPECT_DOUBLE_EQ(head.CaseLoads[kV][0], 80.0);
  EXPECT_EQ(doc_->MemberGroups.size(), 4u);
}

TEST_F(BeamLineTest, LoadBeforeTheStartIsSkippedAloneAndKept) {
  AddLoad(0, -1.0, 70.0);
  AddLoad(0, 5.0, 100.0);
  AddLoad(0, 25.0, 60.0);
  ASSERT_TRUE(Build());
  ASSERT_EQ(doc_->SkippedLoads.size(), 1u);
  EXPECT_EQ(doc_->SkippedLoads[0].LoadCase, 0);
  EXPECT_EQ(doc_->SkippedLoads[0].Situation, 0);
  EXPECT_EQ(doc_->SkippedLoads[0].Load.X, -1.0);
  EXPECT_EQ(doc_->SkippedLoads[0].Load.V, 70.0);
  // The load after it is applied; the one beyond the end is not.
  EXPECT_NEAR(TotalVertical(11), 10.0 * 69.992 + 100.0, 1e-9);
}

TEST_F(BeamLineTest, ConnectingSlabAsALoadAtTheSeaSideEnd) {
  CControlHeader& c = *doc_->Control;
  c.JointSlabWidth = 5.0;
  c.JointSlabMethod = 1;
  c.JointSlabThickness = 0.3;
  c.JointSlabWeight = 24.5;
  c.JointPavementThickness = 0.05;
  c.JointPavementWeight = 22.5;
  c.JointSlabApron = 2.0;
  c.JointSlabSeaSide = 5;
  ASSERT_TRUE(Build());
  // w = 24.5 × 0.3 + 22.5 × 0.05 = 8.475 kN/m², slope √(1 + 0.02²),
  // loading width (4 + 8) / 2 = 6 m, half of 5 m: 127.150 kN.
  EXPECT_DOUBLE_EQ(doc_->TributaryWidthPerp, 6.0);
  EXPECT_DOUBLE_EQ(c.JointSlabLoad, 127.15);
  const CBuilderNode& e = *doc_->BeamNodes.back();
  EXPECT_DOUBLE_EQ(e.CaseLoads[kV][9], 74.64 + 127.15);
  EXPECT_DOUBLE_EQ(e.CaseLoads[kV][0], 74.64 + 127.15 + 10.0 * 3.0);
  EXPECT_EQ(e.SupportCode, 2);
  EXPECT_EQ(e.SupportVariant, 1);
  EXPECT_EQ(doc_->BeamMemberCount(), 4);
}

TEST_F(BeamLineTest, ConnectingSlabAsAMemberWithItsOwnGroup) {
  CControlHeader& c = *doc_->Control;
  c.JointSlabWidth = 5.0;
  c.JointSlabMethod = 0;
  c.JointSlabThickness = 0.3;
  c.JointSlabWeight = 24.5;
  c.JointPavementThickness = 0.05;
  c.JointPavementWeight = 22.5;
  c.JointSlabApron = 2.0;
  c.JointSlabSeaSide = 1;
  doc_->JointSlabNode = std::make_unique<CBuilderNode>();
  doc_->JointSlabNode->X = 25.0;
  doc_->JointSlabMember = std::make_unique<CBuilderMember>();
  doc_->JointSlabMember->NodeB = doc_->JointSlabNode.get();
  ASSERT_TRUE(Build());
  ASSERT_EQ(doc_->BeamMemberCount(), 5);
  const CBuilderMember& slab = *doc_->BeamMembers.back();
  EXPECT_EQ(&slab, doc_->JointSlabMember.get());
  EXPECT_EQ(slab.NodeA, doc_->BeamNodes[4]);
  EXPECT_EQ(doc_->BeamNodes.size(), 6u);
  // Rising 2 % over 5 m: √(25 + 0.01) = 5.000999.
  EXPECT_DOUBLE_EQ(slab.NodeB->Y, 2.35);
  EXPECT_DOUBLE_EQ(slab.NodeB->Z, 4.0);
  EXPECT_DOUBLE_EQ(slab.Length, 5.001);
  EXPECT_DOUBLE_EQ(c.JointSlabLoad, 254.301);
  // 8.475 × 6 = 50.85 kN/m; with the surcharge 10 × 6 more in 常時.
  EXPECT_DOUBLE_EQ(slab.CaseLoads[kPair2Start][9], 50.85);
  EXPECT_DOUBLE_EQ(slab.CaseLoads[kPair2End][0], 50.85 + 60.0);
  EXPECT_DOUBLE_EQ(slab.CaseLoads[kPair2End][11], 60.0);
  EXPECT_EQ(doc_->MemberGroups.back().MemberChain.size(), 1u);
  EXPECT_EQ(doc_->BeamNodes[4]->SupportCode, 1);
}

TEST_F(BeamLineTest, UpliftCaseAndSlotFlags) {
  doc_->ExternalLoads->Cases[0].UpliftFlag = 1;
  doc_->ExternalLoads->UpliftPressure = 40.4;
  doc_->ExternalLoads->UpliftUnit = 20.2;
  ASSERT_TRUE(Build());
  EXPECT_EQ(doc_->ExternalLoads->SlotUpliftFlag[0], 1);
  EXPECT_EQ(doc_->ExternalLoads->SlotUpliftFlag[1], 0);
  const CBuilderMember& m = *doc_->BeamMembers[1];
  // −40.4 × 1.2 × 3.666 = −177.728 kN/m.
  EXPECT_DOUBLE_EQ(m.CaseLoads[kPair2Start][30], -177.728);
  // 常時 with uplift: (10 − 20.2) × 3.666 on the self weight; case 11 adds
  // the uplift of case 30 back.
  EXPECT_DOUBLE_EQ(m.CaseLoads[kPair2Start][0], batch::RoundTo(45.0204 - 10.2 * 3.666, 3));
  EXPECT_DOUBLE_EQ(m.CaseLoads[kPair2Start][11],
                   batch::RoundTo(-10.2 * 3.666 + 40.4 * 1.2 * 3.666, 3));
}

TEST_F(BeamLineTest, LineWithoutLengthIsRefused) {
  doc_->Control->PlanWidth = 0.0;
  doc_->PositionsPerp = {0, 0, 0, 0, 0};
  const Status s = Build();
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().find("no length"), std::string::npos) << s.error();
}

TEST_F(BeamLineTest, PileOffTheLineIsRefused) {
  doc_->PositionsPerp = {0, 2, 10, 22, 20};
  const Status s = Build();
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().find("pile heads"), std::string::npos) << s.error();
}

TEST_F(BeamLineTest, ParallelConnectingSlabNeedsALoadingWidth) {
  doc_->Control->CheckDirection = 1;
  doc_->Control->JointSlabWidth = 5.0;
  doc_->Superstructure->ShapeG = {0.8};
  doc_->Superstructure->ShapeH = {0.5};
  ASSERT_TRUE(doc_->SortPositionLists());
  ASSERT_TRUE(doc_->GenerateNodes());
  ASSERT_TRUE(doc_->GeneratePiles());
  doc_->TributaryWidthPar = 0.0;
  const Status s = doc_->GenerateLoadItems();
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().find("loading width"), std::string::npos) << s.error();
}

TEST_F(BeamLineTest, ParallelLineWithItsConnectingSlabShare) {
  doc_->Control->CheckDirection = 1;
  doc_->Control->JointSlabWidth = 5.0;
  doc_->Control->JointSlabThickness = 0.3;
  doc_->Control->JointSlabWeight = 24.5;
  doc_->Superstructure->ShapeG = {0.8};
  doc_->Superstructure->ShapeH = {0.5};
  ASSERT_TRUE(Build());
  // Along Z over 12 m, piles at 4 and 8; line X = 2.
  std::vector<double> z;
  for (const CBuilderNode* n : doc_->BeamNodes) z.push_back(n->Z);
  EXPECT_EQ(z, (std::vector<double>{0, 4, 8, 12}));
  EXPECT_EQ(doc_->BeamNodes[0]->X, 2.0);
  // Loading width (2 + 10) / 2 = 6; slab share 7.35 × 5 / 2 / 6 = 3.0625
  // kN/m. The 4 m member between panels of 2 and 8 m: 0.5 × 2 × (1 − 0.25 /
  // 3) → 0.917 and 4 / 3 → 1.333; beam (0.3² + 0.8 × 0.5) × 24 = 11.76.
  EXPECT_DOUBLE_EQ(doc_->TributaryWidthPar, 6.0);
  const CBuilderMember& m = *doc_->BeamMembers[1];
  EXPECT_DOUBLE_EQ(m.EquivalentWidth, 2.25);
  // 21.15 + 11.76 + 3.0625 = 35.9725 → 35.973.
  EXPECT_DOUBLE_EQ(m.CaseLoads[kPair2Start][9], 35.973);
  EXPECT_DOUBLE_EQ(doc_->Control->JointSlabLoad, batch::RoundTo(12.0 * 7.35 * 2.5, 3));
}

TEST_F(BeamLineTest, SeismicForceOfTheCraneSituationIsKhTimesItsVerticalLoads) {
  doc_->SituationCase = {0, -1, -1, 3, -1, -1};
  doc_->Control->SeismicCoefficient = 0.15;
  ConcentratedLoadInput crane;
  crane.X = 5.0;
  crane.V = 100.0;
  crane.CraneFlag = 1;
  doc_->ExternalLoads->Cases[3].Loads.push_back(crane);
  AddLoad(3, 12.0, 40.0);
  ASSERT_TRUE(Build());
  double h5 = 0.0, h6 = 0.0, h22 = 0.0;
  for (const CBuilderNode* n : doc_->BeamNodes) {
    h5 += n->CaseLoads[kH][5];
    h6 += n->CaseLoads[kH][6];
    h22 += n->CaseLoads[kH][22];
  }
  // kh × (edge loads 67.44 + 74.64 and the loads 100 + 40).
  EXPECT_NEAR(h5, 0.15 * 282.08, 1e-9);
  EXPECT_NEAR(h6, -0.15 * 282.08, 1e-9);
  EXPECT_NEAR(h22, 15.0, 1e-9) << "only the crane at rest";
  EXPECT_NEAR(TotalVertical(26), 100.0, 1e-9);
}

TEST_F(BeamLineTest, TractionAtTheStartKeepsTheEdgeLoad) {
  doc_->SituationCase = {0, -1, -1, -1, 4, -1};
  doc_->ExternalLoads->Cases[4].Surcharge = 5.0;
  doc_->ExternalLoads->Traction[0] = -150.0;
  ASSERT_TRUE(Build());
  const CBuilderNode& S = *doc_->BeamNodes.front();
  EXPECT_DOUBLE_EQ(S.CaseLoads[kH][7], -150.0);
  EXPECT_DOUBLE_EQ(S.CaseLoads[kH][28], -150.0);
  // Edge load 67.44 and the surcharge 5 on the end area 3.0.
  EXPECT_DOUBLE_EQ(S.CaseLoads[kV][7], 67.44 + 15.0);
  EXPECT_DOUBLE_EQ(S.CaseLoads[kV][18], 15.0);
  EXPECT_EQ(S.CaseLoads[kH][29], 0.0) << "berthing is not checked";
}

TEST(BeamLineShapeTest, PilesAtBothEndsReplaceTheEndNodes) {
  batch::SetRoundingSwitch(0);
  auto doc = testing::MakeGridDoc({4, 8}, {0, 20, 20});
  doc->Superstructure->ShapeA = {0.8};
  doc->Superstructure->ShapeB = {0.5};
  ASSERT_TRUE(doc->GenerateNodes());
  ASSERT_TRUE(doc->GeneratePiles());
  ASSERT_TRUE(doc->GenerateLoadItems());
  ASSERT_EQ(doc->BeamMemberCount(), 1);
  EXPECT_EQ(doc->BeamNodes[0], doc->Cell(0, 0).HeadNode);
  EXPECT_EQ(doc->BeamNodes[1], doc->Cell(0, 1).HeadNode);
  EXPECT_EQ(doc->BeamMembers[0]->HorizontalLength, 20.0);
}

// An end member is a cantilever (not inner: the influence-line pass neither
// divides it nor checks it at mid-span) only where it reaches beyond the outer
// pile head; one that ends at a pile head is a span like every other, so that
// n pile heads always bound n − 1 inner spans.
TEST(BeamLineShapeTest, EndMemberIsACantileverOnlyBeyondTheOuterPileHead) {
  batch::SetRoundingSwitch(0);
  struct Case {
    std::vector<double> perp;  // pile rows, then the far edge
    std::vector<double> inner;
  } const cases[] = {
      {{2, 10, 18, 20}, {0, 1, 1, 0}},
      {{0, 10, 18, 20}, {1, 1, 0}},
      {{2, 10, 20, 20}, {0, 1, 1}},
      {{0, 10, 20, 20}, {1, 1}},
      {{0, 20, 20}, {1}},
      {{0, 20}, {0}},
      {{20, 20}, {0}},
  };
  for (const Case& c : cases) {
    auto doc = testing::MakeGridDoc({4, 8}, c.perp);
    doc->Superstructure->ShapeA = {0.8};
    doc->Superstructure->ShapeB = {0.5};
    ASSERT_TRUE(doc->GenerateNodes());
    ASSERT_TRUE(doc->GeneratePiles());
    ASSERT_TRUE(doc->GenerateLoadItems());
    ASSERT_EQ(doc->BeamMemberCount(), static_cast<int>(c.inner.size())) << c.perp.front();
    for (std::size_t i = 0; i < c.inner.size(); ++i) {
      EXPECT_EQ(doc->BeamMembers[i]->InnerMember, c.inner[i]) << "rows from " << c.perp.front() << ", member " << i;
    }
  }
}

TEST(BeamLineShapeTest, PileBeyondTheEndOfTheLineIsRefused) {
  batch::SetRoundingSwitch(0);
  auto doc = testing::MakeGridDoc({4, 8}, {25, 30});
  doc->Control->PlanWidth = 20.0;
  doc->Superstructure->ShapeA = {0.8};
  doc->Superstructure->ShapeB = {0.5};
  ASSERT_TRUE(doc->GenerateNodes());
  ASSERT_TRUE(doc->GeneratePiles());
  const Status s = doc->GenerateLoadItems();
  EXPECT_FALSE(s) << "the pile at 25 m stands beyond the 20 m line";
}

TEST(BeamLineShapeTest, CoincidentNextRowGivesTheFollowingPanelInTheParallelDirection) {
  batch::SetRoundingSwitch(0);
  // Perpendicular rows at 2, 6, 6 and 12 m: the line on the pair at 6 m has
  // the 4 m panel before it and, after the pair, 12 − 6 = 6 m.
  auto doc = testing::MakeGridDoc({4, 8}, {2, 6, 6, 12, 14});
  doc->Control->CheckDirection = 1;
  doc->StudyPar = {1, 1, 1};
  doc->Control->StudyCountPar = 2;
  doc->Superstructure->ShapeG = {0.8, 0.8};
  doc->Superstructure->ShapeH = {0.5, 0.5};
  ASSERT_TRUE(doc->GenerateNodes());
  ASSERT_TRUE(doc->GeneratePiles());
  ASSERT_TRUE(doc->GenerateLoadItems());
  EXPECT_DOUBLE_EQ(doc->Superstructure->PanelWidthBefore, 4.0);
  EXPECT_DOUBLE_EQ(doc->Superstructure->PanelWidthAfter, 6.0);

  // The perpendicular direction keeps the 0 of the pair.
  auto perp = testing::MakeGridDoc({2, 6, 6, 12, 14}, {4, 8});
  perp->StudyPerp = {1, 1, 1};
  perp->Control->StudyCountPerp = 2;
  perp->Superstructure->ShapeA = {0.8, 0.8};
  perp->Superstructure->ShapeB = {0.5, 0.5};
  ASSERT_TRUE(perp->GenerateNodes());
  ASSERT_TRUE(perp->GeneratePiles());
  ASSERT_TRUE(perp->GenerateLoadItems());
  EXPECT_DOUBLE_EQ(perp->Superstructure->PanelWidthAfter, 0.0);
}

class FrameModelRunTest : public ::testing::Test {
 protected:
  void SetUp() override { batch::SetRoundingSwitch(0); }
  void TearDown() override { batch::SetRoundingSwitch(0); }
  testing::FixtureFolder folder_;
};

// The fixture's perpendicular line: row 2 (Z 25 m) across 20 m with piles
// at 2, 10 and 18 m; loads at 5 and 8 (常時), 4 and 6 (クレーン設置時), the
// traction and berthing forces at the start, and the connecting slab as a
// member.
TEST_F(FrameModelRunTest, FixtureLineCutAtPilesAndLoads) {
  folder_.CopyFixture("control_2x3");
  CDataBuilderDoc doc(folder_.path());
  ASSERT_TRUE(doc.ReadCalcControlFile());
  for (Status (CDataBuilderDoc::*step)() :
       {&CDataBuilderDoc::SortPositionLists, &CDataBuilderDoc::GenerateNodes,
        &CDataBuilderDoc::GeneratePiles, &CDataBuilderDoc::GenerateLoadItems}) {
    ASSERT_TRUE((doc.*step)());
  }
  std::vector<double> x;
  for (const CBuilderNode* n : doc.BeamNodes) x.push_back(n->X);
  EXPECT_EQ(x, (std::vector<double>{0, 2, 4, 5, 6, 8, 10, 18, 20, 25}));
  EXPECT_EQ(doc.MemberGroups.size(), 9u);
  // The crane at rest at 4 m and the working crane at 6 m (H 20, M 8).
  const CBuilderNode& rest = *doc.BeamNodes[2];
  EXPECT_DOUBLE_EQ(rest.CaseLoads[kV][24], 150.0);
  EXPECT_EQ(rest.CaseLoads[kH][24], 0.0);
  const CBuilderNode& working = *doc.BeamNodes[4];
  EXPECT_DOUBLE_EQ(working.CaseLoads[kH][24], 20.0);
  EXPECT_DOUBLE_EQ(working.CaseLoads[kM][25], -8.0);
  // Traction −150 and berthing 300 at the start.
  EXPECT_DOUBLE_EQ(doc.BeamNodes[0]->CaseLoads[kH][28], -150.0);
  EXPECT_DOUBLE_EQ(doc.BeamNodes[0]->CaseLoads[kH][29], 300.0);
  // クレーン設置時＋地震時 is not checked: no loads there.
  EXPECT_EQ(rest.CaseLoads[kV][5], 0.0);
  EXPECT_TRUE(doc.SkippedLoads.empty());
}

struct RunOutcome {
  int exitCode;
  std::string standardError;
};

RunOutcome RunIn(const std::filesystem::path& folder) {
  ::testing::internal::CaptureStderr();
  const int code = Run(folder);
  return {code, ::testing::internal::GetCapturedStderr()};
}

TEST_F(FrameModelRunTest, HorizontalPileEndsTheRun) {
  folder_.CopyFixture("control_2x3");
  folder_.EditControlLine("傾斜角", 0, "       90.0     235.00     $傾斜角,降伏応力度");
  const RunOutcome out = RunIn(folder_.path());
  EXPECT_EQ(out.exitCode, 1);
  EXPECT_NE(out.standardError.find("pile (1, 1)"), std::string::npos) << out.standardError;
}

TEST_F(FrameModelRunTest, ParallelLineWithoutLoadingWidthEndsTheRun) {
  folder_.CopyFixture("control_2x3");
  folder_.EditControlLine("上部工コンクリートの設計基準強度", -1, "          1");
  // The parallel study line on the last column, whose rows at −10 and 10 m
  // give it a loading width of 0.
  folder_.EditControlLine("法線平行方向の検討位置", 0,
                          "          0          2          0          3     $法線平行方向の検討位置");
  folder_.EditControlLine("$法線直角方向の杭間隔", 1, "    -10.000");
  const RunOutcome out = RunIn(folder_.path());
  EXPECT_EQ(out.exitCode, 1);
  EXPECT_NE(out.standardError.find("loading width"), std::string::npos) << out.standardError;
}

}  // namespace
}  // namespace dravik::sandrix
