// Equilibrium of whole frames read from the analysis input: in every load
// case the support reactions and the soil reactions balance the applied
// loads, and a symmetric frame under symmetric loads gives a symmetric force
// table of its beam line.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/text_file.h"
#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/tests/frame_equilibrium.h"
#include "torvane/tests/test_folder.h"

namespace dravik::torvane {
namespace {

using testing::AppliedLoads;
using testing::Force;
using testing::Reactions;
using testing::TestFolder;

class FrameEquilibriumTest : public ::testing::TestWithParam<const char*> {
 protected:
  void Solve() {
    folder_.CopyFixture(GetParam());
    doc_ = std::make_unique<CFrameAnalysisDoc>(folder_.path());
    ASSERT_TRUE(doc_->ReadAnalysisInput());
    ASSERT_TRUE(doc_->CalcAllPileCharacteristics());
    ASSERT_TRUE(doc_->BuildMemberMatrices());
    doc_->ModeCopy = doc_->Mode;
    auto solved = doc_->SolveNormalRun();
    ASSERT_TRUE(solved) << solved.error();
  }

  TestFolder folder_;
  std::unique_ptr<CFrameAnalysisDoc> doc_;
};

TEST_P(FrameEquilibriumTest, ReactionsBalanceTheLoadsInEveryCase) {
  Solve();
  double loadedCases = 0;
  // Every solve, the ordinary situation's own solve of the permanent load
  // included.
  for (int h = 0; h < kSolvedCases; ++h) {
    double scale = 0;
    const Force applied = AppliedLoads(*doc_, h, scale);
    const Force reactions = Reactions(*doc_, h);
    if (scale > 0) ++loadedCases;
    const double tolerance = 1e-6 * std::max(scale, 1.0);
    EXPECT_NEAR(reactions.X + applied.X, 0.0, tolerance) << "case " << h;
    EXPECT_NEAR(reactions.V + applied.V, 0.0, tolerance) << "case " << h;
  }
  EXPECT_GE(loadedCases, 3) << "the fixture loads several cases";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FrameEquilibriumTest, ::testing::Values("small_frame", "symmetric_frame"));

// jbkdata.csv of the symmetric frame: per case the displacement and the
// moment read the same from both ends of the beam line and the shear changes
// sign. The values are rounded to 0.001, hence the tolerance.
TEST(GroupForceTableTest, SymmetricFrameGivesSymmetricTable) {
  TestFolder folder;
  folder.CopyFixture("symmetric_frame");
  CFrameAnalysisDoc doc(folder.path());
  ASSERT_TRUE(doc.ReadAnalysisInput());
  ASSERT_TRUE(doc.CalcAllPileCharacteristics());
  ASSERT_TRUE(doc.BuildMemberMatrices());
  ASSERT_TRUE(doc.SolveNormalRun());
  ASSERT_TRUE(doc.WriteCaseForceTable());

  auto lines = platform::ReadTextLinesBytes(folder.path() / "jbkdata.csv");
  ASSERT_TRUE(lines);
  ASSERT_EQ((*lines)[0], "1");
  const int points = std::atoi((*lines)[1].c_str());
  ASSERT_EQ(points, 7);  // six pieces of 1 m
  ASSERT_EQ(lines->size(), 2u + 9u * points);
  double largestMoment = 0;
  for (int c = 0; c < 9; ++c) {
    std::vector<std::array<double, 4>> rows;
    for (int i = 0; i < points; ++i) {
      std::array<double, 4> row{};
      std::istringstream in((*lines)[2 + c * points + i]);
      char comma;
      in >> row[0] >> comma >> row[1] >> comma >> row[2] >> comma >> row[3];
      rows.push_back(row);
    }
    for (int i = 0; i < points; ++i) {
      const auto& a = rows[i];
      const auto& b = rows[points - 1 - i];
      EXPECT_NEAR(a[0] + b[0], 6.0, 1e-9) << "case " << c << " point " << i;
      EXPECT_NEAR(a[1], b[1], 0.0011) << "case " << c << " point " << i;
      EXPECT_NEAR(a[2], -b[2], 0.0011) << "case " << c << " point " << i;
      EXPECT_NEAR(a[3], b[3], 0.0011) << "case " << c << " point " << i;
      largestMoment = std::max(largestMoment, std::fabs(a[3]));
    }
  }
  EXPECT_GT(largestMoment, 10.0) << "the table is not empty";
}

}  // namespace
}  // namespace dravik::torvane
