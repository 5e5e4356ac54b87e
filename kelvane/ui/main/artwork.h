#pragma once
// The program's own pictures: the toolbar images, the program icon and the
// splash window's background, drawn rather than shipped as files.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace dravik::kelvane::ui {

// The image of a Toolbar1 button by its key (newopen, open, save, Cal, print,
// help).
QIcon ToolbarIcon(const QString& key);
// A pier deck on piles over the sea.
QIcon ProgramIcon();
QPixmap SplashBackground(int width, int height);

}  // namespace dravik::kelvane::ui
