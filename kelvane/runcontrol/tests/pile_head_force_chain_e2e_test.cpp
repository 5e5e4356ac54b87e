// A pile-head moment entered in the "-" row of the pile-head force grid acts
// as a hogging moment, as the page and the check list show it: through the
// whole chain (control file, builder, moving-load pass, beam check file) an
// entered −X at the first support of the studied beam line makes the upper
// side's moment of every ultimate combination that holds the ordinary
// pile-head forces more negative by exactly F·X, and the governing negative
// moment there with it. F is the larger ultimate load factor of the
// pile-head forces: a negative sum grows in magnitude with the larger factor
// on a negative load, and the search keeps the largest magnitude. The
// combinations without the pile-head forces do not move.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "kelvane/data/input_file.h"
#include "kelvane/data/load_combinations.h"
#include "kelvane/data/pile_catalogue.h"
#include "kelvane/data/tests/fake_user_interface.h"
#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/startup_files.h"
#include "run_test_folder.h"
#include "shipped_projects.h"
#include "tools/project_files/project_files.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::FixedClock;
using testing::RunTestFolder;
using testing::FakeUserInterface;

const fs::path kProgramFolder = DRAVIK_PROGRAM_DIR;

// The values of the beam check file carry three decimals; each of the two
// runs rounds once.
constexpr double kPrinted = 2e-3;

struct PileHeadCase {
  const char* name;
  const char* example;
  // Ultimate load factors of the ordinary pile-head forces given to the
  // project (larger, smaller); 0: as shipped.
  double larger;
  double smaller;
  // The factor an entered "-" moment carries, worked out by hand: the larger
  // of the two.
  double expectedFactor;
};

void PrintTo(const PileHeadCase& c, std::ostream* out) { *out << c.name; }

struct Project {
  ProgramState state;
  int studied = 0;        // 0-based study position of the check direction
  bool parallel = false;  // the check direction is parallel to the face line
};

Project ReadProject(const fs::path& file) {
  Project p;
  p.state.ProgramFolder = kProgramFolder;
  p.state.DataFolder = kProgramFolder / "DATA";
  auto versionText = ReadSystemVersion(kProgramFolder);
  EXPECT_TRUE(versionText);
  p.state.SystemVersionText = *versionText;
  p.state.ProgramVersion = *MakeVersionNumber(*versionText);
  auto catalogue = ReadPileCatalogue(kProgramFolder / "Kt_s_jpn.kui");
  EXPECT_TRUE(catalogue);
  p.state.pileCatalogue = *catalogue;
  FakeUserInterface ui;
  auto read = ReadInputFile(p.state, ui, file);
  EXPECT_TRUE(read) << read.error();
  // The check-position lists are the pages' own, never read from a file.
  tools::FillCheckPositionLists(p.state.data);
  const InputData& in = p.state.data;
  p.parallel = in.conditions.CheckDirection != 0;
  p.studied = p.parallel ? in.pier.SelectedCheckPositionPar : in.pier.SelectedCheckPositionPerp;
  return p;
}

PileHeadForceRecord& FirstSupport(Project& p) {
  PileHeadForces& f = p.state.data.pileHeadForces;
  PileHeadForceLine& line = p.parallel ? f.PileHeadForcesPar[static_cast<std::size_t>(p.studied)]
                                       : f.PileHeadForcesPerp[static_cast<std::size_t>(p.studied)];
  return line.Sections[0][1];
}

const BeamCombinationSet& Combinations(const Project& p) {
  const LoadCombinationFlags& c = p.state.data.loadCombinations;
  return p.parallel ? c.BeamCombinationsPar[static_cast<std::size_t>(p.studied) + 1]
                    : c.BeamCombinationsPerp[static_cast<std::size_t>(p.studied) + 1];
}

