// The pile rows of 条件その３: the count boxes Txt_gm02, the position grids
// GridofPile with their in-cell editors Txt_gm021, and the row label Lbl_gm01
// on the block plan. What a count or a typed spacing does to the layout is
// decided without a window (kelvane/data/pile_layout.h); here the outcome is
// applied to the controls, the lists of the pages and the plan.

#include <QSignalBlocker>

#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/common/shown_enabled.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"
#include "kelvane/ui/pages/conditions/figure_colours.h"

namespace dravik::kelvane::ui {

void ConditionsPage::ConnectPileRows() {
  hooks.PileCountLostFocus = [this](int index) { PileCountLostFocus(index); };
  Txt_gm02.On(&TextBox::GotFocus, [this](int index) { PileCountGotFocus(index); });
  Txt_gm02.On(&TextBox::DblClick, [this](int index) { Txt_gm02[index]->SelectAllText(); });
  GridofPile.On(&FlexGrid::Click, [this](int index) { PileGridClick(index); });
  // The plan shows the row the engineer stands on, reached by a click or
  // moved to with the keys.
  GridofPile.On(&FlexGrid::RowColChange, [this](int index) { PileGridClick(index); });
  GridofPile.On(&FlexGrid::DblClick, [this](int index) { PileGridDblClick(index); });
  GridofPile.On(&FlexGrid::KeyPress, [this](int index, int& key) { PileGridKeyPress(index, key); });
  GridofPile.On(&FlexGrid::GotFocus, [this](int index) { PileGridGotFocus(index); });
  Txt_gm021.On(&TextBox::GotFocus, [this](int index) { PileEditorGotFocus(index); });
  Txt_gm021.On(&TextBox::KeyPress, [this](int index, int& key) { PileEditorKeyPress(index, key); });
  Txt_gm021.On(&TextBox::LostFocus, [this](int index) { PileEditorLostFocus(index); });
}

// ---- Grids ---------------------------------------------------------------------

void ConditionsPage::SetupPileGrids() {
  for (int i = 0; i < 2; ++i) {
    FlexGrid& g = *GridofPile[i];
    g.SetRows(1);
    g.SetCols(2);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    for (int c = 0; c < 2; ++c) g.SetTextMatrix(0, c, QString::fromUtf8(kPileGridHeaders[static_cast<std::size_t>(c)]));
    const PileGridSize size = PileGridSetupSize(g.ColWidth(0), g.RowHeight(0));
    g.resize(ToPixels(size.width), ToPixels(size.height));
    g.setEnabled(false);
  }
}

void ConditionsPage::CutPileGrids() {
  for (int i = 0; i < 2; ++i) {
    DropPileEditor(i);
    FlexGrid* g = GridofPile[i];
    if (!g) continue;
    std::vector<std::array<QString, 2>>& kept = cutPileRows_[static_cast<std::size_t>(i)];
    kept.clear();
    for (int r = 1; r < g->Rows(); ++r) kept.push_back({g->CellText(r, 0), g->CellText(r, 1)});
    g->SetRows(1);
  }
}

void ConditionsPage::RestoreCutPileGrids() {
  for (int i = 0; i < 2; ++i) {
    FlexGrid* g = GridofPile[i];
    if (!g) continue;
    const std::vector<std::array<QString, 2>>& kept = cutPileRows_[static_cast<std::size_t>(i)];
    g->SetRows(static_cast<int>(kept.size()) + 1);
    for (std::size_t k = 0; k < kept.size(); ++k) {
      g->SetTextMatrix(static_cast<int>(k) + 1, 0, kept[k][0]);
      g->SetTextMatrix(static_cast<int>(k) + 1, 1, kept[k][1]);
    }
  }
}

// ---- Count boxes -----------------------------------------------------------------

void ConditionsPage::PileCountGotFocus(int index) {
  Txt_gm02[index]->SelectAllText();
  ShowAndEnable(Pic_bm1[2], true);
  ShowAndEnable(Pic_bm1[0], false);
}

void ConditionsPage::PileCountLostFocus(int index) {
  if (!host_.ui) return;
  std::array<std::string, 2> boxes = {Text(Txt_gm02[0]), Text(Txt_gm02[1])};
  const EnteredBlock entered{EnteredBlockLength, EnteredBlockWidth};
  const PileCountOutcome out = ApplyPileRowCount(index, boxes, entered, state_, layout_, *host_.ui);
  const std::string& text = boxes[static_cast<std::size_t>(index)];
  if (!out.applied) {
    // A refusal may have emptied, refilled or capped the box.
    if (text != Text(Txt_gm02[index])) Txt_gm02[index]->SetText(text);
    return;
  }
  ActOnPileCount(index, out, text);
}

void ConditionsPage::ActOnPileCount(int index, const PileCountOutcome& out, const std::string& boxText) {
  Txt_gm02[index]->SetText(boxText);
  if (out.closeEditor) DropPileEditor(index);
  if (out.gridsEnabled)
    for (int i = 0; i < 2; ++i) GridofPile[i]->setEnabled(true);
  if (out.laidOut) {
    FlexGrid& g = *GridofPile[index];
    g.SetRows(static_cast<int>(out.gridRows.size()) + 1);
    for (std::size_t k = 0; k < out.gridRows.size(); ++k) {
      const int row = static_cast<int>(k) + 1;
      g.SetTextMatrix(row, 0, out.gridRows[k].row);
      g.SetTextMatrix(row, 1, out.gridRows[k].spacing);
    }
    if (out.gridWidthAllowance) g.resize(ToPixels(2 * g.ColWidth(1) + *out.gridWidthAllowance), g.height());
  }
  if (out.listsRefilled) {
    FillCorrosionPileList();
    if (hooks.FillPileRowLists) hooks.FillPileRowLists();
    if (hooks.FillSoilPileLists) hooks.FillSoilPileLists();
    FillStudyLists();
    if (hooks.FillPileHeadSectionList) hooks.FillPileHeadSectionList();
  }
  if (out.drawBlockPlan && hooks.DrawBlockPlan) hooks.DrawBlockPlan();
  if (out.redrawPilePlan) RedrawPilePlan();
  if (out.enableConditionsTab4) SetTabEnabled(3, true);
  if (out.enablePageButtons && host_.enablePageButtons) host_.enablePageButtons(true);
}

// ---- Position grids and their editors -----------------------------------------

void ConditionsPage::PileGridClick(int index) {
  const int row = GridofPile[index]->Row();
  if (row < 1) return;
  SelectedPileRow(layout_, index) = static_cast<std::int16_t>(row);
  // The grid lists every spacing; the plan shows the one clicked on its
  // own segment, where crowded rows leave values of the chain out.
  if (row <= layout_.PlanRowCounts[static_cast<std::size_t>(index)]) {
    // A caption left shown by a refusal names the row its editor edits;
    // beside another row in cyan it would name a row the plan does not
    // show. The editor gone back to places it again.
    if (rowCaptionNames_ != std::pair{index, row}) Lbl_gm01->hide();
    ShowSelectedPileRow(index, row);
  }
}

void ConditionsPage::PileGridGotFocus(int) {
  ShowAndEnable(Pic_bm1[2], true);
  ShowAndEnable(Pic_bm1[0], false);
}

// The opening procedure: only on a data row of a direction that has rows,
// so an editor never edits the header row.
void ConditionsPage::OpenPileEditor(int index, std::int16_t mode) {
  FlexGrid& g = *GridofPile[index];
  const int row = g.Row();
  if (!CanOpenPileEditor(Text(Txt_gm02[index]), layout_, index, row)) return;
  TextBox& editor = *Txt_gm021[index];
  editor.SetText(g.TextMatrix(row, 1));
  // The spacing column is the one data column; the cell laid over is its.
  if (g.Col() != 1) g.SetCol(1);
  const QRect cell(g.x() + ToPixels(g.CellLeft()), g.y() + ToPixels(g.CellTop()), ToPixels(g.CellWidth()),
                   ToPixels(g.CellHeight()));
  editor.setGeometry(cell);
  SelectedPileRow(layout_, index) = static_cast<std::int16_t>(row);
  CellEditorOpenMode = mode;
  editorOpen_[static_cast<std::size_t>(index)] = true;
  ShowAndEnable(&editor, true);
  editor.raise();
  editor.setFocus(Qt::OtherFocusReason);
}

void ConditionsPage::PileGridDblClick(int index) { OpenPileEditor(index, 10); }

void ConditionsPage::PileGridKeyPress(int index, int& keyAscii) {
  OpenPileEditor(index, 20);
  if (!editorOpen_[static_cast<std::size_t>(index)]) return;
  const int selected = SelectedPileRow(layout_, index);
  Txt_gm021[index]->SetText(PileEditorKeyText(keyAscii, GridofPile[index]->TextMatrix(selected, 1)));
  keyAscii = 0;
}

void ConditionsPage::PileEditorGotFocus(int index) {
  const int row = SelectedPileRow(layout_, index);
  Lbl_gm01->hide();
  const std::string caption = GridofPile[index]->TextMatrix(row, 0);
  Lbl_gm01->setText(QString::fromStdString(caption));
  rowCaptionNames_ = {index, row};
  // The label stands in the block plan's frame; without a plan it stays
  // hidden, and so it does where the plan leaves it no room.
  rowCaption_.reset();
  if (blockPlanFrame_) {
    rowCaption_ = PlaceRowCaption(
        RowCaptionAtRule(index, row, caption, *blockPlanFrame_, state_.data.pier, layout_), PlanView(), index, row);
  }
  if (rowCaption_) {
    const QRectF& at = rowCaption_->label;
    Lbl_gm01->setGeometry(ToPixels(at.left()), ToPixels(at.top()), ToPixels(at.width()), ToPixels(at.height()));
    Lbl_gm01->show();
    Lbl_gm01->raise();
  }
  TextBox& editor = *Txt_gm021[index];
  if (CellEditorOpenMode == 10) editor.SelectAllText();
  if (CellEditorOpenMode == 20) editor.CaretToEnd();
  ShowSelectedPileRow(index, row);
}

void ConditionsPage::PileEditorKeyPress(int index, int& keyAscii) {
  if (keyAscii != 13 || !host_.ui) return;
  keyAscii = 0;
  const int row = SelectedPileRow(layout_, index);
  const PileEditorOutcome out =
      PileEditorEnter(index, Text(Txt_gm021[index]), state_.data.pier, layout_, EnterCommitted, *host_.ui);
  ActOnPileEditor(index, row, out);
}

void ConditionsPage::PileEditorLostFocus(int index) {
  // Dropped by a count or File New, or never opened: nothing to check.
  if (!editorOpen_[static_cast<std::size_t>(index)] || !host_.ui) return;
  const int row = SelectedPileRow(layout_, index);
  const PileEditorOutcome out =
      PileEditorLeave(index, Text(Txt_gm021[index]), state_.data.pier, layout_, EnterCommitted, *host_.ui);
  ActOnPileEditor(index, row, out);
  if (out.closeEditor) editorOpen_[static_cast<std::size_t>(index)] = false;
}

// `row` is the row edited, before an Enter commit moved the selection on.
void ConditionsPage::ActOnPileEditor(int index, int row, const PileEditorOutcome& out) {
  TextBox& editor = *Txt_gm021[index];
  FlexGrid& grid = *GridofPile[index];
  if (out.check.editorText) {
    editor.SetText(*out.check.editorText);
  } else if (!out.committed && !out.closeEditor) {
    // Refused: the editor gives back the spacing the cell holds, as every
    // refused box does, rather than keep the refused text until it is left.
    editor.SetText(grid.TextMatrix(row, 1));
  }
  if (out.committed) {
    grid.SetTextMatrix(row, 1, out.check.cellText);
    if (out.check.nextCellText) grid.SetTextMatrix(row + 1, 1, *out.check.nextCellText);
    grid.SetRow(SelectedPileRow(layout_, index));
  }
  if (out.selectAll) editor.SelectAllText();
  if (out.focusEditor) editor.setFocus(Qt::OtherFocusReason);
  if (out.focusGrid) grid.setFocus(Qt::OtherFocusReason);
  if (out.refillStudyLists) FillStudyLists();
  if (out.hideLabel) Lbl_gm01->hide();
  if (out.redraw) {
    if (hooks.DrawBlockPlan) hooks.DrawBlockPlan();
    RedrawPilePlanAfterEdit();
  }
  if (out.closeEditor) ShowAndEnable(&editor, false);
}

// Closes an editor without checking what it holds.
void ConditionsPage::DropPileEditor(int index) {
  TextBox* editor = Txt_gm021[index];
  if (!editor) return;
  editorOpen_[static_cast<std::size_t>(index)] = false;
  {
    QSignalBlocker block(editor);
    editor->setText(QString());
  }
  ShowAndEnable(editor, false);
  Lbl_gm01->hide();
}

}  // namespace dravik::kelvane::ui
