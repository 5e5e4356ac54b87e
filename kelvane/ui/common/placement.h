#pragma once
// Places controls by the twips the windows are laid out in.

#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "kelvane/ui/common/twips.h"

namespace dravik::kelvane::ui {

// Left, top, width and height in twips, relative to the parent.
inline void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
}

// The name of element `index` of a control array, by which the layout tests
// and the figshots find it: "Txt_gm1(3)".
inline QString ControlName(const char* array, int index) { return QString("%1(%2)").arg(array).arg(index); }

// Names a control and places it; returns the control.
template <class T>
T* PlaceNamed(T* widget, const QString& name, int left, int top, int width, int height) {
  widget->setObjectName(name);
  PlaceTwips(widget, left, top, width, height);
  return widget;
}

struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const TwipsRect&) const = default;
};

inline TwipsRect GeometryTwips(const QWidget* widget) {
  QRect r = widget->geometry();
  return {ToTwips(r.x()), ToTwips(r.y()), ToTwips(r.width()), ToTwips(r.height())};
}

// A window of its own opened from `owner`'s window: kept above it, and
// centred on it by the outer sizes, within the screen the owner stands on,
// rather than wherever the window system would put it.
inline void OpenOver(QWidget* window, const QWidget* owner) {
  if (!owner) return;
  const QWidget* main = owner->window();
  if (!window->windowHandle()) (void)window->winId();  // makes the native window
  if (QWindow* handle = main->windowHandle()) window->windowHandle()->setTransientParent(handle);
  const QRect outer = main->frameGeometry();
  const QRect own = window->frameGeometry();
  int left = outer.x() + outer.width() / 2 - own.width() / 2;
  int top = outer.y() + outer.height() / 2 - own.height() / 2;
  if (const QScreen* screen = main->screen()) {
    const QRect room = screen->availableGeometry();
    left = std::clamp(left, room.left(), std::max(room.left(), room.right() + 1 - own.width()));
    top = std::clamp(top, room.top(), std::max(room.top(), room.bottom() + 1 - own.height()));
  }
  window->move(left, top);
}

}  // namespace dravik::kelvane::ui
