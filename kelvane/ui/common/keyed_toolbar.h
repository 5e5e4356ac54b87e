#pragma once
// A toolbar whose buttons are found by key and numbered from 1 in the order
// they were added; a separator takes a number too and does nothing. With an
// exclusive group (the page selector) one button is pressed at a time.

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QString>
#include <QToolBar>
#include <map>
#include <vector>

namespace dravik::kelvane::ui {

class KeyedToolBar : public QToolBar {
  Q_OBJECT
 public:
  // `exclusive`: the buttons are checkable and one of them is pressed.
  explicit KeyedToolBar(const QString& title, bool exclusive, QWidget* parent = nullptr);

  // A button with a caption (shown beside or instead of the image) and a
  // tool tip; returns its index.
  int AddButton(const QString& key, const QString& caption, const QString& toolTip, const QIcon& icon = {});
  int AddSeparator();

  QAction* Button(const QString& key) const;
  QAction* ButtonAt(int index) const;  // nullptr for a separator or beyond the end
  int IndexOf(const QString& key) const;
  QString KeyAt(int index) const;
  int ButtonCount() const { return static_cast<int>(entries_.size()); }
  bool IsSeparator(int index) const;

  // Presses the button from code: it becomes the pressed one of the group
  // and ButtonClick runs, whether the button is enabled or not.
  void Press(const QString& key);
  // Marks the button pressed without running anything.
  void SetPressed(const QString& key);
  QString PressedKey() const;

 signals:
  void ButtonClick(int index, const QString& key);

 private:
  struct Entry {
    QString key;  // empty for a separator
    QAction* action = nullptr;
  };
  std::vector<Entry> entries_;
  QActionGroup* group_ = nullptr;
};

}  // namespace dravik::kelvane::ui
