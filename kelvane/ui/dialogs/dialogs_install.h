#pragma once
// Connects the load-combination window and the twin dialogs to the main
// window: 荷重の組み合わせ (Bt_Combi) and 杭の本数設定 (Bt_KSel) of page 1, 設定
// of page 5 (openUpliftCoefficients), and the page-1 show, which gives empty
// combination tables their defaults and closes an open combination window
// without storing. Install after page 1, whose choices the dialogs read; a
// window without page 1 reads them from the input data.

#include "kelvane/ui/dialogs/combination_steps.h"
#include "kelvane/ui/dialogs/load_combination_window.h"
#include "kelvane/ui/main/main_window.h"

namespace dravik::kelvane::ui {

void InstallDialogs(MainWindow& window);

// Page 1's choices as it shows them now (or as the input data hold them).
CombinationChoices ShownCombinationChoices(MainWindow& window);
// The check direction of the twin dialogs: 0 while 法線平行方向 is chosen.
int ShownCheckDirection(MainWindow& window);

// Bt_Combi: shows the window, filling it first when it is not open.
void OpenCombinationWindow(MainWindow& window);
// The open combination window, or nullptr.
LoadCombinationWindow* OpenedCombinationWindow(MainWindow& window);

// The page-1 show: with pile rows in both directions the empty tables get
// their defaults and an open window closes without storing; it closes too
// when the input was replaced (New, Open, Import), whatever the rows.
void CombinationsAtPageOneShow(MainWindow& window);

}  // namespace dravik::kelvane::ui
