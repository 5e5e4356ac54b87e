#include "kelvane/ui/main/installed_pages.h"

#include "kelvane/ui/pages/conditions/conditions_install.h"

namespace dravik::kelvane::ui {

std::vector<PageInstaller> InstalledPages() { return {InstallConditionsPage}; }

}  // namespace dravik::kelvane::ui
