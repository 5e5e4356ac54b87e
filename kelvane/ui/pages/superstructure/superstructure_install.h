#pragma once
// Installs page 2 into the main window: its controls into the sub-tab frames
// of Tab_gm(1), its binding section, its start-up procedures, the
// connecting-slab figure the page selector draws before the page is filled,
// and what it takes from page 1 (the study direction, the block boxes, the
// pile layout's block size and the design choices).

#include "kelvane/ui/main/main_window.h"
#include "kelvane/ui/pages/superstructure/superstructure_page.h"

namespace dravik::kelvane::ui {

void InstallSuperstructurePage(MainWindow& window);

// The page installed into `window`; nullptr when there is none.
SuperstructurePage* InstalledSuperstructurePage(MainWindow& window);

}  // namespace dravik::kelvane::ui
