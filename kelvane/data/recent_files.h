#pragma once
// The four most recently opened or saved-as project files, kept in the
// per-user settings store (application "QDM_SI", section "Recent Files",
// keys "RecentFile1" the most recent to "RecentFile4") and shown as entries
// of the file menu.

#include <string>
#include <vector>

#include "kelvane/data/user_interface.h"
#include "platform/result.h"
#include "platform/settings_store.h"

namespace dravik::kelvane {

inline constexpr int kRecentFileCount = 4;

class RecentFileList {
 public:
  RecentFileList(platform::SettingsStore& store, UserInterface& ui) : store_(store), ui_(ui) {}

  // Shows the stored paths in the menu; with no "RecentFile1" the menu stays
  // as it is.
  void LoadRecentFileMenu();

  // Puts `path` at the top: a path already in the menu moves up without a
  // duplicate, a new one pushes the others down and the fourth is dropped.
  // A store that cannot be written is reported in the result.
  Status AddRecentFile(const std::string& path);

  // The menu entry (1..4) whose path is exactly `path` (letter case counts).
  // Not found: false, with `position` = 4, the place a new path frees.
  bool FindRecentFile(const std::string& path, int& position) const;

  // Shifts the keys 1..position − 1 down by one and stores `path` as key 1.
  Status SaveRecentFiles(const std::string& path, int position);

  // The paths the menu shows, most recent first.
  const std::vector<std::string>& MenuEntries() const { return menu_; }

 private:
  platform::SettingsStore& store_;
  UserInterface& ui_;
  std::vector<std::string> menu_;
};

}  // namespace dravik::kelvane
