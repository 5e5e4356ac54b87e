/*
 * Holds grids as row-major cell arrays and lists as entries with a chosen index, both plain values
 * that work without a widget. A new row or column count goes through one resize, which rebuilds
 * the cells and carries the surviving ones over. Reads and writes by address share one bounds
 * check, so a place outside the grid reads as blank and swallows a write. Changes to cells,
 * widths, heights and counts raise the revision by which the window notices them. Columns and rows
 * must exist before their sizes are set.
 */
#include "kelvane/ui/results/result_grid.h"

#include <algorithm>

namespace dravik::kelvane::ui {

namespace {
// Out-of-range reads return a reference to this string, so it has to outlive the call.
const std::string kEmpty;
}

void ResultGrid::SetRows(int rows) {
  rows_ = std::max(rows, 0);
  Resize();
}

void ResultGrid::SetCols(int cols) {
  cols_ = std::max(cols, 0);
  Resize();
}

// The row and column counts are already the new ones here; the old ones are still found in the
// lengths of the width and height vectors, so those are resized last. Going from 3 to 4 columns
// moves cell (1, 0) from index 3 to index 4.
void ResultGrid::Resize() {
  std::vector<Cell> cells(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_));
  const int oldCols = colWidths_.empty() ? 0 : static_cast<int>(colWidths_.size());
  const int oldRows = rowHeights_.empty() ? 0 : static_cast<int>(rowHeights_.size());
  for (int r = 0; r < std::min(rows_, oldRows); ++r)
    for (int c = 0; c < std::min(cols_, oldCols); ++c)
      cells[static_cast<std::size_t>(r * cols_ + c)] = cells_[static_cast<std::size_t>(r * oldCols + c)];
  cells_ = std::move(cells);
  colWidths_.resize(static_cast<std::size_t>(cols_), kDefaultColWidth);
  rowHeights_.resize(static_cast<std::size_t>(rows_), kDefaultRowHeight);
  ++revision_;
}

int ResultGrid::ColWidth(int col) const {
  return col >= 0 && col < cols_ ? colWidths_[static_cast<std::size_t>(col)] : 0;
}

void ResultGrid::SetColWidth(int col, int twips) {
  if (col < 0 || col >= cols_) return;
  colWidths_[static_cast<std::size_t>(col)] = twips;
  ++revision_;
}

int ResultGrid::RowHeight(int row) const {
  return row >= 0 && row < rows_ ? rowHeights_[static_cast<std::size_t>(row)] : 0;
}

void ResultGrid::SetRowHeight(int row, int twips) {
  if (row < 0 || row >= rows_) return;
  rowHeights_[static_cast<std::size_t>(row)] = twips;
  ++revision_;
}

// The pointer holds only until the next resize, which replaces the cell vector.
ResultGrid::Cell* ResultGrid::At(int row, int col) {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return nullptr;
  return &cells_[static_cast<std::size_t>(row * cols_ + col)];
}

const ResultGrid::Cell* ResultGrid::At(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return nullptr;
  return &cells_[static_cast<std::size_t>(row * cols_ + col)];
}

const std::string& ResultGrid::Text(int row, int col) const {
  const Cell* cell = At(row, col);
  return cell ? cell->text : kEmpty;
}

void ResultGrid::SetText(int row, int col, const std::string& text) {
  if (Cell* cell = At(row, col)) {
    cell->text = text;
    ++revision_;
  }
}

void ResultGrid::SetForeColorAt(int row, int col, std::optional<Rgb> color) {
  if (Cell* cell = At(row, col)) {
    cell->fore = color;
    ++revision_;
  }
}

void ResultGrid::SetBackColorAt(int row, int col, std::optional<Rgb> color) {
  if (Cell* cell = At(row, col)) {
    cell->back = color;
    ++revision_;
  }
}

std::optional<Rgb> ResultGrid::ForeColorAt(int row, int col) const {
  const Cell* cell = At(row, col);
  return cell ? cell->fore : std::nullopt;
}

std::optional<Rgb> ResultGrid::BackColorAt(int row, int col) const {
  const Cell* cell = At(row, col);
  return cell ? cell->back : std::nullopt;
}

void ResultList::Clear() {
  items_.clear();
  index_ = -1;
}

void ResultList::AddItem(const std::string& text) { items_.push_back(text); }

const std::string& ResultList::List(int index) const {
  return index >= 0 && index < ListCount() ? items_[static_cast<std::size_t>(index)] : kEmpty;
}

const std::string& ResultList::Text() const { return List(index_); }

// The index is set before Click runs, so the handler already sees the new entry. Choosing the
// entry already shown runs Click again.
void ResultList::Select(int index) {
  if (index < 0 || index >= ListCount()) return;
  index_ = index;
  if (Click) Click();
}

// With entries A, B, A and the third one chosen, the result is 0, not 2.
int ChosenPosition(const ResultList& list) {
  if (list.ListIndex() < 0) return -1;
  const auto& items = list.Items();
  auto it = std::find(items.begin(), items.end(), list.Text());
  return static_cast<int>(it - items.begin());
}

void LayOutResultGrid(ResultGrid& grid, int rows, int fixedRows, const std::vector<int>& widths) {
  grid.SetCols(static_cast<int>(widths.size()));
  grid.SetRows(rows);
  grid.SetFixedCols(1);
  grid.SetFixedRows(fixedRows);
  // Widths of 600 and 900 give 100 + 1500 = 1600.
  int width = 100;
  for (std::size_t c = 0; c < widths.size(); ++c) {
    grid.SetColWidth(static_cast<int>(c), widths[c]);
    width += grid.ColWidth(static_cast<int>(c));
  }
  int height = 100;
  for (int r = 0; r < rows; ++r) {
    grid.SetRowHeight(r, kResultRowHeight);
    height += grid.RowHeight(r);
  }
  grid.SetCentred(true);
  grid.SetSize(width, height);
}

int HeaderCaptionDrop(int rowHeight) {
  const int twice = rowHeight - 225;
  // Integer division cuts toward zero, so a negative difference is floored by hand: −3 gives −2,
  // not −1.
  const int floor = twice >= 0 ? twice / 2 : -((-twice + 1) / 2);
  if (twice % 2 == 0) return floor;
  // An odd difference lies midway between two integers, and the even one is taken: a height of 240
  // gives 7.5 and so 8, 230 gives 2.5 and so 2.
  return floor % 2 == 0 ? floor : floor + 1;
}

}  // namespace dravik::kelvane::ui
