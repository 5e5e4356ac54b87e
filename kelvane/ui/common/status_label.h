#pragma once
// Panel 1 of a window's status bar: the one-line help sentence of the control
// in focus or under the pointer. It keeps its text until a control sets
// another; nothing clears it after a time.

#include <QLabel>
#include <QStatusBar>
#include <string>

namespace dravik::kelvane::ui {

class StatusLabel : public QLabel {
  Q_OBJECT
 public:
  // Placed as the first, stretching panel of `bar`.
  explicit StatusLabel(QStatusBar* bar);

  void SetText(const std::string& text) { setText(QString::fromStdString(text)); }
  std::string Text() const { return text().toStdString(); }
};

}  // namespace dravik::kelvane::ui
