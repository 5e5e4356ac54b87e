#include "kelvane/runcontrol/headless_run.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <system_error>

#include "kelvane/data/input_file.h"
#include "kelvane/data/input_validation.h"
#include "kelvane/runcontrol/calculation_runs.h"
#include "kelvane/runcontrol/startup_files.h"
#include "kelvane/runcontrol/study_positions.h"

namespace dravik::kelvane {

namespace fs = std::filesystem;

namespace {

// Processor time of this process so far, its children not counted.
double OwnCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A carriage return breaks a message box line; on a terminal it is a new line.
std::string Lines(std::string text) {
  std::replace(text.begin(), text.end(), '\r', '\n');
  return text;
}

// A refused project in one line: its path once, then the reader's message
// with the line breaks of its box as blanks (the message may begin with the
// path itself, as its box shows it).
std::string ReadFailureLine(const std::string& path, std::string message) {
  if (message.compare(0, path.size(), path) == 0) {
    message.erase(0, path.size());
    if (!message.empty() && message[0] == '\r') message.erase(0, 1);
  }
  std::replace(message.begin(), message.end(), '\r', ' ');
  return path + ": " + message;
}

class ConsoleUserInterface : public UserInterface {
 public:
  ConsoleUserInterface(const InputData& data, std::vector<std::string>& messages)
      : data_(data), messages_(messages) {}

  void ShowMessage(const std::string& text, const std::string& title, MessageIcon) override {
    messages_.push_back(text);
    std::cerr << "[" << (title.empty() ? "Dravik" : title) << "] " << Lines(text) << "\n";
  }
  void SetCaption(const std::string&) override {}
  void SetBusy(bool) override {}
  MessageAnswer Ask(const std::string& text, const std::string& title, MessageIcon, MessageButtons,
                    MessageAnswer defaultButton) override {
    std::cerr << "[" << title << "] " << Lines(text) << " (default answer)\n";
    return defaultButton;
  }
  std::optional<std::string> ShowOpenDialog(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> ShowSaveDialog(const FileDialogRequest&) override { return std::nullopt; }
  void ShowRecentFileMenu(const std::vector<std::string>&) override {}
  void ResetPageSelections() override {}
  // The boxes show the input data as the pages would.
  InputBoxTexts InputBoxesToCheck() override { return InputBoxTextsOf(data_); }

 private:
  const InputData& data_;
  std::vector<std::string>& messages_;
};

class ConsoleRunWindow : public RunWindow {
 public:
  ConsoleRunWindow(CalcFlagControls controls, std::ostream& progress)
      : controls_(std::move(controls)), progress_(progress) {}

  void ShowRunMessage(const std::string& text) override { progress_ << text << std::endl; }
  void CloseRunMessage() override {}
  void SetMainWindowEnabled(bool) override {}
  void FocusMainWindow() override {}
  void EnablePrintCommand() override {}
  void ProcessEvents() override {}
  bool HasEventsToProcess() const override { return false; }
  void CommitCurrentPage() override {}
  void ClosePlacementWindow() override {}
  void RefillExternalForcePage() override {}
  CalcFlagControls CalcFlagControlsShown() override { return controls_; }
  void OpenResultsWindow() override {}
  bool ResultWindowsOpen() override { return false; }

 private:
  CalcFlagControls controls_;
  std::ostream& progress_;
};

bool IsResultFile(const fs::path& relative) {
  const std::string name = relative.filename().string();
  if (relative.parent_path() == "DATA") return true;
  for (const char* flag : {"CAL_FLG", "CAL_DATA", "TIMEDATE", "B_RSLT", "CEK_FLG", "PNT_FLG", "QDM_WIN.CAL",
                           "WIN_QDM2.CAL"})
    if (name == flag) return true;
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* tail : {".csv", ".pdt", ".pfm", ".pzk"})
    if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, tail) == 0) return true;
  return false;
}

}  // namespace

