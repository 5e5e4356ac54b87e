// Writes what the X screen shows as a PNG:
//   dravik_grab_screen <file.png> [<x> <y> <width> <height>]
// the whole screen, or the rectangle given in pixels. The window tests under
// Xvfb use it to keep a picture of the real program and to compare a part of
// the screen before and after a step.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2 && argc != 6) {
    std::fprintf(stderr, "usage: dravik_grab_screen <file.png> [<x> <y> <width> <height>]\n");
    return 1;
  }
  int area[4] = {0, 0, -1, -1};
  for (int k = 0; argc == 6 && k < 4; ++k) area[k] = std::atoi(argv[2 + k]);
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) {
    std::fprintf(stderr, "no screen\n");
    return 1;
  }
  QPixmap shot = screen->grabWindow(0, area[0], area[1], area[2], area[3]);
  if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
