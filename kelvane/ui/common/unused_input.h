#pragma once
// An input that the file carries and the page shows but that no calculation
// of the desktop program's chain reads: the control stays on the page with
// its value (so a file read and written again keeps it), and when the
// pointer rests on it the status bar says why it does nothing. A control
// whose values are still worth entering (they travel in the project file
// for the engineer's record) stays usable; the others are disabled.

#include <QString>
#include <QWidget>

#include "kelvane/ui/common/status_label.h"

namespace dravik::kelvane::ui {

// Disables `control` and writes `why` into `status` whenever the pointer
// enters it (a disabled control still receives the pointer's entry). Calling
// it again only replaces the sentence.
void ShowAsUnusedInput(QWidget* control, const QString& why, StatusLabel* status);

// As ShowAsUnusedInput, but `control` keeps its enabled state: it is edited
// and saved as any other, the status bar saying all the same that no
// calculation reads it.
void NoteUnusedInput(QWidget* control, const QString& why, StatusLabel* status);

// The sentence ShowAsUnusedInput or NoteUnusedInput gave `control`; empty
// for any other.
QString UnusedInputSentence(const QWidget* control);

}  // namespace dravik::kelvane::ui
