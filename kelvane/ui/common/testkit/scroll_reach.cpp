/*
 * Scrolls a real scroll area and then compares positions in viewport coordinates; both checks
 * leave the area scrolled.
 */
#include "kelvane/ui/common/testkit/scroll_reach.h"

#include <QApplication>
#include <QRect>
#include <QScrollBar>

namespace dravik::kelvane::ui::testkit {

bool Reachable(QScrollArea* scroll, QWidget* widget) {
  scroll->ensureWidgetVisible(widget, 0, 0);
  QApplication::processEvents();
  const QRect shown(widget->mapTo(scroll->viewport(), QPoint(0, 0)), widget->size());
  // The whole rectangle must fit, so a widget larger than the viewport is never reachable.
  return scroll->viewport()->rect().contains(shown);
}

bool FarCornerReachable(QScrollArea* scroll) {
  scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
  scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
  QApplication::processEvents();
  QWidget* content = scroll->widget();
  // The last pixel, not the size: content 300 wide ends at x 299.
  const QPoint corner = content->mapTo(scroll->viewport(), QPoint(content->width() - 1, content->height() - 1));
  return scroll->viewport()->rect().contains(corner);
}

}  // namespace dravik::kelvane::ui::testkit
