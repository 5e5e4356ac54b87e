/*
 * Builds the modal window for one vehicle, fills its controls from the record being edited and
 * writes them back. The constructor creates the controls but leaves lists and grids empty, so Load
 * has to run before the window is shown. ShowTKForm carries the record to the controls and
 * StoreTKForm carries them back, while the previews read the controls directly and so show edits
 * not yet stored. One grid serves both load lines: ShownLineDirection remembers which line it
 * holds, so that a direction change can store that line before showing the next. Closing in
 * whatever way ends in Finish, which acts once.
 */
#include "kelvane/ui/dialogs/moving_load_window.h"

#include "kelvane/data/input_fields.h"
#include "kelvane/ui/common/message_service.h"

#include <QLabel>
#include <QStatusBar>
#include <cstddef>
#include <filesystem>

#include "kelvane/data/numeric_text.h"
#include "kelvane/ui/common/placement.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

namespace {

// Header texts and help sentences of the data columns.
const char* const kPatchHeaders[6] = {"No", "x方向位置(m)", "y方向位置(m)", "x方向　幅(m)", "y方向　幅(m)", "作用荷重(kN)"};
// Indexed by grid column. Entry 0 belongs to the number column and is not read, because ShowTKGrid
// skips column 0 before it sets the help.
const char* const kPatchHelp[6] = {"", "ｘ方向作用位置(m)を入力します", "ｙ方向作用位置(m)を入力します",
                                   "ｘ方向作用幅(m)を入力します", "ｙ方向作用幅(m)を入力します",
                                   "作用荷重(kN)を入力します"};
const char* const kLineHeaders[3] = {"No", "作用位置(m)", "作用荷重(kN)"};
const char* const kLineHelp[3] = {"", "作用位置(m)を入力します", "作用荷重(kN)を入力します"};

// The boxes of each tab: name, rated load, total width, total length.
constexpr int kNameBox[2] = {0, 2};
// Indexed by tab; the values are positions in Txt_gm. PatchInput, LoadLineInput, Mirror and
// TextLostFocus use the same positions as plain numbers, so a change here has to be made there
// too.
constexpr int kRatedBox[2] = {1, 3};
constexpr int kWidthBox[2] = {4, 6};
constexpr int kLengthBox[2] = {5, 7};

constexpr int kTKGridRowHeight = 225;  // twips

QString Q(const char* text) { return QString::fromUtf8(text); }

std::string Three(double value) { return platform::FormatNumber(value, "##0.000"); }

// A missing box counts as 0, as does an empty one.
double ValueOf(const TextBox* box) { return box ? platform::Val(box->Text()) : 0.0; }

QLabel* AddLabel(QWidget* parent, const char* text, int left, int top, int width) {
  auto* label = new QLabel(Q(text), parent);
  PlaceTwips(label, left, top + 45, width, 240);
  return label;
}

// The position of the combo box's text among its items; the item count
// when it is none of them.
int PositionOfText(const ComboBox* combo) {
  // The comparison is exact and the first match wins. For the four series a text that matches
  // nothing gives 4, and for the two directions 2; callers treat these as "none".
  for (int k = 0; k < combo->ListCount(); ++k)
    if (combo->List(k) == combo->Text()) return k;
  return combo->ListCount();
}

// Same convention as PositionOfText: a result equal to `count` means not found.
int PositionOf(const char* const* items, int count, const std::string& text) {
  for (int k = 0; k < count; ++k)
    if (text == items[k]) return k;
  return count;
}

}  // namespace

MovingLoadWindow::MovingLoadWindow(MovingLoadWindowContext context, QWidget* parent)
    : QDialog(parent), context_(std::move(context)) {
  Build();
}

