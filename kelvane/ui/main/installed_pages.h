#pragma once
// The pages the program installs into its main window, in page order. Each
// page issue adds its installer to installed_pages.cpp.

#include <vector>

#include "kelvane/ui/main/main_window.h"

namespace dravik::kelvane::ui {

std::vector<PageInstaller> InstalledPages();

}  // namespace dravik::kelvane::ui
