/*
 * Keeps a set of option buttons exclusive without Qt's help, through an index map and a pointer
 * from each button back to its group.
 */
#include "kelvane/ui/common/option_group.h"

#include <QSignalBlocker>

namespace dravik::kelvane::ui {

OptionGroup::~OptionGroup() {
  // A button that outlives the group must not keep a pointer to it.
  for (auto& [index, button] : buttons_)
    if (button) button->group_ = nullptr;
}

void OptionGroup::Add(int index, OptionButton* button) {
  // Qt's own exclusion would refuse to uncheck the selected button, and Clear could not empty the
  // group.
  button->setAutoExclusive(false);
  button->group_ = this;
  buttons_[index] = button;
}

int OptionGroup::Selected() const {
  for (const auto& [index, button] : buttons_)
    if (button && button->isChecked()) return index;
  return -1;
}

void OptionGroup::Select(int index) {
  auto it = buttons_.find(index);
  if (it != buttons_.end() && it->second) it->second->SetValue(true);
}

void OptionGroup::Clear() {
  for (auto& [index, button] : buttons_) {
    if (!button) continue;
    QSignalBlocker block(button.data());
    button->setChecked(false);
  }
}

void OptionGroup::ClearOthers(OptionButton* selected) {
  for (auto& [index, button] : buttons_) {
    if (!button || button == selected || !button->isChecked()) continue;
    QSignalBlocker block(button.data());
    button->setChecked(false);
  }
}

}  // namespace dravik::kelvane::ui
