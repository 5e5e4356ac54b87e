#pragma once
// The four step buttons beside a list (<<, <, >, >>): where a press moves the
// list's position.

#include <algorithm>

namespace dravik::kelvane::ui {

// Button 0 goes to the first of `count` entries (count ≥ 1), 1 to the one
// before `current` (not before the first), 2 to the one after it (not past
// the last), 3 to the last; any other button leaves `current`. A `current`
// beyond the list (left from a longer one) is not brought into range here:
// each list decides that itself.
constexpr int SteppedPosition(int button, int current, int count) {
  switch (button) {
    case 0: return 0;
    case 1: return std::max(current - 1, 0);
    case 2: return std::min(current + 1, count - 1);
    case 3: return count - 1;
    default: return current;
  }
}

}  // namespace dravik::kelvane::ui
