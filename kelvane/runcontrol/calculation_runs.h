#pragma once
// The four commands that drive the batch programs and the results: the
// calculation request, the influence-line run, show results and the print
// run. Each starts its programs one at a time from the program folder, by
// absolute path and with the program folder as current folder, and waits for
// each while the windows keep handling their events. Only exit code 0 is
// success: 1, any other code, a crash or a program that cannot start ends the
// chain, and the main window and the message window return to their state at
// rest.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/checks/bar_table.h"
#include "kelvane/data/file_commands.h"
#include "kelvane/data/calculation_input_checks.h"
#include "kelvane/data/input_validation.h"
#include "kelvane/data/program_state.h"
#include "kelvane/data/user_interface.h"
#include "kelvane/resultfiles/beam_check_data.h"
#include "kelvane/resultfiles/combination_flags.h"
#include "kelvane/resultfiles/slab_check_records.h"
#include "kelvane/runcontrol/program_failure_messages.h"
#include "kelvane/runcontrol/run_control_files.h"
#include "kelvane/runcontrol/run_folder_backup.h"
#include "kelvane/runcontrol/run_window.h"
#include "platform/process.h"

namespace dravik::kelvane {

inline constexpr const char* kControlFileName = "QDM_WIN.CAL";
inline constexpr const char* kCalculateFirstMessage = "計算をしてから選択して下さい";

// The chapter print-data files that the print run deletes before the report
// program writes them again: every chapter name a print can leave, so that
// no chapter of an earlier print is shown as current (the input-data check
// list is not among them).
const std::vector<std::string>& ChapterPrintFiles();

// Deletes the previous run's tables and print files from the program folder:
// every file whose name ends in ".csv", ".pfm", ".pdt" or ".pzk", and
// PNT_FLG, whatever the letter case (the programs write ".PDT", ".PFM",
// ".PZK"). The entries are those the run's backup keeps: regular files,
// and symbolic links, which are deleted as links and never followed. A file
// that cannot be deleted is an error, named.
Status DeleteRunOutputs(const std::filesystem::path& programFolder);

// A run cut short by a crash of the desktop program left its kept files in
// `programFolder`: they are put back, and the box of RestoreMessage says
// what was put back or why nothing was. A backup whose gathering was cut
// short is removed without a word: nothing had changed yet. At start-up, before the engineer
// can open or save anything, in the run without a window before it runs,
// and before each run. True when there was nothing to put back or all of
// it is back.
bool RecoverRunCutShort(const std::filesystem::path& programFolder, UserInterface& ui);

// Starts a program and waits for it: the signature of RunProgramAndWait.
using ProgramStarter = std::function<Result<platform::ProcessOutcome>(
    const std::filesystem::path& program, const std::vector<std::string>& arguments,
    const std::filesystem::path& workingFolder, const std::function<void()>& pump,
    std::chrono::milliseconds pause, const std::function<bool()>& stopRequested)>;

// Starts the print-data viewer on the print files of the program folder and
// waits for it, `pump` letting the windows handle their events between polls.
using ViewerLauncher = std::function<Result<platform::ProcessOutcome>(const std::filesystem::path& programFolder,
                                                                      const std::function<void()>& pump)>;

// The viewer as the print run starts it through `starter`: kViewerProgram of
// the program folder by absolute path, with the arguments "/NotEdit" and
// "/PDTOPEN", the program folder as current folder, polled every 10 ms.
ViewerLauncher ProgramFolderViewer(ProgramStarter starter);

// What the runs call outside themselves; each has the program's own default.
struct RunServices {
  // The input checks before a run (default: CheckInputBeforeCalculation).
  std::function<InputCheck()> checkInput;
  // The save question before a run (default: none to ask, go on).
  std::function<SaveAnswer()> confirmSave;
  ProgramStarter startProgram = platform::RunProgramAndWait;
  // Default: ProgramFolderViewer(startProgram).
  ViewerLauncher launchViewer;
  std::function<CalendarTime()> clock = LocalTimeNow;
};

// The results as show results reads them for the results window.
struct ResultsData {
  BarTable bars;
  CombinationFlags combinations;
  SlabCheckData slab;
  BeamCheckData beam;
};

// How an influence-line run ended.
enum class InfluenceOutcome {
  Succeeded,
  Stopped,             // input check or save question stopped it
  ControlFileFailed,   // QDM_WIN.CAL or CAL_FLG could not be written
  ProgramFailed        // a program failed; its results are not current
};

// Only one command runs at a time: while one waits for a program the
// windows handle their events, and a second command reaching the runs then
// (the main window is disabled, so only a stray event can) is refused and
// does nothing.
class CalculationRuns {
 public:
  CalculationRuns(ProgramState& state, UserInterface& ui, RunWindow& window, RunServices services = {});

