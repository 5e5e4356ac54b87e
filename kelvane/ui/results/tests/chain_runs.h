#pragma once
// The results of the whole chain for the tests of the results window: a
// project (the template when none) run in a fresh copy of the built program
// folder with the fixed clock, the results as the show-results command read
// them, and one run of the allowable-stress example shared by every test of
// a suite.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/run_control_files.h"
#include "kelvane/runcontrol/tests/shipped_projects.h"
#include "kelvane/ui/results/results_view.h"

namespace dravik::kelvane::ui::results_test {

// The allowable-stress example as it was shipped when the hand-worked values
// of these tests were taken (the deck end pinned, covers of 80 and 100 mm in
// a 0.40 m slab): the tests follow the results window, not the shipped data.
inline std::filesystem::path AllowableExampleProject() {
  return std::filesystem::path(DRAVIK_SOURCE_DIR) / "kelvane" / "ui" / "results" / "tests" / "fixtures" /
         "allowable_stress_parallel.qdm";
}

// A folder of the temporary folder for `name` and this process, empty.
inline std::filesystem::path RunFolder(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

struct ChainRun {
  std::filesystem::path folder;  // removed by the test
  HeadlessRun run;
  ResultFileContext files;  // the run's program folder and CAL_FLG
};

// The project through the chain in the fresh folder `name`; the run ends
// with its results read and its CAL_FLG readable.
inline ChainRun RunProject(const std::optional<std::filesystem::path>& project, const std::string& name) {
  ChainRun out;
  out.folder = RunFolder(name);
  std::ostringstream progress;
  auto run = RunCalculationHeadless(DRAVIK_PROGRAM_DIR, out.folder, project, progress, kelvane::testing::FixedClock());
  EXPECT_TRUE(run) << (run ? "" : run.error());
  if (run) out.run = *run;
  EXPECT_TRUE(out.run.resultsRead) << progress.str();
  RunFlagState flags;
  EXPECT_TRUE(ReadCalcFlag(out.run.programFolder, flags));
  out.files = ResultFileContext{out.run.programFolder, flags.calFlag};
  return out;
}

// The run's results, its folder removed.
inline HeadlessRun RunAndRemove(const std::optional<std::filesystem::path>& project, const std::string& name) {
  ChainRun chain = RunProject(project, name);
  std::filesystem::remove_all(chain.folder);
  return chain.run;
}

inline ResultsData ChainResults(const std::optional<std::filesystem::path>& project, const std::string& name) {
  return RunAndRemove(project, name).results;
}

// One run of the allowable-stress example for every test of a suite; the
// suite's SetUpTestSuite calls RunTheExample with a folder name of its own.
class AllowableExampleSuite : public ::testing::Test {
 protected:
  static void RunTheExample(const std::string& name) { chain_ = new ChainRun(RunProject(AllowableExampleProject(), name)); }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(chain_->folder);
    delete chain_;
    chain_ = nullptr;
  }
  static inline ChainRun* chain_ = nullptr;
};

}  // namespace dravik::kelvane::ui::results_test
