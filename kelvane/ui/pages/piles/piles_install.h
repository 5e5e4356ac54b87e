#pragma once
// Installs pages 3 (杭寸法) and 4 (土質条件) into the main window: their controls
// in the frames Frm_gm03 and Frm_gm04(0), their binding sections, their
// start-up procedures, and the pile-row lists page 1 refills.

#include "kelvane/ui/main/main_window.h"
#include "kelvane/ui/pages/piles/pile_dimension_page.h"
#include "kelvane/ui/pages/piles/soil_page.h"

namespace dravik::kelvane::ui {

void InstallPileSoilPages(MainWindow& window);
// The pages installed into `window`, or nullptr.
PileDimensionPage* InstalledPileDimensionPage(MainWindow& window);
SoilPage* InstalledSoilPage(MainWindow& window);

}  // namespace dravik::kelvane::ui
