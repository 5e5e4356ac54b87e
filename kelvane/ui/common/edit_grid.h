#pragma once
// The input grid that edits its own cells: the engineer types into a cell,
// or picks from a choice list in the columns that have one, and the grid
// writes the cell. Rules the page sets up decide what may be edited and how
// a typed number is shown:
//
// - a display format per column ("##0.000") makes the column a number
//   column of a field of 11 characters in that format (NumberField): a
//   number typed into it is shown in the format; an empty cell left empty is
//   no edit; an emptied cell that held a value, any other text, a number
//   wider than the field or outside the column's range, is refused: the cell
//   keeps what it held, its editor closes, nothing is written, no Change is
//   raised, and the grid names the cell and what it takes through its
//   message service, the box belonging to the grid's window (SetColNumber
//   makes a number column that writes what was typed);
// - choice-list columns, their entries given as one text "a|b|c": the list
//   takes typed text, and a text of no entry is refused as above; a cell
//   left as it showed (an entry or not) is no edit;
// - lock rules: column c of a row cannot be edited while column s of that
//   row shows the text t;
// - per-column help sentences written into a status-bar panel when the
//   current cell moves into the column, while the help display is on.
//
// Row 0 and column 0 are fixed (headers) unless set otherwise, inside the
// same index space as the data cells. The fixed rows stay in sight over the
// data rows scrolled under them, and the current cell is never one of the
// rows they cover. Notifications: CellChange when the
// current cell moves, Change when an edit has written a cell, GotFocus and
// LostFocus (posted, as for the other controls; the grid and its own cell
// editor count as one control).

#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/data/number_field.h"
#include "kelvane/data/user_interface.h"

namespace dravik::kelvane::ui {

class HeaderBand;
class StatusLabel;

class EditGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit EditGrid(QWidget* parent = nullptr);
  // The header band goes first: it follows the grid's model and headers,
  // which the grid's own destruction resets and deletes under it.
  ~EditGrid() override;

  // Painting off while a page fills the grid, on again afterwards.
  void SetRedraw(bool on) { setUpdatesEnabled(on); }
  // Empties the grid and forgets its formats, lists, help texts and rules.
  void Reset();

  int Rows() const { return rowCount(); }
  int Cols() const { return columnCount(); }
  void SetRows(int rows);
  void SetCols(int cols);
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  void SetFixedRows(int rows);
  void SetFixedCols(int cols);
  int ColWidth(int col) const;  // twips
  void SetColWidth(int col, int twips);
  int RowHeight(int row) const;  // twips
  void SetRowHeight(int row, int twips);

  std::string TextMatrix(int row, int col) const;
  QString CellText(int row, int col) const;
  // Writes a cell from code; raises no Change.
  void SetTextMatrix(int row, int col, const QString& text);
  void SetTextMatrix(int row, int col, const std::string& text) { SetTextMatrix(row, col, QString::fromStdString(text)); }
  void SetTextMatrix(int row, int col, const char* text) { SetTextMatrix(row, col, QString::fromUtf8(text)); }
  // A whole row as one text, its cells separated by tabs, from column 0.
  QString RowText(int row) const;
  void SetRowText(int row, const QString& tabSeparated);

  void SetColFormat(int col, const std::string& pattern);
  // A number column without a display format: an accepted text is written
  // as typed.
  void SetColNumber(int col) { numbers_[col] = true; }
  // A number column whose cells hold what was typed (TextMatrix, and the
  // editor when it opens) but show it in `pattern`, as the cells the page
  // filled from its data read: a typed "50" stands as "50.000" beside them
  // and is stored unrounded.
  void SetColShownFormat(int col, const std::string& pattern) {
    numbers_[col] = true;
    shownFormats_[col] = pattern;
  }
  // A number column whose value the file writes as `field` says: a
  // typed number the field cannot hold is refused.
  void SetColField(int col, NumberField field) {
    numbers_[col] = true;
    fields_[col] = std::move(field);
  }
  // The values a number column takes, both ends included.
  void SetColRange(int col, double lowest, double highest);
  bool IsNumberCol(int col) const { return numbers_.count(col) > 0 || formats_.count(col) > 0; }
  // Where a refusal is said; without one the cell is refused silently.
  void SetMessages(UserInterface* ui) { messages_ = ui; }
  // "a|b|c": the entries of the column's choice list; empty removes it.
  void SetColList(int col, const QString& items);
  QStringList ColList(int col) const;
  void SetColHelp(int col, const QString& text);
  // The panel the help sentences go to, and whether they are shown.
  void SetHelpLabel(StatusLabel* label) { helpLabel_ = label; }
  void SetHelpVisible(bool visible) { helpVisible_ = visible; }
  // Column `lockedCol` is not editable in a row whose column `sourceCol`
  // shows exactly `text`.
  void AddLockRule(int lockedCol, int sourceCol, const QString& text);
  void ClearLockRules() { lockRules_.clear(); }
  // The rows are filled from the top: a row counts while columns `cols` of
  // it hold a value (or are held by a lock rule, which needs none), and the
  // first that does not ends the rows the page stores. A row below an
  // unfilled one cannot be edited, so that nothing typed is shown that the
  // project would not hold.
  void SetFilledInOrder(std::vector<int> cols) { filledInOrder_ = std::move(cols); }
  bool FollowsUnfilledRow(int row) const;
  // Whether the columns that make a row count all hold a value.
  bool IsRowFilled(int row) const;
  // Whether any of those columns holds a value.
  bool IsRowStarted(int row) const;
  // The texts a row begins with (choices at their first entry): the first
  // value typed into an empty row fills its empty cells of these columns,
  // and column 0 with the row's number. In a grid with them the rows are
  // begun from the top and a row begun is one the page holds whole or not:
  // a row below a begun one may be edited, and a cell of a begun row that
  // makes the row count and has no value yet is drawn as owed. Without them,
  // only the columns that make a row count can be edited in a row that does
  // not count yet.
  void SetRowCompletion(std::map<int, QString> texts) { rowCompletion_ = std::move(texts); }
  // A cell a begun row still owes a value (see SetRowCompletion).
  bool IsOwed(int row, int col) const;
  // Takes row `row` out: the rows below move up a row, renumbered in
  // column 0 where it holds a number, and the last row is left empty.
  // Raises Change.
  void RemoveRow(int row);
  // Whether the engineer may edit the cell now: not fixed, not locked.
  bool IsEditable(int row, int col) const;
  // Whether a lock rule holds the cell: such a cell is shown greyed, its
  // value (kept, not used) in grey, so that it reads as not editable.
  bool IsLocked(int row, int col) const;

