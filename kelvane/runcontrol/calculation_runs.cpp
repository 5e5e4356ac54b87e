#include "kelvane/runcontrol/calculation_runs.h"

#include <iostream>
#include <system_error>

#include <unistd.h>

#include "common/print_file_names.h"
#include "platform/deferred_sync.h"
#include "platform/stale_temporary_files.h"
#include "kelvane/data/input_file.h"
#include "kelvane/resultfiles/beam_check_file.h"
#include "kelvane/resultfiles/slab_check_file.h"

namespace dravik::kelvane {

namespace fs = std::filesystem;

namespace {

// Between two looks at a running program the windows handle their events;
// the pause keeps the wait from spinning.
constexpr std::chrono::milliseconds kPollPause{10};

constexpr const char* kNotCurrentQuestion = "データは更新されていますが、計算が実行されていません。";
constexpr const char* kEffectsStaleQuestion = "選択された梁は断面力、設計部材力等の計算が実行されていません。";
constexpr const char* kPrintQuestion = "\r\r帳票印刷しますか？";

// The windows as a writer of the input data file meets them, its boxes
// held back: the caller decides what the engineer is told, or whether
// anything is (a check that only asks whether a file could be written).
class HeldMessagesInterface final : public UserInterface {
 public:
  struct Held {
    std::string text;
    std::string title;
    MessageIcon icon;
  };

  explicit HeldMessagesInterface(UserInterface& ui) : ui_(ui) {}

  void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override {
    held.push_back({text, title, icon});
  }
  void SetCaption(const std::string& caption) override { ui_.SetCaption(caption); }
  void SetBusy(bool busy) override { ui_.SetBusy(busy); }
  MessageAnswer Ask(const std::string& text, const std::string& title, MessageIcon icon, MessageButtons buttons,
                    MessageAnswer defaultButton) override {
    return ui_.Ask(text, title, icon, buttons, defaultButton);
  }
  std::optional<std::string> ShowOpenDialog(const FileDialogRequest& request) override {
    return ui_.ShowOpenDialog(request);
  }
  std::optional<std::string> ShowSaveDialog(const FileDialogRequest& request) override {
    return ui_.ShowSaveDialog(request);
  }
  void ShowRecentFileMenu(const std::vector<std::string>& paths) override { ui_.ShowRecentFileMenu(paths); }
  void ResetPageSelections() override { ui_.ResetPageSelections(); }
  InputBoxTexts InputBoxesToCheck() override { return ui_.InputBoxesToCheck(); }

  std::vector<Held> held;

 private:
  UserInterface& ui_;
};

}  // namespace

ViewerLauncher ProgramFolderViewer(ProgramStarter starter) {
  return [starter = std::move(starter)](const fs::path& programFolder, const std::function<void()>& pump) {
    return starter(programFolder / kViewerProgram, {"/NotEdit", "/PDTOPEN"}, programFolder, pump, kPollPause, {});
  };
}

// Every chapter the report program writes, and the section-force chapter of
// a tenth case, which no run here writes: the viewer shows every chapter file
// of the folder, so one left there from elsewhere would be printed as part of
// this project's report.
const std::vector<std::string>& ChapterPrintFiles() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all = printdata::AllChapterFileNames();
    all.push_back(printdata::SectionForceChapterName(printdata::kNormalRunCases, false));
    return all;
  }();
  return names;
}

Status DeleteRunOutputs(const fs::path& programFolder) {
  std::error_code error;
  std::vector<fs::path> doomed;
  for (fs::directory_iterator it(programFolder, error), end; !error && it != end; it.increment(error)) {
    // The entries the backup keeps, a symbolic link as itself: fs::remove
    // takes the link away and never what it points to.
    std::error_code kindError;
    const fs::file_type type = it->symlink_status(kindError).type();
    if (kindError || (type != fs::file_type::regular && type != fs::file_type::symlink)) continue;
    if (IsDeletedBeforeARun(it->path().filename().string())) doomed.push_back(it->path());
  }
  if (error) return Fail(programFolder.string() + ": " + error.message());
  for (const fs::path& path : doomed) {
    if (!fs::remove(path, error) && error) return Fail(path.string() + ": " + error.message());
  }
  return {};
}

