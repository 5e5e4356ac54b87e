// The in-cell editors of page 2's grids: a text box laid over the current
// cell, opened by a double click or a key on the grid, committed by Enter
// (which moves the cursor and hands the focus back to the grid) or by the
// loss of focus. No key cancels an edit; a refusal keeps the editor open
// with its text and leaves the cell as it was.
//
// An Enter commit closes its editor itself, the grid drawn as the project
// now holds it: the loss of focus that follows it may never come. A box
// asked from the key handler (the question before a layer goes) takes the
// activation from the main window, and the window system may give it back
// only after the handler has moved the focus to the grid, so the editor
// never sees the focus leave. A loss of focus of an editor that is no longer
// open does nothing.

#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/common/shown_enabled.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/pages/superstructure/superstructure_page.h"

namespace dravik::kelvane::ui {

namespace {

constexpr std::int16_t kEnterCommitted = 10;
constexpr std::int16_t kOpenedByDoubleClick = 10;
constexpr std::int16_t kOpenedByKey = 20;

// The text a key press on the grid starts the editor with: a digit, "-" or
// "." replaces the cell's text, Enter keeps it, any other key empties it.
QString StartingText(int key, const QString& cell) {
  if ((key >= '0' && key <= '9') || key == '-' || key == '.') return QString(QChar(key));
  if (key == 13) return cell;
  return {};
}

}  // namespace

void SuperstructurePage::OpenEditor(FlexGrid* grid, TextBox* editor, QWidget*) {
  openEditor_ = editor;
  // An Enter of an earlier edit whose loss of focus never came says
  // nothing of this one.
  EnterCommitted = 0;
  const TwipsRect g = GeometryTwips(grid);
  PlaceTwips(editor, g.left + grid->CellLeft(), g.top + grid->CellTop(), grid->CellWidth(), grid->CellHeight());
  editor->SetText(grid->CellText(grid->Row(), grid->Col()));
  editor->show();
  editor->setEnabled(true);
  editor->raise();
  editor->setFocus();
}

bool SuperstructurePage::EditorOpen(const TextBox* editor) const { return editor && openEditor_ == editor; }

void SuperstructurePage::CloseEditor(TextBox* editor) {
  if (openEditor_ == editor) openEditor_ = nullptr;
  HideAndDisable(editor);
}

bool SuperstructurePage::StartFromKey(TextBox* editor, int key) {
  if (key == 0) {
    CellEditorOpenMode = kOpenedByDoubleClick;
    return false;
  }
  CellEditorOpenMode = kOpenedByKey;
  editor->SetText(StartingText(key, editor->text()));
  editor->CaretToEnd();
  return true;
}

// ---- Shape grids -----------------------------------------------------------------------------------

void SuperstructurePage::ShapeGridGotFocus(int i) {
  const bool shapeA = Op_gm20[0]->Value();
  const int a = i == 0 ? 0 : 1;
  const int b = i == 0 ? 9 : 10;
  ShowPicture(shapeA ? b : a, false);
  ShowPicture(shapeA ? a : b, true);
  static constexpr std::array<int, 7> kOthers[2] = {{1, 2, 3, 4, 5, 8, 10}, {0, 2, 3, 4, 5, 8, 9}};
  for (int p : kOthers[i == 0 ? 0 : 1]) ShowPicture(p, false);
}

void SuperstructurePage::ShapeGridOpen(int i, int key) {
  FlexGrid* grid = GridofJbkSun[i];
  TextBox* editor = Txt_gm111[i];
  // A grid without a beam line has no cell to edit.
  if (!grid || grid->Rows() < 2) return;
  if (grid->Row() < 1 || grid->Col() < 1) grid->setCurrentCell(std::max(grid->Row(), 1), std::max(grid->Col(), 1));
  shapeOpen_ = shapeCursor_ = {grid->Row(), grid->Col()};
  OpenEditor(grid, editor, nullptr);
  if (!StartFromKey(editor, key)) editor->SelectAllText();
}

void SuperstructurePage::ShapeEditorKeyPress(int i, int& key) {
  if (key != 13) return;
  key = 0;
  FlexGrid* grid = GridofJbkSun[i];
  TextBox* editor = Txt_gm111[i];
  const std::string text = editor->Text();
  const bool untouched = text.empty() && grid->TextMatrix(shapeCursor_.row, shapeCursor_.col).empty();
  if (std::optional<std::string> refusal = ShapeEntryRefusal(text, ShapeField(i, shapeCursor_.col));
      refusal && !untouched) {
    Refuse(*refusal);
    // The cell's value stands again where it was typed over.
    editor->SetText(grid->CellText(shapeCursor_.row, shapeCursor_.col));
    editor->SelectAllText();
    return;
  }
  grid->SetTextMatrix(shapeCursor_.row, shapeCursor_.col, ShapeCellText(text));
  shapeCursor_ = NextShapeCell(shapeCursor_, grid->Rows());
  grid->setCurrentCell(shapeCursor_.row, shapeCursor_.col);
  EnterCommitted = kEnterCommitted;
  grid->setFocus();
  CloseEditor(editor);
}

void SuperstructurePage::ShapeEditorLostFocus(int i) {
  FlexGrid* grid = GridofJbkSun[i];
  TextBox* editor = Txt_gm111[i];
  if (!EditorOpen(editor)) {
    EnterCommitted = 0;
    return;
  }
  if (EnterCommitted != kEnterCommitted) {
    const std::string text = editor->Text();
    // An editor left empty over an empty cell changes nothing.
    const bool untouched = text.empty() && grid->TextMatrix(shapeOpen_.row, shapeOpen_.col).empty();
    if (std::optional<std::string> refusal = ShapeEntryRefusal(text, ShapeField(i, shapeOpen_.col));
        refusal && !untouched) {
      // The editor closes over the cell, which keeps its value: nothing
      // is shown that the project does not hold.
      editor->SetText(grid->CellText(shapeOpen_.row, shapeOpen_.col));
      EnterCommitted = 0;
      CloseEditor(editor);
      Refuse(*refusal);
      return;
    }
    grid->SetTextMatrix(shapeOpen_.row, shapeOpen_.col, ShapeCellText(text));
  }
  EnterCommitted = 0;
  CloseEditor(editor);
}

// ---- Slab self-weight grid -------------------------------------------------------------------------

void SuperstructurePage::SlabWeightGridClick() {
  DrawSuperstructureSectionFigure(-1);
  DrawSlabWeightFigure();
}

void SuperstructurePage::SlabWeightGridOpen(int key) {
  FlexGrid* grid = GridofJijyu;
  if (grid->Rows() < 2) return;
  if (grid->Row() < 1 || grid->Col() < 1) grid->setCurrentCell(std::max(grid->Row(), 1), std::max(grid->Col(), 1));
  weightOpen_ = weightCursor_ = {grid->Row(), grid->Col()};
  OpenEditor(grid, Txt_gm100, nullptr);
  if (!StartFromKey(Txt_gm100, key)) Txt_gm100->setCursorPosition(0);
}

void SuperstructurePage::SlabWeightEditorKeyPress(int& key) {
  if (key != 13) return;
  key = 0;
  FlexGrid* grid = GridofJijyu;
  CellTable table = TableOf(*grid);
  const SlabWeightEdit edit =
      EditSlabWeight(table, weightCursor_, Txt_gm100->Text(), {SlabWeightDirection, BoundText()}, true);
  if (edit.message) {
    Refuse(*edit.message);
    if (edit.selectText) Txt_gm100->SelectAllText();
    if (edit.hideEditor) {
      // The loss of focus that follows adds nothing to the message; the
      // cell is unchanged, so the figures stand.
      EnterCommitted = kEnterCommitted;
      grid->setFocus();
      CloseEditor(Txt_gm100);
    }
    return;
  }
  table[static_cast<std::size_t>(weightCursor_.row)][static_cast<std::size_t>(weightCursor_.col)] = edit.cellText;
  const SlabWeightMove move = NextSlabWeightCell(weightCursor_, grid->Rows());
  if (move.addRow) {
    table.push_back(std::vector<std::string>(3));
    grid->resize(ToPixels(kSlabWeightWide), grid->height());
  }
  weightCursor_ = move.cursor;
  CommitSlabWeightCell(table);
  WriteTable(*grid, table);
  grid->setCurrentCell(weightCursor_.row, weightCursor_.col);
  EnterCommitted = kEnterCommitted;
  grid->setFocus();
  CloseSlabWeightEditor();
}

void SuperstructurePage::CloseSlabWeightEditor() {
  CloseEditor(Txt_gm100);
  DrawSuperstructureSectionFigure(-1);
  DrawSlabWeightFigure();
}

void SuperstructurePage::SlabWeightEditorLostFocus() {
  FlexGrid* grid = GridofJijyu;
  if (!EditorOpen(Txt_gm100)) {
    EnterCommitted = 0;
    return;
  }
  if (EnterCommitted != kEnterCommitted) {
    CellTable table = TableOf(*grid);
    const SlabWeightEdit edit =
        EditSlabWeight(table, weightOpen_, Txt_gm100->Text(), {SlabWeightDirection, BoundText()}, false);
    if (edit.message) {
      Refuse(*edit.message);
      if (edit.selectText) Txt_gm100->SelectAllText();
      if (edit.hideEditor) {
        grid->setFocus();
        CloseEditor(Txt_gm100);
      }
      return;
    }
    table[static_cast<std::size_t>(weightOpen_.row)][static_cast<std::size_t>(weightOpen_.col)] = edit.cellText;
    CommitSlabWeightCell(table);
    WriteTable(*grid, table);
  }
  EnterCommitted = 0;
  CloseSlabWeightEditor();
}

// ---- Bar-count grids ---------------------------------------------------------------------------------

void SuperstructurePage::RebarGridGotFocus(int) {
  ShowPicture(6, false);
  ShowPicture(7, true);
  DrawCoverFigure(-1);
}

void SuperstructurePage::RebarGridOpen(int i, int key) {
  FlexGrid* grid = GridofTkNum[i];
  TextBox* editor = Txt_gm110[i];
  grid->setCurrentCell(std::clamp(grid->Row(), 1, kBarLayers), 1);
  rebarOpen_ = rebarCursor_ = grid->Row();
  OpenEditor(grid, editor, nullptr);
  if (!StartFromKey(editor, key)) editor->SelectAllText();
}

void SuperstructurePage::RebarEditorKeyPress(int i, int& key) {
  if (key != 13) return;
  key = 0;
  FlexGrid* grid = GridofTkNum[i];
  TextBox* editor = Txt_gm110[i];
  const std::string text = editor->Text();
  if (std::optional<std::string> refusal = RebarEntryRefusal(text)) {
    Refuse(*refusal);
    editor->SetText(grid->CellText(rebarCursor_, 1));
    editor->SelectAllText();
    return;
  }
  if (text.empty() && !RebarLayerRemovalAgreed(i, rebarCursor_)) {
    editor->SetText(grid->CellText(rebarCursor_, 1));
    editor->SelectAllText();
    return;
  }
  grid->SetTextMatrix(rebarCursor_, 1, RebarCellText(text));
  rebarCursor_ = NextRebarRow(rebarCursor_);
  grid->setCurrentCell(rebarCursor_, 1);
  EnterCommitted = kEnterCommitted;
  grid->setFocus();
  CloseRebarEditor(i);
}

bool SuperstructurePage::RebarLayerRemovalAgreed(int i, int row) {
  const std::string bars = GridofTkNum[i]->TextMatrix(row, 1);
  // An empty layer left empty removes nothing.
  if (bars.empty()) return true;
  if (!host_.ui) return false;
  return host_.ui->Ask(RebarLayerRemovalQuestion(i, row, bars), kRebarLayerRemovalTitle, MessageIcon::Question,
                       MessageButtons::YesNo, MessageAnswer::No) == MessageAnswer::Yes;
}

void SuperstructurePage::RebarEditorLostFocus(int i) {
  FlexGrid* grid = GridofTkNum[i];
  TextBox* editor = Txt_gm110[i];
  if (!EditorOpen(editor)) {
    EnterCommitted = 0;
    return;
  }
  const int o = rebarOpen_;
  grid->SetTextMatrix(o, 0, grid->CellText(o, 1).isEmpty() ? QString() : QString::number(o));
  if (EnterCommitted != kEnterCommitted) {
    const std::string text = editor->Text();
    if (std::optional<std::string> refusal = RebarEntryRefusal(text)) {
      editor->SetText(grid->CellText(o, 1));
      EnterCommitted = 0;
      CloseEditor(editor);
      Refuse(*refusal);
      return;
    }
    if (text.empty() && !RebarLayerRemovalAgreed(i, o)) {
      editor->SetText(grid->CellText(o, 1));
      EnterCommitted = 0;
      CloseEditor(editor);
      return;
    }
    grid->SetTextMatrix(o, 1, RebarCellText(text));
  }
  EnterCommitted = 0;
  CloseRebarEditor(i);
}

// The editor closes over the grid as the page stores it: the emptied layers
// taken out, the layers numbered, the cover figure drawn with their count.
void SuperstructurePage::CloseRebarEditor(int i) {
  FlexGrid* grid = GridofTkNum[i];
  CloseEditor(Txt_gm110[i]);
  CellTable table = TableOf(*grid);
  CompactRebarCountGrid(table);
  WriteTable(*grid, table);
  ShownLayerCounts[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(RebarLayerCount(table));
  DrawCoverFigure(-1);
}

}  // namespace dravik::kelvane::ui