// Sizes given to PlaceTwips are in twips, while the window itself and the status bar are laid out
// in pixels: the bar takes the lowest 22 of the 600, from 578 down.
void MovingLoadWindow::Build() {
  setObjectName("frmTKList");
  setWindowTitle(Q(kMovingLoadWindowCaption));
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(800, 600);
  auto* bar = new QStatusBar(this);
  bar->setSizeGripEnabled(false);
  bar->setGeometry(0, 600 - 22, 800, 22);
  StatusBar1 = new StatusLabel(bar);
  StatusBar1->setObjectName("StatusBar1");
  Tab_gm = new TabControl(this);
  Tab_gm->setObjectName("Tab_gm");
  PlaceTwips(Tab_gm, 30, 30, 11835, 8205);
  BuildTab(0);
  BuildTab(1);
  // Connected last because TabChange reaches into the controls of both tabs, which exist only
  // after the two BuildTab calls.
  connect(Tab_gm, &TabControl::Click, this, [this](int previous) { TabChange(previous); });
}

// Creates the controls of tab t, with t as the index in the member arrays. The pointers kept there
// do not own anything: each control is created with a parent widget, which deletes it. The
// direction list, the arrows, the condition options and the mirror button exist once, on tab 1.
void MovingLoadWindow::BuildTab(int t) {
  QWidget* page = Tab_gm->AddTab(t == 0 ? Q("接地面") : Q("荷重列"));
  auto* frame = new Frame(QString(), page);
  frame->setObjectName(QString("Frm_gm(%1)").arg(t));
  frame->SetBorderless(true);
  PlaceTwips(frame, 0, 0, 11595, 7755);
  Frm_gm[static_cast<std::size_t>(t)] = frame;

  auto* picture = new PictureBox(frame);
  picture->setObjectName(QString("Pic_bm(%1)").arg(t));
  PlaceTwips(picture, 600, 210, 10425, 4335);
  picture->SetSizeTwips(10425, 4335);
  picture->SetBackColor(QColor(0, 0, 0));
  picture->Cls();
  Pic_bm[static_cast<std::size_t>(t)] = picture;

  auto* grid = new EditGrid(frame);
  grid->setObjectName(QString("GridofTKList(%1)").arg(t));
  grid->SetMessages(context_.ui);
  grid->SetCaption(QString::fromUtf8(fields::kVehicleWindow) + (t == 0 ? Q("接地面 ") : Q("荷重列 ")));
  QFont small = grid->font();
  small.setPointSizeF(8);
  grid->setFont(small);
  PlaceTwips(grid, 600, 4650, 3000, 2500);
  GridofTKList[static_cast<std::size_t>(t)] = grid;
  connect(grid, &EditGrid::CellChange, this, [this, t](int row, int col) { GridCellChange(t, row, col); });
  // Coming back to the grid does not change the cell, so the current cell is announced again to
  // bring its highlight back.
  connect(grid, &EditGrid::GotFocus, this, [this, t, grid] { GridCellChange(t, grid->Row(), grid->Col()); });
  // GridChanged redraws without a highlight, so the mark disappears when the grid loses the focus.
  connect(grid, &EditGrid::LostFocus, this, [this, t] { GridChanged(t); });
  connect(grid, &EditGrid::Change, this, [this, t, grid] {
    // A row the engineer fills gets its number, so the preview draws it.
    const int row = grid->Row();
    // Row 0 is the header and never gets a number. A row that already has one is left alone.
    if (row >= 1 && grid->TextMatrix(row, 0).empty()) {
      for (int c = 1; c < grid->Cols(); ++c)
        if (!grid->TextMatrix(row, c).empty()) {
          // The number is the grid row itself: the first text typed in row 3 writes "3" into
          // column 0. One filled cell is enough, hence the break.
          grid->SetTextMatrix(row, 0, QString::number(row));
          break;
        }
    }
    GridChanged(t);
  });

  auto* fields = new Frame(QString(), frame);
  fields->setObjectName(QString("Frm_gm0(%1)").arg(t));
  // Tab 0 has the wider grid (six columns against three), so its field frame starts further right
  // and is narrower.
  if (t == 0)
    PlaceTwips(fields, 7200, 4560, 3825, 2235);
  else
    PlaceTwips(fields, 3990, 4560, 7035, 2235);
  Frm_gm0[static_cast<std::size_t>(t)] = fields;

  const int left = t == 0 ? 630 : 690;
  const int right = t == 0 ? 2610 : 2670;
  // Captures by reference, which holds because it is called only inside BuildTab. The handlers it
  // connects outlive that call and therefore capture their values by copy.
  auto addBox = [&](int index, int x, int y, int width) {
    auto* box = new TextBox(fields);
    box->setObjectName(QString("Txt_gm(%1)").arg(index));
    PlaceTwips(box, x, y, width, 300);
    Txt_gm[static_cast<std::size_t>(index)] = box;
    connect(box, &TextBox::LostFocus, this, [this, index] { TextLostFocus(index); });
    // Name boxes stay plain text; everything after this line is for numbers.
    if (index == kNameBox[0] || index == kNameBox[1]) return;
    // The rated load, the width and the length: "##0.000" in fields of 11.
    const InputField& declared = index == kRatedBox[t] ? fields::RatedLoad
                                 : index == kWidthBox[t] ? fields::VehicleWidth
                                                         : fields::VehicleLength;
    box->DeclareNumber(declared.Shown("##0.000"), context_.ui);
    // A number box offers its whole text for retyping.
    connect(box, &TextBox::GotFocus, box, [box] { box->SelectAllText(); });
    connect(box, &TextBox::DblClick, box, [box] { box->SelectAllText(); });
  };
  AddLabel(fields, "名称", 60, 600, left - 90);
  addBox(kNameBox[t], left, 600, 3015);
  AddLabel(fields, "系列", 60, 960, left - 90);
  auto* series = new ComboBox(fields);
  series->setObjectName(QString("Cmb_gm(%1)").arg(t));
  PlaceTwips(series, left, 960, 3015, 300);
  Cmb_gm[static_cast<std::size_t>(t)] = series;
  connect(series, &ComboBox::Click, this, [this, t] { SeriesChange(t); });
  AddLabel(fields, "全幅(m)", 60, 1320, 780);
  addBox(kWidthBox[t], 840, 1320, 1035);
  AddLabel(fields, "全長(m)", 1935, 1320, right - 1965);
  addBox(kLengthBox[t], right, 1320, 1035);
  AddLabel(fields, "定格荷重　(kN)", right - 1500, 1680, 1470);
  addBox(kRatedBox[t], right, 1680, 1035);

  // These controls act on the load lines or on the condition, which is a single value for the
  // vehicle.
  if (t == 1) {
    AddLabel(fields, "荷重方向", 3810, 600, 780);
    Cmb_gm1 = new ComboBox(fields);
    Cmb_gm1->setObjectName("Cmb_gm1");
    PlaceTwips(Cmb_gm1, 4590, 600, 1125, 300);
    connect(Cmb_gm1, &ComboBox::Click, this, [this] { DirectionChange(); });
    for (int i = 0; i < 2; ++i) {
      auto* arrow = new CommandButton(i == 0 ? "<" : ">", fields);
      arrow->setObjectName(QString("Bt_gm1(%1)").arg(i));
      PlaceTwips(arrow, i == 0 ? 5790 : 6300, 600, 525, 300);
      Bt_gm1[static_cast<std::size_t>(i)] = arrow;
      connect(arrow, &CommandButton::Click, this, [this, i] { ArrowClick(i); });
    }
    auto* condition = new Frame(Q("検討条件"), fields);
    condition->setObjectName("Frm_gm0(2)");
    PlaceTwips(condition, 3810, 1080, 1875, 915);
    Frm_gm0[2] = condition;
    for (int i = 0; i < 2; ++i) {
      auto* option = new OptionButton(i == 0 ? Q("常       時") : Q("地　震　時"), condition);
      option->setObjectName(QString("Op_gm0(%1)").arg(i));
      PlaceTwips(option, 360, i == 0 ? 270 : 540, 1275, 195 + 60);
      Op_gm0[static_cast<std::size_t>(i)] = option;
    }
    // One option is chosen from the start; ShowTKForm later sets the one the record holds.
    Op_gm0[0]->setChecked(true);
    Bt_Rvs = new CommandButton(Q("左右反転"), fields);
    Bt_Rvs->setObjectName("Bt_Rvs");
    PlaceTwips(Bt_Rvs, 5790, 1170, 1035, 825);
    connect(Bt_Rvs, &CommandButton::Click, this, [this] { Mirror(); });
  }

  auto addButton = [&](const char* caption, const char* name, int x, int y) {
    auto* button = new CommandButton(Q(caption), frame);
    button->setObjectName(QString("%1(%2)").arg(name).arg(t));
    PlaceTwips(button, x, y, 1485, 315);
    return button;
  };
  const auto i = static_cast<std::size_t>(t);
  Bt_Read[i] = addButton("荷重データ読込", "Bt_Read", 7740, 6930);
  Bt_Save[i] = addButton("荷重データ保存", "Bt_Save", 9360, 6930);
  C_Exit[i] = addButton("OK", "C_Exit", 7740, 7320);
  C_Cancel[i] = addButton("ｷｬﾝｾﾙ", "C_Cancel", 9360, 7320);
  connect(Bt_Read[i], &CommandButton::Click, this, [this] { ReadFile(); });
  connect(Bt_Save[i], &CommandButton::Click, this, [this] { SaveFile(); });
  connect(C_Exit[i], &CommandButton::Click, this, [this] { Ok(); });
  connect(C_Cancel[i], &CommandButton::Click, this, [this] { Cancel(); });
}