CalculationRuns::CalculationRuns(ProgramState& state, UserInterface& ui, RunWindow& window, RunServices services)
    : state_(state), ui_(ui), window_(window), services_(std::move(services)) {
  if (!services_.checkInput) services_.checkInput = [this] { return CheckInputBeforeCalculation(state_.data, ui_); };
  if (!services_.confirmSave) services_.confirmSave = [] { return SaveAnswer::SavedOrUnchanged; };
  if (!services_.startProgram) services_.startProgram = platform::RunProgramAndWait;
  if (!services_.launchViewer) services_.launchViewer = ProgramFolderViewer(services_.startProgram);
  if (!services_.clock) services_.clock = LocalTimeNow;
}

void CalculationRuns::ReportFileFailure(const std::string& reason) {
  const RunMessage message = RunFileMessage(reason, folder(), "計算");
  ui_.ShowMessage(message.text, message.title, message.icon);
}

// The system's own words on a program that could not be started name the
// machine's paths in English: they go to standard error, where the
// programs' reports go too, and the box says what failed and what to do.
void CalculationRuns::ReportStartFailure(const std::string& name, const std::string& reason) {
  std::cerr << "kelvane: " << reason << "\n";
  const RunMessage message = ProgramStartMessage(name, folder());
  ui_.ShowMessage(message.text, message.title, message.icon);
}

std::function<void()> CalculationRuns::EventPump() {
  if (!window_.HasEventsToProcess()) return {};
  return [this] { window_.ProcessEvents(); };
}

bool CalculationRuns::StartProgramAndWait(const char* name) {
  if (cancelRequested_) return false;
  const fs::path program = folder() / name;
  auto outcome = services_.startProgram(program, {}, folder(), EventPump(), kPollPause,
                                        [this] { return cancelRequested_; });
  if (!outcome) {
    ReportStartFailure(name, outcome.error());
    return false;
  }
  // The engineer ended it: no failure to report, the run is undone.
  if (outcome->stopped || cancelRequested_) {
    cancelRequested_ = true;
    return false;
  }
  if (auto message = ProgramEndMessage(name, *outcome, folder()))
    ui_.ShowMessage(message->text, message->title, message->icon);
  return outcome->Succeeded();
}

// The viewer's end is no failure of the print run: whatever it ended with,
// the engineer has seen its window.
bool CalculationRuns::RunViewer() {
  auto outcome = services_.launchViewer(folder(), EventPump());
  if (!outcome) {
    ReportStartFailure(kViewerProgram, outcome.error());
    return false;
  }
  if (auto message = ViewerEndMessage(*outcome, folder()))
    ui_.ShowMessage(message->text, message->title, message->icon);
  return true;
}

