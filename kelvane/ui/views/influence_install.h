#pragma once
// Installs the influence-line view into sub-tab 3 of page 5 of the main
// window, with the hooks of the page selector, the sub-tab change, the
// start-up's grid set-up and the closing of the load-position window.
//
// Page 5's show calls, after its moving-load lists, Hooks().showInfluenceView
// (the same as ShowInfluenceStep): the moving-load results on disk are
// checked against the current input, InfluenceResultsLoaded is set and the
// view filled (InfluenceView::ShowCurrent) or disabled (ShowStale).

#include "kelvane/ui/main/main_window.h"

namespace dravik::kelvane::ui {

class InfluenceView;

void InstallInfluenceView(MainWindow& window);
// The installed view; nullptr before InstallInfluenceView.
InfluenceView* InstalledInfluenceView(MainWindow& window);
// Page 5's fill step of the influence view.
void ShowInfluenceStep(MainWindow& window);

}  // namespace dravik::kelvane::ui