// Valid indexes run from 1 to size - 1, so with three entries 1 and 2 can be edited and entry 0 is
// refused. Anything else, or missing data, yields scratch_, and callers need no null check. The
// reference leads into the program's own table: writes take effect at once, and undoing them is
// left to CancelMovingLoadEdit.
MovingLoad& MovingLoadWindow::Record() {
  InputData* data = context_.data;
  const int index = context_.session ? context_.session->EditIndex : 0;
  if (!data || index < 1 || static_cast<std::size_t>(index) >= data->MovingLoads.size()) return scratch_;
  return data->MovingLoads[static_cast<std::size_t>(index)];
}

// ---- opening ---------------------------------------------------------------------

void MovingLoadWindow::Load() {
  Frm_gm[0]->setEnabled(true);
  Frm_gm[1]->setEnabled(false);
  Tab_gm->SetTab(0);
  // An empty text tells DirectionChange that the grid holds no line yet. Otherwise it could store
  // the grid's present contents over a load line of the record.
  ShownLineDirection.clear();
  // FillTKDirectionList: the first item chosen makes the first direction change.
  FillCombo(Cmb_gm1, {Q(kDirectionItems[0]), Q(kDirectionItems[1])});
  Cmb_gm1->setCurrentIndex(0);
  DirectionChange();
  // FillTKSeriesLists.
  for (int i = 0; i < 2; ++i) {
    FillCombo(Cmb_gm[static_cast<std::size_t>(i)],
              {Q(kSeriesItems[0]), Q(kSeriesItems[1]), Q(kSeriesItems[2]), Q(kSeriesItems[3])});
    Cmb_gm[static_cast<std::size_t>(i)]->setCurrentIndex(0);
    SeriesChange(i);
  }
  // Comes after the lists are filled, since it selects the series by its position in them.
  ShowTKForm();
  RefreshPatchPreview();
  RefreshLoadLinePreview();
}

