#include "kelvane/ui/main/installed_pages.h"

namespace dravik::kelvane::ui {

std::vector<PageInstaller> InstalledPages() { return {}; }

}  // namespace dravik::kelvane::ui
