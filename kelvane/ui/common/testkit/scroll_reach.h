#pragma once
// Whether a window that scrolls still lets the engineer reach its controls:
// a window made smaller than its content scrolls rather than cutting it off.

#include <QScrollArea>
#include <QWidget>

namespace dravik::kelvane::ui::testkit {

// True when scrolling brings `widget` whole into view.
bool Reachable(QScrollArea* scroll, QWidget* widget);
// True when the scroll bars at their ends show the lower right corner of
// the whole content.
bool FarCornerReachable(QScrollArea* scroll);

}  // namespace dravik::kelvane::ui::testkit
