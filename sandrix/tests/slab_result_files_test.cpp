// The slab result files of a calculation run: which files a run writes for
// each design method, a slab too thin for its reinforcement, and a result
// file that cannot be written.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "slab_run_folder.h"

namespace dravik::sandrix::testing {
namespace {

struct Project {
  const char* Tag;
  const char* Path;  // below the source tree
};

const Project kProjects[] = {
    {"fixture", "sandrix/tests/fixtures/control_2x3"},
    {"newfile", "support/NEWFILE.QDM"},
    {"allowable_parallel", "examples/allowable_stress_parallel.qdm"},
    {"inclined_crane", "examples/inclined_piles_crane.qdm"},
    {"two_vehicles", "examples/two_vehicles_influence.qdm"},
};

class SlabResultRunTest : public ::testing::TestWithParam<std::tuple<Project, int>> {};

TEST_P(SlabResultRunTest, NormalRunWritesTheSlabFilesOfItsDesignMethod) {
  const auto [project, limitState] = GetParam();
  SlabRunFolder folder(std::string(project.Tag) + "_" + std::to_string(limitState),
                       fs::path(DRAVIK_SOURCE_DIR) / project.Path);
  folder.SetDesignMethod(limitState);
  std::string error;
  ASSERT_EQ(folder.Run(&error), 0) << error;
  EXPECT_EQ(folder.FileBytes(folder.path() / "B_RSLT"), "0\n");
  EXPECT_TRUE(fs::exists(folder.Data("sgp")));
  EXPECT_EQ(fs::exists(folder.Data("sbg")), limitState != 0);
  EXPECT_EQ(fs::exists(folder.Data("sbk")), limitState == 0);
  // Nothing but numbers (and the vehicle name) in the check file: no value
  // that is not a number.
  const std::string text = folder.FileBytes(folder.Data(limitState != 0 ? "sbg" : "sbk"));
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("inf"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Projects, SlabResultRunTest,
                         ::testing::Combine(::testing::ValuesIn(kProjects), ::testing::Values(0, 1)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).Tag) +
                                  (std::get<1>(info.param) != 0 ? "_limit" : "_allowable");
                         });

TEST(SlabResultFiles, SlabTooThinKeepsTheEarlierCheckFileAndReportsStatus1) {
  SlabRunFolder folder("thin", fs::path(DRAVIK_SOURCE_DIR) / "support/NEWFILE.QDM");
  folder.SetDesignMethod(1);
  // 100 mm of slab with covers of 70 and 80 mm: d of 20 to 30 mm.
  folder.SetSlabThickness("0.100", "0.100");
  ASSERT_TRUE(platform::WriteTextLinesBytes(folder.Data("sbg"), {"earlier run"}));
  std::string error;
  folder.Run(&error);
  EXPECT_EQ(folder.FileBytes(folder.path() / "B_RSLT"), "1\n") << error;
  EXPECT_EQ(folder.FileBytes(folder.Data("sbg")), "earlier run\n");
  EXPECT_TRUE(fs::exists(folder.Data("sgp")));  // written before the checks
}

TEST(SlabResultFiles, ACheckFileThatCannotBeWrittenEndsTheRunWithExit1) {
  SlabRunFolder folder("unwritable", fs::path(DRAVIK_SOURCE_DIR) / "support/NEWFILE.QDM");
  folder.SetDesignMethod(1);
  fs::create_directories(folder.Data("sbg") / "in_the_way");
  std::string error;
  EXPECT_EQ(folder.Run(&error), 1);
  EXPECT_NE(error.find("SLAB.sbg"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(folder.path() / "B_RSLT"));
}

}  // namespace
}  // namespace dravik::sandrix::testing
