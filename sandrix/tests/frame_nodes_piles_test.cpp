#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/batch_helpers.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/model/frame_nodes_piles.h"
#include "sandrix/tests/fixture_folder.h"
#include "sandrix/tests/model_doc.h"

namespace dravik::sandrix {
namespace {

using testing::MakeGridDoc;

TEST(ClassifyMergePointTest, NamesTheLowestElevations) {
  struct Case {
    double a, b, c;
    int code;
  } const cases[] = {
      {-1, -2 + 3, 5, 0}, {-1, -3, 5, 1}, {-1, -3, -5, 2}, {-4, -4, 0, 3},
      {-4, 0, -4, 4},     {0, -4, -4, 5}, {-4, -4, -4, 6}, {-4, -4, -5, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassifyMergePoint(c.a, c.b, c.c), c.code) << c.a << " " << c.b << " " << c.c;
  }
}

class FrameNodesTest : public ::testing::Test {
 protected:
  void SetUp() override { batch::SetRoundingSwitch(0); }
  void TearDown() override { batch::SetRoundingSwitch(0); }
};

TEST_F(FrameNodesTest, PileHeadsHalfwayDownTheDeckAtTheirRowCoordinates) {
  auto doc = MakeGridDoc({5, 25, 30}, {2, 10, 18, 20});
  ASSERT_TRUE(doc->GenerateNodes());
  const CBuilderNode& h = *doc->Cell(1, 2).HeadNode;
  EXPECT_EQ(h.X, 18.0);
  EXPECT_EQ(h.Z, 25.0);
  EXPECT_EQ(h.Y, 2.25);
  EXPECT_EQ(doc->Cell(1, 2).HeadOffset, 0.0);
  EXPECT_EQ(doc->StudyNodesPerp.size(), 3u);
  EXPECT_EQ(doc->StudyNodesPar.size(), 2u);
}

TEST_F(FrameNodesTest, CoincidentPerpendicularRowsShareOneHead) {
  // Rows 1 and 2 both at 10 m: one study line of the parallel direction.
  auto doc = MakeGridDoc({5, 25, 30}, {2, 10, 10, 18, 20});
  doc->StudyPar = {1, 1, 1};
  ASSERT_TRUE(doc->GenerateNodes());
  for (int m = 0; m < 2; ++m) EXPECT_EQ(doc->Cell(m, 1).HeadNode, doc->Cell(m, 2).HeadNode);
  EXPECT_NE(doc->Cell(0, 0).HeadNode, doc->Cell(0, 1).HeadNode);
  ASSERT_EQ(doc->StudyNodesPerp.size(), 3u) << "the shared head is listed once";
  EXPECT_EQ(doc->StudyNodesPerp[1], doc->Cell(0, 1).HeadNode);
  // The pair's width comes from the rows on either side: (18 − 2) / 2.
  EXPECT_DOUBLE_EQ(doc->TributaryWidthPar, 8.0);
  EXPECT_DOUBLE_EQ(doc->NeighbourSpanPar[0], 8.0);
  EXPECT_DOUBLE_EQ(doc->NeighbourSpanPar[1], 8.0);
}

TEST_F(FrameNodesTest, CoincidentParallelRowsShareOneHead) {
  auto doc = MakeGridDoc({5, 15, 15, 25, 30}, {2, 20});
  doc->StudyPerp = {1, 1, 1};
  ASSERT_TRUE(doc->GenerateNodes());
  EXPECT_EQ(doc->Cell(1, 0).HeadNode, doc->Cell(2, 0).HeadNode);
  EXPECT_EQ(doc->StudyNodesPar.size(), 3u);
  EXPECT_DOUBLE_EQ(doc->TributaryWidthPerp, 10.0);
}

TEST_F(FrameNodesTest, HeadOffsetAlongTheAxisWhenLengthCountsFromTheUnderside) {
  auto doc = MakeGridDoc({5, 30}, {2, 20});
  doc->Control->PileLengthSetting = 1;
  doc->Cell(0, 0).Inclination = 60.0;
  ASSERT_TRUE(doc->GenerateNodes());
  // 0.75 m from the head down to the underside, along a pile at 60°: 1.5 m.
  EXPECT_DOUBLE_EQ(doc->Cell(0, 0).HeadOffset, 1.5);
}

TEST_F(FrameNodesTest, HorizontalPileIsRefused) {
  auto doc = MakeGridDoc({5, 30}, {2, 20});
  doc->Control->PileLengthSetting = 1;
  doc->Cell(0, 0).Inclination = -90.0;
  const Status s = doc->GenerateNodes();
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().find("inclination of pile (1, 1)"), std::string::npos) << s.error();
}

// Elevations of the nodes of a pile, tip first.
std::vector<double> ChainElevations(const CPileCell& cell) {
  std::vector<double> y;
  for (const CBuilderNode* n : cell.NodeChain) y.push_back(n->Y);
  return y;
}

TEST_F(FrameNodesTest, PlainPileIsOneMemberWithAFreeTip) {
  auto doc = MakeGridDoc({5, 30}, {2, 20});
  ASSERT_TRUE(doc->GenerateNodes());
  ASSERT_TRUE(doc->GeneratePiles());
  const CPileCell& cell = doc->Cell(0, 0);
  ASSERT_EQ(cell.MemberChain.size(), 1u);
  EXPECT_EQ(ChainElevations(cell), (std::vector<double>{2.25 - 40.0, 2.25}));
  const CBuilderNode& tip = *cell.NodeChain[0];
  EXPECT_EQ(tip.SupportCode, 0);
  EXPECT_EQ(tip.SupportVariant, 0);
  EXPECT_EQ(tip.SupportCode2, 0);
  EXPECT_EQ(cell.MemberChain[0]->NodeA, &tip);
  EXPECT_EQ(cell.MemberChain[0]->NodeB, cell.HeadNode);
  EXPECT_EQ(cell.MemberChain[0]->Length, 40.0);
}

TEST_F(FrameNodesTest, HingedTipAndLengthFromTheUnderside) {
  auto doc = MakeGridDoc({5, 30}, {2, 20});
  doc->Control->PileTipCondition = 1;
  doc->Control->PileLengthSetting = 1;
  ASSERT_TRUE(doc->GenerateNodes());
  ASSERT_TRUE(doc->GeneratePiles());
  const CBuilderNode& tip = *doc->Cell(0, 0).NodeChain[0];
  EXPECT_EQ(tip.SupportCode, 1);
  EXPECT_EQ(tip.SupportVariant, 0);
  EXPECT_EQ(tip.SupportCode2, 1);
  // 40 m below the underside at 1.5.
  EXPECT_DOUBLE_EQ(tip.Y, -38.5);
}

TEST_F(FrameNodesTest, CorrosionLimitJointAndSoilTopAtOneElevationGiveOneNode) {
  auto doc = MakeGridDoc({5, 30}, {2, 20});
  CPileCell& cell = doc->Cell(0, 0);
  // Head at 2.25: the joint 12 m below it lies at −9.75.
  cell.Pile->SectionChange = 12.0;
  cell.SectionCount = 2;
  auto zone = std::make_shared<CCorrosionZone>();
  zone->UpperLimit = -9.75;
  cell.Corrosion.push_back(zone);
  CInputSoilLayer top, lower;
  top.TopElevation = -9.75;
  lower.TopElevation = -20.0;
  cell.SoilLayers = {CInputSoilLayer{}, top, lower};
  ASSERT_TRUE(doc->GenerateNodes());
  ASSERT_TRUE(doc->GeneratePiles());

  EXPECT_EQ(ChainElevations(cell), (std::vector<double>{-37.75, -20.0, -9.75, 2.25}));
  ASSERT_EQ(cell.MemberChain.size(), 3u);
  struct Cursors {
    int a, b, c, joint;
  } const expected[] = {{1, 1, 2, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}};
  for (int k = 0; k < 3; ++k) {
    const CBuilderMember& m = *cell.MemberChain[k];
    EXPECT_EQ(m.CorrosionCursor, expected[k].a) << k;
    EXPECT_EQ(m.ThicknessCursor, expected[k].b) << k;
    EXPECT_EQ(m.SoilCursor, expected[k].c) << k;
    EXPECT_EQ(m.JointMark, expected[k].joint) << k;
  }
  EXPECT_DOUBLE_EQ(cell.MemberChain[0]->Length, 17.75);
  EXPECT_DOUBLE_EQ(cell.MemberChain[1]->Length, 10.25);
  EXPECT_DOUBLE_EQ(cell.MemberChain[2]->Length, 12.0);
}

// Division points that coincide to the millimetre of the model are one
// point: a soil top a ten-thousandth of a millimetre below or above the joint
// at −9.75 (head 2.25, joint 12 m below it), and a corrosion limit on the
// tip at −37.75, give the members of the one point, the joint marked on the
// member that ends there.
TEST_F(FrameNodesTest, DivisionPointsThatCoincideAreOnePoint) {
  struct Case {
    double soilTop;
    double corrosionLimit;
  } const cases[] = {{-9.7500001, -37.75}, {-9.7499999, -37.75}, {-9.75, -37.7500001}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.soilTop);
    auto doc = MakeGridDoc({5, 30}, {2, 20});
    CPileCell& cell = doc->Cell(0, 0);
    cell.Pile->SectionChange = 12.0;
    cell.SectionCount = 2;
    auto zone = std::make_shared<CCorrosionZone>();
    zone->UpperLimit = c.corrosionLimit;
    cell.Corrosion.push_back(zone);
    CInputSoilLayer top, lower;
    top.TopElevation = c.soilTop;
    lower.TopElevation = -20.0;
    cell.SoilLayers = {CInputSoilLayer{}, top, lower};
    ASSERT_TRUE(doc->GenerateNodes());
    const Status status = doc->GeneratePiles();
    ASSERT_TRUE(status) << status.error();

    const std::vector<double> y = ChainElevations(cell);
    ASSERT_EQ(y.size(), 4u);
    EXPECT_DOUBLE_EQ(y[0], -37.75);
    EXPECT_DOUBLE_EQ(y[1], -20.0);
    EXPECT_NEAR(y[2], -9.75, 1e-6);
    EXPECT_DOUBLE_EQ(y[3], 2.25);
    ASSERT_EQ(cell.MemberChain.size(), 3u);
    EXPECT_EQ(cell.MemberChain.back()->NodeB, cell.HeadNode);
    const double lengths[] = {17.75, 10.25, 12.0};
    const int joints[] = {0, 1, 0};
    const int thickness[] = {1, 1, 0};
    for (std::size_t k = 0; k < 3; ++k) {
      const CBuilderMember& m = *cell.MemberChain[k];
      EXPECT_EQ(m.NodeA, cell.NodeChain[k]) << k;
      EXPECT_EQ(m.NodeB, cell.NodeChain[k + 1]) << k;
      EXPECT_DOUBLE_EQ(m.Length, lengths[k]) << k;
      EXPECT_EQ(m.JointMark, joints[k]) << k;
      EXPECT_EQ(m.ThicknessCursor, thickness[k]) << k;
      EXPECT_EQ(m.CorrosionCursor, 0) << k;  // the zone ends at the tip
    }
  }
}