// ---- the record and the window ---------------------------------------------------

void MovingLoadWindow::ShowTKForm() {
  const MovingLoad& load = Record();
  // Any condition other than 0 selects the second option, and StoreTKForm will write it back as 1.
  Op_gm0[load.Condition == 0 ? 0 : 1]->setChecked(true);
  for (int i = 0; i < 2; ++i) {
    ComboBox* series = Cmb_gm[static_cast<std::size_t>(i)];
    // Only 0 to 3 name a series; any other value leaves the list without a selection.
    series->SetListIndex(load.Series >= 0 && load.Series < 4 ? load.Series : -1);
    SeriesChange(i);
  }
  // Both tabs receive the same values, because each has its own boxes for name, rated load, width
  // and length.
  for (int t = 0; t < 2; ++t) {
    Txt_gm[static_cast<std::size_t>(kNameBox[t])]->SetText(load.Name);
    Txt_gm[static_cast<std::size_t>(kRatedBox[t])]->SetText(Three(load.RatedLoad));
    Txt_gm[static_cast<std::size_t>(kWidthBox[t])]->SetText(Three(load.TotalWidth));
    Txt_gm[static_cast<std::size_t>(kLengthBox[t])]->SetText(Three(load.TotalLength));
  }
  // A line of -1 stands for the direction shown in Cmb_gm1; the patch grid ignores it.
  ShowTKGrid(kPatchGrid, -1);
  ShowTKGrid(kLoadLineGrid, -1);
}

