// The slab result files of a calculation run: which files a run writes for
// each design method, a slab too thin for its reinforcement, a result file
// that cannot be written, and a value that is not a finite number.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "common/batch_helpers.h"
#include "sandrix/records/builder_doc.h"
#include "sandrix/slab/slab_bar_candidates.h"
#include "sandrix/slab/slab_result_files.h"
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

// The number (from 1) of the line of `text` that holds `needle`, 0 if none.
int LineHolding(const std::string& text, const std::string& needle) {
  const std::size_t at = text.find(needle);
  if (at == std::string::npos) return 0;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// A value that is not a finite number never reaches a slab file: the text of
// the file is refused with the number of the line that would hold it, for
// an infinity and a NaN alike, and in any line.
TEST(SlabCheckFileText, RefusesAValueThatIsNotAFiniteNumberNamingItsLine) {
  SlabRunFolder folder("non_finite", fs::path(DRAVIK_SOURCE_DIR) / "sandrix/tests/fixtures/control_2x3");
  CDataBuilderDoc doc(folder.path());
  doc.InitConstantTables();
  ASSERT_TRUE(doc.ReadCalcControlFile());
  batch::SetRoundingSwitch(0);
  doc.Control->LimitStateDesign = 1;
  CInputVehicle vehicle;
  vehicle.SlabUse = 1;
  vehicle.Name = "TRUCK";
  doc.Vehicles = {vehicle};
  CSlabPanel panel;
  for (auto& part : panel.BarPitch)
    for (auto& side : part) side = {125.0, 125.0};
  doc.SlabPanels = {panel, panel};
  std::vector<SlabPanelChecks> checks(2);
  for (SlabPanelChecks& c : checks) {
    c.Candidates = *BuildBarCandidates(panel.BarPitch, doc.Bars, 0, 0);
    c.FatigueVehiclePosition = 0;
  }

  // Where the values stand, found with numbers that are easy to find.
  checks[1].BendingRatio[6] = 4321.125;      // a four-value line of the second panel
  checks[1].ShearCapacityRatio[1] = 0.375;   // the shear line written whole
  checks[1].ShearCapacity[1] = 8765.5;
  const Result<std::string> text = SlabCheckFileText(doc, checks);
  ASSERT_TRUE(text) << text.error();
  const int bendingLine = LineHolding(*text, "4321.125");
  const int shearLine = LineHolding(*text, "8765.500");
  ASSERT_GT(bendingLine, 0);
  ASSERT_GT(shearLine, bendingLine);

  struct Case {
    double* field;
    double value;
    int line;
  };
  const Case cases[] = {
      {&checks[1].BendingRatio[6], std::numeric_limits<double>::infinity(), bendingLine},
      {&checks[1].BendingRatio[6], std::numeric_limits<double>::quiet_NaN(), bendingLine},
      {&checks[1].ShearCapacity[1], -std::numeric_limits<double>::infinity(), shearLine},
  };
  for (const Case& c : cases) {
    const double kept = *c.field;
    *c.field = c.value;
    const Result<std::string> refused = SlabCheckFileText(doc, checks);
    *c.field = kept;
    ASSERT_FALSE(refused) << c.value;
    EXPECT_NE(refused.error().find("line " + std::to_string(c.line) + " would hold a value that is not a finite number"),
              std::string::npos)
        << refused.error();
  }

  // The member-force file alike: the load intensities of the first panel.
  doc.SlabPanels[0].LoadIntensity[2] = std::numeric_limits<double>::quiet_NaN();
  const Result<std::string> forces = SlabMemberForcesText(doc);
  ASSERT_FALSE(forces);
  // Vehicle count, its name, panel count, the panel's width count, then the
  // intensities: line 5.
  EXPECT_NE(forces.error().find("line 5 would hold"), std::string::npos) << forces.error();
}

TEST(SlabMemberForces, NoVehicleAndNoPanelLeaveTheCountsAlone) {
  CDataBuilderDoc doc(fs::temp_directory_path());
  doc.Superstructure = std::make_unique<CSuperstructure>();
  doc.Superstructure->BeamEffect = 0.8;
  const Result<std::string> text = SlabMemberForcesText(doc);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "0\n0\n0,0.800\n0\n");
}

TEST(SlabMemberForces, PanelLoadLineEndsWithACommaAndTheTurnedWheelGroupSwapsItsWidths) {
  CDataBuilderDoc doc(fs::temp_directory_path());
  doc.Superstructure = std::make_unique<CSuperstructure>();
  CInputVehicle vehicle;
  vehicle.SlabUse = 1;
  vehicle.Name = "T25";
  doc.Vehicles = {CInputVehicle{}, vehicle};
  CSlabPanel panel;
  panel.VehicleLoadSums = {100.0};
  panel.VehicleUniformLoads = {5.0};
  panel.VehicleWidths = {2.5};
  panel.LoadIntensity = {6.0, 10.0, 5.0, -20.2};
  panel.GroupWidthX[0] = {0.6};
  panel.GroupWidthY[0] = {0.4};
  panel.GroupLoad[0] = {100.0};
  panel.SeriesMomentX[0] = {11.0};
  panel.SeriesMomentX[1] = {12.0};
  doc.SlabPanels = {panel};
  const Result<std::string> text = SlabMemberForcesText(doc);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->rfind("1\nT25\n1\n1\n100.000,5.000,2.500\n6.000,10.000,5.000,-20.200,\n", 0), 0u) << *text;
  EXPECT_NE(text->find("\n11.000,0.000,0.000,0.000,0.600,0.400,100.000\n"
                       "12.000,0.000,0.000,0.000,0.400,0.600,100.000\n"),
            std::string::npos)
      << *text;
  // The vehicle section names only the slab vehicle.
  EXPECT_NE(text->find("\n1\n0,0,T25\n0.000,0.000\n0\n"), std::string::npos) << *text;
}

}  // namespace
}  // namespace dravik::sandrix::testing
