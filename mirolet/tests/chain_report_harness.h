#pragma once
// The harness of the report's end-to-end tests: the whole calculation chain
// of this build in a fresh folder, the programs of this build started in a
// folder as the print run starts them, and the pages rendered by the viewer.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp932_text.h"
#include "common/print_data.h"
#include "kelvane/runcontrol/headless_run.h"
#include "kelvane/runcontrol/tests/run_test_folder.h"
#include "kelvane/runcontrol/tests/shipped_projects.h"
#include "report_test_support.h"

namespace dravik::mirolet::testing {

inline const std::filesystem::path kChainProgramFolder = DRAVIK_PROGRAM_DIR;

inline std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// A command in `folder`; its exit code, standard error in `errors`.
inline int RunIn(const std::filesystem::path& folder, const std::string& command, std::string& errors) {
  namespace fs = std::filesystem;
  const fs::path err = folder.parent_path() / (folder.filename().string() + ".stderr");
  const int status = std::system(("cd " + Quoted(folder) + " && " + command + " > /dev/null 2> " + Quoted(err)).c_str());
  errors = ReadBytesOf(err);
  fs::remove(err);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The report program of this build started in `runFolder` without arguments.
inline int RunReportProgram(const std::filesystem::path& runFolder, std::string& errors) {
  return RunIn(runFolder, Quoted(kChainProgramFolder / "mirolet"), errors);
}

// The whole chain on `project` (nothing: the template as a new project) in
// `folder / "run"`, with the fixed clock; `runFolder`: the program folder of
// the run, which read its results; `results`, when given: the results as
// show results read them.
inline void RunChain(const kelvane::testing::RunTestFolder& folder, const std::optional<std::filesystem::path>& project,
                     std::filesystem::path& runFolder, kelvane::ResultsData* results = nullptr) {
  std::ostringstream progress;
  auto run = kelvane::RunCalculationHeadless(kChainProgramFolder, folder / "run", project, progress,
                                             kelvane::testing::FixedClock());
  ASSERT_TRUE(run) << run.error();
  ASSERT_TRUE(run->resultsRead) << progress.str();
  runFolder = run->programFolder;
  if (results) *results = run->results;
}

// A chapter of the test, WDX_99FIG.PDT, that places every figure on a page
// of its own, so that the checker and the viewer take them as the report's
// chapters will.
inline void WriteFigureChapter(const std::filesystem::path& folder, const std::vector<std::string>& figures) {
  printdata::ChapterFile c(folder / "WDX_99FIG.PDT");
  c.Title(batch::Sj("梁の図"));
  c.Header({24, 4, 3, 9, 5, 7}, "JOB");
  for (const std::string& name : figures) {
    c.Heading("N1", name);
    c.PlaceFigure(true, name);
  }
  ASSERT_TRUE(c.Commit());
}

// The pages of the template and of the first example go to figshots/.
inline bool PagesShotFor(const kelvane::testing::ShippedProject& project) {
  return project.name == "NEWFILE" || project.name == kelvane::testing::ShippedProjects()[1].name;
}

// No line past the title and the header (the job title may say
// "influence") holds "nan" or "inf".
inline void ExpectNoNonNumbers(const std::filesystem::path& file) {
  const auto lines = Lines(file);
  for (std::size_t k = 2; k < lines.size(); ++k) {
    EXPECT_EQ(lines[k].find("nan"), std::string::npos) << file.filename() << ": " << lines[k];
    EXPECT_EQ(lines[k].find("inf"), std::string::npos) << file.filename() << ": " << lines[k];
  }
}

// The files of `from` that are `wanted`, copied into a fresh folder `to`.
inline void GatherFiles(const std::filesystem::path& from, const std::filesystem::path& to,
                        const std::function<bool(const std::string&)>& wanted) {
  namespace fs = std::filesystem;
  fs::remove_all(to);
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    if (wanted(name)) fs::copy_file(entry.path(), to / name, fs::copy_options::overwrite_existing);
  }
}

// The viewer of this build renders the print of `printFolder` into `pdf`
// without a warning; with `pngPrefix` the pages go there as PNGs. A build
// without Qt has no viewer: nothing is rendered.
inline void RenderPages(const std::filesystem::path& printFolder, const std::filesystem::path& pdf,
                        const std::filesystem::path& pngPrefix = {}) {
  namespace fs = std::filesystem;
  const fs::path viewer = kChainProgramFolder / "dravik-viewer";
  if (!fs::exists(viewer)) {
    std::cout << "no viewer in this build: pages not rendered\n";
    return;
  }
  std::string errors;
  EXPECT_EQ(RunIn(printFolder, "QT_QPA_PLATFORM=offscreen " + Quoted(viewer) + " --pdf " + Quoted(pdf) + " .", errors),
            0)
      << errors;
  std::istringstream warnings(errors);
  for (std::string line; std::getline(warnings, line);) {
    if (line.find("XDG_RUNTIME_DIR") != std::string::npos) continue;  // the offscreen platform's own notice
    ADD_FAILURE() << "viewer: " << line;
  }
  ASSERT_TRUE(fs::exists(pdf));
  if (pngPrefix.empty()) return;
  fs::create_directories(pngPrefix.parent_path());
  EXPECT_EQ(RunIn(pdf.parent_path(), "pdftoppm -r 60 -png " + Quoted(pdf) + " " + Quoted(pngPrefix), errors), 0)
      << errors;
}

}  // namespace dravik::mirolet::testing
