// A chloride limit of 0 on the crane example (limit-state design, chloride
// check on, C0 13 kg/m³), which allows no chloride at the bars. Through the
// whole chain, in a fresh copy of the built program folder, the beams are
// studied on influence lines and the moving-load pass writes the DATA beam
// check file; the builder and the frame program alone, with the control file
// asking for the frame without influence lines, run the normal analysis,
// which writes hbz_data.csv. Both runs end well and leave no number that is
// not finite; every chloride ratio is 99999 (N.G.) where chloride reaches the
// bars and 0 (O.K.) where none does, with the concentration as computed; the
// desktop recheck of the DATA beam check file comes to the same ratios and
// verdicts.

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/checks/beam_check_dispatch.h"
#include "kelvane/checks/beam_check_verdict.h"
#include "kelvane/checks/tests/beam_recheck_comparison.h"
#include "kelvane/data/input_file.h"
#include "kelvane/data/tests/fake_user_interface.h"
#include "kelvane/resultfiles/beam_check_file.h"
#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/startup_files.h"
#include "platform/text_file.h"
#include "normal_analysis_run.h"
#include "project_rounding.h"
#include "run_test_folder.h"
#include "shipped_projects.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using namespace beam_test;

using testing::FixedClock;
using testing::ReplaceProjectLine;

const fs::path kProgramFolder = DRAVIK_PROGRAM_DIR;
const fs::path kCraneExample = fs::path(DRAVIK_SOURCE_DIR) / "examples" / "inclined_piles_crane.qdm";

// The ratio of any chloride at the bars against a limit of 0.
constexpr double kBeyondZeroLimit = 99999.0;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The crane example with Clim 0 (check switch, Clim, C0, Dk, D0) and the
// surface concentration C0 ("13.000" as shipped, "0.000" for none), on
// influence lines as shipped or by the frame alone (the second item of the
// design-method line, three lines after the pier type).
fs::path CraneWithChlorideLimitZero(const fs::path& folder, bool influenceLines,
                                    const std::string& surface = "13.000") {
  const fs::path project = folder / "crane_clim0.qdm";
  fs::copy_file(kCraneExample, project);
  ReplaceProjectLine(project, "$塩化物イオン濃度", 0,
                     "          1      0.000     " + surface + "        0.5      200.0     $塩化物イオン濃度");
  if (!influenceLines)
    ReplaceProjectLine(project, testing::kPierTypeLabel, 3, "          1          0          0");
  return project;
}

// Runs the project through the chain; the run must end with its results
// read, show no message and leave no number that is not finite.
HeadlessRun RunToResults(const testing::RunTestFolder& folder, const fs::path& project) {
  std::ostringstream progress;
  auto run = RunCalculationHeadless(kProgramFolder, folder / "run", project, progress, FixedClock());
  EXPECT_TRUE(run) << run.error();
  if (!run) return {};
  EXPECT_TRUE(run->resultsRead) << progress.str();
  EXPECT_TRUE(run->messages.empty()) << run->messages.front();
  const std::regex notFinite("(^|[ ,])[-+]?(nan|inf)", std::regex::icase);
  for (const std::string& name : ResultFilesOf(run->programFolder))
    EXPECT_FALSE(std::regex_search(ReadBytes(run->programFolder / name), notFinite)) << name;
  // The limit reached the programs.
  EXPECT_EQ(run->results.slab.Header.ChlorideLimit, 0.0);
  EXPECT_NE(run->results.slab.Header.ChlorideCheckOn, 0);
  return *run;
}

// The ratio a limit of 0 gives a concentration at the bars.
double RatioAgainstZero(double concentration) { return concentration > 0.0 ? kBeyondZeroLimit : 0.0; }

// The surface concentration of a run and whether chloride then reaches the
// lower bars anywhere.
struct SurfaceCase {
  const char* surface;
  bool reachesBars;
};
void PrintTo(const SurfaceCase& c, std::ostream* out) { *out << "C0 " << c.surface; }

class ChlorideLimitZeroChainTest : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(ChlorideLimitZeroChainTest, MovingLoadPassFailsAnyChlorideAndTheRecheckAgrees) {
  testing::RunTestFolder folder;
  const fs::path project = CraneWithChlorideLimitZero(folder.path(), true, GetParam().surface);
  if (::testing::Test::HasFatalFailure()) return;
  const HeadlessRun run = RunToResults(folder, project);
  ASSERT_TRUE(run.resultsRead);
  ASSERT_TRUE(run.influenceLines);

  const ResultsData& results = run.results;
  const BeamCheckData& recorded = results.beam;
  const SlabCheckHeader& header = results.slab.Header;
  ASSERT_NE(header.DesignMethod, 0);
  ASSERT_TRUE(BeamFormatRechecks(recorded.BeamFileFormat)) << recorded.BeamFileFormat;
  const auto roundHalfUp = testing::RoundsHalfUp(run.programFolder, project);
  ASSERT_TRUE(roundHalfUp) << roundHalfUp.error();
  const SectionCheckRules rules{results.bars, *roundHalfUp};
  const std::vector<BeamResultField> fields = LimitStateFields(true);

