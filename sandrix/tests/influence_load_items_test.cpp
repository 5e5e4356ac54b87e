#include <gtest/gtest.h>

#include "common/batch_helpers.h"
#include "sandrix/model/basic_load_cases.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/tests/model_doc.h"

namespace dravik::sandrix {
namespace {

// The perpendicular beam line of 20 m on piles at 2, 10 and 18 m between slab
// panels of 4 m (members of 2, 8, 8 and 2 m), loaded for the influence-line
// run. By hand:
//   equivalent widths 1.334, 3.666, 3.666, 1.334 m; end members EndArea 3.0
//   m², EndLength 3.0 m; dead load 0.3 × 24 + 0.1 × 22 = 9.4 kN/m²; beam
//   (0.2² + 0.8 × 0.5) × 24 = 10.56 kN/m; edge beams 13.08 and 15.48 kN/m;
//   span uplift coefficients 1.0, 1.2, 1.4 and 0 (none entered);
//   surcharge 5 (ordinary) and 8 kN/m² (seismic), γw H = 20.2 kN/m², kh 0.2,
//   traction −150, berthing 300, wind 20 kN.
class InfluenceLoadsTest : public ::testing::Test {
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
    CControlHeader& c = *doc_->Control;
    c.BeamCalcMethod = 1;
    c.SeismicCoefficient = 0.2;
    c.JointSlabSeaSide = 4;
    CExternalLoads& e = *doc_->ExternalLoads;
    e.UpliftCoef[1] = {1.0, 1.2, 1.4};
    e.InfluenceSurcharge = {5.0, 8.0};
    e.UpliftUnit = 20.2;
    e.Traction[0] = -150.0;
    e.Berthing = 300.0;
    e.WindLoad = 20.0;
    // Concentrated loads of the normal run are not placed in this run.
    ConcentratedLoadInput load;
    load.X = 5.0;
    load.V = 100.0;
    e.Cases[0].Loads.push_back(load);
  }
  Status Build() {
    for (auto step : {&CDataBuilderDoc::GenerateNodes, &CDataBuilderDoc::GeneratePiles,
                      &CDataBuilderDoc::GenerateLoadItems}) {
      if (Status s = ((*doc_).*step)(); !s) return s;
    }
    return {};
  }
  double NodeH(int node, int k) const { return doc_->BeamNodes[node]->CaseLoads[kH][k]; }
  double NodeV(int node, int k) const { return doc_->BeamNodes[node]->CaseLoads[kV][k]; }
  double Member(int m, int k) const { return doc_->BeamMembers[m]->CaseLoads[kPair2Start][k]; }
  std::unique_ptr<CDataBuilderDoc> doc_;
};

TEST_F(InfluenceLoadsTest, EndNodesCarryTheVerticalCases) {
  ASSERT_TRUE(Build());
  ASSERT_EQ(doc_->BeamNodes.size(), 5u) << "no member is cut at a load";
  // S: 3.0 × 9.4 + 3.0 × 13.08 = 67.44; E: 28.2 + 3.0 × 15.48 = 74.64.
  struct Row {
    int node;
    double v[6];
  } const rows[] = {
      {0, {67.44, 15.0, 24.0, 24.0, -60.6, -60.6}},
      {4, {74.64, 15.0, 24.0, 24.0, 0.0, 0.0}},
  };
  for (const Row& r : rows) {
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(NodeV(r.node, k), r.v[k], 1e-9) << r.node << " " << k;
  }
  for (int n = 1; n <= 3; ++n) {
    for (int k = 0; k < 12; ++k) {
      EXPECT_EQ(NodeV(n, k), 0.0) << n << " " << k;
      EXPECT_EQ(NodeH(n, k), 0.0) << n << " " << k;
    }
  }
  EXPECT_EQ(doc_->BeamNodes[4]->SupportCode, 2);
  EXPECT_EQ(doc_->BeamNodes[4]->SupportVariant, 1);
}

TEST_F(InfluenceLoadsTest, HorizontalCasesAtTheEnds) {
  ASSERT_TRUE(Build());
  EXPECT_EQ(NodeH(0, 6), -150.0) << "traction stays negative";
  EXPECT_EQ(NodeH(0, 7), 300.0);
  EXPECT_EQ(NodeH(0, 10), 20.0);
  EXPECT_EQ(NodeH(0, 11), 0.0);
  EXPECT_EQ(NodeH(4, 10), 0.0);
  EXPECT_EQ(NodeH(4, 11), -20.0);
  // kh (V0 + V2): 0.2 × (67.44 + 24) and 0.2 × (74.64 + 24).
  EXPECT_NEAR(NodeH(0, 8), 18.288, 1e-9);
  EXPECT_NEAR(NodeH(0, 9), -18.288, 1e-9);
  EXPECT_NEAR(NodeH(4, 8), 19.728, 1e-9);
  EXPECT_NEAR(NodeH(4, 9), -19.728, 1e-9);
  EXPECT_EQ(NodeH(4, 6), 0.0);
}

TEST_F(InfluenceLoadsTest, MemberCases) {
  ASSERT_TRUE(Build());
  // First member (b 1.334, k 1.0): self weight 9.4 × 1.334 + 10.56 = 23.0996.
  // Second member (b 3.666, k 1.2): 9.4 × 3.666 + 10.56 = 45.0204.
  struct Row {
    int m;
    double v[12];
  } const rows[] = {
      {0, {23.0996, 6.67, 10.672, 10.672, -26.9468, -26.9468, 0, 0, 33.7716, 33.7716, 0, 0}},
      {1, {45.0204, 18.33, 29.328, 29.328, -88.86384, -88.86384, 0, 0, 74.3484, 74.3484, 0, 0}},
  };
  for (const Row& r : rows) {
    for (int k = 0; k < 12; ++k) {
      EXPECT_NEAR(Member(r.m, k), r.v[k], 1e-9) << r.m << " " << k;
      EXPECT_EQ(doc_->BeamMembers[r.m]->CaseLoads[kPair2End][k], Member(r.m, k)) << r.m << " " << k;
    }
  }
  for (int k = 12; k < kBasicLoadCases; ++k) EXPECT_EQ(Member(0, k), 0.0) << k;
}

TEST_F(InfluenceLoadsTest, GroupsStartAtThePileHeads) {
  ASSERT_TRUE(Build());
  ASSERT_EQ(doc_->MemberGroups.size(), 4u);
  for (std::size_t g = 0; g < 4; ++g) {
    ASSERT_EQ(doc_->MemberGroups[g].MemberChain.size(), 1u);
    EXPECT_EQ(doc_->MemberGroups[g].MemberChain[0], doc_->BeamMembers[g]);
    EXPECT_EQ(doc_->MemberGroups[g].FullColumn, 0);
  }
}

TEST_F(InfluenceLoadsTest, ConnectingSlabAsALoadJoinsThePermanentCaseBeforeTheSeismicOnes) {
  CControlHeader& c = *doc_->Control;
  c.JointSlabWidth = 5.0;
  c.JointSlabMethod = 1;
  c.JointSlabThickness = 0.3;
  c.JointSlabWeight = 24.0;
  ASSERT_TRUE(Build());
  // w = 7.2 kN/m², no apron, loading width 6 m (the edge panel of 4 m and
  // half the next): 7.2 × 6.0 × 5.0 × 0.5 = 108.0 kN at E.
  EXPECT_DOUBLE_EQ(c.JointSlabLoad, 108.0);
  EXPECT_NEAR(NodeV(4, 0), 74.64 + 108.0, 1e-9);
  EXPECT_NEAR(NodeH(4, 8), 0.2 * (182.64 + 24.0), 1e-9);
  EXPECT_EQ(doc_->BeamMemberCount(), 4);
}

TEST_F(InfluenceLoadsTest, ConnectingSlabAsAMemberStaysOutOfTheLine) {
  CControlHeader& c = *doc_->Control;
  c.JointSlabWidth = 5.0;
  c.JointSlabMethod = 0;
  c.JointSlabThickness = 0.3;
  c.JointSlabWeight = 24.0;
  ASSERT_TRUE(Build());
  EXPECT_DOUBLE_EQ(c.JointSlabLoad, 216.0);
  EXPECT_EQ(doc_->BeamMemberCount(), 4);
  EXPECT_EQ(doc_->MemberGroups.size(), 4u);
  EXPECT_NEAR(NodeV(4, 0), 74.64, 1e-9);
}

TEST_F(InfluenceLoadsTest, OneMemberCarriesBothWindLoads) {
  // Piles at both ends of the line: one member from 0 to 20 m.
  doc_ = testing::MakeGridDoc({4, 8, 12}, {0, 20, 20});
  doc_->Control->BeamCalcMethod = 1;
  doc_->ExternalLoads->WindLoad = 20.0;
  ASSERT_TRUE(Build());
  ASSERT_EQ(doc_->BeamMemberCount(), 1);
  EXPECT_EQ(NodeH(0, 10), 20.0);
  EXPECT_EQ(NodeH(0, 11), 0.0);
  EXPECT_EQ(NodeH(1, 10), 0.0);
  EXPECT_EQ(NodeH(1, 11), -20.0);
}

TEST(InfluenceLoadsParallelTest, NoTractionNorBerthingAndTheSlabAlongTheLastLine) {
  batch::SetRoundingSwitch(0);
  // A parallel line of 30 m on the last of two perpendicular rows (10, 20;
  // edge 20), piles at 5 and 25 m.
  auto doc = testing::MakeGridDoc({5, 25, 30}, {10, 20, 20});
  CControlHeader& c = *doc->Control;
  c.CheckDirection = 1;
  c.BeamCalcMethod = 1;
  c.StudyCountPar = 2;
  c.JointSlabWidth = 4.0;
  c.JointSlabThickness = 0.5;
  c.JointSlabWeight = 20.0;
  doc->StudyPar = {1, 1, 0};
  doc->Superstructure->ShapeG = {0.8, 0.8};
  doc->Superstructure->ShapeH = {0.5, 0.5};
  CExternalLoads& e = *doc->ExternalLoads;
  e.Traction[0] = -150.0;
  e.Berthing = 300.0;
  for (auto step : {&CDataBuilderDoc::GenerateNodes, &CDataBuilderDoc::GeneratePiles,
                    &CDataBuilderDoc::GenerateLoadItems}) {
    ASSERT_TRUE(((*doc).*step)());
  }
  for (const CBuilderNode* n : doc->BeamNodes) {
    EXPECT_EQ(n->CaseLoads[kH][6], 0.0);
    EXPECT_EQ(n->CaseLoads[kH][7], 0.0);
    EXPECT_EQ(n->X, 20.0) << "on the line";
  }
  // R = 10 × 4 × 0.5 = 20 kN/m over the loading width of the line.
  const double W = doc->TributaryWidthPar;
  ASSERT_GT(W, 0.0);
  for (const CBuilderMember* m : doc->BeamMembers) {
    EXPECT_NEAR(m->CaseLoads[kPair2Start][0], doc->Superstructure->DeadLoadPerArea * m->EquivalentWidth +
                                                  doc->Superstructure->BeamWeight + 20.0 / W,
                1e-9);
  }
  EXPECT_DOUBLE_EQ(c.JointSlabLoad, 600.0);
}

}  // namespace
}  // namespace dravik::sandrix
