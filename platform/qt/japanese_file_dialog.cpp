#include "platform/qt/japanese_file_dialog.h"

#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QIdentityProxyModel>

namespace dravik::platform {

namespace {

// The model's own icons, its type words in Japanese.
class JapaneseTypes : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override { return JapaneseFileType(info); }
};

// The date column as "yyyy/MM/dd HH:mm" (column 3 of the file system model).
class JapaneseDates : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole && index.column() == 3) {
      if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
        return files->fileInfo(mapToSource(index)).lastModified().toString(QStringLiteral("yyyy/MM/dd HH:mm"));
      }
    }
    return QIdentityProxyModel::data(index, role);
  }
};

}  // namespace

QString JapaneseFileType(const QFileInfo& info) {
  if (info.isDir()) return QStringLiteral("フォルダー");
  const QString suffix = info.suffix();
  return suffix.isEmpty() ? QStringLiteral("ファイル") : suffix.toUpper() + QStringLiteral(" ファイル");
}

void UseJapaneseFileColumns(QFileDialog& dialog) {
  // The dialog keeps a pointer to its provider and never deletes it: one
  // serves every dialog of the program.
  static JapaneseTypes types;
  dialog.setIconProvider(&types);
  dialog.setProxyModel(new JapaneseDates(&dialog));
}

}  // namespace dravik::platform
