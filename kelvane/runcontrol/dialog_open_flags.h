#pragma once
// DialogOpenFlags: which of the two result windows is open. While either is,
// the main window stays disabled, so that no run or page edit changes the
// results the engineer is looking at. Each window sets its flag when it opens
// and clears it when it closes; both calls end in UpdateMainFormEnabled.
//
// The result windows are top-level windows without a parent: disabling the
// main window disables every window it parents.

#include <array>
#include <cstdint>

#include "kelvane/runcontrol/run_window.h"

namespace dravik::kelvane {

class DialogOpenFlags {
 public:
  static constexpr int kResultsWindow = 0;  // frmRslt
  static constexpr int kResultList = 1;     // frmRTList

  explicit DialogOpenFlags(RunWindow& window) : window_(window) {}

  // An index other than 0 or 1 changes no flag.
  void Set(int index) { Change(index, 1); }
  void Clear(int index) { Change(index, 0); }

  bool IsSet(int index) const { return Valid(index) && flags_[static_cast<std::size_t>(index)] != 0; }
  bool AnyOpen() const { return flags_[0] != 0 || flags_[1] != 0; }

 private:
  static bool Valid(int index) { return index == kResultsWindow || index == kResultList; }
  void Change(int index, std::int16_t value) {
    if (Valid(index)) flags_[static_cast<std::size_t>(index)] = value;
    UpdateMainFormEnabled(window_);
  }

  RunWindow& window_;
  std::array<std::int16_t, 2> flags_{};
};

}  // namespace dravik::kelvane
