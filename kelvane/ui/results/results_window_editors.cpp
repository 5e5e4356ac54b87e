// The results window's in-grid editors and result file commands as widgets:
// the grid events forwarded to the window logic, the editors laid over the
// cell the logic names, Enter and the loss of focus ending an edit, and the
// command buttons O.K., 計算結果保存, 計算結果読込 and 一覧表示.

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/results/result_list_window.h"
#include "kelvane/ui/results/results_window.h"

namespace dravik::kelvane::ui {

namespace {

void PlaceEditor(QWidget* editor, const EditorPlace& place) {
  if (place.Width <= 0) return;
  // A list keeps the height of a drop-down list.
  const int height = place.Height > 0 ? place.Height : 300;
  PlaceTwips(editor, place.Left, place.Top, place.Width, height);
  editor->raise();
}

}  // namespace

FlexGrid* ResultsWindow::GridWidget(EditFamily family, int index) {
  switch (family) {
    case EditFamily::SlabLimit: return GridofGenk.Has(index) ? GridofGenk[index] : nullptr;
    case EditFamily::BeamLimit: return GridofGnk_h.Has(index) ? GridofGnk_h[index] : nullptr;
    case EditFamily::SlabAllow: return GridofKyok.Has(index) ? GridofKyok[index] : nullptr;
    case EditFamily::BeamAllow: return GridofKyk_h.Has(index) ? GridofKyk_h[index] : nullptr;
  }
  return nullptr;
}

void ResultsWindow::ConnectEditors() {
  auto connectGrids = [this](ControlArray<FlexGrid>& grids, EditFamily family) {
    grids.On(&FlexGrid::Click, [this, family](int i) {
      FlexGrid* grid = GridWidget(family, i);
      ResultGrid& model = view_.GridOf(family, i);
      model.SetRow(grid->Row());
      model.SetCol(grid->Col());
      view_.GridClick(family, i);
      Sync();
    });
    grids.On(&FlexGrid::DblClick, [this, family](int i) {
      view_.GridDblClick(family, i);
      Sync();
      FocusOpenEditor();
    });
    // Enter opens on the cell the keys moved to: it is recorded first, so
    // that place, preset and commit name the cell the engineer sees.
    grids.On(&FlexGrid::KeyPress, [this, family](int i, int& key) {
      if (key == kEnterKey) {
        FlexGrid* grid = GridWidget(family, i);
        ResultGrid& model = view_.GridOf(family, i);
        model.SetRow(grid->Row());
        model.SetCol(grid->Col());
        view_.GridClick(family, i);
      }
      view_.GridKeyPress(family, i, key);
      Sync();
      FocusOpenEditor();
    });
  };
  connectGrids(GridofGenk, EditFamily::SlabLimit);
  connectGrids(GridofGnk_h, EditFamily::BeamLimit);
  connectGrids(GridofKyok, EditFamily::SlabAllow);
  connectGrids(GridofKyk_h, EditFamily::BeamAllow);

  auto connectLists = [this](ControlArray<ComboBox>& lists, EditorKind kind) {
    for (int i : lists.Indexes()) {
      lists[i]->installEventFilter(this);
      lists[i]->setProperty("dravikEditorKind", static_cast<int>(kind));
      lists[i]->setProperty("dravikEditorIndex", i);
    }
    lists.On(&ComboBox::Click, [this, kind, &lists](int i) {
      ResultList& model = kind == EditorKind::Cmb_Glist    ? view_.Cmb_Glist[static_cast<std::size_t>(i)]
                          : kind == EditorKind::Cmb_Klist  ? view_.Cmb_Klist
                          : kind == EditorKind::Cmb_Glist1 ? view_.Cmb_Glist1[static_cast<std::size_t>(i)]
                                                           : view_.Cmb_Klist1;
      model.Select(lists[i]->ListIndex());
    });
    // A loss of focus posted before the editor took the focus again (it
    // was opened anew) ends nothing, and neither does the list's own
    // drop-down taking the focus while the engineer picks from it.
    lists.On(&ComboBox::LostFocus, [this, kind, &lists](int i) {
      if (lists[i]->hasFocus() || lists[i]->view()->isVisible()) return;
      view_.CommitEditor(kind, i);
      Sync();
    });
  };
  connectLists(Cmb_Glist, EditorKind::Cmb_Glist);
  connectLists(Cmb_Glist1, EditorKind::Cmb_Glist1);
  connectLists(Cmb_Klist, EditorKind::Cmb_Klist);
  connectLists(Cmb_Klist1, EditorKind::Cmb_Klist1);

  auto connectBoxes = [this](ControlArray<TextBox>& boxes, EditorKind kind) {
    boxes.On(&TextBox::Change, [this, kind, &boxes](int i) {
      EditorBox& model = kind == EditorKind::Txt_Glist ? view_.Txt_Glist[static_cast<std::size_t>(i)] : view_.Txt_Klist;
      model.Text = boxes[i]->text().toStdString();
    });
    // Typing replaces the whole value.
    boxes.On(&TextBox::GotFocus, [&boxes](int i) { boxes[i]->SelectAllText(); });
    boxes.On(&TextBox::KeyPress, [this, kind](int i, int& key) {
      if (key == kEnterKey) EditorEnter(kind, i);
    });
    boxes.On(&TextBox::LostFocus, [this, kind, &boxes](int i) {
      if (boxes[i]->hasFocus()) return;
      view_.CommitEditor(kind, i);
      Sync();
    });
  };
  connectBoxes(Txt_Glist, EditorKind::Txt_Glist);
  connectBoxes(Txt_Klist, EditorKind::Txt_Klist);
}

// Return ends the edit of a list editor and does nothing else: the key is
// no shortcut (its override is taken), its press commits the edit and moves
// the focus back to the grid, and its release is not passed on to the
// widget that holds the focus then. Nothing else of the window sees the key.
bool ResultsWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QVariant kind = watched->property("dravikEditorKind");
    if (kind.isValid() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      key->accept();
      if (type == QEvent::KeyPress && !key->isAutoRepeat())
        EditorEnter(static_cast<EditorKind>(kind.toInt()), watched->property("dravikEditorIndex").toInt());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ResultsWindow::EditorEnter(EditorKind kind, int index) {
  view_.EditorEnter(kind, index);
  Sync();
  if (FlexGrid* grid = GridWidget(FamilyOf(kind), index)) grid->setFocus(Qt::OtherFocusReason);
  // The loss of focus would commit as well; the commit runs once.
  view_.CommitEditor(kind, index);
  Sync();
}

void ResultsWindow::SyncEditors() {
  // An open editor lies over its cell as the grid on screen places it; the
  // logic's place (grid Left + CellLeft …) is the same cell in the grid's own
  // twips.
  auto place = [this](QWidget* editor, EditorKind kind, int index) {
    const EditorState& state = view_.Editor(kind, index);
    FlexGrid* grid = GridWidget(FamilyOf(kind), index);
    if (!state.Cell || !grid) {
      PlaceEditor(editor, state.Place);
      return;
    }
    {
      QSignalBlocker block(grid);
      grid->SetRow(state.Cell->row);
      grid->SetCol(state.Cell->col);
    }
    const TwipsRect g = GeometryTwips(grid);
    EditorPlace shown;
    shown.Left = g.left + grid->CellLeft();
    shown.Top = g.top + grid->CellTop();
    shown.Width = grid->CellWidth() + (IsListEditor(kind) ? kListEditorExtraWidth : 0);
    shown.Height = IsListEditor(kind) ? 0 : grid->CellHeight();
    PlaceEditor(editor, shown);
  };
  for (int i : Cmb_Glist.Indexes()) place(Cmb_Glist[i], EditorKind::Cmb_Glist, i);
  for (int i : Cmb_Glist1.Indexes()) place(Cmb_Glist1[i], EditorKind::Cmb_Glist1, i);
  place(Cmb_Klist[0], EditorKind::Cmb_Klist, 0);
  place(Cmb_Klist1[0], EditorKind::Cmb_Klist1, 0);
  auto syncText = [](TextBox* box, const EditorBox& model) {
    if (box->text().toStdString() != model.Text) {
      QSignalBlocker block(box);
      box->setText(QString::fromStdString(model.Text));
    }
  };
  for (int i : Txt_Glist.Indexes()) {
    syncText(Txt_Glist[i], view_.Txt_Glist[static_cast<std::size_t>(i)]);
    place(Txt_Glist[i], EditorKind::Txt_Glist, i);
  }
  syncText(Txt_Klist[0], view_.Txt_Klist);
  place(Txt_Klist[0], EditorKind::Txt_Klist, 0);
}

void ResultsWindow::FocusOpenEditor() {
  auto focus = [](QWidget* editor, bool open) {
    if (open && editor->isVisible()) editor->setFocus(Qt::OtherFocusReason);
  };
  for (int i : Cmb_Glist.Indexes()) focus(Cmb_Glist[i], view_.Editor(EditorKind::Cmb_Glist, i).Cell.has_value());
  for (int i : Cmb_Glist1.Indexes()) focus(Cmb_Glist1[i], view_.Editor(EditorKind::Cmb_Glist1, i).Cell.has_value());
  focus(Cmb_Klist[0], view_.Editor(EditorKind::Cmb_Klist, 0).Cell.has_value());
  focus(Cmb_Klist1[0], view_.Editor(EditorKind::Cmb_Klist1, 0).Cell.has_value());
  for (int i : Txt_Glist.Indexes()) focus(Txt_Glist[i], view_.Editor(EditorKind::Txt_Glist, i).Cell.has_value());
  focus(Txt_Klist[0], view_.Editor(EditorKind::Txt_Klist, 0).Cell.has_value());
}

void ResultsWindow::ConnectFileCommands() {
  // A button pressed while an editor is open: the edit is committed first,
  // before its posted loss of focus arrives.
  Bt_OK.On(&CommandButton::Click, [this](int) {
    view_.CommitPendingEdits();
    Sync();
    if (view_.WriteWorkingFiles(files_)) close();
  });
  Bt_Save.On(&CommandButton::Click, [this](int) {
    view_.CommitPendingEdits();
    Sync();
    view_.WriteSavedCopies(files_);
  });
  Bt_Read.On(&CommandButton::Click, [this](int index) {
    view_.CommitPendingEdits();
    Sync();
    if (!view_.ReadSavedCopies(files_, index)) return;
    Sync();
    Toolbar1->SetPressed(QString::fromStdString(view_.PressedKey));
    if (listWindow_) listWindow_->Show(view_.ListWindow);
  });
  Bt_ShowList.On(&CommandButton::Click, [this](int) {
    view_.CommitPendingEdits();
    Sync();
    OpenListWindow();
  });
}

void ResultsWindow::OpenListWindow() {
  const bool load = view_.ShowResultList();
  if (listWindow_ && !load) {
    listWindow_->raise();
    listWindow_->activateWindow();
    return;
  }
  QPointer<ResultsWindow> self(this);
  listWindow_ = new ResultListWindow([self] {
    if (self) self->view_.CloseResultList();
  });
  listWindow_->setAttribute(Qt::WA_DeleteOnClose);
  listWindow_->Show(view_.ListWindow);
  listWindow_->show();
}

ResultListWindow* ResultsWindow::ListWindow() const { return listWindow_.data(); }

}  // namespace dravik::kelvane::ui
