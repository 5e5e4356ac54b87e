#pragma once
// Installs page 5 (他外力) into the main window: its controls in the frames
// Frm_gm05(0..2), its binding section, its start-up procedures and the hooks
// it takes part in.

#include "kelvane/ui/main/main_window.h"
#include "kelvane/ui/pages/external_forces/external_force_page.h"

namespace dravik::kelvane::ui {

void InstallExternalForcePage(MainWindow& window);
// The page installed into `window`, or nullptr.
ExternalForcePage* InstalledExternalForcePage(MainWindow& window);

}  // namespace dravik::kelvane::ui
