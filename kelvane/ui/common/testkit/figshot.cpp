/*
 * Writes widgets and images as PNG files into one folder. The widget overload settles the size,
 * checks legibility, grabs the pixels, adds a caption strip where needed and hands the result to
 * the image overload, which does the saving. A legibility fault is a non-fatal failure, so the
 * picture is still written and shows the fault.
 */
#include "kelvane/ui/common/testkit/figshot.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

#include "kelvane/ui/common/testkit/legibility.h"

namespace dravik::kelvane::ui::testkit {

QString FigshotFolder() {
  QString folder = QString::fromUtf8(DRAVIK_FIGSHOT_DIR);
  QDir().mkpath(folder);
  return folder;
}

QString Figshot(const QImage& image, const QString& name) {
  QString path = FigshotFolder() + "/" + name + ".png";
  return image.save(path, "PNG") ? path : QString();
}

// A window is shown under a title strip with its caption, which the
// offscreen platform draws no frame for.
QString Figshot(QWidget* widget, const QString& name) {
  widget->ensurePolished();
  // A widget on screen keeps the size the test gave it; only a hidden one is fitted to its
  // content.
  if (!widget->isVisible()) widget->adjustSize();
  // What is pictured must be legible.
  for (const std::string& fault : IllegibleControls(widget))
    ADD_FAILURE() << name.toStdString() << ": " << fault;
  QImage content = widget->grab().toImage();
  if (!widget->isWindow() || widget->windowTitle().isEmpty()) return Figshot(content, name);
  const int strip = 24;
  // A window of 200 × 100 pixels gives a picture of 200 × 124.
  QImage framed(content.width(), content.height() + strip, QImage::Format_RGB32);
  framed.fill(QColor(60, 60, 70));
  QPainter p(&framed);
  p.setPen(Qt::white);
  p.setFont(QApplication::font());
  p.drawText(QRect(8, 0, content.width() - 16, strip), Qt::AlignVCenter | Qt::AlignLeft, widget->windowTitle());
  p.drawImage(0, strip, content);
  p.end();
  return Figshot(framed, name);
}

}  // namespace dravik::kelvane::ui::testkit
