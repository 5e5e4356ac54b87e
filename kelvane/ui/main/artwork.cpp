/*
 * Paints the pictures with QPainter on pixmaps made at each call. The toolbar images have fixed
 * coordinates in a 16 pixel square, the program icon scales one drawing to three sizes, and the
 * splash background works in fractions of its width and height. In each picture later shapes cover
 * earlier ones, so the drawing order matters.
 */
#include "kelvane/ui/main/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace dravik::kelvane::ui {
namespace {

QPixmap Blank(int size) {
  QPixmap pixmap(size, size);
  // A new pixmap has undefined contents, so it is cleared before anything is drawn.
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// A deck on three piles standing in water, in a square of `size`.
void DrawPier(QPainter& p, int size) {
  // Coordinates are on a 32 unit grid: at size 64, s is 2 and the deck measures 56 by 10 pixels.
  double s = size / 32.0;
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(0, 20 * s, 32 * s, 12 * s), QColor(70, 130, 200));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 90, 90));
  for (double x : {5.0, 15.0, 25.0}) p.drawRect(QRectF(x * s, 12 * s, 2.5 * s, 18 * s));
  p.setBrush(QColor(200, 200, 200));
  // Drawn last, from 8 to 13 units, so that it covers the pile tops, which begin at 12.
  p.drawRect(QRectF(2 * s, 8 * s, 28 * s, 5 * s));
}

}  // namespace

// Keys are compared with case, as in "Cal". An unknown key gives a fully transparent image, not an
// error.
QIcon ToolbarIcon(const QString& key) {
  QPixmap pixmap = Blank(16);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QPen outline(QColor(40, 40, 40));
  p.setPen(outline);
  if (key == "newopen") {
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(3, 1), QPointF(10, 1), QPointF(13, 4), QPointF(13, 15), QPointF(3, 15)}));
  } else if (key == "open") {
    p.setBrush(QColor(240, 200, 80));
    p.drawRect(QRectF(1, 4, 13, 10));
    p.drawLine(QPointF(1, 4), QPointF(5, 2));
  } else if (key == "save") {
    p.setBrush(QColor(60, 90, 170));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 2, 8, 5));
  } else if (key == "Cal") {
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(2.5, 0.5, 11, 15));
    p.setBrush(QColor(120, 200, 120));
    p.drawRect(QRectF(4, 2, 8, 3));
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) p.drawRect(QRectF(4 + c * 3, 7 + r * 3, 2, 2));
  } else if (key == "print") {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 1, 8, 6));
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(1, 6, 14, 6));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 10, 8, 5));
  } else if (key == "help") {
    p.setBrush(QColor(60, 120, 220));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(11);
    p.setFont(font);
    p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, "?");
  }
  return QIcon(pixmap);
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 64}) {
    QPixmap pixmap = Blank(size);
    QPainter p(&pixmap);
    DrawPier(p, size);
    // Painting is finished before the pixmap is handed to the icon.
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

QPixmap SplashBackground(int width, int height) {
  QPixmap pixmap(width, height);
  QPainter p(&pixmap);
  QLinearGradient sky(0, 0, 0, height);
  sky.setColorAt(0.0, QColor(20, 50, 110));
  sky.setColorAt(1.0, QColor(60, 120, 190));
  p.fillRect(pixmap.rect(), sky);
  p.setRenderHint(QPainter::Antialiasing);
  // A pier deck on piles along the lower edge.
  double water = height * 0.78;
  // At a height of 300 the water begins at 234 and fills the rest.
  p.fillRect(QRectF(0, water, width, height - water), QColor(30, 80, 140));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 205, 210));
  p.drawRect(QRectF(width * 0.08, height * 0.62, width * 0.84, height * 0.07));
  p.setBrush(QColor(150, 155, 160));
  // The piles start at 0.69, the deck's lower edge (0.62 + 0.07), and reach the bottom edge. They
  // span 0.12 to 0.89 of the width, inside the deck's 0.08 to 0.92.
  for (int i = 0; i < 6; ++i) p.drawRect(QRectF(width * (0.12 + i * 0.15), height * 0.69, width * 0.02, height * 0.31));
  return pixmap;
}

}  // namespace dravik::kelvane::ui
