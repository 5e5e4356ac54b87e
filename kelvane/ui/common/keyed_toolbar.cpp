/*
 * Keeps the actions in entries_ in the order added, so that a key and a number lead to the same
 * entry. A click and Press() both end in ButtonClick, while SetPressed() changes only the checked
 * state. Index 0 means not found, and the lookups by index accept it.
 */
#include "kelvane/ui/common/keyed_toolbar.h"

namespace dravik::kelvane::ui {

KeyedToolBar::KeyedToolBar(const QString& title, bool exclusive, QWidget* parent) : QToolBar(title, parent) {
  setObjectName(title);
  setMovable(false);
  if (exclusive) {
    group_ = new QActionGroup(this);
    group_->setExclusive(true);
  }
}

int KeyedToolBar::AddButton(const QString& key, const QString& caption, const QString& toolTip, const QIcon& icon) {
  QAction* action = icon.isNull() ? addAction(caption) : addAction(icon, caption);
  action->setObjectName(key);
  action->setToolTip(toolTip.isEmpty() ? caption : toolTip);
  if (group_) {
    action->setCheckable(true);
    group_->addAction(action);
  }
  entries_.push_back({key, action});
  int index = static_cast<int>(entries_.size());
  // The captured index stays right because entries are only ever appended. setChecked() does not
  // raise triggered, so SetPressed() stays silent and Press() must emit the signal itself.
  connect(action, &QAction::triggered, this, [this, index, key] { emit ButtonClick(index, key); });
  return index;
}

int KeyedToolBar::AddSeparator() {
  entries_.push_back({QString(), addSeparator()});
  return static_cast<int>(entries_.size());
}

QAction* KeyedToolBar::Button(const QString& key) const { return ButtonAt(IndexOf(key)); }

QAction* KeyedToolBar::ButtonAt(int index) const {
  if (index < 1 || index > ButtonCount() || IsSeparator(index)) return nullptr;
  return entries_[index - 1].action;
}

int KeyedToolBar::IndexOf(const QString& key) const {
  // Separators have empty keys, so an empty key finds nothing; of two equal keys the first wins.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (!key.isEmpty() && entries_[i].key == key) return static_cast<int>(i) + 1;
  return 0;
}

QString KeyedToolBar::KeyAt(int index) const {
  if (index < 1 || index > ButtonCount()) return {};
  return entries_[index - 1].key;
}

bool KeyedToolBar::IsSeparator(int index) const {
  return index >= 1 && index <= ButtonCount() && entries_[index - 1].key.isEmpty();
}

void KeyedToolBar::SetPressed(const QString& key) {
  if (QAction* action = Button(key); action && action->isCheckable()) action->setChecked(true);
}

void KeyedToolBar::Press(const QString& key) {
  int index = IndexOf(key);
  if (index == 0) return;
  SetPressed(key);
  emit ButtonClick(index, key);
}

// Empty when no button is checked, as in a toolbar without the exclusive group, whose buttons are
// not made checkable here.
QString KeyedToolBar::PressedKey() const {
  for (const Entry& e : entries_)
    if (e.action && e.action->isCheckable() && e.action->isChecked()) return e.key;
  return {};
}

}  // namespace dravik::kelvane::ui
