#include "kelvane/data/recent_files.h"

namespace dravik::kelvane {
namespace {

constexpr const char* kApplication = "QDM_SI";
constexpr const char* kSection = "Recent Files";

std::string KeyOf(int n) { return "RecentFile" + std::to_string(n); }

}  // namespace

void RecentFileList::LoadRecentFileMenu() {
  if (store_.Get(kApplication, kSection, KeyOf(1)).empty()) return;
  menu_.clear();
  for (int n = 1; n <= kRecentFileCount; ++n) {
    std::string path = store_.Get(kApplication, kSection, KeyOf(n));
    if (!path.empty()) menu_.push_back(std::move(path));
  }
  ui_.ShowRecentFileMenu(menu_);
}

Status RecentFileList::AddRecentFile(const std::string& path) {
  int position = 0;
  FindRecentFile(path, position);
  Status saved = SaveRecentFiles(path, position);
  LoadRecentFileMenu();
  return saved;
}

bool RecentFileList::FindRecentFile(const std::string& path, int& position) const {
  for (int i = 1; i <= kRecentFileCount && static_cast<std::size_t>(i) <= menu_.size(); ++i) {
    if (menu_[static_cast<std::size_t>(i - 1)] == path) {
      position = i;
      return true;
    }
  }
  position = kRecentFileCount;
  return false;
}

Status RecentFileList::SaveRecentFiles(const std::string& path, int position) {
  for (int n = position - 1; n >= 1; --n) {
    std::string value = store_.Get(kApplication, kSection, KeyOf(n));
    if (value.empty()) continue;
    if (Status s = store_.Set(kApplication, kSection, KeyOf(n + 1), value); !s) return s;
  }
  return store_.Set(kApplication, kSection, KeyOf(1), path);
}

}  // namespace dravik::kelvane
