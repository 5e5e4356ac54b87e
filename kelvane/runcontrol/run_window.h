#pragma once
// What the runs need of the main window beyond message boxes: the small
// message window, the enabled state of the main window and of the print
// command, the page commit and refill, the results window, and an event pump
// so that the windows stay alive while a child program runs. The main window
// implements it; tests and the headless run fake it.

#include "kelvane/runcontrol/run_control_files.h"

namespace dravik::kelvane {

inline constexpr const char* kCalculatingText = "計　算　中";
inline constexpr const char* kInfluenceCalculatingText = "影 響 線 計 算 中";

class RunWindow {
 public:
  virtual ~RunWindow() = default;

  // The modeless message window with `text` (shown if it is not yet), and
  // its closing; closing a window that is not shown does nothing.
  virtual void ShowRunMessage(const std::string& text) = 0;
  virtual void CloseRunMessage() = 0;

  // Enables or disables the main window with its menus and toolbars.
  virtual void SetMainWindowEnabled(bool enabled) = 0;
  virtual void FocusMainWindow() = 0;

  // The menu item and the toolbar button of the print run.
  virtual void EnablePrintCommand() = 0;

  // Lets the windows handle their pending events once.
  virtual void ProcessEvents() = 0;
  // False where there are no windows whose events need handling while a
  // program runs: the wait for it then sleeps until it ends rather than
  // waking every few milliseconds.
  virtual bool HasEventsToProcess() const { return true; }

  // Stores the page shown into the input data (with the change test).
  virtual void CommitCurrentPage() = 0;

  // Closes the moving-load placement window when it is open.
  virtual void ClosePlacementWindow() = 0;

  // Fills the external-force page again from the input data and the new
  // influence results.
  virtual void RefillExternalForcePage() = 0;

  // The direction and design-method options and the study-position lists as
  // the basic-conditions page shows them.
  virtual CalcFlagControls CalcFlagControlsShown() = 0;

  // Opens the results window modeless on the results just read.
  virtual void OpenResultsWindow() = 0;

  // True while the results window or the result list window is open: the
  // main window then stays disabled.
  virtual bool ResultWindowsOpen() = 0;
};

// Enables the main window unless a results window is open.
inline void UpdateMainFormEnabled(RunWindow& window) {
  window.SetMainWindowEnabled(!window.ResultWindowsOpen());
}

}  // namespace dravik::kelvane
