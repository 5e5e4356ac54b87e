// The concentrated-load grid GridofGPow of sub-tab 0 with its number editor
// Txt_gm500 (x, V, H, M) and choice editor Cmb_gm500 (クレーン, 状態), both
// laid over the cell being edited, and the header overlays Txt_gm6D that
// grey the crane columns outside the crane cases.

#include <QApplication>

#include "kelvane/data/number_field.h"
#include "kelvane/data/numeric_text.h"
#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/pages/external_forces/external_force_page.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

namespace {

// The grid's fixed-cell colour; a data cell of this colour opens no editor.
const QColor kFixedColour(0xC0, 0xC0, 0xC0);
const QColor kWhite(255, 255, 255);

// Compares only the RGB value, so two colours that were built differently but look alike still
// match.
bool IsFixedColour(const QColor& colour) { return colour.rgb() == kFixedColour.rgb(); }

// The widths sum to 300 + 6 × 850 = 5400 twips; callers add 100 for the border, giving 5500, and
// 270 more when a scroll bar is needed.
int ColumnsWidth() {
  int sum = 0;
  for (int w : kForceColWidths) sum += w;
  return sum;
}

}  // namespace

// Sets the fixed look of the grid and lays the four header overlays over columns 3 to 6. The
// overlays follow the load case selected at the time of the call, and their place is computed from
// the column widths set just before, so the widths have to come first.
void ExternalForcePage::SetupForceGrid() {
  FlexGrid& g = *GridofGPow;
  g.SetBackColorFixed(kFixedColour);
  g.SetCols(kForceGridCols);
  // Rows are only ever added here: a grid already grown beyond eight loads keeps its rows and
  // their texts.
  if (g.Rows() < 1 + kForceGridShownLoads) g.SetRows(1 + kForceGridShownLoads);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  for (int c = 0; c < kForceGridCols; ++c) {
    g.SetTextMatrix(0, c, QString::fromUtf8(kForceHeaders[static_cast<std::size_t>(c)]));
    g.SetColWidth(c, kForceColWidths[static_cast<std::size_t>(c)]);
    g.SetFixedAlignment(c, Qt::AlignCenter);
  }
  for (int c = 1; c < kForceGridCols; ++c) g.SetColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  g.SetColAlignment(0, Qt::AlignCenter);
  const int rowHeight = g.RowHeight(0);
  const TwipsRect grid = GeometryTwips(&g);
  // Nine row heights are the header and eight loads; further rows are reached by scrolling, not by
  // a taller grid.
  PlaceTwips(&g, grid.left, grid.top, ForceGridWidthTwips, 9 * rowHeight + 100);
  const bool crane = IsCraneCase(SelectedLoadCase);
  for (int i = 0; i < 4; ++i) {
    TextBox* overlay = Txt_gm6D[i];
    overlay->SetText(kForceHeaders[static_cast<std::size_t>(3 + i)]);
    overlay->setAlignment(Qt::AlignCenter);
    QPalette palette = overlay->palette();
    palette.setColor(QPalette::Base, kFixedColour);
    overlay->setPalette(palette);
    // Exactly over the header cell inside its grid lines: a box smaller
    // than the cell let the grid's own header text show round its edges.
    const int column = 3 + i;
    const QPoint cell = g.mapTo(overlay->parentWidget(),
                                QPoint(g.frameWidth() + g.columnViewportPosition(column), g.frameWidth()));
    overlay->setGeometry(cell.x(), cell.y(), g.columnWidth(column) - 1, g.rowHeight(0) - 1);
    overlay->setEnabled(false);
    overlay->setVisible(!crane);
    overlay->raise();
  }
}

// A copy of the texts as shown, without the header: element 0 is grid row 1. A grid with no rows
// at all gives an empty list.
ForceRows ExternalForcePage::GridRows() const {
  const FlexGrid& g = *GridofGPow;
  ForceRows rows(static_cast<std::size_t>(std::max(g.Rows() - 1, 0)));
  for (int r = 1; r < g.Rows(); ++r)
    for (int c = 0; c < kForceGridCols; ++c)
      rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)] = g.TextMatrix(r, c);
  return rows;
}

