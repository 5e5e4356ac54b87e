#pragma once
// Opens the results window on the results the show-results command just
// read: a parentless top-level window, modeless, that deletes itself when it
// closes, centred over `over` (the main window) inside the screen. The main
// window supplies the host (DialogOpenFlags and the rounding option) and
// keeps the view state across openings.

#include <QWidget>

#include "kelvane/runcontrol/calculation_runs.h"
#include "kelvane/ui/common/message_service.h"
#include "kelvane/ui/results/limit_state_results.h"
#include "kelvane/ui/results/result_window_state.h"
#include "kelvane/ui/results/results_window_host.h"

namespace dravik::kelvane::ui {

class ResultsWindow;

ResultsWindow* OpenResultsWindow(CalculationRuns& runs, const ProgramState& program, ResultWindowState& state,
                                 ResultsWindowHost& host, LimitStateResults& limitState,
                                 MessageService& messages, const QWidget* over);

}  // namespace dravik::kelvane::ui
