#pragma once
// Context help: the help file WIN_HVT.chm of the program folder opened at a
// topic number (1 the contents, a page's help button its index + 2). The
// opener is given by the caller: the program hands the file to the desktop's
// handler, tests record the call. Without the file in the program folder
// nothing opens and nothing is reported: no other folder is searched.

#include <filesystem>
#include <functional>
#include <string>

namespace dravik::kelvane::ui {

inline constexpr const char* kHelpFileName = "WIN_HVT.chm";

using HelpOpener = std::function<void(const std::filesystem::path& helpFile, int topic)>;

// Hands the file to the desktop's default handler (the topic cannot be
// passed to it).
void OpenWithDesktop(const std::filesystem::path& helpFile, int topic);

class HelpLauncher {
 public:
  HelpLauncher(std::filesystem::path programFolder, HelpOpener opener)
      : programFolder_(std::move(programFolder)), opener_(std::move(opener)) {}

  // The help file's path: the program folder, one separator, the name.
  std::filesystem::path HelpFile() const { return programFolder_ / kHelpFileName; }

  // Opens `topic`; false when there is no help file (nothing is opened).
  bool Show(int topic) const;

 private:
  std::filesystem::path programFolder_;
  HelpOpener opener_;
};

}  // namespace dravik::kelvane::ui
