#pragma once
// Connects the results window to the main window: the runs open it on the
// results they read, with the main window as its host (DialogOpenFlags and
// the rounding option of page 1). The view state lasts across openings.

#include "kelvane/ui/main/main_window.h"

namespace dravik::kelvane::ui {

void InstallResultsWindow(MainWindow& window);

}  // namespace dravik::kelvane::ui
