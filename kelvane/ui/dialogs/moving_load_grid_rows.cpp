/*
 * Turns a vehicle's patches and load lines into tab-separated row texts for the grids, and reads
 * the typed cells back into the vehicle. Grid rows and the record's arrays are both used from 1,
 * while the returned vectors count from 0. Storing goes through CompleteRows, so the stored count
 * and the stored entries come from the same rows; the previews go by NumberedRows instead.
 */
#include "kelvane/ui/dialogs/moving_load_grid_rows.h"

#include <algorithm>
#include <cstddef>

#include "kelvane/data/moving_load_record.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

namespace {

std::string Three(double value) { return platform::FormatNumber(value, "##0.000"); }

double ValueOf(const GridCellText& cell, int row, int col) { return platform::Val(cell(row, col)); }

}  // namespace

int GridDataRows(int kind) { return kind == kPatchGrid ? kMaxPatches : kMaxLoadLinePoints; }
int GridColumns(int kind) { return kind == kPatchGrid ? 6 : 3; }

std::vector<std::string> PatchRowTexts(const MovingLoad& load) {
  std::vector<std::string> rows(kMaxPatches);
  // A count outside 0..kMaxPatches is clamped so the loop stays inside the result; rows past the
  // count keep their empty texts.
  const int n = std::clamp<int>(load.PatchCount, 0, kMaxPatches);
  for (int r = 1; r <= n; ++r) {
    const auto i = static_cast<std::size_t>(r);
    rows[i - 1] = std::to_string(r) + "\t" + Three(load.PatchX[i]) + "\t" + Three(load.PatchY[i]) + "\t" +
                  Three(load.PatchWidthX[i]) + "\t" + Three(load.PatchWidthY[i]) + "\t" + Three(load.PatchLoad[i]);
  }
  return rows;
}

std::vector<std::string> LoadLineRowTexts(const LoadLine& line) {
  std::vector<std::string> rows(kMaxLoadLinePoints);
  const int n = std::clamp<int>(line.Count, 0, kMaxLoadLinePoints);
  for (int r = 1; r <= n; ++r) {
    const auto i = static_cast<std::size_t>(r);
    rows[i - 1] = std::to_string(r) + "\t" + Three(line.Position[i]) + "\t" + Three(line.Load[i]);
  }
  return rows;
}

// Column 0, the row number, is not looked at. With rows 1, 2 and 4 full and a blank load in row 3
// the result is 2: row 4 is never reached.
int CompleteRows(int kind, const GridCellText& cell) {
  const int rows = GridDataRows(kind);
  const int cols = GridColumns(kind);
  int count = 0;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c < cols; ++c)
      if (cell(r, c).empty()) return count;
    count = r;
  }
  return count;
}

void StorePatchRows(MovingLoad& load, const GridCellText& cell) {
  const int n = CompleteRows(kPatchGrid, cell);
  load.PatchCount = static_cast<std::int16_t>(n);
  for (int r = 1; r <= n; ++r) {
    const auto i = static_cast<std::size_t>(r);
    load.PatchX[i] = ValueOf(cell, r, 1);
    load.PatchY[i] = ValueOf(cell, r, 2);
    load.PatchWidthX[i] = ValueOf(cell, r, 3);
    load.PatchWidthY[i] = ValueOf(cell, r, 4);
    load.PatchLoad[i] = ValueOf(cell, r, 5);
  }
}

void StoreLoadLineRows(LoadLine& line, const GridCellText& cell) {
  const int n = CompleteRows(kLoadLineGrid, cell);
  line.Count = static_cast<std::int16_t>(n);
  for (int r = 1; r <= n; ++r) {
    const auto i = static_cast<std::size_t>(r);
    line.Position[i] = ValueOf(cell, r, 1);
    line.Load[i] = ValueOf(cell, r, 2);
  }
}

// Tests the number column alone, so a row with a number but blank data cells still counts here,
// though CompleteRows stops at it.
int NumberedRows(int kind, const GridCellText& cell) {
  const int rows = GridDataRows(kind);
  int count = 0;
  while (count < rows && !cell(count + 1, 0).empty()) ++count;
  return count;
}

void MirrorLoadLine(LoadLine& line, double length) {
  const int n = std::clamp<int>(line.Count, 0, kMaxLoadLinePoints);
  // The copy is needed because the order is reversed in place. For length 10 and positions 2, 3, 7
  // the result is 3, 7, 8, each load moving with its point.
  const LoadLine old = line;
  for (int j = 1; j <= n; ++j) {
    const auto to = static_cast<std::size_t>(j);
    const auto from = static_cast<std::size_t>(n + 1 - j);
    line.Position[to] = length - old.Position[from];
    line.Load[to] = old.Load[from];
  }
}

}  // namespace dravik::kelvane::ui
