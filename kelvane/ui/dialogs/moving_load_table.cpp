/*
 * Puts the names table and the two use lists on the page and connects them to the moving-load
 * commands. The commands work on the input data and the session and write back through the view
 * methods implemented here. Add and Edit only raise EditorRequested; MouseDown and DblClick open
 * the definition window afterwards through OpenEditorIfRequested. Marks set in the lists stay in
 * the widgets until a command or StoreUseSelection moves them into the data.
 */
#include "kelvane/ui/dialogs/moving_load_table.h"

#include <QCursor>
#include <QLabel>

#include "kelvane/ui/common/placement.h"

namespace dravik::kelvane::ui {

namespace {

constexpr const char* kTableObjectName = "MovingLoadTable";
// twips: the 21 rows of the table from 1350 end at 6180 with the lists
// beside it, inside the sub-tab of the main window at its start-up size.
constexpr int kTableRowHeight = 225;

}  // namespace

MovingLoadTable::MovingLoadTable(Host host, QWidget* frame, QObject* parent) : QObject(parent), host_(host) {
  setObjectName(kTableObjectName);
  GridofTKList = new FlexGrid(frame);
  GridofTKList->setObjectName("GridofTKList");
  // No fixed column before the cells exist, so none of them starts grey.
  GridofTKList->SetFixedCols(0);
  GridofTKList->SetFixedRows(1);
  // Row 0 holds the caption, so a vehicle's number is also its grid row.
  GridofTKList->SetRows(kMaxMovingLoads + 1);
  GridofTKList->SetCols(1);
  GridofTKList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The height is provisional; SetupMovingLoadGrid works it out from the row height.
  PlaceTwips(GridofTKList, 720, 1350, 2865, 4000);
  const char* captions[2] = {"使用する移動荷重（床版）", "使用する移動荷重（梁）"};
  const int lefts[2] = {4260, 7860};
  for (int list = 0; list < 2; ++list) {
    auto* label = new QLabel(QString::fromUtf8(captions[list]), frame);
    label->setObjectName(QString("Lbl_gm5(%1)").arg(9 + list));
    PlaceTwips(label, lefts[list], 1680, 2865, 240);
    Lbl_gm5[static_cast<std::size_t>(list)] = label;
    auto* box = new ListBox(frame);
    box->setObjectName(QString("Lst_gm50(%1)").arg(list));
    // In this mode a click toggles one item and leaves the others, so several vehicles can be
    // marked without a modifier key.
    box->setSelectionMode(QAbstractItemView::MultiSelection);
    PlaceTwips(box, lefts[list], 1920, 2865, 4260);
    Lst_gm50[static_cast<std::size_t>(list)] = box;
  }
  // Both run steps are held as functions and can be replaced, for example to avoid a blocking menu
  // or window. MouseDown expects the chosen command to have run by the time runPopup returns.
  runPopup = [](QMenu& menu) { menu.exec(QCursor::pos()); };
  runEditor = [](MovingLoadWindow& editor) { editor.exec(); };

  connect(GridofTKList, &FlexGrid::MouseDown, this, [this](int button, int, int) { MouseDown(button); });
  connect(GridofTKList, &FlexGrid::DblClick, this, [this] { DblClick(); });
  const std::pair<const char*, void (MovingLoadTable::*)()> commands[] = {
      {"Menu_TK_Add", &MovingLoadTable::Add},   {"Menu_TK_Edt", &MovingLoadTable::Edit},
      {"Menu_TK_Del", &MovingLoadTable::Delete}, {"Menu_TK_Cpy", &MovingLoadTable::Copy},
      {"Menu_TK_Pst", &MovingLoadTable::Paste}};
  // An item the menu does not have is skipped, and without a menu nothing is connected; a double
  // click still edits.
  for (const auto& entry : commands)
    if (QAction* action = MenuAction(entry.first))
      connect(action, &QAction::triggered, this, [this, command = entry.second] { (this->*command)(); });
}

// Searches the menu's own actions by object name, not its submenus. Callers must expect null.
QAction* MovingLoadTable::MenuAction(const char* name) const {
  QMenu* menu = host_.popup;
  if (!menu) return nullptr;
  for (QAction* action : menu->actions())
    if (action->objectName() == QLatin1String(name)) return action;
  return nullptr;
}

void MovingLoadTable::SetupMovingLoadGrid() {
  GridofTKList->SetColWidth(0, 2765);
  for (int r = 0; r < GridofTKList->Rows(); ++r) GridofTKList->SetRowHeight(r, kTableRowHeight);
  const TwipsRect place = GeometryTwips(GridofTKList);
  // The row heights have to be set first, since the height is taken from row 0: 21 * 225 + 105 =
  // 4830 twips, which from top 1350 ends at 6180.
  PlaceTwips(GridofTKList, place.left, place.top, 2865, 21 * GridofTKList->RowHeight(0) + 105);
  GridofTKList->SetTextMatrix(0, 0, QString::fromUtf8("移動荷重一覧"));
}

// Only the flag is reset; the vehicle in the clipboard stays until the next copy overwrites it.
void MovingLoadTable::ClearMovingLoadCopy() {
  session.Copied = 0;
  if (QAction* paste = MenuAction("Menu_TK_Pst")) paste->setEnabled(false);
}

// Empty for the caption row, for a row out of range and for a row without a vehicle; the commands
// take an empty name to mean there is nothing to act on.
std::string MovingLoadTable::CurrentName() const {
  const int row = GridofTKList->Row();
  if (row < 1 || row >= GridofTKList->Rows()) return {};
  return GridofTKList->TextMatrix(row, 0);
}

void MovingLoadTable::MouseDown(int button) {
  GridofTKList->setFocus(Qt::MouseFocusReason);
  const std::string name = CurrentName();
  // Other buttons only give the table the focus.
  if (button != Qt::RightButton) return;
  const MovingLoadMenuState menu = MovingLoadMenu(host_.state->data, session, name);
  const std::pair<const char*, bool> states[] = {{"Menu_TK_Add", menu.add},
                                                 {"Menu_TK_Edt", menu.edit},
                                                 {"Menu_TK_Del", menu.remove},
                                                 {"Menu_TK_Cpy", menu.copy},
                                                 {"Menu_TK_Pst", menu.paste}};
  for (const auto& [item, enabled] : states)
    if (QAction* action = MenuAction(item)) action->setEnabled(enabled);
  // Cleared before the menu runs, so that a request left from earlier cannot open the window when
  // the menu is dismissed or another command is chosen.
  session.EditorRequested = 0;
  if (QMenu* popup = host_.popup) runPopup(*popup);
  // Opened only after the menu has closed, not from within the command's slot.
  OpenEditorIfRequested();
}

void MovingLoadTable::DblClick() {
  if (CurrentName().empty()) return;
  // No menu runs here, so the request Edit raises has to be served directly.
  Edit();
  OpenEditorIfRequested();
}

void MovingLoadTable::Add() { AddMovingLoadCommand(host_.state->data, session, *this); }

void MovingLoadTable::Edit() {
  if (CurrentName().empty()) {
    // Withdraws an older request too, so that the check that follows opens nothing.
    session.EditorRequested = 0;
    return;
  }
  EditMovingLoadCommand(host_.state->data, session, *this, GridofTKList->Row());
}

void MovingLoadTable::Delete() {
  session.EditorRequested = 0;
  if (CurrentName().empty()) return;
  // Any answer but Ok returns before the data or the lists are touched.
  if (host_.ui->Ask(kDeleteMovingLoadText, kDeleteMovingLoadTitle, MessageIcon::None, MessageButtons::OkCancel,
                  MessageAnswer::Ok) != MessageAnswer::Ok)
    return;
  DeleteMovingLoadCommand(host_.state->data, session, *this, GridofTKList->Row());
}

void MovingLoadTable::Copy() {
  if (CurrentName().empty()) return;
  CopyMovingLoadCommand(host_.state->data, session, GridofTKList->Row());
  // Enables the item at once; the next right click sets it again from MovingLoadMenu.
  if (QAction* paste = MenuAction("Menu_TK_Pst")) paste->setEnabled(true);
}

void MovingLoadTable::Paste() { PasteMovingLoadCommand(host_.state->data, session, *this); }

void MovingLoadTable::OpenEditorIfRequested() {
  if (session.EditorRequested != 1) return;
  // Taken back before the window runs, so one request opens one window.
  session.EditorRequested = 0;
  ProgramState& state = *host_.state;
  MovingLoadWindowContext context;
  context.data = &state.data;
  context.session = &session;
  context.buffer = &fileBuffer;
  context.ui = host_.ui;
  context.folder = state.MovingLoadFolder;
  // Refills the table and lists through this object when the window accepts, so an added vehicle
  // becomes counted and shows up here.
  context.accepted = [this] { AcceptMovingLoadEdit(host_.state->data, session, *this); };
  MovingLoadWindow editor(std::move(context), host_.window);
  editor.Load();
  // The window is a local object that is destroyed on return, so runEditor must not come back
  // before the window is finished with.
  runEditor(editor);
}

// ---- the view ------------------------------------------------------------------

void MovingLoadTable::SetTableName(int row, const std::string& name) {
  // Row 0 is refused so that the caption cannot be overwritten.
  if (row >= 1 && row < GridofTKList->Rows()) GridofTKList->SetTextMatrix(row, 0, name);
}

void MovingLoadTable::ClearList(int list) { Lst_gm50[static_cast<std::size_t>(list)]->clear(); }

void MovingLoadTable::AddListItem(int list, const std::string& name, bool selected) {
  ListBox* box = Lst_gm50[static_cast<std::size_t>(list)];
  box->AddItem(QString::fromStdString(name));
  // The new item is the last one, and items count from 0: after the third is added its index is 2.
  box->SetSelected(box->ListCount() - 1, selected);
}

int MovingLoadTable::ListCount(int list) const { return Lst_gm50[static_cast<std::size_t>(list)]->ListCount(); }

std::string MovingLoadTable::ListText(int list, int item) const {
  return Lst_gm50[static_cast<std::size_t>(list)]->List(item);
}

bool MovingLoadTable::ListSelected(int list, int item) const {
  return Lst_gm50[static_cast<std::size_t>(list)]->Selected(item);
}

// ---- page 5's steps ------------------------------------------------------------------

void MovingLoadTable::ShowNamesAndUseLists() {
  // The names go first because that step may raise the vehicle count, and the lists are filled up
  // to that count.
  ShowMovingLoadNames(host_.state->data, session, *this);
  FillMovingLoadUseLists(host_.state->data, *this);
}

// Has to run before the lists are filled again, since filling rebuilds the marks from the use
// flags and would drop any not yet stored.
void MovingLoadTable::StoreUseSelection() { StoreMovingLoadUseSelection(host_.state->data, *this); }

}  // namespace dravik::kelvane::ui
