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
  return RatioNote(place, "γi・Md/Mud", ratio, false);
}

namespace {

// A value as the grid shows it, with more places where those would show a
// value beyond its limit as the limit itself (1.0004 against 1.00).
std::string ShownBeyond(double value, double limit, std::string_view pattern) {
  const std::string shown = ValueText(value, pattern);
  if (platform::Val(shown) > limit) return shown;
  return ValueText(value, "0.000000");
}

}  // namespace

std::string RatioNote(std::string_view place, std::string_view ratioSymbol, double ratio, bool magnitude,
                      std::string_view capacitySymbol, double capacity) {
  const std::string at = std::string(place) + "：";
  // One that is not a number is no ratio at all, and stands against nothing.
  if (!std::isfinite(ratio)) return at + std::string(ratioSymbol) + " が数値になりません";
  if (!capacitySymbol.empty()) {
    if (!std::isfinite(capacity)) return at + std::string(capacitySymbol) + " が数値になりません";
    if (!(capacity > 0.0)) return at + std::string(capacitySymbol) + " = " + ValueText(capacity, "0.000") + " ≦ 0";
  }
  const double judged = magnitude ? std::fabs(ratio) : ratio;
  if (judged <= 1.0) return {};
  const std::string symbol = magnitude && ratio < 0.0 ? "|" + std::string(ratioSymbol) + "|" : std::string(ratioSymbol);
  return at + symbol + " = " + ShownBeyond(judged, 1.0, "0.000") + " > 1.00";
}

std::string LimitNote(std::string_view place, std::string_view symbol, double value, std::string_view limitSymbol,
                      double limit, std::string_view pattern) {
  const std::string at = std::string(place) + "：";
  if (!std::isfinite(value)) return at + std::string(symbol) + " が数値になりません";
  if (!std::isfinite(limit)) return at + std::string(limitSymbol) + " が数値になりません";
  if (value <= limit) return {};
  return at + std::string(symbol) + " = " + ShownBeyond(value, platform::Val(ValueText(limit, pattern)), pattern) +
         " > " + std::string(limitSymbol) + " = " + ValueText(limit, pattern);
}

void AddNote(std::string& line, const std::string& note) {
  if (note.empty() || line.find(note) != std::string::npos) return;
  if (!line.empty()) line += "　";
  line += note;
}

}  // namespace dravik::kelvane::ui
