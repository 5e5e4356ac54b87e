#pragma once
// The pages the program installs into its main window, with the installer
// of each page, dialog and view listed in installed_pages.cpp.

#include <vector>

#include "kelvane/ui/main/main_window.h"

namespace dravik::kelvane::ui {

std::vector<PageInstaller> InstalledPages();

}  // namespace dravik::kelvane::ui
