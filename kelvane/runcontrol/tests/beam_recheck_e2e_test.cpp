// The beam checks of the desktop program against the frame analysis: every
// shipped project runs through the whole chain in a fresh copy of the built
// program folder, and the studied beam line of the beam check file the frame
// analysis wrote is rechecked here, with the bars it chose, the slab check
// file's header and the project's rounding option. Results and verdicts must
// agree to the decimals the frame analysis holds them, within one unit of
// the last (the two programs' rounding rules differ), except where the two
// checks differ by design; the test names those fields and their reasons.
// The other beam lines of the file are empty records of positions the frame
// analysis did not study: the desktop program never rechecks them.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>

#include "kelvane/checks/beam_check_dispatch.h"
#include "kelvane/checks/beam_check_verdict.h"
#include "kelvane/checks/tests/beam_recheck_comparison.h"
#include "kelvane/data/input_file.h"
#include "kelvane/data/tests/fake_user_interface.h"
#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/startup_files.h"
#include "project_rounding.h"
#include "run_test_folder.h"
#include "shipped_projects.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using namespace beam_test;

using testing::ShippedProject;
using testing::ShippedProjects;
using testing::FixedClock;

const fs::path kProgramFolder = DRAVIK_PROGRAM_DIR;

// The limit-state verdicts of one side that both checks reach alike.
std::vector<std::pair<const char*, bool>> ComparableVerdicts(const BeamCheckPoint& point,
                                                             const BeamCheckConditions& conditions,
                                                             const SlabCheckHeader& header, int side) {
  const BeamLimitVerdicts v = JudgeBeamLimitSide(point, conditions, header, side);
  return {{"Bending", v.Bending},
          {"Shear", v.Shear},
          {"WebCrushing", v.WebCrushing},
          {"CrackWidthDefined", v.CrackWidthDefined},
          {"StirrupStressDefined", v.StirrupStressDefined},
          {"StirrupStressWithinLimit", point.StirrupStress[side] <= header.StirrupStressLimit},
          {"ConcreteFatigue", v.ConcreteFatigue},
          {"ShearFatigue", v.ShearFatigue}};
}

class BeamRecheckChainTest : public ::testing::TestWithParam<ShippedProject> {};

TEST_P(BeamRecheckChainTest, DesktopChecksAgreeWithTheFrameAnalysis) {
  testing::RunTestFolder folder;
  const ShippedProject& project = GetParam();
  std::ostringstream progress;
  auto run = RunCalculationHeadless(kProgramFolder, folder / "run", project.path, progress, FixedClock());
  ASSERT_TRUE(run) << run.error();
  ASSERT_TRUE(run->resultsRead) << progress.str();
  ASSERT_TRUE(run->influenceLines);

  // The results as the show-results command read them: the slab check file
  // and the beam check file of the moving-load pass, not yet rechecked.
  const ResultsData& results = run->results;
  const BeamCheckData& recorded = results.beam;
  ASSERT_TRUE(BeamFormatRechecks(recorded.BeamFileFormat)) << recorded.BeamFileFormat;
  ASSERT_GT(recorded.BeamLineCount, 0);
  ASSERT_GE(recorded.BeamLines.size(), static_cast<std::size_t>(recorded.BeamLineCount));

  const fs::path projectFile = project.path ? *project.path : run->programFolder / "NEWFILE.QDM";
  const auto roundHalfUp = testing::RoundsHalfUp(run->programFolder, projectFile);
  ASSERT_TRUE(roundHalfUp) << roundHalfUp.error();
  const SectionCheckRules rules{results.bars, *roundHalfUp};
  const SlabCheckHeader& header = results.slab.Header;
  const bool limitState = header.DesignMethod != 0;
  const std::vector<BeamResultField> fields =
      limitState ? LimitStateFields(header.ChlorideCheckOn != 0) : AllowableStressFields();
  const std::string note = DesignDifferenceNote(fields);
  if (!note.empty()) std::cout << "Left out, differing by design:\n" << note;
  std::cout << "Within one unit of the last decimal: " << kLastDigit << "\n";

  int pointsCompared = 0;
  for (int i = 0; i < recorded.BeamLineCount; ++i) {
    SCOPED_TRACE("beam line " + std::to_string(i));
    const BeamLineRecord& line = recorded.BeamLines[static_cast<std::size_t>(i)];
    if (line.LineFlag == 0) continue;  // not studied: no bars, no results
    BeamCheckData rechecked = recorded;
    rechecked.CurrentBeamLine = line;
    RecheckAllBeamSections(rechecked, header, rules);

    const auto differences = CompareBeamResults(fields, line, rechecked.CurrentBeamLine,
                                                FilePrecision::WithinTheLastPrintedDigit,
                                                DesignDifferences::Skipped);
    EXPECT_TRUE(differences.empty()) << slab_test::Describe(differences);

    const std::size_t count = static_cast<std::size_t>(std::max<int>(line.CheckPointCount, 0));
    ASSERT_GE(line.CheckPoints.size(), count);
    for (std::size_t j = 0; j < count; ++j, ++pointsCompared) {
      for (int s = 0; s < 2; ++s) {
        const BeamCheckPoint& before = line.CheckPoints[j];
        const BeamCheckPoint& after = rechecked.CurrentBeamLine.CheckPoints[j];
        if (!limitState) {
          EXPECT_EQ(BeamAllowableSideDefined(after, s), BeamAllowableSideDefined(before, s))
              << "point " << j << " side " << s;
          continue;
        }
        const auto file = ComparableVerdicts(before, recorded.Conditions, header, s);
        const auto desktop = ComparableVerdicts(after, rechecked.Conditions, header, s);
        for (std::size_t k = 0; k < file.size(); ++k) {
          EXPECT_EQ(desktop[k].second, file[k].second)
              << file[k].first << " point " << j << " side " << s;
        }
      }
    }
  }
  EXPECT_GT(pointsCompared, 0);
}

INSTANTIATE_TEST_SUITE_P(Projects, BeamRecheckChainTest, ::testing::ValuesIn(ShippedProjects()),
                         [](const ::testing::TestParamInfo<ShippedProject>& info) { return info.param.name; });

}  // namespace
}  // namespace dravik::kelvane
