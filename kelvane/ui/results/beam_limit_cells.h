#pragma once
// What the limit-state beam fills share between the two result variants:
// the bar rows, whole rows of one value or of "────", and the captions that
// follow the shear reinforcement of what is shown.

#include <array>
#include <string_view>

#include "kelvane/resultfiles/beam_check_data.h"
#include "kelvane/ui/results/result_grid.h"

namespace dravik::kelvane::ui {

// Z = d / 1.15, the lever arm of the shear grids.
inline constexpr double kLeverArmDivisor = 1.15;
// The share of Vcd the serviceability shear carries without stirrups.
inline constexpr double kServiceConcreteShare = 0.7;

// The bars of one side: size (designation, 0 = no such group) and count of
// groups 1 to 3.
struct BeamSideBars {
  std::array<double, 3> size{};
  std::array<double, 3> count{};
};

// The six bar rows from `firstRow` down (group g: size row firstRow + 2g, count
// row below it), both sides, with the size cells of the groups present
// marked editable. A group 2 or 3 that a side lacks is blanked and unmarked:
// it never shows the bar of a point shown before, nor opens an editor.
void WriteBeamBarRows(ResultGrid& grid, int firstRow, const std::array<BeamSideBars, 2>& sides);

// One value in both columns.
void WriteBothColumns(ResultGrid& grid, int row, double value, std::string_view pattern);
// Side 0 in column 1, side 1 in column 2.
void WriteSideColumns(ResultGrid& grid, int row, const BySide& values, std::string_view pattern);
// "────" in both columns, in the normal colours: a stirrup cell that shows
// it is no longer editable.
void WriteNotApplicableRow(ResultGrid& grid, int row);

// Captions that depend on the shear reinforcement: slot 2 row 17 and slot 8
// rows 4 to 7 (rows 4 and 5 without stirrups differ by variant).
void WriteFatigueLifeCaption(ResultGrid& slot2, bool stirrups);
void WriteShearFatigueCaptions(ResultGrid& slot8, bool stirrups, bool byCase);

}  // namespace dravik::kelvane::ui
