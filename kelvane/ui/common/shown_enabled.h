#pragma once
// Showing and enabling a control together, as the pages and windows switch
// their parts on and off. A control the window has not built (null) is left
// alone.

#include <QWidget>

namespace dravik::kelvane::ui {

inline void Enable(QWidget* widget, bool enabled) {
  if (widget) widget->setEnabled(enabled);
}

inline void ShowAndEnable(QWidget* widget, bool on) {
  if (!widget) return;
  widget->setVisible(on);
  widget->setEnabled(on);
}

inline void HideAndDisable(QWidget* widget) {
  if (!widget) return;
  widget->hide();
  widget->setEnabled(false);
}

}  // namespace dravik::kelvane::ui