// A control file that could not be written whole must stop the chain: the
// programs would otherwise compute from a damaged or earlier file. The writer
// has shown its own message.
//
// The control files (QDM_WIN.CAL, CAL_DATA, TIMEDATE, CAL_FLG) only carry a
// request to the batch programs started right after them, and each program
// flushes the program folder's file system to the disk before it reports
// success; a request cut short by a crash is simply made again. So they are
// written inside a DeferredFileSync scope that is never finished: each is
// still written whole and renamed over the old one, but nobody waits for the
// disk between the engineer's command and the first program.
//
// The calculation request writes the control file a second time after the
// influence-line pass, for the pass may change the input (the external-force
// page is filled again from its results). When the input is the one the
// file was written from earlier in the same command, the file there is
// already the one the writer would make, byte for byte (no program writes
// it, and the writer gives a zero the same text whatever its sign), so only
// what a write leaves in the program state is done again.
bool CalculationRuns::WriteControlFile() {
  const fs::path path = folder() / kControlFileName;
  std::error_code error;
  if (controlFileInput_ && *controlFileInput_ == state_.data && fs::is_regular_file(path, error)) {
    state_.FileVersion = state_.ProgramVersion;
    SnapshotMovingLoads(state_.data, state_.movingLoadsSnapshot);
    SnapshotInputData(state_.data, state_.snapshot);
    return true;
  }
  controlFileInput_.reset();
  // A file the disk had no room for is told as the programs' failures to
  // write are: by that cause, with what to do.
  HeldMessagesInterface writer(ui_);
  const bool written = static_cast<bool>(WriteInputFile(state_, writer, path, InputFileMode::Calculation));
  for (const HeldMessagesInterface::Held& box : writer.held) {
    std::optional<RunMessage> trouble;
    if (!written) trouble = ControlFileWriteMessage(box.text, folder(), "計算");
    if (trouble)
      ui_.ShowMessage(trouble->text, trouble->title, trouble->icon);
    else
      ui_.ShowMessage(box.text, box.title, box.icon);
  }
  if (!written) return false;
  controlFileInput_ = state_.data;
  return true;
}

bool CalculationRuns::WriteFlag(RunStatus status) {
  auto written = WriteCalcFlag(folder(), status, state_.ProjectName, window_.CalcFlagControlsShown(), flags_);
  if (!written) ReportFileFailure(written.error());
  return static_cast<bool>(written);
}

bool CalculationRuns::RequestCancel() {
  if (running_ && cancellable_) cancelRequested_ = true;
  return cancelRequested_;
}

bool RecoverRunCutShort(const fs::path& programFolder, UserInterface& ui) {
  if (!RunFolderBackup::Interrupted(programFolder)) {
    // A gathering cut short holds nothing the folder lacks. One that cannot
    // be removed now is removed, or named, by the next run before it keeps
    // anything.
    (void)RunFolderBackup::DropGatheringCutShort(programFolder);
    return true;
  }
  const RestoreReport report = RunFolderBackup::RecoverInterrupted(programFolder);
  if (auto message = RestoreMessage(report, programFolder, true))
    ui.ShowMessage(message->text, message->title, message->icon);
  return report.end == RestoreReport::End::Restored;
}

std::optional<RunFolderBackup> CalculationRuns::BeginRun() {
  // Put back at start-up; here again only for kept files that could not
  // be put back then or by a cancel since (a restore touches none of the
  // engineer's files, so trying again does no harm), and no run may begin
  // while they stand.
  if (!RecoverRunCutShort(folder(), ui_)) return std::nullopt;
  if (auto missing = DataFolderMessage(folder(), "計算")) {
    ui_.ShowMessage(missing->text, missing->title, missing->icon);
    return std::nullopt;
  }
  // No program runs now: a temporary file of their naming is one a killed
  // program left, and would stay for ever.
  for (const fs::path& sub : RunWrittenFolders()) {
    // The top level by its own name: the folder a message names is the one
    // the engineer chose, without a separator after it.
    const fs::path written = sub.empty() ? folder() : folder() / sub;
    if (auto removed = platform::RemoveStaleTemporaryFiles(written); !removed) {
      ReportFileFailure(removed.error());
      return std::nullopt;
    }
  }
  auto backup = RunFolderBackup::Take(folder(), state_.ProjectName);
  if (!backup) {
    ReportFileFailure(backup.error());
    return std::nullopt;
  }
  if (auto removed = RemoveCalcDone(folder()); !removed) {
    ReportFileFailure(removed.error());
    return std::nullopt;
  }
  cancellable_ = true;
  return std::move(*backup);
}