// The colour is more than decoration: OpenEditor refuses a cell in the fixed colour, so this
// painting decides whether columns 3 to 6 can be edited. Both row limits are included.
void ExternalForcePage::PaintCraneColumns(int fromRow, int toRow) {
  const QColor colour = IsCraneCase(SelectedLoadCase) ? kWhite : kFixedColour;
  for (int r = fromRow; r <= toRow; ++r)
    for (int c = 3; c <= 6; ++c) GridofGPow->SetCellBackColor(r, c, colour);
}

// Replaces the whole content of the grid. The row count is set before painting and writing,
// because both address rows up to the last new one. With 8 loads the width is 5500 twips, with 9
// it is 5770.
void ExternalForcePage::WriteForceRows(const ForceRows& rows) {
  FlexGrid& g = *GridofGPow;
  const int dataRows = static_cast<int>(rows.size());
  g.SetRows(dataRows + 1);
  ForceGridWidthTwips = 100 + ColumnsWidth() + (dataRows > kForceGridShownLoads ? kScrollBarRoom : 0);
  const TwipsRect grid = GeometryTwips(&g);
  PlaceTwips(&g, grid.left, grid.top, ForceGridWidthTwips, 9 * g.RowHeight(0) + 100);
  PaintCraneColumns(1, dataRows);
  for (int r = 1; r <= dataRows; ++r)
    for (int c = 0; c < kForceGridCols; ++c)
      g.SetTextMatrix(r, c, rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)]);
}

// Reads all rows, lets CompactForceRows close the gaps and renumber, and writes them back. Since
// the row count stays the same, colours and size need no update.
void ExternalForcePage::CompactForceGrid() {
  ForceRows rows = GridRows();
  CompactForceRows(rows);
  for (int r = 1; r <= static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < kForceGridCols; ++c)
      GridofGPow->SetTextMatrix(r, c, rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)]);
}

void ExternalForcePage::FillCraneChoiceList(int kind) {
  QStringList items = kind == 0 ? QStringList{kNoCrane, kCrane} : QStringList{kCraneAtRest, kCraneWorking};
  FillCombo(Cmb_gm500, items);
  QSignalBlocker block(Cmb_gm500);
  Cmb_gm500->setCurrentIndex(0);
}

// Offers the numbers in column 0 down to the first row without one. With rows 1 and 2 numbered and
// row 3 not, the list is 1, 2, whatever follows. An empty list gets no selection.
void ExternalForcePage::FillCranePositionList() {
  QStringList items;
  for (int r = 1; r < GridofGPow->Rows(); ++r) {
    QString number = GridofGPow->CellText(r, 0);
    if (number.isEmpty()) break;
    items << number;
  }
  FillCombo(Cmb_gm51, items);
  if (!items.isEmpty()) {
    QSignalBlocker block(Cmb_gm51);
    Cmb_gm51->setCurrentIndex(0);
  }
}

// Asks isHidden rather than isVisible: an editor counts as open even while the sub-tab around it
// is not on screen.
bool ExternalForcePage::EditorOpen() const { return !Txt_gm500->isHidden() || !Cmb_gm500->isHidden(); }

void ExternalForcePage::EndOpenEditor() {
  if (!Txt_gm500->isHidden()) {
    NumberEditorLostFocus();
    // A text the loss of focus refused cannot follow the grid elsewhere.
    if (!Txt_gm500->isHidden()) {
      // The refused text is dropped and the cell keeps what it showed before.
      EditorClosedByEnter = 0;
      Txt_gm500->hide();
      Txt_gm500->setEnabled(false);
    }
  }
  if (!Cmb_gm500->isHidden()) ChoiceEditorLostFocus();
}

// ---- Grid events -------------------------------------------------------------------

void ExternalForcePage::ForceGridClick() {
  ForceGridEditCell = {GridofGPow->Row(), GridofGPow->Col()};
  ForceGridCursor = ForceGridEditCell;
}

void ExternalForcePage::ForceGridDblClick() { OpenEditor(false, 0); }

// The key that opens the editor is passed on to it and then set to 0, so it is used only once.
void ExternalForcePage::ForceGridKeyPress(int& keyAscii) {
  OpenEditor(true, keyAscii);
  keyAscii = 0;
}

