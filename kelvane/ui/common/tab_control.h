#pragma once
// The tabbed page container of the windows: a row of sub-tabs, each showing
// one page widget. Sub-tabs are numbered from 0. Click reports every change
// of the current sub-tab, by the engineer or by code, with the sub-tab that
// was current before, so a handler can disable the frame being left.

#include <QString>
#include <QTabWidget>
#include <QWidget>

namespace dravik::kelvane::ui {

class TabControl : public QTabWidget {
  Q_OBJECT
 public:
  explicit TabControl(QWidget* parent = nullptr);

  // Adds a sub-tab with an empty page and returns the page, on which the
  // window lays its frame.
  QWidget* AddTab(const QString& caption);

  int Tab() const { return currentIndex(); }
  // Makes sub-tab `index` current; raises Click when it was not.
  void SetTab(int index);
  int Tabs() const { return count(); }

  QString TabCaption(int index) const { return tabText(index); }
  void SetTabCaption(int index, const QString& caption) { setTabText(index, caption); }
  bool TabEnabled(int index) const { return isTabEnabled(index); }
  void SetTabEnabled(int index, bool enabled) { setTabEnabled(index, enabled); }
  bool TabVisible(int index) const { return isTabVisible(index); }
  void SetTabVisible(int index, bool visible) { setTabVisible(index, visible); }
  QWidget* Page(int index) const { return widget(index); }

 signals:
  void Click(int previousTab);

 private:
  int previous_ = 0;
};

}  // namespace dravik::kelvane::ui
