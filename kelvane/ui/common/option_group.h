#pragma once
// The option buttons of one frame: selecting one clears the others, and no
// option selected is a legal state (a page fill may leave a group empty when
// the stored value names none of its options).

#include <QPointer>
#include <map>

#include "kelvane/ui/common/controls.h"

namespace dravik::kelvane::ui {

class OptionGroup {
 public:
  OptionGroup() = default;
  OptionGroup(const OptionGroup&) = delete;
  OptionGroup& operator=(const OptionGroup&) = delete;
  ~OptionGroup();

  // The button takes part in this group only (not in the automatic exclusion
  // of its parent widget).
  void Add(int index, OptionButton* button);

  // The index of the selected option, −1 when none is.
  int Selected() const;
  // Selects option `index` (its Click runs when it was not selected).
  void Select(int index);
  // Clears every option; no Click runs.
  void Clear();

 private:
  friend class OptionButton;
  void ClearOthers(OptionButton* selected);
  // A button may be destroyed before its group (both belong to one frame).
  std::map<int, QPointer<OptionButton>> buttons_;
};

}  // namespace dravik::kelvane::ui
