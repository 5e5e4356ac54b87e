#pragma once
// Installs page 6 (模式図) into the main window: the cross-section view in the
// page's frame, and the hooks of the page selector, the start-up and the
// pile-row list refill.

#include "kelvane/ui/main/main_window.h"

namespace dravik::kelvane::ui {

class SectionView;

void InstallSectionView(MainWindow& window);
// The installed view; nullptr before InstallSectionView.
SectionView* InstalledSectionView(MainWindow& window);

}  // namespace dravik::kelvane::ui
