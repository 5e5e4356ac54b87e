/*
 * Checks how BuildNormalRunModel cuts the beam group of a small frame into pieces while leaving
 * the piles alone. Each test starts from a document that has read the fixture input and built the
 * model, then compares the rebuilt members, nodes and group with the input they came from. The
 * cuts decide everything else: where nodes are added, how loads are split and which piece keeps an
 * end release.
 */
#include <gtest/gtest.h>

#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/tests/test_folder.h"

namespace dravik::torvane {
namespace {

using testing::FixtureLines;
using testing::TestFolder;

// The small frame's beam group: members of 2.4 m and 1.3 m, 3.7 m in all.
// The odd 0.7 m comes first, then whole metres counted along the group:
// 0.7 / 1.0 / 0.7 on the first member, 0.3 / 1.0 on the second.
class NormalRunModelTest : public ::testing::Test {
 protected:
  // Writes the input, then reads it and builds the model, in that order, since the build works on
  // what was read. A second call replaces doc_, so references into the earlier document must not
  // be used afterwards.
  void Read(std::vector<std::string> lines) {
    folder_.WriteLines("WIN_QDM2.CAL", lines);
    doc_ = std::make_unique<CFrameAnalysisDoc>(folder_.path());
    ASSERT_TRUE(doc_->ReadAnalysisInput());
    doc_->BuildNormalRunModel();
  }
  void SetUp() override { Read(FixtureLines("small_frame", "WIN_QDM2.CAL")); }

  // Declared before doc_, so it is destroyed after it and the folder outlives the document.
  TestFolder folder_;
  std::unique_ptr<CFrameAnalysisDoc> doc_;
};

TEST_F(NormalRunModelTest, GroupDividedIntoWholeSegmentsAlongItsLength) {
  const auto& members = doc_->Members;
  ASSERT_EQ(members.size(), 9u);
  for (int m = 0; m < 4; ++m) EXPECT_EQ(members[m], doc_->InputMembers[m]) << "piles are taken over";
  // The third piece ends at the member joint at 2.4 m, partway through a metre; the 0.3 m piece
  // completes it (0.7 + 0.3 = 1.0).
  const double lengths[] = {0.7, 1.0, 0.7, 0.3, 1.0};
  const double starts[] = {0.0, 0.7, 1.7, 2.4, 2.7};
  for (int i = 0; i < 5; ++i) {
    const CFrameMember& piece = *members[4 + i];
    // LengthExact may carry rounding from the cut positions, hence the tolerance; Length must
    // match the decimal value almost to the last bit.
    EXPECT_NEAR(piece.LengthExact, lengths[i], 1e-9) << i;
    EXPECT_DOUBLE_EQ(piece.Length, lengths[i]) << i;
    EXPECT_NEAR(piece.NodeI->X, starts[i], 1e-9) << i;
    EXPECT_DOUBLE_EQ(piece.NodeI->Y, 1.0) << i;
    EXPECT_EQ(piece.Section, doc_->Sections[1].get());
    EXPECT_EQ(piece.PileIndex, 2);
  }
  EXPECT_EQ(members[8]->NodeJ, doc_->Nodes[5].get());
  EXPECT_EQ(members[6]->NodeJ, doc_->Nodes[6].get());
  EXPECT_EQ(doc_->MemberCount, 9);
  EXPECT_EQ(doc_->FrameMembers.size(), 9u);
}

TEST_F(NormalRunModelTest, NewNodesAreFreeAndAppended) {
  ASSERT_EQ(doc_->Nodes.size(), 10u);
  EXPECT_EQ(doc_->NodeCount, 10);
  // Five pieces have four inner joints, but the one at 2.4 m is existing node 6, so three nodes
  // are added.
  const double xs[] = {0.7, 1.7, 2.7};
  for (int i = 0; i < 3; ++i) {
    const CFrameNode& n = *doc_->Nodes[7 + i];
    EXPECT_NEAR(n.X, xs[i], 1e-9);
    EXPECT_EQ(n.NodeIndex, 7 + i);
    EXPECT_EQ(n.SupportCode, 3);
    EXPECT_EQ(n.SupportVariant, 0);
    EXPECT_EQ(n.SupportCode2, 3);
  }
  // A point inside a member gets load rows of the empty record; the last
  // point before node J gets none.
  EXPECT_EQ(doc_->Nodes[7]->LoadCount, 32);
  EXPECT_EQ(doc_->Nodes[8]->LoadCount, 0);
  EXPECT_EQ(doc_->Nodes[9]->LoadCount, 0);
}

// Case 1 on the 2.4 m member rises linearly from 10 to 34 kN/m (10 per m).
TEST_F(NormalRunModelTest, PiecesTakeTheirPartOfTheLoad) {
  const auto& members = doc_->Members;
  // Load at each cut: 10 + 10·0.7 = 17, 17 + 10·1.0 = 27, 27 + 10·0.7 = 34. Each piece starts with
  // the value its predecessor ended on.
  const double startLoad[] = {10, 17, 27};
  const double endLoad[] = {17, 27, 34};
  for (int i = 0; i < 3; ++i) {
    const CFrameMember& piece = *members[4 + i];
    EXPECT_EQ(piece.MemberLoadCount, 32);
    EXPECT_NEAR(piece.MemberLoads[2][1], startLoad[i], 1e-9) << i;
    EXPECT_NEAR(piece.MemberLoads[3][1], endLoad[i], 1e-9) << i;
    EXPECT_DOUBLE_EQ(piece.MemberLoads[2][0], 25.0);
    EXPECT_DOUBLE_EQ(piece.MemberLoads[3][0], 25.0);
    EXPECT_DOUBLE_EQ(piece.MemberLoads[0][1], 0.0);
  }
  EXPECT_DOUBLE_EQ(members[7]->MemberLoads[2][1], 0.0);
}

TEST_F(NormalRunModelTest, GroupSegmentsBecomeThePieces) {
  const CFramePile& group = *doc_->Piles[2];
  ASSERT_EQ(group.Segments.size(), 5u);
  EXPECT_EQ(group.SegmentCount, 5);
  EXPECT_EQ(group.ModelSegmentCount, 5);
  // Segments refers to the very pieces in Members, while SegmentsCopy keeps the two uncut input
  // members.
  EXPECT_EQ(group.Segments[0], doc_->Members[4]);
  ASSERT_EQ(group.SegmentsCopy.size(), 2u);
  EXPECT_EQ(group.SegmentsCopy[0], doc_->InputMembers[4]);
  EXPECT_EQ(doc_->Piles[0]->Segments.size(), 2u);  // piles keep theirs
}

TEST_F(NormalRunModelTest, ReleasesStayAtTheEndsOfTheMember) {
  auto lines = FixtureLines("small_frame", "WIN_QDM2.CAL");
  // Each member takes two lines, its record and its load-index line, so member 4 is 8 lines past
  // member 0.
  lines[57 + 8] = "2,6,1,0,0.200,1,0,0.000,1,1,4";  // member 4
  Read(lines);
  const auto& members = doc_->Members;
  EXPECT_EQ(members[4]->ReleaseI, 1);
  EXPECT_EQ(members[4]->ReleaseJ, 0);
  EXPECT_EQ(members[5]->ReleaseI, 0);
  EXPECT_EQ(members[5]->ReleaseJ, 0);
  EXPECT_EQ(members[6]->ReleaseI, 0);
  EXPECT_EQ(members[6]->ReleaseJ, 1);
  EXPECT_EQ(members[7]->ReleaseI, 0);
}

}  // namespace
}  // namespace dravik::torvane
