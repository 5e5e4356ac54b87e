#pragma once
// The display grid of the windows: a table whose fixed rows and columns
// (row 0 and column 0 by default) belong to the same index space as the data
// cells, so TextMatrix(0, c) is a column header and TextMatrix(r, 0) a row
// label. Sizes and places are in twips. The grid does not edit: a page lays
// its own editor over the current cell (CellLeft, CellTop, CellWidth,
// CellHeight) on DblClick or KeyPress and writes the cell back itself.
// The fixed rows stay in place at the top while the data rows scroll.

#include <QColor>
#include <QString>
#include <QTableView>
#include <QTableWidget>
#include <string>

namespace dravik::kelvane::ui {

class FlexGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  int Rows() const { return rowCount(); }
  int Cols() const { return columnCount(); }
  // New rows and columns take the default height and width; fixed cells stay
  // fixed.
  void SetRows(int rows);
  void SetCols(int cols);
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  void SetFixedRows(int rows);
  void SetFixedCols(int cols);

  std::string TextMatrix(int row, int col) const;
  QString CellText(int row, int col) const;
  void SetTextMatrix(int row, int col, const QString& text);
  void SetTextMatrix(int row, int col, const std::string& text) { SetTextMatrix(row, col, QString::fromStdString(text)); }
  void SetTextMatrix(int row, int col, const char* text) { SetTextMatrix(row, col, QString::fromUtf8(text)); }
  // Writes a whole row from "a\tb\t…", starting at column 0.
  void SetRowText(int row, const QString& tabSeparated);
  // Appends a row with the texts of "a\tb\t…".
  void AddItem(const QString& tabSeparated);

  // The current cell.
  int Row() const { return currentRow(); }
  int Col() const { return currentColumn(); }
  void SetRow(int row);
  void SetCol(int col);
  // No current cell and nothing highlighted: the rows now hold other
  // contents than the one chosen before.
  void ClearCurrentCell();

  int ColWidth(int col) const;   // twips
  void SetColWidth(int col, int twips);
  int RowHeight(int row) const;  // twips
  void SetRowHeight(int row, int twips);

  // The current cell's place and size in twips, relative to the grid's own
  // top-left corner: add the grid's Left and Top to lay an editor over it.
  int CellLeft() const;
  int CellTop() const;
  int CellWidth() const;
  int CellHeight() const;

  // Alignment of the data cells and of the fixed cells of one column.
  void SetColAlignment(int col, Qt::Alignment alignment);
  void SetFixedAlignment(int col, Qt::Alignment alignment);

  void SetBackColorFixed(const QColor& color);
  void SetCellBackColor(int row, int col, const QColor& color);
  QColor CellBackColor(int row, int col) const;
  void SetCellForeColor(int row, int col, const QColor& color);

  // Joins cells into one shown with the text of the first (merged headers).
  void MergeCells(int row, int col, int rowSpan, int colSpan);

 signals:
  void Click();
  void DblClick();
  void KeyPress(int& keyAscii);
  // The current cell moved by a key the grid handles itself (the arrows,
  // Page Up and Down, Home, End, Tab); a click that moves it raises Click.
  void RowColChange();
  // Button (Qt::MouseButton), and the place in twips inside the grid.
  void MouseDown(int button, int xTwips, int yTwips);
  void GotFocus();
  void LostFocus();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // The fixed rows drawn over the top of the scrolled data rows.
  void PlaceFrozenRows();
  int FixedRowsHeightPx() const;
  QTableWidgetItem* Item(int row, int col) const;
  bool IsFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
  void StyleCell(int row, int col);
  void StyleAll();
  void EnsureItems();

  int fixedRows_ = 1;
  int fixedCols_ = 1;
  QColor fixedColor_{0xC0, 0xC0, 0xC0};
  std::vector<Qt::Alignment> colAlignment_;
  std::vector<Qt::Alignment> fixedAlignment_;
  bool pressed_ = false;
  QTableView* frozenRows_ = nullptr;
};

}  // namespace dravik::kelvane::ui
