// The shipped template carried through a sister file: the file written from
// NEWFILE.QDM's input, imported while the program holds NEWFILE.QDM, leaves
// the input as it was, Save As writes the same bytes as the template saved
// under that name, and the saved project runs through the whole calculation.
// Imported over a shipped example instead, what the file does not carry
// keeps that project's values and every pile field it does not fill is 0.

#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "fake_user_interface.h"
#include "kelvane/data/file_commands.h"
#include "kelvane/data/input_file.h"
#include "kelvane/data/input_validation.h"
#include "kelvane/data/pile_catalogue.h"
#include "kelvane/data/sister_import.h"
#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/study_positions.h"
#include "qnb_sample.h"
#include "qnb_writer.h"
#include "sample_input.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::FakeUserInterface;
using testing::QnbFileOf;
using testing::ReadBytes;
using testing::TempFolder;

const fs::path kSource = DRAVIK_SOURCE_DIR;
const fs::path kTemplate = kSource / "support" / "NEWFILE.QDM";
constexpr int kSisterVersion = 11303;

// A session holding `project`, its study positions listed as the
// basic-conditions page lists them.
struct Session {
  FakeUserInterface ui;
  ProgramState state;
  platform::SettingsStore store;
  RecentFileList recent{store, ui};
  FileCommands commands{state, ui, recent};

  Session(const TempFolder& folder, const fs::path& project) : store(folder / "settings") {
    state.ProgramVersion = 31200;
    state.ProgramFolder = folder / "program";
    state.ProjectFileName = project.filename().string();
    auto catalogue = ReadPileCatalogue(kSource / "support" / "Kt_s_jpn.kui");
    EXPECT_TRUE(catalogue);
    if (catalogue) state.pileCatalogue = *catalogue;
    EXPECT_TRUE(ReadInputFile(state, ui, project));
    (void)StudyPositionControls(state.data);
    ui.boxes = InputBoxTextsOf(state.data);
  }
};

TEST(SisterImportRoundTrip, TheTemplateComesBackUnchangedAndSavesTheSameBytes) {
  TempFolder folder;
  fs::create_directories(folder / "ref");
  fs::create_directories(folder / "imp");

  Session reference(folder, kTemplate);
  ASSERT_TRUE(WriteInputFile(reference.state, reference.ui, folder / "ref" / "pier1.qdm", InputFileMode::Project))
      << (reference.ui.messages.empty() ? "" : reference.ui.messages.back().text);

  Session s(folder, kTemplate);
  const InputData before = s.state.data;
  const QnbImportValues values{1, 0, 100.0};
  const fs::path sister = folder / "pier1.qnb";
  QnbFileOf(before, values, kSisterVersion).Save(sister);
  ASSERT_EQ(s.commands.ImportQnbData(true, sister.string()), OpenOutcome::Opened);
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(s.state.data.conditions, before.conditions);
  EXPECT_EQ(s.state.data.pier, before.pier);
  EXPECT_EQ(s.state.data.PileGrid, before.PileGrid);
  EXPECT_EQ(s.state.data.externalLoads, before.externalLoads);
  EXPECT_EQ(s.state.data, before);
  EXPECT_EQ((QnbImportValues{s.state.ImportedRowFlag, s.state.QnbPileGroupForm, s.state.SectionPointPercent}),
            values);

  // Save As, after the page has listed the study positions again.
  (void)StudyPositionControls(s.state.data);
  s.ui.boxes = InputBoxTextsOf(s.state.data);
  s.ui.dialogResults = {(folder / "imp" / "pier1.qdm").string()};
  ASSERT_TRUE(s.commands.SaveInputFileAs());
  EXPECT_EQ(ReadBytes(folder / "imp" / "pier1.qdm"), ReadBytes(folder / "ref" / "pier1.qdm"));

  // The saved project through the whole chain, as dravik_calculate runs it.
  std::ostringstream progress;
  auto run = RunCalculationHeadless(DRAVIK_PROGRAM_DIR, folder / "run", folder / "imp" / "pier1.qdm", progress);
  ASSERT_TRUE(run) << run.error();
  EXPECT_TRUE(run->resultsRead) << (run->messages.empty() ? progress.str() : run->messages.front());
}

TEST(SisterImportRoundTrip, OverAnExampleWhatTheFileDoesNotCarryStays) {
  TempFolder folder;
  Session s(folder, kSource / "examples" / "allowable_stress_parallel.qdm");
  const InputData project = s.state.data;
  const InputData sample = testing::QnbSampleInput();
  const fs::path sister = folder / "other.qnb";
  QnbFileOf(sample, testing::QnbSampleValues(), kSisterVersion).Save(sister);
  ASSERT_EQ(s.commands.ImportQnbData(true, sister.string()), OpenOutcome::Opened);
  const InputData& in = s.state.data;

  const DesignConditions& d = in.conditions;
  EXPECT_EQ(d.RebarModulus, project.conditions.RebarModulus);
  EXPECT_EQ(d.RebarYieldStrength, project.conditions.RebarYieldStrength);
  EXPECT_EQ(d.RebarTensileStrength, project.conditions.RebarTensileStrength);
  EXPECT_EQ(d.BeamCalcMethod, project.conditions.BeamCalcMethod);
  EXPECT_EQ(d.MaterialFactors[1], project.conditions.MaterialFactors[1]);
  EXPECT_EQ(d.LoadFactors[8], project.conditions.LoadFactors[8]);
  EXPECT_EQ(d.MemberFactors[0][1], project.conditions.MemberFactors[0][1]);
  EXPECT_EQ(d.CrackWidthFactors, project.conditions.CrackWidthFactors);
  EXPECT_EQ(in.MovingLoadCount, project.MovingLoadCount);
  EXPECT_EQ(in.MovingLoads, project.MovingLoads);
  EXPECT_EQ(in.pileHeadForces, project.pileHeadForces);
  EXPECT_EQ(in.loadCombinations, project.loadCombinations);
  EXPECT_EQ(in.pier.CheckPositionCounts, project.pier.CheckPositionCounts);
  EXPECT_EQ(in.superstructure.SlabUnitWeight, project.superstructure.SlabUnitWeight);
  const ExternalLoadData& e = in.externalLoads;
  EXPECT_EQ(e.WindLoad, project.externalLoads.WindLoad);
  EXPECT_EQ(e.InfluenceUpliftPressure, project.externalLoads.InfluenceUpliftPressure);
  EXPECT_EQ(e.InfluenceSurcharge, project.externalLoads.InfluenceSurcharge);
  EXPECT_EQ(e.InfluenceUpliftConsidered, project.externalLoads.InfluenceUpliftConsidered);
  EXPECT_EQ(e.InfluenceUpliftCoefficientsSet, project.externalLoads.InfluenceUpliftCoefficientsSet);
  EXPECT_EQ(e.InfluenceUpliftFormula, 1);
  // The pile grid is the file's alone.
  EXPECT_EQ(in.PileGrid, sample.PileGrid);
  EXPECT_EQ(in.pier.PileSpacingPar, sample.pier.PileSpacingPar);
  EXPECT_EQ(in.pier.SavedPileSpacingPerp, sample.pier.PileSpacingPerp);
}

}  // namespace
}  // namespace dravik::kelvane