// Picks the editor by column: the number box for 1, 2, 5 and 6, the choice list for 3 and 4.
// Header row, number column and grey cells open nothing.
void ExternalForcePage::OpenEditor(bool byKey, int keyAscii) {
  FlexGrid& g = *GridofGPow;
  ForceGridEditCell = {g.Row(), g.Col()};
  ForceGridCursor = ForceGridEditCell;
  const int row = ForceGridEditCell.row;
  const int col = ForceGridEditCell.col;
  if (row < 1 || col < 1) return;
  if (IsFixedColour(g.CellBackColor(row, col))) return;
  const QString cell = g.CellText(row, col);
  const TwipsRect grid = GeometryTwips(&g);
  const int left = grid.left + g.CellLeft();
  const int top = grid.top + g.CellTop();
  if (col == 1 || col == 2 || col == 5 || col == 6) {
    // The dashes mark a row without a crane; its H and M cannot be entered until column 3 says
    // otherwise.
    if (cell == kNoCrane) return;
    Txt_gm500->SetText(cell);
    PlaceTwips(Txt_gm500, left, top, g.CellWidth(), g.CellHeight());
    Txt_gm500->show();
    Txt_gm500->setEnabled(true);
    Txt_gm500->raise();
    Txt_gm500->setFocus();
    Txt_gm500->SelectAllText();
    if (byKey) {
      // A digit, point or minus replaces the old text and typing goes on behind it: 5 pressed on
      // 1.250 leaves 5. Enter keeps the old text selected, and other keys start with an empty box.
      const bool starts = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == '-';
      if (starts) {
        Txt_gm500->SetText(QString(QChar(keyAscii)));
        Txt_gm500->CaretToEnd();
      } else if (keyAscii != 13) {
        Txt_gm500->SetText(QString());
      }
    }
    return;
  }
  if (col == 3 || col == 4) {
    if (col == 4 && cell == kNoCrane) return;
    FillCraneChoiceList(col == 3 ? 0 : 1);
    {
      QSignalBlocker block(Cmb_gm500);
      // An empty cell matches no entry and falls back to the first one, which is the dashes in
      // column 3 and 休止時 in column 4.
      const int found = Cmb_gm500->findText(cell, Qt::MatchExactly);
      Cmb_gm500->setCurrentIndex(found >= 0 ? found : 0);
    }
    const TwipsRect own = GeometryTwips(Cmb_gm500);
    PlaceTwips(Cmb_gm500, left, top, g.CellWidth(), own.height);
    Cmb_gm500->show();
    Cmb_gm500->setEnabled(true);
    Cmb_gm500->raise();
    Cmb_gm500->setFocus();
  }
}

NumberCheck ExternalForcePage::NumberRules(bool enter) const {
  NumberCheck check;
  check.loadDirection = LoadDirection();
  // Outline text 1 is the width and 0 the length. Both are read anew at each check, so a change on
  // page 1 counts at once.
  check.blockWidth = NumberBoxValue(host_.page1.outlineText(1));
  check.blockLength = NumberBoxValue(host_.page1.outlineText(0));
  check.enter = enter;
  return check;
}

void ExternalForcePage::WriteNumber(const std::string& text, Cell cell) {
  // An empty text stays empty instead of becoming 0.000, because CompactForceRows tells a missing
  // x from an x of 0. Otherwise 2.5 is written as 2.500.
  if (text.empty()) {
    GridofGPow->SetTextMatrix(cell.row, cell.col, QString());
  } else {
    GridofGPow->SetTextMatrix(cell.row, cell.col, platform::FormatNumber(NumberBoxValue(text), "#0.000"));
  }
}

void ExternalForcePage::NumberEditorKeyPress(int& keyAscii) {
  if (keyAscii != 13) return;
  keyAscii = 0;
  const std::string text = Txt_gm500->Text();
  // Checked before anything is written: a refused text leaves the grid untouched and the editor
  // open for correction.
  if (std::optional<std::string> refused =
          RefuseNumber(text, ForceGridCursor.col, ForceGridCursor.row, GridRows(), NumberRules(true))) {
    Message(*refused);
    if (*refused != kBadNumberMessage) Txt_gm500->SelectAllText();
    return;
  }
  WriteNumber(text, ForceGridCursor);
  FlexGrid& g = *GridofGPow;
  const CursorStep step = NextForceCell(ForceGridCursor.row, ForceGridCursor.col, IsCraneCase(SelectedLoadCase),
                                        g.Rows());
  if (step.addRow) {
    ForceGridWidthTwips = 100 + ColumnsWidth() + kScrollBarRoom;
    const TwipsRect grid = GeometryTwips(&g);
    PlaceTwips(&g, grid.left, grid.top, ForceGridWidthTwips, 9 * g.RowHeight(0) + 100);
    g.SetRows(g.Rows() + 1);
    // The new row needs its own painting, or its crane columns would accept input outside the
    // crane cases.
    PaintCraneColumns(g.Rows() - 1, g.Rows() - 1);
  }
  ForceGridCursor = {step.row, step.col};
  CompactForceGrid();
  g.setCurrentCell(ForceGridCursor.row, ForceGridCursor.col);
  g.setFocus();
  EditorClosedByEnter = 10;
}