// Runs `p` as a project file in its own folder; the first support point of
// the studied beam line as read back.
BeamCheckPoint RunFirstSupport(const RunTestFolder& folder, const std::string& name, Project& p) {
  const fs::path file = folder / (name + ".qdm");
  FakeUserInterface ui;
  auto written = WriteInputFile(p.state, ui, file, InputFileMode::Project);
  EXPECT_TRUE(written) << written.error();
  std::ostringstream progress;
  auto run = RunCalculationHeadless(kProgramFolder, folder / name, file, progress, FixedClock());
  EXPECT_TRUE(run) << run.error();
  if (!run) return {};
  EXPECT_TRUE(run->resultsRead) << progress.str();
  const BeamCheckData& beam = run->results.beam;
  const auto line = static_cast<std::size_t>(p.studied);
  EXPECT_LT(line, beam.BeamLines.size());
  if (line >= beam.BeamLines.size()) return {};
  EXPECT_NE(beam.BeamLines[line].LineFlag, 0);
  EXPECT_FALSE(beam.BeamLines[line].CheckPoints.empty());
  if (beam.BeamLines[line].CheckPoints.empty()) return {};
  return beam.BeamLines[line].CheckPoints[0];
}

class PileHeadForceChain : public ::testing::TestWithParam<PileHeadCase> {};

TEST_P(PileHeadForceChain, EnteredMinusMomentHogsTheSupportByTheFactoredAmount) {
  const PileHeadCase& c = GetParam();
  RunTestFolder folder;
  Project shipped = ReadProject(fs::path(DRAVIK_SOURCE_DIR) / "examples" / c.example);
  if (c.larger > 0) {
    auto& row = shipped.state.data.conditions.LoadFactors[8];  // 杭頭 常時
    row[0] = c.larger;
    row[1] = c.smaller;
  }
  // The ordinary "-" moment at the first support: 0 in the one run, −X in
  // the other.
  constexpr double X = 2000.0;
  Project without = shipped;
  FirstSupport(without).Moment[0][1] = 0.0;
  Project with = shipped;
  FirstSupport(with).Moment[0][1] = -X;

  const BeamCheckPoint a = RunFirstSupport(folder, "without", without);
  const BeamCheckPoint b = RunFirstSupport(folder, "with", with);

  // The load item of the ordinary pile-head forces (item 7 of the moving-load
  // pass) holds the value as entered: its "-" moment (value 3, the upper
  // side) is −X.
  constexpr std::size_t kPileHeadOrdinaryItem = 7;
  EXPECT_NEAR(a.LoadColumnValues[3][kPileHeadOrdinaryItem], 0.0, kPrinted);
  EXPECT_NEAR(b.LoadColumnValues[3][kPileHeadOrdinaryItem], -X, kPrinted);

  const BeamCombinationSet& flags = Combinations(shipped);
  int holding = 0;
  double governingA = 0.0;
  double governingB = 0.0;
  double expectedGoverning = 0.0;
  for (std::size_t r = 0; r < 7; ++r) {
    SCOPED_TRACE("ultimate combination " + std::to_string(r + 1));
    const double before = a.CombinationValues7[3][r];
    const double after = b.CombinationValues7[3][r];
    const bool holds = flags.Ultimate[r][BeamPileHeadOrdinary] != 0;
    double expected = before;
    if (holds) {
      ++holding;
      EXPECT_LT(before, 0.0);  // a hogging moment at the support already
      expected = before - c.expectedFactor * X;
    }
    EXPECT_NEAR(after, expected, kPrinted);
    governingA = std::max(governingA, std::fabs(before));
    governingB = std::max(governingB, std::fabs(after));
    expectedGoverning = std::max(expectedGoverning, std::fabs(expected));
  }
  ASSERT_GT(holding, 0);
  // The governing negative moment (upper side, s = 0) is the largest
  // magnitude of the seven; with X this large the pile-head forces decide it.
  EXPECT_NEAR(std::fabs(a.DesignMoment[0]), governingA, kPrinted);
  EXPECT_NEAR(std::fabs(b.DesignMoment[0]), expectedGoverning, kPrinted);
  EXPECT_NEAR(governingB, expectedGoverning, kPrinted);
  EXPECT_GT(std::fabs(b.DesignMoment[0]), std::fabs(a.DesignMoment[0]));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, PileHeadForceChain,
    ::testing::Values(
        // As shipped, the pile-head factors are 1.0 and 1.0.
        PileHeadCase{"AllowableStressParallel", "allowable_stress_parallel.qdm", 0.0, 0.0, 1.0},
        // Limit-state design, the pile-head forces at 1.1 and 0.9: the
        // hogging sum takes 1.1.
        PileHeadCase{"InclinedPilesCrane", "inclined_piles_crane.qdm", 1.1, 0.9, 1.1}),
    [](const ::testing::TestParamInfo<PileHeadCase>& info) { return info.param.name; });

}  // namespace
}  // namespace dravik::kelvane