// A pipe whose wall the corrosion of a zone eats through has no section:
// the piles are refused with the pile and the zone named. Loss = service
// life × rate; the zone lies from −5.0 down to the tip, in the wall.
TEST_F(FrameNodesTest, CorrosionThatLeavesNoWallIsRefused) {
  struct Case {
    const char* name;
    double serviceLife, rate;  // years, m per year
    double wall;               // m
    int kind;                  // 0 pipe, 1 rectangle, 2 pipe of given values
    const char* message;       // nullptr: accepted
  } const cases[] = {
      {"loss below the wall", 50.0, 0.0002, 0.012, 0, nullptr},
      {"loss equal to the wall", 1.0, 0.012, 0.012, 0,
       "QDM_WIN.CAL: pile (1, 1): corrosion zone 1 leaves no wall: a loss of 12.000 mm over "
       "the service life on a wall of 12.000 mm"},
      {"loss equal to the wall in binary fractions", 30.0, 0.3 * 0.001, 0.009, 2,
       "QDM_WIN.CAL: pile (1, 1): corrosion zone 1 leaves no wall: a loss of 9.000 mm over "
       "the service life on a wall of 9.000 mm"},
      {"loss beyond the wall", 50.0, 0.0003, 0.012, 2,
       "QDM_WIN.CAL: pile (1, 1): corrosion zone 1 leaves no wall: a loss of 15.000 mm over "
       "the service life on a wall of 12.000 mm"},
      {"rectangle", 50.0, 0.0003, 0.012, 1, nullptr},
  };
  for (const Case& c : cases) {
    auto doc = MakeGridDoc({5, 30}, {2, 20});
    doc->Control->ServiceLife = c.serviceLife;
    CPileCell& cell = doc->Cell(0, 0);
    cell.Pile->ThicknessAbove = c.wall;
    cell.Pile->CatalogueFlag = c.kind;
    auto zone = std::make_shared<CCorrosionZone>();
    zone->UpperLimit = -5.0;
    zone->Rate = c.rate;
    cell.Corrosion.push_back(zone);
    ASSERT_TRUE(doc->GenerateNodes());
    const Status status = doc->GeneratePiles();
    if (c.message == nullptr) {
      EXPECT_TRUE(status) << c.name << ": " << status.error();
    } else {
      ASSERT_FALSE(status) << c.name;
      EXPECT_EQ(status.error(), c.message) << c.name;
    }
  }
}

