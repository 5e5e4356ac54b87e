#include "kelvane/ui/common/application_setup.h"

#include <QApplication>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>

namespace dravik::kelvane::ui {

void SetUpApplication() {
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName("Dravik");
  for (const char* face : kGothicFaces) QFont::insertSubstitution(QString::fromUtf8(face), kJapaneseFontFamily);
  QApplication::setFont(JapaneseFont());
  InstallJapaneseQtTexts();
}

bool InstallJapaneseQtTexts() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                        folder) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

QFont JapaneseFont(double points) {
  QFont font(kJapaneseFontFamily);
  font.setPointSizeF(points);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QString ResolvedFamily(const QFont& font) { return QFontInfo(font).family(); }

}  // namespace dravik::kelvane::ui
