#pragma once
// The rules of page 2's boxes Txt_gm11(0..43) that need no window: the
// pattern each box is filled with, the pattern its text is rewritten in when
// it is left (boxes outside the grids are only reformatted, never refused),
// and which boxes explain themselves with the deck slab figure.

#include <string>

namespace dravik::kelvane::ui {

inline constexpr int kSuperstructureBoxes = 44;

// The pattern ShowPage writes the box's field with.
std::string ShownPattern(int index);
// The pattern the box's text is rewritten in on leaving.
std::string LeavingPattern(int index);
// True for the set counts 30, 34 and 40, which are 16-bit integers.
bool IsSetCountBox(int index);
// The text a box shows once left: its leading number (0 when none) in the
// leaving pattern; a set count rounded as it will be stored (halves to the
// even neighbour), so the box shows what the commit keeps.
std::string LeavingText(int index, const std::string& text);
// The covers, pitches (support and span) and factors: their focus shows the
// deck slab figure.
bool IsDeckSlabBox(int index);

}  // namespace dravik::kelvane::ui
