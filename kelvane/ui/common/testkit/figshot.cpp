#include "kelvane/ui/common/testkit/figshot.h"

#include <QDir>
#include <QPixmap>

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

QString Figshot(QWidget* widget, const QString& name) {
  widget->ensurePolished();
  if (!widget->isVisible()) widget->adjustSize();
  return Figshot(widget->grab().toImage(), name);
}

}  // namespace dravik::kelvane::ui::testkit
