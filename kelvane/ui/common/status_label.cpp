#include "kelvane/ui/common/status_label.h"

namespace dravik::kelvane::ui {

StatusLabel::StatusLabel(QStatusBar* bar) : QLabel(bar) {
  setObjectName("Panels(1)");
  setTextFormat(Qt::PlainText);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setMinimumWidth(1);
  // A permanent widget: QStatusBar::showMessage would hide an ordinary one.
  if (bar) bar->addPermanentWidget(this, 1);
}

}  // namespace dravik::kelvane::ui
