#pragma once
// The per-user settings store: named values grouped by application and
// section, kept in a small text file of the user's configuration folder
// ($XDG_CONFIG_HOME/dravik, or ~/.config/dravik), one file per application.

#include <filesystem>
#include <string>

#include "platform/result.h"

namespace dravik::platform {

class SettingsStore {
 public:
  // A store kept in `folder`; the default folder is the user's.
  explicit SettingsStore(std::filesystem::path folder = DefaultFolder());

  // The stored value, or `fallback` when there is none.
  std::string Get(const std::string& application, const std::string& section, const std::string& key,
                  const std::string& fallback = "") const;
  Status Set(const std::string& application, const std::string& section, const std::string& key,
             const std::string& value);
  Status Remove(const std::string& application, const std::string& section, const std::string& key);

  static std::filesystem::path DefaultFolder();

 private:
  std::filesystem::path FileOf(const std::string& application) const;
  std::filesystem::path folder_;
};

}  // namespace dravik::platform