void CalculationRuns::EndRun(std::optional<RunFolderBackup>& backup, const ProgramState& before) {
  cancellable_ = false;
  if (!cancelRequested_) {
    backup.reset();
    return;
  }
  cancelRequested_ = false;
  cancelled_ = true;
  state_ = before;
  controlFileInput_.reset();
  const RestoreReport restored = backup->Restore();
  if (restored.end != RestoreReport::End::Restored) {
    // What could not be put back is not current: no results are shown
    // until the next run has put it back. The kept files stay for it.
    (void)RemoveCalcDone(folder());
    state_.CalcNeeded = -1;
  }
  if (auto message = RestoreMessage(restored, folder(), false))
    ui_.ShowMessage(message->text, message->title, message->icon);
  backup.reset();
  window_.RefillExternalForcePage();
}

bool CalculationRuns::CalculationRequest() {
  if (running_) return false;
  Guard guard(running_);
  cancelled_ = false;
  controlFileInput_.reset();
  return Calculate();
}

InfluenceOutcome CalculationRuns::RunInfluenceCalc(bool interactive) {
  if (running_) return InfluenceOutcome::Stopped;
  Guard guard(running_);
  cancelled_ = false;
  controlFileInput_.reset();
  return InfluencePass(interactive);
}

bool CalculationRuns::ShowResults() {
  if (running_) return false;
  Guard guard(running_);
  cancelled_ = false;
  return ReadAndShowResults(true);
}

bool CalculationRuns::ResultsAreCurrent() {
  const std::optional<CalcDoneRecord> record = ReadCalcDone(folder());
  if (!record || record->DataName != state_.ProjectName) return false;
  // The control file as it would be written now, on a copy of the state:
  // the write leaves its marks (snapshots, version) on the state it writes.
  std::error_code error;
  const fs::path scratch = fs::temp_directory_path(error) /
                           ("kelvane-input-" + std::to_string(::getpid()) + "-" + kControlFileName);
  if (error) return false;
  ProgramState copy = state_;
  // Input the file cannot hold now (a page left half-edited) only means
  // these results are not of it: the writer's words on it are not shown,
  // for nothing was asked of the engineer.
  HeldMessagesInterface quiet(ui_);
  const bool written = static_cast<bool>(WriteInputFile(copy, quiet, scratch, InputFileMode::Calculation));
  auto digest = written ? InputDigest(scratch) : Result<std::string>(Fail("not written"));
  fs::remove(scratch, error);
  return digest && *digest == record->InputDigest;
}

bool CalculationRuns::PrintRun() {
  if (running_) return false;
  Guard guard(running_);
  // A value typed and not yet left belongs to the project the report shows:
  // committed first, it makes the question below ask when it differs.
  window_.CommitCurrentPage();
  return Print();
}

bool CalculationRuns::DataNameRunnable() {
  if (auto refusal = DataNameRefusal(state_.ProjectName)) {
    ui_.ShowMessage(*refusal, "", MessageIcon::Exclamation);
    return false;
  }
  return true;
}

