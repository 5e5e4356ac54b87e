// Equilibrium of the shipped projects: each one is built by the data builder
// in a program folder of its own, the frame analysis reads the model as
// built and solves it, and in every load case the support and soil reactions
// balance the applied loads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "platform/text_file.h"
#include "sandrix/sandrix_run.h"
#include "torvane/analysis/frame_analysis_doc.h"
#include "torvane/tests/frame_equilibrium.h"
#include "torvane/tests/test_folder.h"

namespace dravik::torvane {
namespace {

namespace fs = std::filesystem;
using testing::AppliedLoads;
using testing::Force;
using testing::Reactions;
using testing::TestFolder;

// The new-project template and every example project.
std::vector<fs::path> ShippedProjects() {
  const fs::path source(DRAVIK_SOURCE_DIR);
  std::vector<fs::path> projects{source / "support" / "NEWFILE.QDM"};
  std::vector<fs::path> examples;
  for (const auto& entry : fs::directory_iterator(source / "examples")) {
    if (entry.path().extension() == ".qdm") examples.push_back(entry.path());
  }
  std::sort(examples.begin(), examples.end());
  projects.insert(projects.end(), examples.begin(), examples.end());
  return projects;
}

std::string ProjectName(const ::testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.stem().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

class ExampleEquilibriumTest : public ::testing::TestWithParam<fs::path> {
 protected:
  void TearDown() override { batch::SetRoundingSwitch(0); }

  // A program folder with the project as the calculation control file, the
  // tables shipped beside the programs and the DATA folder.
  void PrepareFolder() {
    fs::create_directories(folder_.path() / "DATA");
    fs::copy_file(GetParam(), folder_.path() / "QDM_WIN.CAL");
    for (const char* table : {"CofData.lst", "QxyData.lst", "Kt_s_jpn.kui"}) {
      fs::copy_file(fs::path(DRAVIK_SOURCE_DIR) / "support" / table, folder_.path() / table);
    }
    // Every shipped project uses influence lines: the builder's first pass
    // writes the analysis input of the influence-line model.
    ASSERT_TRUE(platform::WriteTextLinesBytes(folder_.path() / "CAL_FLG", {"1", "equilibrium", "0,0", "0"}));
  }

  TestFolder folder_;
};

TEST_P(ExampleEquilibriumTest, ReactionsBalanceTheLoadsInEveryCase) {
  PrepareFolder();
  ::testing::internal::CaptureStderr();
  const int built = sandrix::Run(folder_.path());
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(built, 0) << err;

  CFrameAnalysisDoc doc(folder_.path());
  const Status read = doc.ReadAnalysisInput();
  ASSERT_TRUE(read) << read.error();
  ASSERT_EQ(doc.Mode, 1);
  ASSERT_EQ(doc.LoadCaseCount, 12);
  const Status beta = doc.CalcAllPileCharacteristics();
  ASSERT_TRUE(beta) << beta.error();
  const Status matrices = doc.BuildMemberMatrices();
  ASSERT_TRUE(matrices) << matrices.error();
  doc.ModeCopy = doc.Mode;
  const Status solved = doc.RunInfluenceLines();
  ASSERT_TRUE(solved) << solved.error();

  // Both horizontal components: the frame lies in the X-Y plane in the
  // perpendicular check direction and in the Y-Z plane in the parallel one,
  // where the horizontal loads along the line are held in component 2.
  int loadedCases = 0;
  for (int h = 0; h < doc.LoadCaseCount; ++h) {
    double scale = 0;
    const Force applied = AppliedLoads(doc, h, scale);
    const Force reactions = Reactions(doc, h);
    if (scale > 0) ++loadedCases;
    const double tolerance = 1e-6 * std::max(scale, 1.0);
    EXPECT_NEAR(reactions.X + applied.X, 0.0, tolerance) << "case " << h;
    EXPECT_NEAR(reactions.V + applied.V, 0.0, tolerance) << "case " << h;
    EXPECT_NEAR(reactions.Z + applied.Z, 0.0, tolerance) << "case " << h;
  }
  EXPECT_GE(loadedCases, 1) << "the project loads its frame";
}

INSTANTIATE_TEST_SUITE_P(ShippedProjects, ExampleEquilibriumTest, ::testing::ValuesIn(ShippedProjects()),
                         ProjectName);

}  // namespace
}  // namespace dravik::torvane