void MovingLoadWindow::StoreTKForm() {
  RefuseTypedNumbers(this);
  MovingLoad& load = Record();
  load.Condition = Op_gm0[0]->Value() ? 0 : 1;
  // Only the open tab's boxes are read. The other tab's may be out of date, as TabChange copies
  // them over only when the tab is switched.
  const int t = Tab_gm->Tab() == 1 ? 1 : 0;
  load.Name = Txt_gm[static_cast<std::size_t>(kNameBox[t])]->Text();
  load.RatedLoad = ValueOf(Txt_gm[static_cast<std::size_t>(kRatedBox[t])]);
  load.TotalWidth = ValueOf(Txt_gm[static_cast<std::size_t>(kWidthBox[t])]);
  load.TotalLength = ValueOf(Txt_gm[static_cast<std::size_t>(kLengthBox[t])]);
  // A text that is no item is stored as 4, which ShowTKForm shows as no selection, so the state
  // survives a round trip.
  load.Series = static_cast<std::int16_t>(PositionOfText(Cmb_gm[static_cast<std::size_t>(t)]));
  StoreTKGrid(kPatchGrid, -1);
  // Stores the line on show only. The other line reached the record when DirectionChange left it.
  StoreTKGrid(kLoadLineGrid, -1);
}

// Besides 0 and 1 this can return 2, when the text is neither direction; Mirror and StoreTKGrid
// check for that.
int MovingLoadWindow::DirectionShown() const { return Cmb_gm1 ? PositionOfText(Cmb_gm1) : 0; }

// The returned function reads the grid at the time of each call, not a snapshot, so it must not
// outlive the window. Cells outside the grid read as empty, which lets a reader run past the last
// row.
GridCellText MovingLoadWindow::CellsOf(int kind) const {
  const EditGrid* grid = GridofTKList[static_cast<std::size_t>(kind)];
  return [grid](int row, int col) {
    if (row < 0 || row >= grid->Rows() || col < 0 || col >= grid->Cols()) return std::string();
    return grid->TextMatrix(row, col);
  };
}

// Sets up the grid from nothing and fills it from the record. Cells not yet stored are lost, so
// callers that want to keep them call StoreTKGrid first, as DirectionChange and Mirror do.
void MovingLoadWindow::ShowTKGrid(int kind, int line) {
  const int k = line >= 0 ? line : DirectionShown();
  EditGrid* grid = GridofTKList[static_cast<std::size_t>(kind)];
  grid->SetRedraw(false);
  // SetupTKGrid.
  grid->Reset();
  const int cols = GridColumns(kind);
  grid->SetCols(cols);
  // One row more than the data, for the header.
  grid->SetRows(GridDataRows(kind) + 1);
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  grid->SetColWidth(0, 400);
  for (int c = 1; c < cols; ++c) grid->SetColWidth(c, 1200);
  // Rows of 225 twips: 13 of them fit above the window's buttons, and the
  // 8-point font keeps the headers whole in their 1200 twips.
  for (int r = 0; r < grid->Rows(); ++r) grid->SetRowHeight(r, kTKGridRowHeight);
  for (int c = 0; c < cols; ++c) {
    grid->SetTextMatrix(0, c, Q(kind == kPatchGrid ? kPatchHeaders[c] : kLineHeaders[c]));
    if (c == 0) continue;
    grid->SetColFormat(c, "#0.000");
    // Patches have positions in columns 1 and 2, widths in 3 and 4 and the load in 5; a load line
    // has its position in 1 and its load in 2.
    const bool position = kind == kPatchGrid ? c <= 2 : c == 1;
    const bool width = kind == kPatchGrid && (c == 3 || c == 4);
    grid->SetColField(c, (position ? fields::PatchPosition : width ? fields::PatchWidth : fields::PatchLoad).Shown("#0.000"));
    grid->SetColHelp(c, Q(kind == kPatchGrid ? kPatchHelp[c] : kLineHelp[c]));
  }
  // A patch or a point counts while every cell of its row is filled; the
  // first row that is not ends those stored.
  std::vector<int> filled;
  for (int c = 1; c < cols; ++c) filled.push_back(c);
  grid->SetFilledInOrder(filled);
  grid->SetHelpLabel(StatusBar1);
  grid->SetHelpVisible(true);
  grid->setProperty("Key", QString("Tk%1").arg(kind));
  // Six columns give 5 × 1200 + 400 + 110 = 6510 twips, ending at 7110, just left of the fields at
  // 7200. Three columns give 2 × 1200 + 400 + 250 + 110 = 3160, ending at 3760, left of the fields
  // at 3990.
  const int width = (cols - 1) * grid->ColWidth(1) + 400 + (kind == kLoadLineGrid ? 250 : 0) + 110;
  // Header and twelve data rows: 13 × 225 + 112 = 3037 twips, which from 4650 ends at 7687 inside
  // the frame's 7755.
  const int height = 13 * grid->RowHeight(0) + 112;
  const TwipsRect place = GeometryTwips(grid);
  PlaceTwips(grid, place.left, place.top, width, height);
  // The rows, each written at once.
  const std::vector<std::string> rows =
      kind == kPatchGrid ? PatchRowTexts(Record())
                         : LoadLineRowTexts(Record().Lines[static_cast<std::size_t>(k == 1 ? 1 : 0)]);
  // Entry r belongs in grid row r + 1, below the header. An empty text leaves its row blank
  // without moving the later ones up.
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (!rows[r].empty()) grid->SetRowText(static_cast<int>(r) + 1, QString::fromStdString(rows[r]));
  grid->SetRedraw(true);
}

