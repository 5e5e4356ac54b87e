#pragma once
// A project made in a test, written as the desktop program saves it and run
// through the whole calculation chain of this build: the set-up of every
// chain test whose project is built from input data rather than shipped.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "kelvane/data/pile_catalogue.h"
#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/tests/shipped_projects.h"
#include "platform/sanitized_build.h"
#include "tools/project_files/project_files.h"

namespace dravik::kelvane::testing {

// A chain run takes many times longer under the sanitizers: the larger
// projects are left to the ordinary builds there.
using platform::kSanitizedBuild;

// `data` written as the project file `project`, with the pile catalogue
// shipped in support/.
inline void WriteTestProject(const InputData& data, const std::filesystem::path& project) {
  auto catalogue = ReadPileCatalogue(std::filesystem::path(DRAVIK_SOURCE_DIR) / "support" / "Kt_s_jpn.kui");
  ASSERT_TRUE(catalogue) << catalogue.error();
  ASSERT_TRUE(tools::WriteProjectFile(data, *catalogue, project));
}

// `data` written as `project` and the whole chain of this build run on it,
// with the fixed clock, in a copy of the program folder at `runFolder`
// (which must not exist yet); `run` then holds a run that read its results.
inline void RunChainOnData(const InputData& data, const std::filesystem::path& project,
                           const std::filesystem::path& runFolder, HeadlessRun& run) {
  ASSERT_NO_FATAL_FAILURE(WriteTestProject(data, project));
  std::ostringstream progress;
  auto chain = RunCalculationHeadless(DRAVIK_PROGRAM_DIR, runFolder, project, progress, FixedClock());
  ASSERT_TRUE(chain) << chain.error();
  ASSERT_TRUE(chain->resultsRead) << progress.str();
  run = std::move(*chain);
}

}  // namespace dravik::kelvane::testing
