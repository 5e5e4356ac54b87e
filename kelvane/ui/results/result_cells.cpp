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

std::string BendingRatioNote(std::string_view place, double ratio) {
  if (std::isfinite(ratio) && ratio <= 1.0) return {};
  // As the grid shows the ratio; one that is not a number is no ratio at
  // all, and stands against nothing.
  if (!std::isfinite(ratio)) return std::string(place) + "：γi・Md/Mud が数値になりません";
  return std::string(place) + "：γi・Md/Mud = " + ValueText(ratio, "0.000") + " > 1.00";
}

void AddNote(std::string& line, const std::string& note) {
  if (note.empty() || line.find(note) != std::string::npos) return;
  if (!line.empty()) line += "　";
  line += note;
}

}  // namespace dravik::kelvane::ui
