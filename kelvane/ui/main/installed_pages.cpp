#include "kelvane/ui/main/installed_pages.h"

#include "kelvane/ui/dialogs/dialogs_install.h"
#include "kelvane/ui/dialogs/moving_load_table.h"
#include "kelvane/ui/pages/conditions/conditions_install.h"
#include "kelvane/ui/results/results_install.h"
#include "kelvane/ui/views/views_install.h"

namespace dravik::kelvane::ui {

namespace {

// Page 1's rebuild of its study-position lists refills page 6's row list.
void ConnectSectionRowList(MainWindow& w) {
  ConditionsPage* page = InstalledConditionsPage(w);
  if (!page) return;
  std::function<void()> before = page->hooks.StudyListsRefilled;
  page->hooks.StudyListsRefilled = [before, page, &w] {
    if (before) before();
    if (w.Hooks().refillSectionRows) w.Hooks().refillSectionRows(page->Layout().PlanRowCounts, page->StudyRows);
  };
}

}  // namespace

// One installer a line, in the order they run.
std::vector<PageInstaller> InstalledPages() {
  return {
      InstallConditionsPage,
      InstallDialogs,
      InstallResultsWindow,
      InstallSectionView,
      ConnectSectionRowList,
      InstallMovingLoadTable,
  };
}

}  // namespace dravik::kelvane::ui
