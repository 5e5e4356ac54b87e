#pragma once
// The runs as the main window offers them: 計算 - 実行 and the toolbar key
// Cal, 計算 - 結果表示, 帳票印刷 and the toolbar key print, and the button
// 影響線計算 of the external-force page. The commands themselves are the
// window-free CalculationRuns; this is the main window's side of them (its
// RunWindow): the message window frmMSG, the enabled state of the main
// window and of the print command, the event pump between polls, the page
// commit and refill, and the two result-window flags.
//
// While a run is in progress the main window is disabled, a second command
// is refused and a close request to the main window is ignored (the main
// window asks IsRunning).

#include <QAction>
#include <memory>

#include "kelvane/runcontrol/calculation_runs.h"
#include "kelvane/runcontrol/dialog_open_flags.h"
#include "kelvane/runcontrol/run_window.h"
#include "kelvane/ui/main/run_message_window.h"

namespace dravik::kelvane::ui {

class MainWindow;

class RunCommands : public RunWindow {
 public:
  // Takes the print command (Menu_FilePrint with the toolbar key print) and
  // disables it: it is enabled from the first calculation request on.
  // `services` may name a program starter and a viewer launcher; the input
  // check and the save question are the main window's.
  RunCommands(MainWindow& window, RunServices services);
  ~RunCommands() override;
  RunCommands(const RunCommands&) = delete;
  RunCommands& operator=(const RunCommands&) = delete;

  // The commands; each does nothing while another runs.
  void CalculationRequest();
  void ShowResults();
  void PrintRun();  // also nothing while the print command is disabled
  InfluenceOutcome InfluenceLineButton();
  bool IsRunning() const { return core_ ? core_->Running() : false; }

  // The two result-window flags (0 results window, 1 result list).
  DialogOpenFlags& DialogFlags() { return dialogFlags_; }

  RunMessageWindow* MessageWindow() const { return message_.get(); }
  QAction* PrintCommand() const { return printMenu_; }
  bool PrintCommandEnabled() const { return printMenu_->isEnabled(); }
  // How often the runs asked for the results window.
  int ResultsWindowRequests() const { return resultsRequests_; }
  CalculationRuns& Core() { return *core_; }

  // RunWindow
  void ShowRunMessage(const std::string& text) override;
  void CloseRunMessage() override;
  void SetMainWindowEnabled(bool enabled) override;
  void FocusMainWindow() override;
  void EnablePrintCommand() override;
  void ProcessEvents() override;
  void CommitCurrentPage() override;
  void ClosePlacementWindow() override;
  void RefillExternalForcePage() override;
  CalcFlagControls CalcFlagControlsShown() override;
  void OpenResultsWindow() override;
  bool ResultWindowsOpen() override { return dialogFlags_.AnyOpen(); }

 private:
  MainWindow& window_;
  std::unique_ptr<RunMessageWindow> message_;
  QAction* printMenu_ = nullptr;
  QAction* printButton_ = nullptr;
  DialogOpenFlags dialogFlags_;
  std::unique_ptr<CalculationRuns> core_;
  int resultsRequests_ = 0;
};

}  // namespace dravik::kelvane::ui