std::vector<std::string> ResultFilesOf(const fs::path& programFolder) {
  std::vector<std::string> files;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(programFolder, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    fs::path relative = fs::relative(it->path(), programFolder, kind);
    if (IsResultFile(relative)) files.push_back(relative.generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string HeadlessRunEnding(const HeadlessRun& run, const std::vector<std::string>& resultFiles) {
  if (run.resultsRead) return "The calculation completed and its slab and beam check files read back.";
  if (resultFiles.empty()) return "The calculation stopped before it wrote any result file; there are no results.";
  return "The calculation did not complete; the results above are partial.";
}

Result<HeadlessRun> RunCalculationHeadless(const fs::path& builtProgramFolder, const fs::path& runFolder,
                                           const std::optional<fs::path>& project, std::ostream& progress,
                                           RunServices services) {
  std::error_code error;
  // Each folder is named for what is wrong with it: a copy that fails for a
  // missing parent of the run folder would otherwise read as if the program
  // folder were missing.
  if (!fs::is_directory(builtProgramFolder, error))
    return Fail("the program folder " + builtProgramFolder.string() + " does not exist");
  const fs::path parent = fs::absolute(runFolder, error).parent_path();
  if (!fs::is_directory(parent, error))
    return Fail("the folder " + parent.string() + " that is to hold the run folder does not exist");
  // Made in one step that fails when anything of that name exists: of two
  // runs given the same new folder at once, exactly one has it.
  if (::mkdir(runFolder.c_str(), 0777) != 0) {
    if (errno == EEXIST) return Fail(runFolder.string() + " exists already: a run needs a fresh folder");
    return Fail("cannot make the run folder " + runFolder.string() + ": " + std::strerror(errno));
  }
  fs::copy(builtProgramFolder, runFolder, fs::copy_options::recursive, error);
  if (error) return Fail("cannot copy " + builtProgramFolder.string() + ": " + error.message());

  HeadlessRun run;
  run.programFolder = fs::absolute(runFolder, error);
  ProgramState state;
  state.ProgramFolder = run.programFolder;
  state.DataFolder = run.programFolder / "DATA";
  auto versionText = ReadSystemVersion(state.ProgramFolder);
  if (!versionText) return Fail(versionText.error());
  auto version = MakeVersionNumber(*versionText);
  if (!version) return Fail(version.error());
  state.SystemVersionText = *versionText;
  state.ProgramVersion = *version;
  auto catalogue = ReadPileCatalogue(state.ProgramFolder / "Kt_s_jpn.kui");
  if (!catalogue) return Fail(catalogue.error());
  state.pileCatalogue = std::move(*catalogue);

  ConsoleUserInterface ui(state.data, run.messages);
  // A program folder whose run was cut short is put back first, as the
  // desktop program does when it starts.
  RecoverRunCutShort(state.ProgramFolder, ui);
  fs::path input = state.ProgramFolder / "NEWFILE.QDM";
  state.ProjectFileName = kUntitledFileName;
  if (project) {
    input = fs::absolute(*project, error);
    state.ProjectFileName = input.filename().string();
  }
  if (auto read = ReadInputFile(state, ui, input); !read) return Fail(ReadFailureLine(input.string(), read.error()));
  state.ProjectName = ProjectNameOf(state.ProjectFileName).value_or("");
  run.influenceLines = state.data.conditions.BeamCalcMethod == 1;

  // As the basic-conditions page shows a project once it is read.
  ConsoleRunWindow window(StudyPositionControls(state.data), progress);
  services.checkInput = nullptr;
  services.confirmSave = nullptr;
  CalculationRuns runs(state, ui, window, services);
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = OwnCpuSeconds();
  run.resultsRead = runs.CalculationRequest();
  run.requestSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.requestCpuSeconds = OwnCpuSeconds() - cpuStart;
  run.results = runs.results();
  return run;
}

}  // namespace dravik::kelvane