TEST_F(FrameNodesTest, SectionChangeNodeOnTheAxisOfAVerticalPile) {
  auto doc = MakeGridDoc({25, 30}, {10, 20});
  doc->Cell(0, 0).Pile->SectionChange = 10.0;
  ASSERT_TRUE(doc->GenerateNodes());
  CPileCell& cell = doc->Cell(0, 0);
  cell.MakeSectionChangeNode();
  const CBuilderNode& j = *cell.Pile->SectionChangeNode;
  EXPECT_DOUBLE_EQ(j.X, 10.0);
  EXPECT_DOUBLE_EQ(j.Y, -7.75);
  EXPECT_DOUBLE_EQ(j.Z, 25.0);
}

TEST_F(FrameNodesTest, SectionChangeNodeOnTheAxisOfAnInclinedPile) {
  auto doc = MakeGridDoc({25, 30}, {10, 20});
  doc->Control->PileLengthSetting = 1;
  doc->Cell(0, 0).Pile->SectionChange = 10.0;
  doc->Cell(0, 0).Inclination = 5.0;
  ASSERT_TRUE(doc->GenerateNodes());
  CPileCell& cell = doc->Cell(0, 0);
  // 0.75 / cos 5° = 0.752862 rounded to 0.753: the joint lies 10.753 m along
  // the axis below the head, the pile leaning towards +X.
  ASSERT_DOUBLE_EQ(cell.HeadOffset, 0.753);
  cell.MakeSectionChangeNode();
  const CBuilderNode& j = *cell.Pile->SectionChangeNode;
  EXPECT_NEAR(j.X, 10.0 + 10.753 * 0.0871557427, 1e-9);
  EXPECT_NEAR(j.Y, 2.25 - 10.753 * 0.9961946981, 1e-9);
  EXPECT_DOUBLE_EQ(j.Z, 25.0);
}