void MovingLoadWindow::StoreTKGrid(int kind, int line) {
  const int k = line >= 0 ? line : DirectionShown();
  EditGrid* grid = GridofTKList[static_cast<std::size_t>(kind)];
  // Ends the cell edit before the cells are read, so that the rows are taken from a grid at rest.
  grid->EndEdit();
  if (kind == kPatchGrid) {
    StorePatchRows(Record(), CellsOf(kind));
  } else if (k == 0 || k == 1) {
    StoreLoadLineRows(Record().Lines[static_cast<std::size_t>(k)], CellsOf(kind));
  }
}

// ---- previews ------------------------------------------------------------------

PreviewInput MovingLoadWindow::PatchInput() const {
  // Boxes 4 and 5 are the width and length of tab 0; the patch preview has no direction and passes
  // 0.
  return {ValueOf(Txt_gm[4]), ValueOf(Txt_gm[5]), CellsOf(kPatchGrid), 0};
}

PreviewInput MovingLoadWindow::LoadLineInput() const {
  return {ValueOf(Txt_gm[6]), ValueOf(Txt_gm[7]), CellsOf(kLoadLineGrid), DirectionShown()};
}

void MovingLoadWindow::RefreshPatchPreview() { previews.RefreshPatchPreview(*Pic_bm[0], PatchInput()); }
void MovingLoadWindow::RefreshLoadLinePreview() { previews.RefreshLoadLinePreview(*Pic_bm[1], LoadLineInput()); }

// The preview is redrawn before the highlight is put on it; in the other order the redraw would
// cover the new mark.
void MovingLoadWindow::GridCellChange(int kind, int row, int col) {
  TKListGridRow[static_cast<std::size_t>(kind)] = row;
  TKListGridCol[static_cast<std::size_t>(kind)] = col;
  if (kind == kPatchGrid) {
    RefreshPatchPreview();
    previews.HighlightPatchCell(*Pic_bm[0], PatchInput(), row, col);
  } else {
    RefreshLoadLinePreview();
    previews.HighlightLoadLineCell(*Pic_bm[1], LoadLineInput(), row, col);
  }
}

void MovingLoadWindow::GridChanged(int kind) {
  if (kind == kPatchGrid)
    RefreshPatchPreview();
  else
    RefreshLoadLinePreview();
}

void MovingLoadWindow::TextLostFocus(int index) {
  if (index == 4 || index == 5) RefreshPatchPreview();
  if (index == 6 || index == 7) RefreshLoadLinePreview();
  // All boxes except the names, 0 and 2. The text is read as a number and written back with three
  // decimals: "2.5" becomes "2.500" and an empty box "0.000".
  if (index == 1 || index == 3 || (index >= 4 && index <= 7)) {
    TextBox* box = Txt_gm[static_cast<std::size_t>(index)];
    box->SetText(Three(ValueOf(box)));
  }
}

