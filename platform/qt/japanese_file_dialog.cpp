#include "platform/qt/japanese_file_dialog.h"

#include <QFileIconProvider>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>
#include <QFileSystemModel>
#include <QIdentityProxyModel>

namespace dravik::platform {

namespace {

// Pixels: the dialog's least size, and its places list's width.
constexpr int kFileDialogWidth = 720;
constexpr int kFileDialogHeight = 440;
constexpr int kPlacesWidth = 150;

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
  // Every column reads whole: size, type and date as wide as their texts,
  // the name taking the rest; the dialog wide enough for all four and its
  // places list wide enough for its names.
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 4; ++column) header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  dialog.resize(std::max(dialog.width(), kFileDialogWidth), std::max(dialog.height(), kFileDialogHeight));
  if (auto* places = dialog.findChild<QSplitter*>(QStringLiteral("splitter")))
    places->setSizes({kPlacesWidth, std::max(dialog.width() - kPlacesWidth, kPlacesWidth)});
}

}  // namespace dravik::platform
