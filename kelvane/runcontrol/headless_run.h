#pragma once
// The calculation request without a window: a project (or the template as a
// new project) goes through the whole chain in a fresh copy of the program
// folder, exactly as the desktop program drives it. Messages go to standard
// error; questions take their default answer.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "kelvane/runcontrol/calculation_runs.h"
#include "platform/result.h"

namespace dravik::kelvane {

struct HeadlessRun {
  std::filesystem::path programFolder;  // the fresh copy the chain ran in
  bool resultsRead = false;             // the chain ended with the results read
  bool influenceLines = false;          // the beams are studied on influence lines
  std::vector<std::string> messages;    // every message the run showed
  ResultsData results;                  // as show results read them
  double requestSeconds = 0.0;          // wall time of the request alone (no copy, no project read)
  // Processor time (user and system) of the desktop program itself in the
  // request, the batch programs' not counted.
  double requestCpuSeconds = 0.0;
};

// Copies `builtProgramFolder` into `runFolder` (which must not exist yet),
// reads `project` (NEWFILE.QDM of the copy as a new project when none is
// given) and runs the calculation request there. A folder that cannot be
// copied, a start-up file or a project that cannot be read is an error;
// a chain that stops is a HeadlessRun with resultsRead false. `services`
// may replace the clock and the starting of programs; the input checks are
// the program's own and no save question is asked.
Result<HeadlessRun> RunCalculationHeadless(const std::filesystem::path& builtProgramFolder,
                                           const std::filesystem::path& runFolder,
                                           const std::optional<std::filesystem::path>& project,
                                           std::ostream& progress, RunServices services = {});

// The result files a run left in `programFolder` and its DATA folder, by
// path relative to the program folder, sorted: tables, flag files, the
// analysis input and the check files.
std::vector<std::string> ResultFilesOf(const std::filesystem::path& programFolder);

// The line a run without a window ends with, given the result files it left:
// its results read back, a chain that stopped after writing some files, or
// one that stopped (at the input checks, say) before it wrote any.
std::string HeadlessRunEnding(const HeadlessRun& run, const std::vector<std::string>& resultFiles);

}  // namespace dravik::kelvane
