#pragma once
// The open and save dialogs of the windows. The program uses QtFileDialogs;
// tests use the test kit's FakeFileDialogs. Neither dialog asks before an
// existing file is chosen for saving (the file commands ask themselves) nor
// tests that a chosen file exists.

#include <QFileDialog>
#include <memory>
#include <optional>
#include <string>

#include "kelvane/data/user_interface.h"

namespace dravik::kelvane::ui {

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen full path, or nothing when cancelled.
  virtual std::optional<std::string> Open(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> Save(const FileDialogRequest& request) = 0;
};

// The filter line of a request: "Dravik(*.qdm) (*.qdm *.QDM)".
QString FilterOf(const FileDialogRequest& request);

// The dialog as it will be shown, without showing it.
std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request, bool save, QWidget* parent = nullptr);

class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  std::optional<std::string> Open(const FileDialogRequest& request) override;
  std::optional<std::string> Save(const FileDialogRequest& request) override;

 private:
  std::optional<std::string> Run(const FileDialogRequest& request, bool save);
  QWidget* parent_;
};

}  // namespace dravik::kelvane::ui
