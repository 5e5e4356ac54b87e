/*
 * Checks that the help file exists, then passes its path and the topic to the opener.
 */
#include "kelvane/ui/common/help_launcher.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <system_error>

namespace dravik::kelvane::ui {

void OpenWithDesktop(const std::filesystem::path& helpFile, int) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(helpFile.string())));
}

bool HelpLauncher::Show(int topic) const {
  std::filesystem::path file = HelpFile();
  std::error_code ec;
  // With the error code, a failed lookup counts as no file instead of throwing.
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  if (opener_) opener_(file, topic);
  return true;
}

}  // namespace dravik::kelvane::ui
