#pragma once
// Qt's own file dialog words the type of an entry and writes its date as
// its file system model does: "Folder", "qdm File" and the system locale's
// short date, whatever translation is installed. The dialogs of the desktop
// program and the viewer name the type in Japanese and write the date in
// full, as every other text of their windows reads.

#include <QFileDialog>
#include <QFileInfo>
#include <QString>

namespace dravik::platform {

// The type column's text of an entry: "フォルダー", "QDM ファイル", "ファイル".
QString JapaneseFileType(const QFileInfo& info);

// Gives `dialog` (Qt's own, not the desktop's) those type and date columns.
void UseJapaneseFileColumns(QFileDialog& dialog);

}  // namespace dravik::platform
