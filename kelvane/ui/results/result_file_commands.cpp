// The result file commands of every results page: O.K. writes the working
// check files the report program reads, 計算結果保存 writes the saved copies,
// 計算結果読込 reads them back and rechecks every section, and 一覧表示 opens
// the result list. A write or read that fails is said so and changes nothing
// in memory: the engineer's edits are never lost behind a closed window or
// replaced by a half-read file.

#include <cstdint>
#include <filesystem>
#include <string>

#include "kelvane/checks/beam_check_dispatch.h"
#include "kelvane/checks/slab_check_dispatch.h"
#include "kelvane/resultfiles/beam_check_file.h"
#include "kelvane/resultfiles/slab_check_file.h"
#include "kelvane/ui/results/result_list_marks.h"
#include "kelvane/ui/results/results_view.h"

namespace dravik::kelvane::ui {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWriteFailedMessage = "計算結果を書き込めませんでした";
constexpr const char* kNoSavedResultsMessage = "保存された計算結果がありません";
constexpr const char* kReadFailedMessage = "計算結果を読み込めませんでした";
constexpr const char* kSavedSentence = "計算結果を保存しました";
constexpr const char* kReadSentence = "計算結果を読み込みました";

// The saved copies of the slab and the beam check files.
struct SavedCopies {
  fs::path slab, beam;
};

SavedCopies SavedCopyPaths(const ResultFileContext& files, const BeamCheckData& beam) {
  const fs::path data = files.ProgramFolder / "DATA";
  return {data / (SlabFileNameFor(files.CalFlag.DataName, files.CalFlag.DesignMethod) + "B"),
          beam.SavedBeamFileName.empty() ? files.ProgramFolder / kSavedCaseResultsFileName
                                         : data / beam.SavedBeamFileName};
}

// "…: <slab file>, <beam file>" of the saved copies.
std::string SavedCopiesSentence(const char* done, const SavedCopies& copies) {
  return std::string(done) + ": " + copies.slab.string() + ", " + copies.beam.string();
}

bool FileExists(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// Both files of one kind (working or saved), the slab file first. The first
// failure stops the writing and is returned.
Status WriteCheckFiles(ResultsData& results, const ResultFileContext& files, bool saved) {
  if (auto slab = WriteSlabCheckFile(files.ProgramFolder, saved, results.slab); !slab) return slab;
  const SlabCheckHeader& h = results.slab.Header;
  return WriteBeamCheckFile(results.beam, BeamFileContextOf(files, h.DesignMethod, h.ChlorideCheckOn), saved);
}

}  // namespace

bool ResultsView::WriteWorkingFiles(const ResultFileContext& files) {
  auto written = WriteCheckFiles(results_, files, false);
  if (!written) {
    if (ShowMessage) ShowMessage(std::string(kWriteFailedMessage) + "\r" + written.error());
    return false;
  }
  return true;
}

bool ResultsView::WriteSavedCopies(const ResultFileContext& files) {
  auto written = WriteCheckFiles(results_, files, true);
  if (!written && ShowMessage) ShowMessage(std::string(kWriteFailedMessage) + "\r" + written.error());
  if (written && ShowStatus) ShowStatus(SavedCopiesSentence(kSavedSentence, SavedCopyPaths(files, results_.beam)));
  return static_cast<bool>(written);
}

bool ResultsView::ReadSavedCopies(const ResultFileContext& files, int index) {
  const SavedCopies copies = SavedCopyPaths(files, results_.beam);
  if (!FileExists(copies.slab) || !FileExists(copies.beam)) {
    if (ShowMessage) ShowMessage(kNoSavedResultsMessage);
    return false;
  }
  // Both copies are read aside first: a copy that cannot be read leaves the
  // results, the checks and the window as they were.
  SlabCheckData slab = results_.slab;
  auto slabRead = ReadSlabCheckFile(files.ProgramFolder, files.CalFlag.DataName, files.CalFlag.DesignMethod, true, slab);
  if (!slabRead) {
    if (ShowMessage) ShowMessage(std::string(kReadFailedMessage) + "\r" + slabRead.error());
    return false;
  }
  BeamCheckData beamCopy = results_.beam;
  auto beamRead = ReadBeamCheckFile(
      beamCopy, BeamFileContextOf(files, slab.Header.DesignMethod, slab.Header.ChlorideCheckOn), true);
  if (!beamRead) {
    if (ShowMessage) ShowMessage(std::string(kReadFailedMessage) + "\r" + beamRead.error());
    return false;
  }
  // A copy in an older layout gives the check points their bars alone: the
  // areas and stresses beside them are still those of the bars held before.
  // Its format value is raised as a save raises it, so that every point is
  // rechecked with the bars read; one whose raised value still lets no
  // point be rechecked is refused, or bars and stresses would not belong
  // together.
  if (beamCopy.BeamFileFormat != 0 && !BeamFormatRechecks(beamCopy.BeamFileFormat)) {
    const std::int16_t raised = RaisedBeamFileFormat(beamCopy.BeamFileFormat);
    if (!BeamFormatRechecks(raised)) {
      if (ShowMessage)
        ShowMessage(std::string(kReadFailedMessage) + "\r" + copies.beam.string() + ": format " +
                    std::to_string(beamCopy.BeamFileFormat) + " cannot be rechecked");
      return false;
    }
    beamCopy.BeamFileFormat = raised;
  }
  results_.slab = std::move(slab);
  results_.beam = std::move(beamCopy);
  // No edit opened on the results replaced may land on the new ones.
  editors_ = {};
  const SectionCheckRules rules = CheckRules();
  RecheckAllSlabSections(results_.slab, rules);
  RecheckAllBeamSections(results_.beam, results_.slab.Header, rules);
  InitResultWindow();
  const bool slabSet = index == 0 || index == 1 || index == 2 || index == 6;
  ToolbarButtonClick(slabSet ? 1 : 2);
  // An open list follows the results read: laid out and filled again.
  if (state_.ListWindowOpen != 0 && ListWindow.Loaded) {
    LayOutListWindow();
    FillResultListMarks(0);
    FillResultListMarks(1);
  }
  if (ShowStatus) ShowStatus(SavedCopiesSentence(kReadSentence, copies));
  return true;
}

void ResultsView::LayOutListWindow() {
  ListLayoutInputs inputs;
  inputs.limitState = LimitStateDesign();
  inputs.chlorideOn = results_.slab.Header.ChlorideCheckOn != 0;
  inputs.slabDesigned = results_.combinations.SlabDesigned != 0;
  inputs.beamsDesigned = results_.combinations.BeamsDesigned != 0;
  inputs.slabRows = inputs.limitState ? Cmb_Genk0[0].Items() : Cmb_Kyok0.Items();
  inputs.beamRows = inputs.limitState ? Cmb_Genk1[0].Items() : Cmb_Kyok1.Items();
  LayOutResultList(ListWindow, inputs);
}

void ResultsView::FillResultListMarks(int tab) {
  if (tab != 0 && tab != 1) return;
  ++ListWindow.Generation;
  ResultGrid& grid = ListWindow.GridofRTList[static_cast<std::size_t>(tab)];
  if (LimitStateDesign())
    Set_GridofRTList_Genk_Data(grid, tab, results_.slab, results_.beam);
  else
    Set_GridofRTList_Kyok_Data(grid, tab, results_.slab, results_.beam);
}

bool ResultsView::ShowResultList() {
  state_.ListWindowOpen = 1;
  if (ListWindow.Loaded) return false;
  host_.SetDialogOpenFlag(1, true);
  LayOutListWindow();
  FillResultListMarks(0);
  FillResultListMarks(1);
  ListWindow.Loaded = true;
  return true;
}

void ResultsView::CloseResultList() {
  state_.ListWindowOpen = 0;
  ListWindow.Loaded = false;
  host_.SetDialogOpenFlag(1, false);
}

}  // namespace dravik::kelvane::ui
