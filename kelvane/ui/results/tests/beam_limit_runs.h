#pragma once
// Real limit-state results for the beam pages: a project through the whole
// chain (results by check point), and the crane example through the builder
// and the frame program alone with the control file asking for the frame
// without influence lines (the normal analysis, results by load case).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "common/batch_helpers.h"
#include "kelvane/checks/bar_table.h"
#include "kelvane/resultfiles/beam_check_file.h"
#include "kelvane/resultfiles/slab_check_file.h"
#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/tests/shipped_projects.h"
#include "platform/text_file.h"
#include "sandrix/sandrix_run.h"
#include "torvane/torvane_run.h"

namespace dravik::kelvane::ui::results_test {

namespace fs = std::filesystem;

inline fs::path RunFolder(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  return folder;
}

// The project (the template when none) through the whole chain in a fresh
// copy of the built program folder, removed afterwards.
inline ResultsData ChainResults(const std::optional<fs::path>& project, const std::string& name) {
  const fs::path folder = RunFolder(name);
  std::ostringstream progress;
  auto run = RunCalculationHeadless(DRAVIK_PROGRAM_DIR, folder, project, progress, testing::FixedClock());
  EXPECT_TRUE(run) << (run ? "" : run.error());
  ResultsData results = run ? run->results : ResultsData{};
  EXPECT_TRUE(run && run->resultsRead) << progress.str();
  fs::remove_all(folder);
  return results;
}

// Replaces line `offset` after the first line ending with `label`.
inline void ReplaceProjectLine(const fs::path& project, const std::string& label, std::size_t offset,
                               const std::string& text) {
  auto lines = platform::ReadTextLinesUtf8(project);
  ASSERT_TRUE(lines) << lines.error();
  for (std::size_t k = 0; k < lines->size(); ++k) {
    const std::string& line = (*lines)[k];
    if (line.size() < label.size() || line.compare(line.size() - label.size(), label.size(), label) != 0)
      continue;
    ASSERT_LT(k + offset, lines->size());
    (*lines)[k + offset] = text;
    ASSERT_TRUE(platform::WriteTextLinesUtf8(project, *lines));
    return;
  }
  FAIL() << "no line ends with " << label;
}

// The crane example's normal analysis: the slab check file and hbz_data.csv
// as the desktop program reads them.
inline ResultsData NormalAnalysisResults(const std::string& name) {
  ResultsData results;
  const fs::path folder = RunFolder(name);
  const fs::path run = folder / "run";
  fs::create_directories(run / "DATA");
  const fs::path project = folder / "crane.qdm";
  fs::copy_file(fs::path(DRAVIK_SOURCE_DIR) / "examples" / "inclined_piles_crane.qdm", project);
  // The frame without influence lines: the second item of the design-method
  // line, three lines after the pier type.
  ReplaceProjectLine(project, "$桟橋の種類     0:ＰＣ横桟橋     1:ＲＣ横桟橋", 3, "          1          0          0");
  fs::copy_file(project, run / "QDM_WIN.CAL");
  for (const char* table : {"CofData.lst", "QxyData.lst", "Kt_s_jpn.kui"})
    fs::copy_file(fs::path(DRAVIK_SOURCE_DIR) / "support" / table, run / table);
  EXPECT_TRUE(platform::WriteTextLinesBytes(run / "CAL_FLG", {"0", "CRANE", "0,0", "1"}));

  ::testing::internal::CaptureStderr();
  const int built = sandrix::Run(run);
  const int analysed = built == 0 ? torvane::Run(run) : -1;
  const std::string errors = ::testing::internal::GetCapturedStderr();
  batch::SetRoundingSwitch(0);
  EXPECT_EQ(built, 0) << errors;
  EXPECT_EQ(analysed, 0) << errors;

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
