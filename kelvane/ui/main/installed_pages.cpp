/*
 * Gathers the installers of the pages, dialogs and views into one list, so that a further one
 * needs only its include and a line here.
 */
#include "kelvane/ui/main/installed_pages.h"

#include "kelvane/ui/dialogs/dialogs_install.h"
#include "kelvane/ui/dialogs/moving_load_table.h"
#include "kelvane/ui/pages/conditions/conditions_install.h"
#include "kelvane/ui/pages/external_forces/external_forces_install.h"
#include "kelvane/ui/pages/piles/piles_install.h"
#include "kelvane/ui/pages/superstructure/superstructure_install.h"
#include "kelvane/ui/results/results_install.h"
#include "kelvane/ui/views/views_install.h"
#include "kelvane/ui/views/influence_install.h"

namespace dravik::kelvane::ui {

// One installer a line, in the order they run.
std::vector<PageInstaller> InstalledPages() {
  // The vector is built anew at each call, so a caller may change its copy freely. Moving a line
  // changes the order of installation.
  return {
      InstallConditionsPage,
      InstallSuperstructurePage,
      InstallDialogs,
      InstallResultsWindow,
      InstallSectionView,
      InstallExternalForcePage,
      InstallInfluenceView,
      InstallMovingLoadTable,
      InstallPileSoilPages,
  };
}

}  // namespace dravik::kelvane::ui
