#pragma once
// Installs page 1 into the main window: its controls into the sub-tab frames
// of Tab_gm(0), its binding section, and the start-up, File New and
// replaced-input procedures the main window calls.

#include "kelvane/ui/main/main_window.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"

namespace dravik::kelvane::ui {

void InstallConditionsPage(MainWindow& window);

// The page installed into `window`; nullptr when there is none.
ConditionsPage* InstalledConditionsPage(MainWindow& window);

}  // namespace dravik::kelvane::ui