// ---- commands ------------------------------------------------------------------

void MovingLoadWindow::TabChange(int previousTab) {
  // Anything but 1 counts as tab 0, so from and to are always a valid pair.
  const int from = previousTab == 1 ? 1 : 0;
  const int to = 1 - from;
  Frm_gm[static_cast<std::size_t>(from)]->setEnabled(false);
  Frm_gm[static_cast<std::size_t>(to)]->setEnabled(true);
  const int boxes[4][2] = {{kNameBox[0], kNameBox[1]},
                           {kRatedBox[0], kRatedBox[1]},
                           {kWidthBox[0], kWidthBox[1]},
                           {kLengthBox[0], kLengthBox[1]}};
  // Going from tab 0 to tab 1 copies box 0 to 2, 1 to 3, 4 to 6 and 5 to 7. StoreTKForm relies on
  // this when it reads the open tab alone.
  for (const auto& pair : boxes)
    Txt_gm[static_cast<std::size_t>(pair[to])]->SetText(Txt_gm[static_cast<std::size_t>(pair[from])]->text());
  Cmb_gm[static_cast<std::size_t>(to)]->SetListIndex(Cmb_gm[static_cast<std::size_t>(from)]->ListIndex());
}

void MovingLoadWindow::SeriesChange(int list) {
  // Only the fourth series opens the condition options. For the others they are disabled but keep
  // their choice, which StoreTKForm still stores. Both series lists control this one set of
  // options.
  const bool crane = Cmb_gm[static_cast<std::size_t>(list)]->Text() == kSeriesItems[3];
  Frm_gm0[2]->setEnabled(crane);
  Op_gm0[0]->setEnabled(crane);
  Op_gm0[1]->setEnabled(crane);
}

void MovingLoadWindow::DirectionChange() {
  const std::string t = Cmb_gm1->Text();
  int k = 0;
  if (!ShownLineDirection.empty()) {
    // The old line has to be stored before ShowTKGrid rebuilds the grid. Going from the first
    // direction to the second writes the cells to Lines[0] and then shows Lines[1].
    if (t != ShownLineDirection) StoreTKGrid(kLoadLineGrid, PositionOf(kDirectionItems, 2, ShownLineDirection));
    k = PositionOf(kDirectionItems, 2, t);
  }
  ShowTKGrid(kLoadLineGrid, k);
  // Updated only now, since until here it named the line the grid was holding.
  ShownLineDirection = t;
  RefreshLoadLinePreview();
}

void MovingLoadWindow::ArrowClick(int index) {
  // The arrows select rather than step: "<" gives position 0 and ">" position 1, however often
  // they are pressed.
  Cmb1 = index % 2;
  Cmb_gm1->SetListIndex(Cmb1);
}

void MovingLoadWindow::Mirror() {
  const int k = DirectionShown();
  if (k != 0 && k != 1) return;
  MovingLoad& load = Record();
  // The mirroring works on the record, so the sizes and the cells on screen go there first and the
  // result is shown afterwards. Boxes 6 and 7 are those of tab 1, where the button is.
  load.TotalWidth = ValueOf(Txt_gm[6]);
  load.TotalLength = ValueOf(Txt_gm[7]);
  StoreTKGrid(kLoadLineGrid, k);
  MirrorLoadLine(load.Lines[static_cast<std::size_t>(k)], k == 0 ? load.TotalWidth : load.TotalLength);
  ShowTKGrid(kLoadLineGrid, k);
  RefreshLoadLinePreview();
}

FileDialogRequest MovingLoadWindow::Request(const std::string& fileName) const {
  FileDialogRequest request;
  request.fileName = fileName;
  request.filterCaption = "荷重データ";
  request.patterns = {"*.TKD", "*.tkd"};
  request.initialFolder = context_.folder.string();
  request.defaultSuffix = "TKD";
  return request;
}

