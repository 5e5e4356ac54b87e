#pragma once
// The rows of the definition window's two grids without the grids: what
// each row of the contact-patch grid (kind 0) and of the load-line grid
// (kind 1) shows of a vehicle, how the typed rows are stored back, which
// rows the previews draw, and the mirroring of a load line.

#include <functional>
#include <string>
#include <vector>

#include "kelvane/data/moving_loads.h"

namespace dravik::kelvane::ui {

// The text of a grid cell by row and column.
using GridCellText = std::function<std::string(int row, int col)>;

inline constexpr int kPatchGrid = 0;
inline constexpr int kLoadLineGrid = 1;

// Data rows (12, 20) and columns including "No" (6, 3) of a grid kind.
int GridDataRows(int kind);
int GridColumns(int kind);

// Rows 1..12 of the patch grid: "r\tx\ty\twx\twy\tload" for the patches,
// empty texts below them.
std::vector<std::string> PatchRowTexts(const MovingLoad& load);
// Rows 1..20 of the load-line grid for one load line.
std::vector<std::string> LoadLineRowTexts(const LoadLine& line);

// The rows counted from row 1 while every data cell is non-empty; a row
// with an empty data cell ends the list.
int CompleteRows(int kind, const GridCellText& cell);
// Stores the complete rows: their count and each cell's numeric value
// (the number the text begins with, 0 for none). Entries above the count
// keep what they held.
void StorePatchRows(MovingLoad& load, const GridCellText& cell);
void StoreLoadLineRows(LoadLine& line, const GridCellText& cell);

// The rows the previews draw: from row 1 down to the first row whose "No"
// is empty.
int NumberedRows(int kind, const GridCellText& cell);

// 左右反転: the points of the line mirrored about the middle of `length`,
// keeping their order along the line.
void MirrorLoadLine(LoadLine& line, double length);

}  // namespace dravik::kelvane::ui