  int reached = 0;
  int points = 0;
  for (int i = 0; i < recorded.BeamLineCount; ++i) {
    SCOPED_TRACE("beam line " + std::to_string(i));
    const BeamLineRecord& line = recorded.BeamLines[static_cast<std::size_t>(i)];
    if (line.LineFlag == 0) continue;  // not studied
    BeamCheckData rechecked = recorded;
    rechecked.CurrentBeamLine = line;
    RecheckAllBeamSections(rechecked, header, rules);
    // Every result the two programs form alike agrees as it did with the
    // shipped limit.
    const auto differences = CompareBeamResults(fields, line, rechecked.CurrentBeamLine,
                                                slab_test::FilePrecision::WithinTheLastPrintedDigit,
                                                DesignDifferences::Skipped);
    EXPECT_TRUE(differences.empty()) << slab_test::Describe(differences);

    for (int j = 0; j < line.CheckPointCount; ++j, ++points) {
      const BeamCheckPoint& before = line.CheckPoints[static_cast<std::size_t>(j)];
      const BeamCheckPoint& after = rechecked.CurrentBeamLine.CheckPoints[static_cast<std::size_t>(j)];
      const double cd = before.ChlorideConcentration[1];
      EXPECT_GE(cd, 0.0) << "point " << j;
      if (cd > 0.0) ++reached;
      EXPECT_EQ(before.ChlorideRatio[1], RatioAgainstZero(cd)) << "point " << j << " Cd " << cd;
      EXPECT_EQ(after.ChlorideRatio[1], RatioAgainstZero(after.ChlorideConcentration[1])) << "point " << j;
      EXPECT_EQ(after.ChlorideRatio[1], before.ChlorideRatio[1]) << "point " << j;
      const bool fileVerdict = JudgeBeamLimitSide(before, recorded.Conditions, header, 1).Chloride;
      const bool desktopVerdict = JudgeBeamLimitSide(after, rechecked.Conditions, header, 1).Chloride;
      EXPECT_EQ(desktopVerdict, fileVerdict) << "point " << j;
      if (cd > 0.0) {
        EXPECT_FALSE(fileVerdict) << "point " << j;
      }
    }
  }
  std::cout << reached << " of " << points << " check points hold chloride at the lower bars\n";
  EXPECT_GT(points, 0);
  // With C0 13 chloride reaches the lower bars of the crane example, so the
  // zero limit is put to the test; with no chloride at the surface it
  // reaches none, and every ratio is 0.
  if (GetParam().reachesBars) {
    EXPECT_GT(reached, 0);
  } else {
    EXPECT_EQ(reached, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(SurfaceChloride, ChlorideLimitZeroChainTest,
                         ::testing::Values(SurfaceCase{"13.000", true}, SurfaceCase{" 0.000", false}),
                         [](const ::testing::TestParamInfo<SurfaceCase>& info) {
                           return info.param.reachesBars ? std::string("ChlorideAtTheSurface")
                                                         : std::string("NoChlorideAtTheSurface");
                         });

// The desktop program always studies the beams on influence lines; the
// normal analysis runs when the control file asks for the frame alone. The
// builder and the frame analysis run here in a folder of their own on the
// edited example as the control file, and the desktop program's reader takes
// hbz_data.csv.
TEST(ChlorideLimitZeroNormalAnalysisTest, FailsAnyChlorideAtTheBars) {
  testing::RunTestFolder folder;
  const fs::path project = CraneWithChlorideLimitZero(folder.path(), false);
  if (::testing::Test::HasFatalFailure()) return;
  const fs::path run = folder / "run";
  ASSERT_NO_FATAL_FAILURE(testing::RunBuilderAndFrame(project, run, {"0", "CRANE", "0,0", "1"}));
  auto analysisInput = platform::ReadTextLinesBytes(run / "WIN_QDM2.CAL");
  ASSERT_TRUE(analysisInput && !analysisInput->empty());
  ASSERT_EQ(analysisInput->front(), "1110,0");  // the normal analysis

  const std::regex notFinite("(^|[ ,])[-+]?(nan|inf)", std::regex::icase);
  for (const auto& entry : fs::recursive_directory_iterator(run)) {
    if (!entry.is_regular_file()) continue;
    EXPECT_FALSE(std::regex_search(ReadBytes(entry.path()), notFinite)) << entry.path();
  }

  BeamCheckData data;
  BeamFileContext context;
  context.ProgramFolder = run;
  context.DesignMethod = 1;
  context.ChlorideCheckOn = 1;
  const Status read = ReadBeamCheckFile(data, context, false);
  ASSERT_TRUE(read) << read.error();
  ASSERT_EQ(data.BeamFileFormat, 0);

  // hbz_data.csv holds the chloride check of the lower side per situation.
  const BeamCaseResults& cases = data.CaseResults;
  int reached = 0;
  for (int c = 0; c < 6; ++c) {
    const double cd = cases.CaseChlorideConcentration[c][1];
    const double ratio = cases.CaseChlorideRatio[c][1];
    EXPECT_GE(cd, 0.0) << "situation " << c;
    if (cd > 0.0) ++reached;
    EXPECT_EQ(ratio, RatioAgainstZero(cd)) << "situation " << c << " Cd " << cd;
    EXPECT_EQ(BeamRatioHolds(ratio), cd == 0.0) << "situation " << c;
  }
  std::cout << reached << " of 6 situations hold chloride at the lower bars\n";
  EXPECT_GT(reached, 0);
}

}  // namespace
}  // namespace dravik::kelvane
