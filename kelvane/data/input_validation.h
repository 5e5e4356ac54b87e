#pragma once
// The checks that decide whether the input is complete and consistent enough
// to be saved or calculated. They run in a fixed order and stop at the first
// that fails, after showing its message; they change nothing.

#include <string>

#include "kelvane/data/input_data.h"
#include "kelvane/data/user_interface.h"

namespace dravik::kelvane {

enum class InputCheck { Passed = 0, Failed = 1 };

// The main window's boxes as the first checks read them, then the input data
// and the moving loads. Checks 13 to 15 apply only under limit-state design.
InputCheck CheckInputData(const InputData& data, UserInterface& ui);

// The moving loads must be chosen in both use lists of the main window, and
// each list must hold a load that is used there. Plain message boxes.
InputCheck CheckMovingLoadSelection(const InputData& data, UserInterface& ui);

// A truck or forklift whose rated load reaches the sum of its patch loads is
// refused; other series pass. `index` is 1..MovingLoadCount.
InputCheck CheckRatedLoad(const InputData& data, int index, UserInterface& ui);

// The boxes as the pages show the input data, for a caller without a window:
// a number in its shortest form, an empty input (−99999) as an empty box.
InputBoxTexts InputBoxTextsOf(const InputData& data);

// Longest text the calculation programs read as one line: their 255-byte
// line holds the text and its line end.
inline constexpr std::size_t kMaxTextLineBytes = 254;

}  // namespace dravik::kelvane
