#include "torvane/torvane_run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/tests/test_folder.h"

namespace dravik::torvane {
namespace {

using testing::FixtureLines;
using testing::TestFolder;

TEST(TorvaneRunTest, MissingRunFlagsEndWithExitCodeOne) {
  TestFolder folder;
  folder.CopyFixture("small_frame");
  folder.Remove("CAL_FLG");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(torvane::Run(folder.path()), 1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("torvane: CAL_FLG cannot be opened"), std::string::npos);
}

TEST(TorvaneRunTest, MissingAnalysisInputEndsWithExitCodeOne) {
  TestFolder folder;
  folder.CopyFixture("small_frame");
  folder.Remove("WIN_QDM2.CAL");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(torvane::Run(folder.path()), 1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("torvane: WIN_QDM2.CAL cannot be opened"),
            std::string::npos);
}

TEST(TorvaneRunTest, DamagedAnalysisInputEndsWithExitCodeOne) {
  TestFolder folder;
  folder.CopyFixture("small_frame");
  auto lines = FixtureLines("small_frame", "WIN_QDM2.CAL");
  lines.pop_back();
  folder.WriteLines("WIN_QDM2.CAL", lines);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(torvane::Run(folder.path()), 1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("ends before its end line"), std::string::npos);
}

// A normal run of the small frame goes through and leaves its result files.
TEST(TorvaneRunTest, NormalRunEndsWithExitCodeZero) {
  TestFolder folder;
  folder.CopyFixture("small_frame");
  EXPECT_EQ(torvane::Run(folder.path()), 0);
  for (const char* name : {"PNT_FLG", "datalist.csv", "jbkdata.csv", "bzhdata.csv", "hbz_data.csv"}) {
    EXPECT_TRUE(std::filesystem::exists(folder.path() / name)) << name;
  }
}

// The design values are worked out in every mode before the pass of the mode;
// the moving-load pass (mode 2, and any mode other than 0 and 1) needs no
// pile characteristic values. The steps after the frame solution are not in
// this build: mode 2 stops at its first missing step; the influence-line
// pass (mode 1) refuses an analysis input without a beam line; a normal run
// (mode 0) goes through.
struct DispatchCase {
  const char* modeLine;
  const char* firstStep;
};

class RunDispatchTest : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(RunDispatchTest, DesignValuesThenThePassOfTheMode) {
  TestFolder folder;
  folder.CopyFixture("small_frame");
  auto lines = FixtureLines("small_frame", "WIN_QDM2.CAL");
  lines[0] = GetParam().modeLine;
  if (lines[0] == "1110,1") {
    lines.resize(28);  // nothing of the model is needed to reach the pass
    lines.push_back("9999,0");
  }
  folder.WriteLines("WIN_QDM2.CAL", lines);
  CFrameAnalysisDoc doc(folder.path());
  auto run = doc.RunFrameAnalysis();
  if (GetParam().firstStep == nullptr) {
    EXPECT_TRUE(run) << run.error();
  } else {
    ASSERT_FALSE(run);
    EXPECT_NE(run.error().find(GetParam().firstStep), std::string::npos) << run.error();
  }
  EXPECT_EQ(doc.DataName, "PIER-A1");
  EXPECT_EQ(doc.BeamLineIndex, 2);
  EXPECT_DOUBLE_EQ(doc.Design->DesignCompressive[0], 18.462);
  EXPECT_DOUBLE_EQ(doc.Design->BarArea[12], 2026.83);
  EXPECT_FALSE(doc.Design->ArrangementArea[0].empty());
  EXPECT_DOUBLE_EQ(doc.Design->StirrupArea[0], 506.7);
}

INSTANTIATE_TEST_SUITE_P(Modes, RunDispatchTest,
                         ::testing::Values(DispatchCase{"1110,0", nullptr},
                                           DispatchCase{"1110,1", "no beam member group"},
                                           DispatchCase{"1110,2", "the moving-load pass"},
                                           DispatchCase{"1110,3", "the moving-load pass"}));

}  // namespace
}  // namespace dravik::torvane
