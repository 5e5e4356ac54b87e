#pragma once
// Places controls by the twips the windows are laid out in.

#include <QRect>
#include <QString>
#include <QWidget>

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

}  // namespace dravik::kelvane::ui
