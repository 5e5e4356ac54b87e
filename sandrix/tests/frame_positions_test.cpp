/*
 * Checks the width of deck carried by a studied pile line, then the ordering, completion and
 * summing of concentrated loads. The width tests call WalkStudyLine on bare coordinate lists, then
 * reach the same results through GenerateNodes on a grid document. The load tests share a fixture
 * that gives each test a fresh document: a test fills the load lists of some cases, calls
 * SortPositionLists and reads the same lists back, since the sorting works in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "sandrix/model/frame_positions.h"
#include "sandrix/tests/model_doc.h"

namespace dravik::sandrix {
namespace {

struct WidthCase {
  const char* what;
  std::vector<double> P;  // with entry 0 = 0 and the far edge last
  // Counts pile rows, both rows of a coincident pair included, so P holds n + 2 entries.
  int n;
  // Zero-based and counted in distinct positions, so a pair takes one number: in {0, 2, 8, 8, 14,
  // 16} the line at 14 is s = 2, not 3.
  int s;
  // For the first of three lines at 2, 8 and 14: 2 to the edge plus 6 / 2 gives 5.
  double tributary;
  double before;
  double after;
};

// Widths worked by hand: half the distance to each neighbouring line, the
// full distance to the edge of the deck at the first and the last line.
const WidthCase kWidthCases[] = {
    {"first of three", {0, 2, 8, 14, 16}, 3, 0, 5.0, 2.0, 6.0},
    {"middle of three", {0, 2, 8, 14, 16}, 3, 1, 6.0, 6.0, 6.0},
    {"last of three", {0, 2, 8, 14, 16}, 3, 2, 5.0, 6.0, 2.0},
    {"pair inside", {0, 2, 8, 8, 14, 16}, 4, 1, 6.0, 6.0, 6.0},
    {"line after an inner pair", {0, 2, 8, 8, 14, 16}, 4, 2, 5.0, 6.0, 2.0},
    {"pair at the start", {0, 2, 2, 8, 10}, 3, 0, 5.0, 2.0, 6.0},
    {"line after a pair at the start", {0, 2, 2, 8, 10}, 3, 1, 5.0, 6.0, 2.0},
    {"pair at the end", {0, 2, 8, 8, 10}, 3, 1, 5.0, 6.0, 2.0},
};

TEST(StudyLineWidthTest, TributaryWidthAndNeighbourSpans) {
  for (const WidthCase& c : kWidthCases) {
    const StudyLineWidth w = WalkStudyLine(c.P, c.n, c.s);
    EXPECT_TRUE(w.Found) << c.what;
    EXPECT_DOUBLE_EQ(w.Tributary, c.tributary) << c.what;
    EXPECT_DOUBLE_EQ(w.Neighbour[0], c.before) << c.what;
    EXPECT_DOUBLE_EQ(w.Neighbour[1], c.after) << c.what;
  }
  EXPECT_FALSE(WalkStudyLine({0, 2, 8, 14, 16}, 3, 0).PairMet);
  // The studied line at 2 is not part of the pair at 8; a pair further along the list sets the
  // flag too.
  EXPECT_TRUE(WalkStudyLine({0, 2, 8, 8, 14, 16}, 4, 0).PairMet);
  EXPECT_FALSE(WalkStudyLine({0, 2, 8, 14, 16}, 3, 3).Found) << "only three lines";
}

// The last entry of each list is the deck edge, leaving one row each way: 7 + 13 = 20 and 5 + 25 =
// 30.
TEST(StudyLineWidthTest, OneRowTakesTheWholeDeck) {
  auto doc = testing::MakeGridDoc({5, 30}, {7, 20});
  ASSERT_TRUE(doc->GenerateNodes());
  EXPECT_EQ(doc->TributaryWidthPar, 20.0);
  EXPECT_EQ(doc->TributaryWidthPerp, 30.0);
}

TEST(StudyLineWidthTest, StudyPositionBeyondThePileRowsIsRefused) {
  auto doc = testing::MakeGridDoc({5, 25, 30}, {2, 10, 20});
  // Positions count from 0, so 2 asks for a third line where there are two rows, at 5 and 25.
  doc->StudyPerp = {2, 0, 0};
  const Status s = doc->GenerateNodes();
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().find("study position"), std::string::npos) << s.error();
  doc->Control->CheckDirection = 1;
  EXPECT_TRUE(doc->GenerateNodes()) << "only the line of the check direction is loaded";
}

class SortPositionListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    batch::SetRoundingSwitch(0);
    doc_ = testing::MakeGridDoc({5, 30}, {2, 20});
    // Entries are indices into ExternalLoads->Cases; the tests use -1 for a case that is not
    // checked.
    doc_->SituationCase = {0, 1, 2, 3, 4, 5};
    doc_->SituationCasePar = {6, 7, 8, 9};
    doc_->Control->SeismicCoefficient = 0.18;
    doc_->ExternalLoads->Traction[0] = -150.0;
    doc_->ExternalLoads->Berthing = 300.0;
  }
  // An h of 0 stands for a load without its own horizontal force, which matters to the seismic
  // sum.
  static ConcentratedLoadInput Load(double x, double v, double h = 0.0, int crane = 0) {
    ConcentratedLoadInput l;
    l.X = x;
    l.V = v;
    l.H = h;
    l.CraneFlag = crane;
    return l;
  }
  std::vector<ConcentratedLoadInput>& Loads(int c) { return doc_->ExternalLoads->Cases[c].Loads; }
  std::unique_ptr<CDataBuilderDoc> doc_;
};

TEST_F(SortPositionListsTest, TractionWithoutALoadAtTheStartGainsOneInFront) {
  Loads(4) = {Load(6.0, 10.0), Load(3.0, 20.0)};
  ASSERT_TRUE(doc_->SortPositionLists());
  ASSERT_EQ(Loads(4).size(), 3u);
  EXPECT_EQ(Loads(4)[0].X, 0.0);
  EXPECT_EQ(Loads(4)[0].V, 0.0);
  EXPECT_EQ(Loads(4)[0].H, -150.0);
  EXPECT_EQ(Loads(4)[0].LoadKind, 4);
  EXPECT_EQ(Loads(4)[0].CraneState, 1);
  EXPECT_EQ(Loads(4)[1].X, 3.0);
  EXPECT_EQ(Loads(4)[2].X, 6.0);
}

TEST_F(SortPositionListsTest, BerthingOverwritesTheLoadAtTheStart) {
  // The load at 0 keeps its V of 20 while its H of 7 gives way to the berthing force, so no load
  // is added.
  Loads(5) = {Load(4.0, 10.0), Load(0.0, 20.0, 7.0)};
  ASSERT_TRUE(doc_->SortPositionLists());
  ASSERT_EQ(Loads(5).size(), 2u);
  EXPECT_EQ(Loads(5)[0].X, 0.0);
  EXPECT_EQ(Loads(5)[0].V, 20.0);
  EXPECT_EQ(Loads(5)[0].H, 300.0);
  EXPECT_EQ(Loads(5)[0].LoadKind, 5);
  EXPECT_EQ(Loads(5)[0].CraneState, 1);
}

TEST_F(SortPositionListsTest, CraneLoadsOfCheckedCraneCasesAreMarked) {
  Loads(2) = {Load(4.0, 10.0, 0.0, 1), Load(5.0, 10.0)};
  Loads(8) = {Load(4.0, 10.0, 0.0, 1)};
  Loads(0) = {Load(4.0, 10.0, 0.0, 1)};
  // Entry 2 of the parallel list held case 8, so this takes that case out of the check.
  doc_->SituationCasePar[2] = -1;
  ASSERT_TRUE(doc_->SortPositionLists());
  EXPECT_EQ(Loads(2)[0].LoadKind, 2);
  EXPECT_EQ(Loads(2)[1].LoadKind, 0);
  EXPECT_EQ(Loads(8)[0].LoadKind, 0) << "the case is not checked";
  EXPECT_EQ(Loads(0)[0].LoadKind, 0) << "not a crane case";
}

TEST_F(SortPositionListsTest, OrdersByPositionAndSumsTheSeismicCases) {
  // The load at -1 has its own H of 10, so its V counts in the vertical sum but it adds nothing to
  // the seismic sum.
  Loads(1) = {Load(9.0, 100.0), Load(-1.0, 50.0, 10.0), Load(3.0, 40.0)};
  ASSERT_TRUE(doc_->SortPositionLists());
  ASSERT_EQ(Loads(1).size(), 3u);
  EXPECT_EQ(Loads(1)[0].X, -1.0);
  EXPECT_EQ(Loads(1)[1].X, 3.0);
  EXPECT_EQ(Loads(1)[2].X, 9.0);
  const CLoadCaseLoads& c = doc_->ExternalLoads->Cases[1];
  EXPECT_DOUBLE_EQ(c.VerticalSum, 190.0);
  // kh V of the loads without their own H: 0.18 × 100 + 0.18 × 40.
  EXPECT_DOUBLE_EQ(c.SeismicSum, 18.0 + 7.2);
  EXPECT_EQ(doc_->ExternalLoads->Cases[0].SeismicSum, 0.0);
  EXPECT_EQ(doc_->ExternalLoads->Cases[7].VerticalSum, 0.0) << "parallel cases not summed";
}

}  // namespace
}  // namespace dravik::sandrix