bool CalculationRuns::Calculate() {
  window_.ClosePlacementWindow();
  window_.CommitCurrentPage();
  if (services_.checkInput() == InputCheck::Failed) return false;
  if (services_.confirmSave() == SaveAnswer::Cancel) return false;
  if (!DataNameRunnable()) return false;

  const ProgramState before = state_;
  std::optional<RunFolderBackup> backup = BeginRun();
  if (!backup) return false;
  if (auto deleted = DeleteRunOutputs(folder()); !deleted) {
    ReportFileFailure(deleted.error());
    EndRun(backup, before);
    return false;
  }
  window_.EnablePrintCommand();
  window_.SetMainWindowEnabled(false);
  window_.ShowRunMessage(kCalculatingText);

  bool computed = false;
  bool opened = false;
  [&] {
    // A failed influence-line pass ends the request with its own message
    // alone: the calculation pass runs the same programs on the same input
    // and, when it takes the beams' moving loads, reads what the failed pass
    // did not write, so going on would only add a second, misleading
    // message.
    if (InfluencePass(false) != InfluenceOutcome::Succeeded) return;
    window_.ShowRunMessage(kCalculatingText);

    {
      platform::DeferredFileSync handedToThePrograms;
      if (!WriteControlFile()) return;
      const std::string title = ReportTitleOf(state_.ProjectFileName, state_.ProjectName);
      if (auto written = WriteCalcData(folder(), title); !written) return ReportFileFailure(written.error());
      if (auto written = WriteTimeDate(folder(), services_.clock()); !written)
        return ReportFileFailure(written.error());
      if (!WriteFlag(RunStatus::Calculation)) return;
    }
    state_.CalcNeeded = 0;

    if (!StartProgramAndWait(kSlabProgram)) return;
    auto slabResult = Read_Chk_B(folder(), ui_);
    if (!slabResult) {
      ui_.ShowMessage("床版の計算結果を読み込めません。\r" + slabResult.error(), "", MessageIcon::Critical);
      return;
    }
    if (*slabResult != 0) {
      window_.CloseRunMessage();
      window_.SetMainWindowEnabled(true);
      window_.FocusMainWindow();
      return;
    }
    if (!StartProgramAndWait(kFrameProgram)) return;
    // The results of the DATA folder are now those of this input.
    auto digest = InputDigest(folder() / kControlFileName);
    if (!digest) return ReportFileFailure(digest.error());
    if (auto written = WriteCalcDone(folder(), {state_.ProjectName, *digest}); !written)
      return ReportFileFailure(written.error());

    window_.CloseRunMessage();
    window_.SetMainWindowEnabled(true);
    window_.FocusMainWindow();
    computed = true;
  }();
  // The run has ended before its results are shown: the files it kept go
  // now, not after the results window closes, so that nothing puts them
  // back over these results should the desktop program end meanwhile.
  EndRun(backup, before);
  if (computed) opened = ReadAndShowResults(false);
  UpdateMainFormEnabled(window_);
  window_.CloseRunMessage();
  return opened;
}

InfluenceOutcome CalculationRuns::InfluencePass(bool interactive) {
  if (interactive) {
    window_.CommitCurrentPage();
    if (services_.checkInput() == InputCheck::Failed) return InfluenceOutcome::Stopped;
    if (services_.confirmSave() == SaveAnswer::Cancel) return InfluenceOutcome::Stopped;
    if (!DataNameRunnable()) return InfluenceOutcome::Stopped;
  }
  // Within a calculation request the request has begun the run.
  const std::optional<ProgramState> before = interactive ? std::optional<ProgramState>(state_) : std::nullopt;
  std::optional<RunFolderBackup> backup;
  if (interactive) {
    backup = BeginRun();
    if (!backup) return InfluenceOutcome::Stopped;
  }
  window_.ShowRunMessage(kInfluenceCalculatingText);

  const bool controlFilesWritten = [&] {
    platform::DeferredFileSync handedToThePrograms;
    if (!WriteControlFile()) return false;
    state_.CalcNeeded = 0;
    return WriteFlag(RunStatus::InfluenceLines);
  }();
  InfluenceOutcome outcome = InfluenceOutcome::Succeeded;
  if (!controlFilesWritten) {
    outcome = InfluenceOutcome::ControlFileFailed;
  } else {
    for (const char* program : {kSlabProgram, kFrameProgram, kEffectProgram}) {
      if (!StartProgramAndWait(program)) {
        outcome = InfluenceOutcome::ProgramFailed;
        break;
      }
    }
  }

  if (cancelRequested_) outcome = InfluenceOutcome::Stopped;
  if (interactive) {
    EndRun(backup, *before);
    window_.CloseRunMessage();
    window_.SetMainWindowEnabled(true);
    if (outcome == InfluenceOutcome::Succeeded) window_.FocusMainWindow();
  }
  if (outcome == InfluenceOutcome::Succeeded) window_.RefillExternalForcePage();
  return outcome;
}

