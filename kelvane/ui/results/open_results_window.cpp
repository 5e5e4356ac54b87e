#include "kelvane/ui/results/open_results_window.h"

#include "kelvane/ui/results/results_window.h"

namespace dravik::kelvane::ui {

ResultsWindow* OpenResultsWindow(CalculationRuns& runs, const ProgramState& program, ResultWindowState& state,
                                 ResultsWindowHost& host, LimitStateResults& limitState,
                                 MessageService& messages) {
  ResultFileContext files{program.ProgramFolder, runs.flags().calFlag};
  auto* window = new ResultsWindow(runs.results(), state, host, limitState, files, messages);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->Load();
  window->show();
  return window;
}

}  // namespace dravik::kelvane::ui
