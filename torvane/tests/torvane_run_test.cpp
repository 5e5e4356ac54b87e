#include "torvane/torvane_run.h"

#include <gtest/gtest.h>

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

// The passes after the design values are not in this build: the run says so
// and does not end as a success.
TEST(TorvaneRunTest, RunWithoutItsPassesIsNoSuccess) {
  TestFolder folder;
  folder.CopyFixture("small_frame");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(torvane::Run(folder.path()), 1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("not available"), std::string::npos);
}

}  // namespace
}  // namespace dravik::torvane
