// The in-grid reinforcement editors: which cells open which editor, the
// preset, the place over the cell, and the cell each open editor commits to.
// Slab grids tell an editable cell by its recorded row, beam grids by the
// editor's back colour on the cell.

#include <string>

#include "kelvane/data/numeric_text.h"
#include "kelvane/ui/results/results_view.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

namespace {

// The list entry whose text reads as `value`, from the top; −1 when none.
// The empty entry of a slab list reads as nothing and matches no value.
int EntryOf(const ResultList& list, double value) {
  for (int i = 0; i < list.ListCount(); ++i) {
    const std::string& text = list.List(i);
    if (!IsNumericText(text)) continue;
    if (platform::Val(text) == value) return i;
  }
  return -1;
}

int EmptyEntryOf(const ResultList& list) {
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i).empty()) return i;
  return -1;
}

// Left, top, width and height of cell (row, col) inside the grid's frame.
EditorPlace CellPlace(const ResultGrid& grid, int row, int col) {
  EditorPlace place;
  place.Left = grid.Left() + kGridCellOffset;
  for (int c = 0; c < col; ++c) place.Left += grid.ColWidth(c);
  place.Top = grid.Top() + kGridCellOffset;
  for (int r = 0; r < row; ++r) place.Top += grid.RowHeight(r);
  place.Width = grid.ColWidth(col);
  place.Height = grid.RowHeight(row);
  return place;
}

}  // namespace

EditorState& ResultsView::Editor(EditorKind kind, int index) {
  const int slot = EditorSlot(kind, index);
  return editors_[static_cast<std::size_t>(slot < 0 ? 0 : slot)];
}

const EditorState& ResultsView::Editor(EditorKind kind, int index) const {
  const int slot = EditorSlot(kind, index);
  return editors_[static_cast<std::size_t>(slot < 0 ? 0 : slot)];
}

ResultGrid& ResultsView::GridOf(EditFamily family, int index) {
  switch (family) {
    case EditFamily::SlabLimit: return GridofGenk[static_cast<std::size_t>(index)];
    case EditFamily::BeamLimit: return GridofGnk_h[static_cast<std::size_t>(index)];
    case EditFamily::SlabAllow: return GridofKyok[static_cast<std::size_t>(index)];
    case EditFamily::BeamAllow: return GridofKyk_h[static_cast<std::size_t>(index)];
  }
  return GridofKyok[0];
}

namespace {

// Grids whose cells can be edited, by family: the others record nothing and
// open nothing.
bool EditableGrid(EditFamily family, int index) {
  switch (family) {
    case EditFamily::SlabLimit: return index >= 0 && index <= 2;
    case EditFamily::BeamLimit: return index >= 0 && index <= 4;
    case EditFamily::SlabAllow:
    case EditFamily::BeamAllow: return index == 0;
  }
  return false;
}

ResultList* ListEditorOf(ResultsView& view, EditFamily family, int index) {
  switch (family) {
    case EditFamily::SlabLimit: return &view.Cmb_Glist[static_cast<std::size_t>(index)];
    case EditFamily::BeamLimit: return &view.Cmb_Glist1[static_cast<std::size_t>(index)];
    case EditFamily::SlabAllow: return &view.Cmb_Klist;
    case EditFamily::BeamAllow: return &view.Cmb_Klist1;
  }
  return nullptr;
}

EditorKind ListKindOf(EditFamily family) {
  switch (family) {
    case EditFamily::SlabLimit: return EditorKind::Cmb_Glist;
    case EditFamily::BeamLimit: return EditorKind::Cmb_Glist1;
    case EditFamily::SlabAllow: return EditorKind::Cmb_Klist;
    case EditFamily::BeamAllow: return EditorKind::Cmb_Klist1;
  }
  return EditorKind::Cmb_Klist;
}

}  // namespace

void ResultsView::GridClick(EditFamily family, int index) {
  if (!EditableGrid(family, index)) return;
  // A list still open is stored for the cell it was opened on before the
  // new cell is recorded.
  if (ListEditorOf(*this, family, index)->Visible()) CommitEditor(ListKindOf(family), index);
  const ResultGrid& grid = GridOf(family, index);
  const bool slab = family == EditFamily::SlabLimit || family == EditFamily::SlabAllow;
  const auto slot = static_cast<std::size_t>(index);
  const auto row = static_cast<std::int16_t>(grid.Row());
  const auto col = static_cast<std::int16_t>(grid.Col());
  if (slab) {
    state_.SlabGridRow[slot] = row;
    state_.SlabGridCol[slot] = col;
  } else {
    state_.BeamGridRow[slot] = row;
    state_.BeamGridCol[slot] = col;
  }
}

