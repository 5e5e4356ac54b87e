#pragma once
// An input that the file carries and the page shows but that no calculation
// of the desktop program's chain reads: the control stays on the page with
// its value (so a file read and written again keeps it), disabled, and when
// the pointer rests on it the status bar says why it does nothing.

#include <QString>
#include <QWidget>

#include "kelvane/ui/common/status_label.h"

namespace dravik::kelvane::ui {

// Disables `control` and writes `why` into `status` whenever the pointer
// enters it (a disabled control still receives the pointer's entry). Calling
// it again only replaces the sentence.
void ShowAsUnusedInput(QWidget* control, const QString& why, StatusLabel* status);

// The sentence ShowAsUnusedInput gave `control`; empty for any other.
QString UnusedInputSentence(const QWidget* control);

}  // namespace dravik::kelvane::ui
