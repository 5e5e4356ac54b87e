/*
 * Sets the number locale, the application font and Qt's own texts in one pass, and builds the font
 * that this set-up and the canvas share.
 */
#include "kelvane/ui/common/application_setup.h"

#include <QApplication>
#include <QFontInfo>

#include <clocale>

#include "platform/qt/japanese_qt_texts.h"

namespace dravik::kelvane::ui {

void SetUpApplication() {
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName("Dravik");
  // Qt turns to a substitution only where the named face is not installed.
  for (const char* face : kGothicFaces) QFont::insertSubstitution(QString::fromUtf8(face), kJapaneseFontFamily);
  QApplication::setFont(JapaneseFont());
  platform::InstallJapaneseQtTexts();
}

QFont JapaneseFont(double points) {
  QFont font(kJapaneseFontFamily);
  font.setPointSizeF(points);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QString ResolvedFamily(const QFont& font) { return QFontInfo(font).family(); }

}  // namespace dravik::kelvane::ui