void MovingLoadWindow::ReadFile() {
  if (!context_.ui || !context_.buffer) return;
  const std::optional<std::string> chosen = context_.ui->ShowOpenDialog(Request(""));
  if (!chosen || chosen->empty()) return;
  // The file goes into the buffer first, and the record is replaced only after a successful read.
  const Status read = LoadMovingLoadFile(*context_.buffer, std::filesystem::path(*chosen));
  MessageOwner owner(this);
  if (!read) {
    // The vehicle and the window stay as they were.
    context_.ui->ShowMessage(read.error(), "", MessageIcon::Exclamation);
    return;
  }
  Record() = context_.buffer->record;
  // Shows the new record without storing the form, which would put the old contents of the window
  // over what was just read.
  ShowTKForm();
  RefreshPatchPreview();
  RefreshLoadLinePreview();
}

void MovingLoadWindow::SaveFile() {
  if (!context_.ui || !context_.buffer) return;
  MessageOwner owner(this);
  // The file gets what is on screen, including edits not yet confirmed with OK. The record keeps
  // them even when the file dialog is then cancelled.
  StoreTKForm();
  context_.buffer->record = Record();
  std::string proposed = Record().Name;
  // Repeats until a path is free, overwriting is confirmed or the user gives up. Answering No
  // reopens the dialog with the same name proposed.
  for (;;) {
    const std::optional<std::string> chosen = context_.ui->ShowSaveDialog(Request(proposed));
    if (!chosen || chosen->empty()) return;
    const std::filesystem::path path(*chosen);
    std::error_code error;
    // With the error argument this does not throw. If the check itself fails it returns false, and
    // the write goes ahead and reports its own result.
    if (std::filesystem::exists(path, error)) {
      // The file's name less its last four characters (its ".TKD").
      const QString name = QString::fromStdString(path.filename().string());
      // Counts characters of the QString, not bytes, so Japanese names are not cut in the middle:
      // "crane.TKD" has 9 and leaves "crane". The lower limit of 0 covers names shorter than four.
      const std::string stem = name.left(std::max<qsizetype>(name.size() - 4, 0)).toStdString();
      const MessageAnswer answer =
          context_.ui->Ask("既存の[" + stem + "］に上書きしますか？", "CHECK", MessageIcon::Exclamation,
                           MessageButtons::YesNoCancel, MessageAnswer::No);
      if (answer == MessageAnswer::No) {
        proposed = stem;
        continue;
      }
      if (answer != MessageAnswer::Yes) return;
    }
    const Status written = SaveMovingLoadFile(*context_.buffer, path);
    if (!written) context_.ui->ShowMessage(written.error(), "", MessageIcon::Exclamation);
    return;
  }
}

void MovingLoadWindow::Ok() {
  // Its boxes belong to this window, in front of the one that opened it.
  MessageOwner owner(this);
  // Stored before the checks, which therefore look at the record. If one fails the window stays
  // open, and cancelling later still undoes what was stored.
  StoreTKForm();
  const MovingLoad& load = Record();
  if (load.Name.empty()) {
    if (context_.ui) context_.ui->ShowMessage("名称を入力して下さい", "", MessageIcon::None);
    return;
  }
  // An empty rated load box was read as 0 and is caught here as well.
  if (load.RatedLoad == 0) {
    if (context_.ui) context_.ui->ShowMessage("定格荷重を入力して下さい", "", MessageIcon::None);
    return;
  }
  Finish(true);
}

void MovingLoadWindow::Cancel() { Finish(false); }

void MovingLoadWindow::reject() { Finish(false); }

void MovingLoadWindow::Finish(bool accepted) {
  // The first call decides. finished_ is never set back, so a window object serves for one
  // showing, and the edit cannot be cancelled a second time or after it was accepted.
  if (finished_) return;
  finished_ = true;
  if (accepted) {
    // Runs before the dialog closes, so names and lists are current when the caller continues. An
    // empty function would throw if called, hence the test.
    if (context_.accepted) context_.accepted();
    QDialog::accept();
    return;
  }
  if (context_.data && context_.session) CancelMovingLoadEdit(*context_.data, *context_.session);
  // Names the base class explicitly: a plain reject() would come back to this class's override and
  // end at the finished_ check without closing.
  QDialog::reject();
}

}  // namespace dravik::kelvane::ui