void ExternalForcePage::NumberEditorLostFocus() {
  // Ended already (by a store or a refill that came first).
  if (Txt_gm500->isHidden()) return;
  FlexGrid& g = *GridofGPow;
  const Cell cell = ForceGridEditCell;
  const bool numbered = !g.CellText(cell.row, 1).isEmpty() && !g.CellText(cell.row, 2).isEmpty();
  g.SetTextMatrix(cell.row, 0, numbered ? QString::number(cell.row) : QString());
  FillCranePositionList();
  if (EditorClosedByEnter != 10) {
    const std::string text = Txt_gm500->Text();
    if (NumberRefusal(RealField("##0.000"), text)) {
      Message(kBadNumberMessage);
      Txt_gm500->setFocus();
      return;
    }
    // Only x is held against the block limits here; for V, H and M the number format is the sole
    // check on leaving.
    if (cell.col == 1) {
      NumberCheck rules = NumberRules(false);
      if (std::optional<std::string> refused = RefuseNumber(text, cell.col, cell.row, GridRows(), rules)) {
        Message(*refused);
        Txt_gm500->SelectAllText();
        return;
      }
    }
    WriteNumber(text, cell);
    CompactForceGrid();
  }
  EditorClosedByEnter = 0;
  Txt_gm500->hide();
  Txt_gm500->setEnabled(false);
}

void ExternalForcePage::ChoiceWrite() {
  FlexGrid& g = *GridofGPow;
  const Cell cursor = ForceGridCursor;
  const QString chosen = Cmb_gm500->currentText();
  // Confirming the same choice must not go on, or H and M typed into the row would be overwritten
  // by the stored values below.
  if (chosen == g.CellText(cursor.row, cursor.col)) return;
  g.SetTextMatrix(cursor.row, cursor.col, chosen);
  if (cursor.col != 3) return;
  if (chosen != kNoCrane) {
    const auto k = static_cast<std::size_t>(SelectedLoadCase);
    const ConcentratedLoadSet& loads = state_.data.externalLoads.ConcentratedLoads[k];
    // The stored loads are indexed by grid row, so row 1 reads element 1; the clamp keeps the
    // index within 0 to 20.
    const auto j = static_cast<std::size_t>(std::clamp(cursor.row, 0, kForceGridMaxLoads));
    g.SetTextMatrix(cursor.row, 4, loads.CraneOperating[j] != 0 ? kCraneWorking : kCraneAtRest);
    g.SetTextMatrix(cursor.row, 5, platform::FormatNumber(loads.H[j], "##0.000"));
    g.SetTextMatrix(cursor.row, 6, platform::FormatNumber(loads.M[j], "##0.000"));
  } else {
    // The dashes also lock the cells, as OpenEditor does not open columns 4 to 6 on them.
    for (int c = 4; c <= 6; ++c) g.SetTextMatrix(cursor.row, c, kNoCrane);
  }
}

void ExternalForcePage::ChoiceEditorKeyPress(int& keyAscii) {
  if (keyAscii != 13) return;
  keyAscii = 0;
  ChoiceWrite();
  // The choice list opens only in columns 3 and 4, so Enter leads to 4 or 5, the next cell of the
  // same row.
  ForceGridCursor.col += 1;
  FlexGrid& g = *GridofGPow;
  g.setCurrentCell(ForceGridCursor.row, std::min(ForceGridCursor.col, kForceGridCols - 1));
  g.setFocus();
  EditorClosedByEnter = 10;
}

void ExternalForcePage::ChoiceEditorLostFocus() {
  if (Cmb_gm500->isHidden()) return;
  if (EditorClosedByEnter != 10) ChoiceWrite();
  EditorClosedByEnter = 0;
  Cmb_gm500->hide();
  Cmb_gm500->setEnabled(false);
}

}  // namespace dravik::kelvane::ui
