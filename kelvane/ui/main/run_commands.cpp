#include "kelvane/ui/main/run_commands.h"

#include <QApplication>

#include "kelvane/runcontrol/study_positions.h"
#include "kelvane/ui/main/main_window.h"

namespace dravik::kelvane::ui {

RunCommands::RunCommands(MainWindow& window, RunServices services)
    : window_(window), message_(std::make_unique<RunMessageWindow>()), dialogFlags_(*this) {
  // One command behind the menu item and the toolbar key.
  printMenu_ = window_.MenuItem("Menu_FilePrint");
  printButton_ = window_.Toolbar1()->Button("print");
  QObject::connect(printMenu_, &QAction::enabledChanged, printButton_, &QAction::setEnabled);
  printMenu_->setEnabled(false);
  printButton_->setEnabled(false);

  services.checkInput = nullptr;  // CheckInputBeforeCalculation with the main window's boxes and messages
  services.confirmSave = [&window] { return window.Files().ConfirmSaveChanges(); };
  core_ = std::make_unique<CalculationRuns>(window_.State(), window_, *this, std::move(services));
  // A stop the run takes is shown at once; the print run takes none.
  QObject::connect(message_.get(), &RunMessageWindow::CancelRequested, [this] {
    if (core_->RequestCancel()) message_->ShowStopping();
  });
}

RunCommands::~RunCommands() = default;

void RunCommands::CalculationRequest() { (void)core_->CalculationRequest(); }

void RunCommands::ShowResults() { (void)core_->ShowResults(); }

void RunCommands::PrintRun() {
  if (!PrintCommandEnabled()) return;
  (void)core_->PrintRun();
}

InfluenceOutcome RunCommands::InfluenceLineButton() { return core_->InfluenceLineButton(); }

void RunCommands::ShowRunMessage(const std::string& text) {
  message_->ShowText(QString::fromStdString(text), &window_);
}

void RunCommands::CloseRunMessage() { message_->CloseWindow(); }

// Disabling the main window takes its menus, toolbars and every window it
// parents with it; the message window has no parent and stays enabled.
void RunCommands::SetMainWindowEnabled(bool enabled) { window_.setEnabled(enabled); }

void RunCommands::FocusMainWindow() { window_.activateWindow(); }

void RunCommands::EnablePrintCommand() { printMenu_->setEnabled(true); }

// Repaints, the message window's text and the requests that arrive meanwhile
// (a close request is ignored while a run is in progress).
void RunCommands::ProcessEvents() { QApplication::processEvents(); }

void RunCommands::CommitCurrentPage() { window_.Binding().CommitCurrentPage(); }

void RunCommands::ClosePlacementWindow() {
  if (window_.Hooks().closeLoadPositionWindow) window_.Hooks().closeLoadPositionWindow();
}

void RunCommands::RefillExternalForcePage() { window_.Binding().ShowPage(5); }

CalcFlagControls RunCommands::CalcFlagControlsShown() {
  if (window_.Hooks().calcFlagControlsShown) return window_.Hooks().calcFlagControlsShown();
  // Without the basic-conditions page: its options and lists as it would
  // show the input data, built on a copy so that nothing is stored.
  InputData shown = window_.State().data;
  return StudyPositionControls(shown);
}

void RunCommands::OpenResultsWindow() {
  ++resultsRequests_;
  if (window_.Hooks().openResultsWindow) window_.Hooks().openResultsWindow();
}

}  // namespace dravik::kelvane::ui