  // Opens the editor over the current cell, as a double click does; false
  // when the cell may not be edited.
  bool BeginEdit();
  // Writes and closes the edit in progress, if any.
  void EndEdit();
  bool IsEditing() const { return state() == QAbstractItemView::EditingState; }

  // The fixed rows as they stay in sight while the grid is scrolled down.
  const HeaderBand* Band() const { return band_; }

  int Row() const { return currentRow(); }
  int Col() const { return currentColumn(); }
  void SetRow(int row) { setCurrentCell(row, std::max(currentColumn(), fixedCols_)); }
  void SetCol(int col) { setCurrentCell(std::max(currentRow(), fixedRows_), col); }

  // What the grid writes for a text the engineer typed into column `col`;
  // nothing when the column refuses the text.
  std::optional<QString> Accepted(int col, const QString& typed) const;
  // What the grid writes for a text the column accepts.
  QString Formatted(int col, const QString& typed) const;
  // The field a number column declares: its format in 11 characters, its
  // range.
  NumberField ColField(int col) const;
  // What a refused text of column `col` is answered with.
  std::string RefusalText(int col) const;
  // The caption the cells are named after, as the engineer finds the grid
  // ("［荷重の組み合わせ－床版］"); empty: the cells alone.
  void SetCaption(const QString& caption) { caption_ = caption; }
  // The cell as the engineer finds it: the grid's caption, the row's
  // caption (its fixed columns, else "n 行目") and the column's (its fixed
  // rows): "［荷重の組み合わせ－床版］Case-3・上載荷重".
  std::string CellName(int row, int col) const;
  // What the text `typed` refused in the cell is answered with: the cell,
  // what was wrong and what the column takes.
  std::string CellRefusalText(int row, int col, const QString& typed) const;

 signals:
  void CellChange(int row, int col);
  void Change();
  // A typed text the column refused (the cell kept its text).
  void Refused(int row, int col);
  void GotFocus();
  void LostFocus();

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class EditGridDelegate;
  bool Holds(const QWidget* widget) const;
  void FocusEntered(Qt::FocusReason reason);
  void FocusLeft(Qt::FocusReason reason);
  void Written(int row, int col, const QString& typed);
  void StyleAll();
  void ShowHelp(int col);
  // Closes the editor of cell (row, col) left open over a refused text
  // without writing.
  void CloseRefusedEditor(int row, int col);
  QString ColCaption(int col) const;

  struct LockRule {
    int lockedCol;
    int sourceCol;
    QString text;
  };
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  struct Range {
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
  };
  std::map<int, std::string> formats_;
  std::map<int, Range> ranges_;
  std::map<int, bool> numbers_;
  std::map<int, std::string> shownFormats_;
  std::map<int, NumberField> fields_;
  UserInterface* messages_ = nullptr;
  QString caption_;
  std::map<int, QStringList> lists_;
  std::map<int, QString> help_;
  std::vector<LockRule> lockRules_;
  std::vector<int> filledInOrder_;
  std::map<int, QString> rowCompletion_;
  StatusLabel* helpLabel_ = nullptr;
  bool helpVisible_ = false;
  bool focusInside_ = false;  // the grid or its cell editor has the focus
  HeaderBand* band_ = nullptr;
};

}  // namespace dravik::kelvane::ui
