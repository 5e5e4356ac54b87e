#include "kelvane/ui/results/open_results_window.h"

#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/results/results_window.h"

namespace dravik::kelvane::ui {

ResultsWindow* OpenResultsWindow(CalculationRuns& runs, const ProgramState& program, ResultWindowState& state,
                                 ResultsWindowHost& host, LimitStateResults& limitState,
                                 MessageService& messages, const QWidget* over) {
  ResultFileContext files{program.ProgramFolder, runs.flags().calFlag};
  auto* window = new ResultsWindow(runs.results(), state, host, limitState, files, messages);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->Load();
  // Where the window system would put a window of its own (a corner of the
  // screen, its bottom at the screen's edge) the engineer may not see it
  // open while the main window waits for it.
  OpenOver(window, over);
  window->show();
  return window;
}

}  // namespace dravik::kelvane::ui