  // True from the start of a command to its end.
  bool Running() const { return running_; }

  // The cancel of the message window (its button 中止, Escape, its close):
  // while a calculation or an influence-line run waits for a program, that
  // program is ended, the chain stops, and the program folder and the
  // project are put back as they were before the command began, earlier
  // results included. Nothing while no run is in progress, nor during the
  // print run (the report program and the viewer change no result). True
  // when the run will stop.
  bool RequestCancel();
  // True when the command in progress, or the last one, was stopped so.
  bool Cancelled() const { return cancelled_; }

  // True when the results in the program folder were computed by a
  // calculation request that ended with success from the project as it
  // stands: its data name, and the input the control file would hold if
  // written now. A run that failed or was stopped since leaves no current
  // results.
  bool ResultsAreCurrent();

  // Menu 計算 - 実行 and the toolbar key "Cal": checks the input, offers to
  // save, deletes the last run's outputs, runs the influence-line chain
  // (a failure there ends the request), then sandrix and torvane, and shows
  // the results. True when the results were
  // read and the results window opened.
  bool CalculationRequest();

  // The influence-line chain: sandrix, torvane and fennick with CAL_FLG
  // status 1. Interactive (from the button 影響線計算): commits the page,
  // checks, asks to save, and closes the message window at its end. Refused
  // (Stopped) while another command runs.
  InfluenceOutcome RunInfluenceCalc(bool interactive);

  // The button 影響線計算: the main window stays disabled through the run.
  InfluenceOutcome InfluenceLineButton();

  // Menu 計算 - 結果表示: reads the run flag, combination flags and check
  // files and opens the results window; otherwise "計算をしてから選択して下さい".
  bool ShowResults();

  // Menu 帳票印刷: deletes the chapter print files, asks before printing
  // results that are not current, runs mirolet and opens its output in the
  // print-data viewer; the main window is disabled from the report program's
  // start to the viewer's end and focused afterwards. True when the viewer
  // was started and has ended.
  bool PrintRun();

  RunFlagState& flags() { return flags_; }
  ResultsData& results() { return results_; }

 private:
  // Marks a command as running for its lifetime.
  class Guard {
   public:
    explicit Guard(bool& running) : running_(running) { running_ = true; }
    ~Guard() { running_ = false; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    bool& running_;
  };

  // What a calculation or an influence-line run does first: the DATA
  // folder checked, temporary files a killed program left removed, the
  // folder kept for a cancel, the record of current results removed.
  // Nothing, after its message, when the run cannot go on.
  std::optional<RunFolderBackup> BeginRun();
  // After the chain: a cancelled run is undone (the folder and the project
  // as `before`); any other end keeps what the run wrote.
  void EndRun(std::optional<RunFolderBackup>& backup, const ProgramState& before);
  bool Calculate();
  InfluenceOutcome InfluencePass(bool interactive);
  // False, after its message, for a project name the programs cannot read.
  bool DataNameRunnable();
  // `onlyCurrent`: the results must be current (ResultsAreCurrent); the
  // calculation request that has just computed them need not ask.
  bool ReadAndShowResults(bool onlyCurrent);
  bool Print();
  // What runs between two looks at a program: the windows' event
  // handling, or nothing where there are no windows.
  std::function<void()> EventPump();
  bool StartProgramAndWait(const char* name);
  bool RunViewer();
  bool WriteControlFile();
  bool WriteFlag(RunStatus status);
  void ReportFileFailure(const std::string& reason);
  void ReportStartFailure(const std::string& name, const std::string& reason);
  const std::filesystem::path& folder() const { return state_.ProgramFolder; }

  ProgramState& state_;
  UserInterface& ui_;
  RunWindow& window_;
  RunServices services_;
  RunFlagState flags_;
  ResultsData results_;
  bool running_ = false;
  // The cancel of the run in progress; `cancelled_` stays until the next
  // command starts.
  bool cancelRequested_ = false;
  bool cancelled_ = false;
  // From BeginRun to EndRun: the run can be undone.
  bool cancellable_ = false;
  // The input the control file was last written from in the command that
  // runs; nothing before the command's first write.
  std::optional<InputData> controlFileInput_;
};

}  // namespace dravik::kelvane