TEST_F(FrameNodesTest, ASoilTopAtTheHeadEndsThePileAtTheHead) {
  auto doc = MakeGridDoc({5, 30}, {2, 20});
  CInputSoilLayer layer;
  layer.TopElevation = 2.25;  // at the head
  doc->Cell(0, 0).SoilLayers.push_back(layer);
  ASSERT_TRUE(doc->GenerateNodes());
  const Status s = doc->GeneratePiles();
  ASSERT_TRUE(s) << s.error();
  const CPileCell& cell = doc->Cell(0, 0);
  ASSERT_EQ(cell.MemberChain.size(), 1u);
  EXPECT_EQ(cell.MemberChain[0]->NodeB, cell.HeadNode);
  EXPECT_EQ(cell.NodeChain.back(), cell.HeadNode);
  EXPECT_DOUBLE_EQ(cell.MemberChain[0]->Length, 40.0);
  EXPECT_EQ(cell.MemberChain[0]->SoilCursor, 1);  // the whole pile in the layer
}

// A soil layer, or the part of one, below the tip plays no part in the
// pile: the pile ends at its tip, in the layer above, and no node lies below
// it. The pile of the fixture is 40 m long along its axis from its head at
// 2.25; the sea bed (layer 1) and the top of layer 2 are moved around the
// tip. Vertical: tip at 2.25 − 40 = −37.75. Raked by the angle whose cosine
// is 0.8 (tangent 0.75): tip at 2.25 − 40 × 0.8 = −29.75, and a segment of
// height h is h / 0.8 long along the axis.
TEST_F(FrameNodesTest, ALayerBelowTheTipPlaysNoPartInThePile) {
  const double raked = std::acos(0.8) * 180.0 / std::acos(-1.0);
  struct Case {
    const char* name;
    double inclination;
    double seaBed, layer2Top;
    std::vector<double> elevations;  // tip first
    std::vector<double> lengths;     // along the axis, tip segment first
    std::vector<int> layers;         // the layer each segment lies in
  } const cases[] = {
      // 37.75 − 10 = 27.75 in layer 1, 10 + 2.25 = 12.25 above the sea bed.
      {"layer 2 below the tip", 0.0, -10.0, -40.0, {-37.75, -10.0, 2.25}, {27.75, 12.25}, {1, 0}},
      {"layer 2 far below the tip", 0.0, -10.0, -1000.0, {-37.75, -10.0, 2.25}, {27.75, 12.25}, {1, 0}},
      {"layer 2 at the tip", 0.0, -10.0, -37.75, {-37.75, -10.0, 2.25}, {27.75, 12.25}, {1, 0}},
      // 5 cm in layer 2, 37.70 − 10 = 27.70 in layer 1.
      {"layer 2 just above the tip", 0.0, -10.0, -37.70, {-37.75, -37.70, -10.0, 2.25}, {0.05, 27.70, 12.25},
       {2, 1, 0}},
      // The whole pile in the water.
      {"both layers below the tip", 0.0, -38.0, -40.0, {-37.75, 2.25}, {40.0}, {0}},
      // (29.75 − 10.25) / 0.8 = 24.375, (10.25 + 2.25) / 0.8 = 15.625.
      {"raked, layer 2 below the tip", raked, -10.25, -31.0, {-29.75, -10.25, 2.25}, {24.375, 15.625}, {1, 0}},
      {"raked, layer 2 at the tip", raked, -10.25, -29.75, {-29.75, -10.25, 2.25}, {24.375, 15.625}, {1, 0}},
      // 0.08 / 0.8 = 0.1 in layer 2, (29.67 − 10.25) / 0.8 = 24.275.
      {"raked, layer 2 just above the tip", raked, -10.25, -29.67, {-29.75, -29.67, -10.25, 2.25},
       {0.1, 24.275, 15.625}, {2, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = MakeGridDoc({5, 30}, {2, 20});
    CPileCell& cell = doc->Cell(0, 0);
    cell.Inclination = c.inclination;
    CInputSoilLayer seaBed, layer2;
    seaBed.TopElevation = c.seaBed;
    layer2.TopElevation = c.layer2Top;
    cell.SoilLayers = {CInputSoilLayer{}, seaBed, layer2};
    ASSERT_TRUE(doc->GenerateNodes());
    const Status status = doc->GeneratePiles();
    ASSERT_TRUE(status) << status.error();

    const std::vector<double> y = ChainElevations(cell);
    ASSERT_EQ(y.size(), c.elevations.size());
    for (std::size_t k = 0; k < y.size(); ++k) EXPECT_NEAR(y[k], c.elevations[k], 1e-9) << k;
    ASSERT_EQ(cell.MemberChain.size(), c.lengths.size());
    double total = 0.0;
    for (std::size_t k = 0; k < c.lengths.size(); ++k) {
      const CBuilderMember& m = *cell.MemberChain[k];
      EXPECT_EQ(m.NodeA, cell.NodeChain[k]) << k;
      EXPECT_EQ(m.NodeB, cell.NodeChain[k + 1]) << k;
      EXPECT_DOUBLE_EQ(m.Length, c.lengths[k]) << k;
      EXPECT_EQ(m.SoilCursor, c.layers[k]) << k;
      total += m.Length;
    }
    // The pile keeps its length: the segments add up to the 40 m entered.
    EXPECT_NEAR(total, 40.0, 1e-9);
    EXPECT_EQ(cell.NodeChain.back(), cell.HeadNode);
  }
}

// A corrosion limit and a joint below the tip divide nothing either: the
// zone above the limit and the section above the joint reach down to the
// tip at −37.75.
TEST_F(FrameNodesTest, ACorrosionLimitOrJointBelowTheTipDividesNothing) {
  auto doc = MakeGridDoc({5, 30}, {2, 20});
  CPileCell& cell = doc->Cell(0, 0);
  cell.Pile->SectionChange = 45.0;  // 45 m below the head at 2.25: −42.75
  cell.SectionCount = 2;
  auto upper = std::make_shared<CCorrosionZone>();
  upper->UpperLimit = -5.0;
  auto lower = std::make_shared<CCorrosionZone>();
  lower->UpperLimit = -39.0;
  cell.Corrosion = {std::make_shared<CCorrosionZone>(), upper, lower};
  ASSERT_TRUE(doc->GenerateNodes());
  const Status status = doc->GeneratePiles();
  ASSERT_TRUE(status) << status.error();
  EXPECT_EQ(ChainElevations(cell), (std::vector<double>{-37.75, -5.0, 2.25}));
  ASSERT_EQ(cell.MemberChain.size(), 2u);
  EXPECT_DOUBLE_EQ(cell.MemberChain[0]->Length, 32.75);
  EXPECT_DOUBLE_EQ(cell.MemberChain[1]->Length, 7.25);
  EXPECT_EQ(cell.MemberChain[0]->CorrosionCursor, 1);  // in the upper zone
  EXPECT_EQ(cell.MemberChain[0]->ThicknessCursor, 0);  // above the joint
  EXPECT_EQ(cell.MemberChain[0]->JointMark, 0);
  EXPECT_EQ(cell.MemberChain[1]->CorrosionCursor, 0);
}

TEST_F(FrameNodesTest, StudyLineBeyondTheLastRowIsRefused) {
  auto doc = MakeGridDoc({5, 25, 30}, {2, 20});
  doc->StudyPerp = {0, 1, 1};
  ASSERT_TRUE(doc->GenerateNodes());
  EXPECT_FALSE(doc->GeneratePiles());
}

TEST_F(FrameNodesTest, GroundSurfaceZoneStartsAtEachPilesOwnGround) {
  // Both parallel rows share the zones of row 0; their ground differs.
  auto doc = MakeGridDoc({5, 25, 30}, {2, 20});
  auto zone = std::make_shared<CCorrosionZone>();
  zone->UpperLimit = kGroundSurfaceLimit;
  doc->Cell(0, 0).Corrosion.push_back(zone);
  doc->Cell(1, 0).Corrosion = doc->Cell(0, 0).Corrosion;
  CInputSoilLayer layer;
  layer.TopElevation = -10.0;
  doc->Cell(0, 0).SoilLayers.push_back(layer);
  layer.TopElevation = -12.0;
  doc->Cell(1, 0).SoilLayers.push_back(layer);
  doc->StudyPerp = {1, 1, 0};
  ASSERT_TRUE(doc->GenerateNodes());
  ASSERT_TRUE(doc->GeneratePiles());
  EXPECT_EQ(ChainElevations(doc->Cell(1, 0)), (std::vector<double>{-37.75, -12.0, 2.25}));
  EXPECT_EQ(ChainElevations(doc->Cell(0, 0)), (std::vector<double>{-37.75, -10.0, 2.25}));
}

// The beam line along the face line on perpendicular row 2 of a 4 × 3
// grid, one pile of it raked 10°: that pile, and no other, leans, with a
// positive angle towards the larger coordinate, across the face line (X)
// or along it (Z) as the inclination direction says.
TEST_F(FrameNodesTest, OnlyTheRakedPileLeansInTheDirectionGiven) {
  const double tan10 = std::tan(10.0 * std::acos(-1.0) / 180.0);
  for (int direction : {0, 1})
    for (int raked : {0, 1, 3}) {
      SCOPED_TRACE("direction " + std::to_string(direction) + ", parallel row " + std::to_string(raked + 1));
      auto doc = MakeGridDoc({2, 9, 16, 23, 25}, {1.5, 7.5, 13.5, 15});
      doc->Control->CheckDirection = 1;
      doc->Control->InclinationDirection = direction;
      doc->StudyPar = {1, 1, 0};
      doc->StudyPerp = {0, 0, 0};
      doc->Cell(raked, 1).Inclination = 10.0;
      ASSERT_TRUE(doc->GenerateNodes());
      ASSERT_TRUE(doc->GeneratePiles());
      for (int m = 0; m < 4; ++m) {
        const CPileCell& cell = doc->Cell(m, 1);
        ASSERT_FALSE(cell.MemberChain.empty());
        for (const CBuilderMember* member : cell.MemberChain) EXPECT_EQ(member->PileAngle, m == raked ? 10.0 : 0.0) << m;
        const CBuilderNode& head = *cell.HeadNode;
        const CBuilderNode& tip = *cell.NodeChain.front();
        const double drop = head.Y - tip.Y;
        const double leanX = (tip.X - head.X) / drop, leanZ = (tip.Z - head.Z) / drop;
        EXPECT_NEAR(leanX, m == raked && direction == 0 ? tan10 : 0.0, 1e-12) << m;
        EXPECT_NEAR(leanZ, m == raked && direction == 1 ? tan10 : 0.0, 1e-12) << m;
      }
    }
}

// Distance of node n from the axis of the pile of `cell`: the line through
// its head node leaning by the pile's inclination towards +X.
double DistanceFromAxis(const CPileCell& cell, const CBuilderNode& n) {
  const double t = cell.Inclination * std::acos(-1.0) / 180.0;
  const CBuilderNode& h = *cell.HeadNode;
  const double dx = n.X - h.X;
  const double dy = n.Y - h.Y;
  const double dz = n.Z - h.Z;
  // |d × (sin t, −cos t, 0)|
  const double cx = dz * std::cos(t);
  const double cy = dz * std::sin(t);
  const double cz = -dx * std::cos(t) - dy * std::sin(t);
  return std::sqrt(cx * cx + cy * cy + cz * cz);
}

class InclinedPileAxisTest : public FrameNodesTest,
                             public ::testing::WithParamInterface<const char*> {};

// The fixture's pile row 2 leans 5° with a joint 10 m below the head, a
// corrosion limit at 1.0 and three soil layers in parallel row 2.
TEST_P(InclinedPileAxisTest, SegmentNodesLieOnTheAxis) {
  testing::FixtureFolder folder;
  folder.CopyFixture("control_2x3");
  folder.EditControlLine("上部工コンクリートの設計基準強度", -1, GetParam());
  CDataBuilderDoc doc(folder.path());
  ASSERT_TRUE(doc.ReadCalcControlFile());
  ASSERT_TRUE(doc.GenerateNodes());
  ASSERT_TRUE(doc.GeneratePiles());
  int inclinedNodes = 0;
  for (const CPileCell& cell : doc.PileCells) {
    for (const CBuilderNode* n : cell.NodeChain) {
      EXPECT_LT(DistanceFromAxis(cell, *n), 1e-9) << n->X << " " << n->Y;
      if (cell.Inclination != 0.0) ++inclinedNodes;
    }
  }
  // Both parallel rows of the inclined pile are divided (the perpendicular
  // study line is row 2, the parallel one column 2): tip, −25, −18, −13,
  // the joint, the corrosion limit 1.0 and the head in row 2.
  const CPileCell& cell = doc.Cell(1, 1);
  ASSERT_EQ(cell.NodeChain.size(), 7u);
  EXPECT_NEAR(cell.NodeChain[4]->Y, 2.25 - 10.0 * 0.9961946981, 1e-9);
  EXPECT_EQ(cell.MemberChain[3]->JointMark, 1);
  EXPECT_DOUBLE_EQ(cell.NodeChain[0]->Y, -39.590);
  EXPECT_GT(inclinedNodes, 7);
}

INSTANTIATE_TEST_SUITE_P(CheckDirections, InclinedPileAxisTest,
                         ::testing::Values("          0", "          1"));

}  // namespace
}  // namespace dravik::sandrix
