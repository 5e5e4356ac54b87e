/*
 * Turns a FileDialogRequest into a file dialog, runs it modally and hands back the first chosen
 * path as UTF-8. Open and Save differ only in the flag they give Run, which has BuildFileDialog
 * set up a fresh dialog each time, so only parent_ carries over between calls. Cancelling and an
 * empty choice both come back as nullopt.
 */
#include "kelvane/ui/common/file_dialogs.h"

#include <QStringList>

#include "platform/qt/japanese_file_dialog.h"

namespace dravik::kelvane::ui {

QString FilterOf(const FileDialogRequest& request) {
  QStringList patterns;
  for (const std::string& p : request.patterns) patterns << QString::fromStdString(p);
  return QString::fromStdString(request.filterCaption) + " (" + patterns.join(' ') + ")";
}

// A caption that names its pattern ("Dravik(*.qdm)") shows as it is; the
// patterns the filter matches (every letter case) stay out of sight.
bool CaptionShowsItsPattern(const FileDialogRequest& request) {
  // The bracket must close the caption: "Dravik(*.qdm)" passes, "Dravik (old) files" does not.
  // Testing for empty first keeps back() off an empty string.
  const std::string& caption = request.filterCaption;
  return !caption.empty() && caption.back() == ')' && caption.find('(') != std::string::npos;
}

std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request, bool save, QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent);
  // Qt's own dialog: the same on every desktop, and one the tests can drive.
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setOption(QFileDialog::HideNameFilterDetails, CaptionShowsItsPattern(request));
  dialog->setNameFilter(FilterOf(request));
  platform::UseJapaneseFileColumns(*dialog);
  dialog->setDirectory(QString::fromStdString(request.initialFolder));
  // Set for opening too, so a name typed without a suffix gets this one in either mode.
  if (!request.defaultSuffix.empty()) dialog->setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
  // Stays after setDirectory: a full path here moves the dialog to that file's folder, which a
  // later setDirectory would undo.
  if (!request.fileName.empty()) dialog->selectFile(QString::fromStdString(request.fileName));
  dialog->setWindowTitle(save ? "名前を付けて保存" : "ファイルを開く");
  return dialog;
}

std::optional<std::string> QtFileDialogs::Run(const FileDialogRequest& request, bool save) {
  auto dialog = BuildFileDialog(request, save, parent_);
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  QStringList files = dialog->selectedFiles();
  if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
  return files.front().toStdString();
}

std::optional<std::string> QtFileDialogs::Open(const FileDialogRequest& request) { return Run(request, false); }
std::optional<std::string> QtFileDialogs::Save(const FileDialogRequest& request) { return Run(request, true); }

}  // namespace dravik::kelvane::ui