void ResultsView::GridDblClick(EditFamily family, int index) {
  if (!EditableGrid(family, index)) return;
  if (family == EditFamily::SlabLimit || family == EditFamily::SlabAllow)
    OpenSlabEditor(family, index);
  else
    OpenBeamEditor(family, index);
}

void ResultsView::GridKeyPress(EditFamily family, int index, int keyAscii) {
  if (keyAscii != kEnterKey) return;
  // Enter opens no stirrup editor: those open only on a double click.
  if (family == EditFamily::BeamLimit && (index < 0 || index > 2)) return;
  GridDblClick(family, index);
}

void ResultsView::OpenSlabEditor(EditFamily family, int index) {
  const auto slot = static_cast<std::size_t>(index);
  const int r = state_.SlabGridRow[slot];
  const int c = state_.SlabGridCol[slot];
  // Column 0 holds the labels: no reinforcement of any cell.
  if (c < 1 || c > 4) return;
  ResultGrid& grid = GridOf(family, index);
  const SlabEditRows rows = SlabRowsOf(family, index);
  const std::string& text = grid.Text(r, c);
  // The editor lies over the recorded cell, which is also made the current
  // one: place, preset and commit then name the same cell.
  grid.SetRow(r);
  grid.SetCol(c);
  EditorPlace place = CellPlace(grid, r, c);
  if (r == rows.bar1 || r == rows.bar2) {
    const EditorKind kind = family == EditFamily::SlabLimit ? EditorKind::Cmb_Glist : EditorKind::Cmb_Klist;
    ResultList& list = *ListEditorOf(*this, family, index);
    // An empty cell opens on the empty entry: leaving the editor then
    // changes nothing. A text that is no designation opens on no entry.
    const int entry = text.empty() ? EmptyEntryOf(list) : EntryOf(list, platform::Val(text));
    if (entry >= 0)
      list.Select(entry);
    else
      list.Deselect();
    place.Height = 0;
    EditorState& editor = Editor(kind, index);
    editor.Place = place;
    editor.Cell = EditedCell{r, c};
    list.SetVisible(true);
    list.SetEnabled(true);
    return;
  }
  if (r == rows.spacing) {
    const EditorKind kind = family == EditFamily::SlabLimit ? EditorKind::Txt_Glist : EditorKind::Txt_Klist;
    EditorBox& box = family == EditFamily::SlabLimit ? Txt_Glist[slot] : Txt_Klist;
    box.Text = text;
    box.Visible = true;
    box.Enabled = true;
    EditorState& editor = Editor(kind, index);
    editor.Place = place;
    editor.Cell = EditedCell{r, c};
  }
}

void ResultsView::OpenBeamEditor(EditFamily family, int index) {
  const auto slot = static_cast<std::size_t>(index);
  const int r = state_.BeamGridRow[slot];
  const int c = state_.BeamGridCol[slot];
  ResultGrid& grid = GridOf(family, index);
  ResultList& list = *ListEditorOf(*this, family, index);
  // The fills colour exactly the cells that hold a designation to edit.
  if (grid.BackColorAt(r, c) != kEditorBackColor) return;
  const std::string& text = grid.Text(r, c);
  if (!IsNumericText(text)) return;
  grid.SetRow(r);
  grid.SetCol(c);
  const int entry = EntryOf(list, platform::Val(text));
  if (entry >= 0)
    list.Select(entry);
  else
    list.Deselect();
  EditorPlace place = CellPlace(grid, r, c);
  place.Height = 0;
  EditorState& editor = Editor(ListKindOf(family), index);
  editor.Place = place;
  editor.Cell = EditedCell{r, c};
  list.SetVisible(true);
  list.SetEnabled(true);
}

void ResultsView::EditorEnter(EditorKind kind, int index) {
  if (EditorSlot(kind, index) < 0) return;
  const auto slot = static_cast<std::size_t>(index);
  auto hideBox = [](EditorBox& box) {
    box.Visible = false;
    box.Enabled = false;
  };
  switch (kind) {
    case EditorKind::Cmb_Glist: HideEditor(Cmb_Glist[slot]); break;
    case EditorKind::Cmb_Glist1: HideEditor(Cmb_Glist1[slot]); break;
    case EditorKind::Cmb_Klist: HideEditor(Cmb_Klist); break;
    case EditorKind::Cmb_Klist1: HideEditor(Cmb_Klist1); break;
    case EditorKind::Txt_Glist: hideBox(Txt_Glist[slot]); break;
    case EditorKind::Txt_Klist: hideBox(Txt_Klist); break;
  }
}

}  // namespace dravik::kelvane::ui
