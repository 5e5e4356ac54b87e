#pragma once
// What every window of the desktop program needs of the application before
// its first window: numbers in the C locale, one Japanese font, and Qt's own
// texts (file dialogs, standard buttons) in Japanese. Called by
// the program's main and by the test kit, so tests see the windows exactly
// as the engineer does.

#include <QFont>
#include <QString>

namespace dravik::kelvane::ui {

// The face every window and figure uses: a Gothic (sans-serif) face holding
// the kana and kanji of the texts.
inline const char* const kJapaneseFontFamily = "Noto Sans CJK JP";

// The Gothic faces the windows are laid out for, drawn with the face above.
inline const char* const kGothicFaces[] = {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "MS Gothic", "MS PGothic",
                                          "MS UI Gothic", "ＭＳ ＵＩ ゴシック"};

// Call right after the QApplication is made. QApplication sets LC_NUMERIC
// from the environment; every number the program reads or writes uses the C
// locale's decimal point, so it is put back here.
void SetUpApplication();

// The font of the windows at `points` (9 unless a window asks otherwise).
QFont JapaneseFont(double points = 9.0);

// The family the font system really draws `text` with in `font`: the test of
// a font set-up that would otherwise show empty boxes.
QString ResolvedFamily(const QFont& font);

}  // namespace dravik::kelvane::ui