InfluenceOutcome CalculationRuns::InfluenceLineButton() {
  if (running_) return InfluenceOutcome::Stopped;
  Guard guard(running_);
  cancelled_ = false;
  controlFileInput_.reset();
  window_.SetMainWindowEnabled(false);
  InfluenceOutcome outcome = InfluencePass(true);
  window_.SetMainWindowEnabled(true);
  return outcome;
}

bool CalculationRuns::ReadAndShowResults(bool onlyCurrent) {
  bool read = false;
  // Why results a calculation computed from this input could not be read.
  std::string unreadable;
  if (state_.FileVersion > kPileCountsAfter) {
    // The readers name their files by the run flag as read back, so it is
    // written first; a flag that cannot be written or read leaves no
    // results to show. Results of another project, of an earlier state of
    // this one, or of a run that did not end with success are not shown as
    // this project's.
    if (WriteFlag(RunStatus::Calculation) && (!onlyCurrent || ResultsAreCurrent())) {
      InitBarTable(results_.bars);
      if (auto flagRead = ReadCalcFlag(folder(), flags_); flagRead) {
        const CalcFlagValues& flag = flags_.calFlag;
        // A missing combination file keeps the flags' last values and the
        // check files decide; a damaged one is no result to show.
        auto combinations = ReadCombinationFlagsIfPresent(results_.combinations, folder(), flag.DataName);
        auto slab = ReadSlabCheckFile(folder(), flag.DataName, flag.DesignMethod, false, results_.slab);
        BeamFileContext context{folder(),
                                flag.DataName,
                                flag.Direction,
                                flag.DesignMethod,
                                flag.BeamLine,
                                results_.slab.Header.DesignMethod,
                                results_.slab.Header.ChlorideCheckOn};
        auto beam = ReadBeamCheckFile(results_.beam, context, false);
        read = combinations && slab && beam;
        if (!combinations) unreadable = combinations.error();
        else if (!slab) unreadable = slab.error();
        else if (!beam) unreadable = beam.error();
      } else {
        unreadable = flagRead.error();
      }
    }
  }
  if (!read) {
    // Results a calculation computed and wrote that cannot be read are
    // damaged: the engineer is told where, not asked to calculate as if
    // none had been made.
    if (!unreadable.empty()) {
      const RunMessage message = ResultFileMessage(unreadable);
      ui_.ShowMessage(message.text, message.title, message.icon);
    } else {
      ui_.ShowMessage(kCalculateFirstMessage, "", MessageIcon::None);
    }
    return false;
  }
  window_.OpenResultsWindow();
  return true;
}

bool CalculationRuns::Print() {
  if (!DataNameRunnable()) return false;
  if (!WriteFlag(RunStatus::Calculation)) return false;
  for (const std::string& name : ChapterPrintFiles()) {
    std::error_code error;
    if (!fs::remove(folder() / name, error) && error) {
      ReportFileFailure((folder() / name).string() + ": " + error.message());
      return false;
    }
  }
  auto ask = [this](const std::string& text) {
    return ui_.Ask(text + kPrintQuestion, "確認", MessageIcon::Exclamation, MessageButtons::YesNo,
                   MessageAnswer::No) == MessageAnswer::Yes;
  };
  if (state_.CalcNeeded != 0 && !ask(kNotCurrentQuestion)) return false;
  if (auto read = ReadCalcFlag(folder(), flags_); !read) {
    ReportFileFailure(read.error());
    return false;
  }
  auto stale = CheckEffectResultsStale(folder(), flags_, state_.ProjectName, state_.data.conditions.CheckDirection,
                                       window_.CalcFlagControlsShown());
  if (!stale) {
    ReportFileFailure(stale.error());
    return false;
  }
  if (*stale && !ask(kEffectsStaleQuestion)) return false;

  window_.SetMainWindowEnabled(false);
  const bool viewed = StartProgramAndWait(kReportProgram) && RunViewer();
  window_.SetMainWindowEnabled(true);
  if (viewed) window_.FocusMainWindow();
  return viewed;
}

}  // namespace dravik::kelvane
