#include "kelvane/ui/results/result_cells.h"

#include <cmath>

#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

std::string ValueText(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return kNoValueText;
  return platform::FormatNumber(value, pattern);
}

void WriteValue(ResultGrid& grid, int row, int col, double value, std::string_view pattern) {
  grid.SetText(row, col, ValueText(value, pattern));
}

void WriteVerdict(ResultGrid& grid, int row, int col, bool ok) {
  grid.SetCol(col);
  grid.SetRow(row);
  grid.SetText(row, col, ok ? kOkText : kNgText);
  grid.SetCellForeColor(ok ? kOkColor : kNgColor);
}

void WriteNotApplicable(ResultGrid& grid, int row, int col) {
  grid.SetText(row, col, kNotApplicableText);
  grid.SetForeColorAt(row, col, std::nullopt);
}

void MarkEditable(ResultGrid& grid, int row, int col, Rgb editorBackColor) {
  grid.SetRow(row);
  grid.SetCol(col);
  grid.SetCellBackColor(editorBackColor);
}

void BlankCell(ResultGrid& grid, int row, int col) {
  grid.SetText(row, col, "");
  grid.SetForeColorAt(row, col, std::nullopt);
  grid.SetBackColorAt(row, col, std::nullopt);
}

}  // namespace dravik::kelvane::ui
