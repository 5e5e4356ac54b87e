#pragma once
// The result grids and drop-down lists of the results window as plain
// values, so that the page fills, the selections and the navigation run and
// are tested without a widget. The window copies them into its FlexGrids and
// ComboBoxes after every event (results_window.cpp).
//
// A grid keeps, like the display grid it stands for, a current cell (Row,
// Col) through which the fills set cell colours; texts are written by
// address. Sizes and places are in twips.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dravik::kelvane::ui {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kOkColor{0, 0, 255};
inline constexpr Rgb kNgColor{255, 0, 0};
// Back colour of the floating editors, and so of the cells they open on.
inline constexpr Rgb kEditorBackColor{128, 255, 255};
inline constexpr Rgb kFixedBackColor{192, 192, 192};

class ResultGrid {
 public:
  // Layout. New cells are empty and uncoloured.
  void SetRows(int rows);
  void SetCols(int cols);
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  void SetFixedRows(int rows) { fixedRows_ = rows; }
  void SetFixedCols(int cols) { fixedCols_ = cols; }
  int ColWidth(int col) const;
  void SetColWidth(int col, int twips);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int twips);
  // Every cell of every column centred, fixed and data cells alike.
  bool Centred() const { return centred_; }
  void SetCentred(bool centred) { centred_ = centred; }

  // Place in the page frame and size.
  int Left() const { return left_; }
  int Top() const { return top_; }
  void SetPlace(int left, int top) { left_ = left; top_ = top; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height) { width_ = width; height_ = height; }

  bool Visible() const { return visible_; }
  bool Enabled() const { return enabled_; }
  void SetVisible(bool visible) { visible_ = visible; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  Rgb BackColorFixed() const { return kFixedBackColor; }

  // Cell texts; outside the grid a read gives "" and a write does nothing.
  const std::string& Text(int row, int col) const;
  void SetText(int row, int col, const std::string& text);

  // The current cell.
  int Row() const { return row_; }
  int Col() const { return col_; }
  void SetRow(int row) { row_ = row; }
  void SetCol(int col) { col_ = col; }

  // Colours of the current cell; nothing is the grid's normal colour.
  void SetCellForeColor(std::optional<Rgb> color) { SetForeColorAt(row_, col_, color); }
  void SetCellBackColor(std::optional<Rgb> color) { SetBackColorAt(row_, col_, color); }
  std::optional<Rgb> CellForeColor() const { return ForeColorAt(row_, col_); }
  std::optional<Rgb> CellBackColor() const { return BackColorAt(row_, col_); }
  // Colours by address, leaving the current cell where it is.
  void SetForeColorAt(int row, int col, std::optional<Rgb> color);
  void SetBackColorAt(int row, int col, std::optional<Rgb> color);
  std::optional<Rgb> ForeColorAt(int row, int col) const;
  std::optional<Rgb> BackColorAt(int row, int col) const;

  // Counts every change, so the window copies a grid only when it changed.
  std::uint64_t Revision() const { return revision_; }

 private:
  struct Cell {
    std::string text;
    std::optional<Rgb> fore;
    std::optional<Rgb> back;
  };
  Cell* At(int row, int col);
  const Cell* At(int row, int col) const;
  void Resize();

  int rows_ = 0;
  int cols_ = 0;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  bool centred_ = false;
  std::vector<int> colWidths_;
  std::vector<int> rowHeights_;
  std::vector<Cell> cells_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  int row_ = 0;
  int col_ = 0;
  std::uint64_t revision_ = 0;
};

inline constexpr int kDefaultColWidth = 960;
inline constexpr int kDefaultRowHeight = 240;

// A drop-down list from which the engineer picks an entry. Selecting an entry,
// by the engineer or from the program, runs the list's Click handling.
class ResultList {
 public:
  void Clear();
  void AddItem(const std::string& text);
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int index) const;
  const std::vector<std::string>& Items() const { return items_; }
  int ListIndex() const { return index_; }
  // The text shown: the selected entry's, or "".
  const std::string& Text() const;
  // Selects entry `index` and runs Click; an index outside the list selects
  // nothing and runs nothing.
  void Select(int index);
  // Shows no entry; runs nothing.
  void Deselect() { index_ = -1; }

  bool Visible() const { return visible_; }
  bool Enabled() const { return enabled_; }
  void SetVisible(bool visible) { visible_ = visible; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  std::function<void()> Click;

 private:
  std::vector<std::string> items_;
  int index_ = -1;
  bool visible_ = true;
  bool enabled_ = true;
};

// Every row of a result grid is this high (twips).
inline constexpr int kResultRowHeight = 300;

// Lays out a result grid as every result page does: Cols, Rows, FixedCols 1
// and FixedRows, the column widths, every row kResultRowHeight high, every
// cell centred, and the size 100 twips beyond the sums of the widths and
// heights as the grid then holds them.
void LayOutResultGrid(ResultGrid& grid, int rows, int fixedRows, const std::vector<int>& widths);

// How far a direction caption box lies below the top of its header row:
// half of (row height − 225), halves to the even integer (300 gives 38).
int HeaderCaptionDrop(int rowHeight);

// The position of the first entry whose text equals the text the list shows
// (the chosen position of every selector's Click handling); −1 when nothing
// is shown.
int ChosenPosition(const ResultList& list);

}  // namespace dravik::kelvane::ui
