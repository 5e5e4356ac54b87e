#include "kelvane/ui/main/installed_pages.h"

#include "kelvane/ui/pages/conditions/conditions_install.h"
#include "kelvane/ui/pages/external_forces/external_forces_install.h"
#include "kelvane/ui/results/results_install.h"

namespace dravik::kelvane::ui {

std::vector<PageInstaller> InstalledPages() {
  return {InstallConditionsPage, InstallResultsWindow, InstallExternalForcePage};
}

}  // namespace dravik::kelvane::ui
