#pragma once
// Real limit-state results for the beam pages: a project through the whole
// chain (results by check point, chain_runs.h), and the crane example
// through the builder and the frame program alone with the control file
// asking for the frame without influence lines (the normal analysis, results
// by load case).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "chain_runs.h"
#include "kelvane/checks/bar_table.h"
#include "kelvane/resultfiles/beam_check_file.h"
#include "kelvane/resultfiles/slab_check_file.h"
#include "kelvane/runcontrol/tests/normal_analysis_run.h"

namespace dravik::kelvane::ui::results_test {

namespace fs = std::filesystem;

// The crane example's normal analysis: the slab check file and hbz_data.csv
// as the desktop program reads them.
inline ResultsData NormalAnalysisResults(const std::string& name) {
  ResultsData results;
  const fs::path folder = RunFolder(name);
  const fs::path run = folder / "run";
  fs::create_directories(folder);
  const fs::path project = folder / "crane.qdm";
  fs::copy_file(fs::path(DRAVIK_SOURCE_DIR) / "examples" / "inclined_piles_crane.qdm", project);
  // The frame without influence lines: the second item of the design-method
  // line, three lines after the pier type.
  kelvane::testing::ReplaceProjectLine(project, kelvane::testing::kPierTypeLabel, 3, "          1          0          0");
  kelvane::testing::RunBuilderAndFrame(project, run, {"0", "CRANE", "0,0", "1"});

  InitBarTable(results.bars);
  results.combinations = {1, 1};
  const Status slab = ReadSlabCheckFile(run, "CRANE", 1, false, results.slab);
  EXPECT_TRUE(slab) << slab.error();
  BeamFileContext context;
  context.ProgramFolder = run;
  context.DesignMethod = results.slab.Header.DesignMethod;
  context.ChlorideCheckOn = results.slab.Header.ChlorideCheckOn;
  const Status beam = ReadBeamCheckFile(results.beam, context, false);
  EXPECT_TRUE(beam) << beam.error();
  EXPECT_EQ(results.beam.BeamFileFormat, 0);
  results.beam.CurrentBeamLine.LineFlag = 1;
  fs::remove_all(folder);
  return results;
}

}  // namespace dravik::kelvane::ui::results_test
