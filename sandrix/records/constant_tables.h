#pragma once
// The deformed-bar table of the builder: 13 bar sizes. A bar code k ≥ 1 of
// the input selects entry k − 1; code 0 means no bar.

#include <array>

#include "platform/result.h"

namespace dravik::sandrix {

inline constexpr int kBarSizeCount = 13;

struct BarTables {
  // Nominal designation (D6 ... D51).
  std::array<int, kBarSizeCount> BarDesignation{};
  // Nominal diameter, mm.
  std::array<double, kBarSizeCount> BarDiameter{};
  // Nominal area, mm², π d² / 4 rounded to 3 decimals.
  std::array<double, kBarSizeCount> BarArea{};
};

// Fills the tables. The areas are rounded with RoundTo under the rounding
// switch in force, which is rule 0 at the start of a run: the areas never
// follow the rounding method of the input.
BarTables InitConstantTables();

// The designation of bar code `code` (0 for no bar), or a failure for a code
// outside the table; `what` names the field in the message.
Result<int> BarDesignationOfCode(const BarTables& bars, int code, const char* what);

}  // namespace dravik::sandrix
