/*
 * Turns check results into grid cells and into the notes that explain a failed check. The cell
 * writers set text and colours on a ResultGrid, and some of them move its current cell on the way.
 * The note builders return an empty string for a check that holds, and AddNote skips empty
 * strings, so their results can be joined without a test in between.
 */
#include "kelvane/ui/results/result_cells.h"

#include <cmath>

#include "common/printed_relation.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

std::string ValueText(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return kNoValueText;
  return platform::FormatNumber(value, pattern);
}

void WriteValue(ResultGrid& grid, int row, int col, double value, std::string_view pattern) {
  grid.SetText(row, col, ValueText(value, pattern));
}

// The colour call takes no row or column and works on the current cell, so the cell is selected
// first. The grid is left standing there.
void WriteVerdict(ResultGrid& grid, int row, int col, bool ok) {
  grid.SetCol(col);
  grid.SetRow(row);
  grid.SetText(row, col, ok ? kOkText : kNgText);
  grid.SetCellForeColor(ok ? kOkColor : kNgColor);
}

// Clears the text colour too, or a verdict written here earlier would lend its colour to the new
// text.
void WriteNotApplicable(ResultGrid& grid, int row, int col) {
  grid.SetText(row, col, kNotApplicableText);
  grid.SetForeColorAt(row, col, std::nullopt);
}

// On beam grids the colour is the mark itself: OpenBeamEditor opens only on a cell whose back
// colour equals kEditorBackColor.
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

// The places after the point of a display pattern ("##0.000": 3).
int PatternDecimals(std::string_view pattern) {
  // Everything behind the point counts as a place, so a pattern must end with its decimals.
  const std::size_t point = pattern.find('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
}

}  // namespace

std::string RatioNote(std::string_view place, std::string_view ratioSymbol, double ratio, bool magnitude,
                      std::string_view capacitySymbol, double capacity) {
  const std::string at = std::string(place) + "：";
  // One that is not a number is no ratio at all, and stands against nothing.
  if (!std::isfinite(ratio)) return at + std::string(ratioSymbol) + " が数値になりません";
  // Tested before the ratio, because a negative capacity can make the ratio negative, and −0.5
  // would pass the test against 1.0 below.
  if (!capacitySymbol.empty()) {
    if (!std::isfinite(capacity)) return at + std::string(capacitySymbol) + " が数値になりません";
    if (!(capacity > 0.0)) {
      const section::RelationNumbers n = section::PrintRelation(capacity, {0, 3}, section::Relation::AtMost, 0.0, {0, 0});
      return at + std::string(capacitySymbol) + " = " + n.Text();
    }
  }
  // With magnitude set, −1.2 is judged as 1.2 and noted between bars; without it −1.2 passes.
  const double judged = magnitude ? std::fabs(ratio) : ratio;
  if (judged <= 1.0) return {};
  const std::string symbol = magnitude && ratio < 0.0 ? "|" + std::string(ratioSymbol) + "|" : std::string(ratioSymbol);
  // The ratio with the places that show it above 1.00 (1.0004, not 1.000).
  const section::RelationNumbers n = section::PrintRelation(judged, {0, 3}, section::Relation::Above, 1.0, {0, 2});
  return at + symbol + " = " + n.Text();
}

std::string LimitNote(std::string_view place, std::string_view symbol, double value, std::string_view limitSymbol,
                      double limit, std::string_view pattern) {
  const std::string at = std::string(place) + "：";
  if (!std::isfinite(value)) return at + std::string(symbol) + " が数値になりません";
  if (!std::isfinite(limit)) return at + std::string(limitSymbol) + " が数値になりません";
  if (value <= limit) return {};
  const int places = PatternDecimals(pattern);
  const section::RelationNumbers n =
      section::PrintRelation(value, {0, places}, section::Relation::Above, limit, {0, places});
  // Put together from the parts, since the limit's symbol stands between the sign and the limit's
  // number.
  return at + std::string(symbol) + " = " + n.Value + " " + std::string(n.Sign()) + " " + std::string(limitSymbol) +
         " = " + n.Limit;
}

void AddNote(std::string& line, const std::string& note) {
  // A note already in the line is not repeated, so several sections failing alike give one entry.
  if (note.empty() || line.find(note) != std::string::npos) return;
  if (!line.empty()) line += "　";
  line += note;
}

}  // namespace dravik::kelvane::ui
