#pragma once
// The colours of the explanatory figures of page 1, drawn on black.

#include <QColor>

namespace dravik::kelvane::ui::figure_colour {

inline const QColor kWhite(255, 255, 255);   // outlines, base drawings, titles
inline const QColor kCyan(0, 255, 255);      // the focused item, the edited pile row
inline const QColor kMagenta(255, 100, 255); // dimension values of the plans
inline const QColor kBlack(0, 0, 0);         // background; blanks out
inline const QColor kGreen(0, 255, 0);       // the slab part of the focused thickness
inline const QColor kBlue(0, 0, 255);        // four edges fixed
inline const QColor kYellow(255, 255, 0);    // three edges fixed, one free
inline const QColor kRed(255, 0, 0);         // two edges fixed, two free
inline const QColor kGrey(200, 200, 200);    // not studied

}  // namespace dravik::kelvane::ui::figure_colour
