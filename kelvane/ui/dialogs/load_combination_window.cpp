/*
 * Builds the window's two tabs of grids, fills them from the stored combination flags and writes
 * them back on O.K. The constructor makes bare controls; Set_Frm_Data must run before the window
 * is shown, since it takes the choices, computes the layout and fills the cells. From then on
 * filling, reading and storing go through the same choices_, so a cell is written back to the flag
 * it came from. Edits and 初期設定 change only the grids, and OkClick alone carries their cells into
 * the program state.
 */
#include "kelvane/ui/dialogs/load_combination_window.h"

#include <QCloseEvent>
#include <QPalette>

#include "kelvane/data/default_load_combinations.h"
#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/common/shown_enabled.h"
#include "kelvane/ui/common/twips.h"

namespace dravik::kelvane::ui {

namespace {

// Width and height are differences of rounded edges, not rounded sizes, so two boxes that share an
// edge in twips also share it in pixels, without a gap or an overlap.
void Place(QWidget* widget, const TwipsBox& box) {
  widget->setGeometry(ToPixels(box.left), ToPixels(box.top), ToPixels(box.left + box.width) - ToPixels(box.left),
                      ToPixels(box.top + box.height) - ToPixels(box.top));
}

// The header boxes stand on the grids' header cells and take their colour.
const QColor kHeaderFace(0xC0, 0xC0, 0xC0);

// A box starts hidden and disabled; ApplyLayout shows those the layout has a place for. The filled
// background matters because a plain label would let the grid's header cells show through.
QLabel* HeaderBox(QWidget* parent, const QString& name, bool multiLine) {
  auto* box = new QLabel(parent);
  box->setObjectName(name);
  box->setAlignment(Qt::AlignCenter);
  box->setWordWrap(multiLine);
  box->setAutoFillBackground(true);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Window, kHeaderFace);
  box->setPalette(palette);
  box->hide();
  box->setEnabled(false);
  return box;
}

}  // namespace

namespace {

// Indexed by grid / 2: grids 0 and 1 belong to the first tab, 2 and 3 to the second.
const char* const kCombinationTabs[] = {"床版", "梁"};
const char* const kCombinationGridLabels[] = {"終局限界状態", "使用限界状態", "終局限界状態", "使用限界状態"};

}  // namespace

// Grid 3 with labels shown gives "［荷重の組み合わせ－梁］使用限界状態 ", ending in a space; without labels the text
// stops after the closing bracket. The grid number must be 0..3, as it indexes both tables
// unchecked.
QString CombinationGridCaption(int grid, bool labelsShown) {
  QString caption = QString::fromUtf8("［荷重の組み合わせ－") + QString::fromUtf8(kCombinationTabs[grid / 2]) +
                    QString::fromUtf8("］");
  if (labelsShown) caption += QString::fromUtf8(kCombinationGridLabels[grid]) + QString::fromUtf8(" ");
  return caption;
}

LoadCombinationWindow::LoadCombinationWindow(ProgramState& state, std::function<CombinationChoices()> choices,
                                             MessageService& messages)
    : QWidget(nullptr, Qt::Window), state_(state), readChoices_(std::move(choices)), messages_(messages) {
  setObjectName("frmCombi");
  setWindowTitle(QString::fromUtf8(kCombinationWindowCaption));
  Build();
}

void LoadCombinationWindow::Build() {
  Tab_gm = new TabControl(this);
  Tab_gm->setObjectName("Tab_gm");
  for (int t = 0; t < 2; ++t) {
    QWidget* page = Tab_gm->AddTab(QString::fromUtf8(kCombinationTabs[t]));
    auto* frame = new Frame(QString(), page);
    frame->SetBorderless(true);
    frame->setObjectName(QString("Frm_gm(%1)").arg(t));
    Frm_gm.Add(t, frame);
    auto* reset = new CommandButton("初期設定", frame);
    auto* ok = new CommandButton("O.K.", frame);
    auto* cancel = new CommandButton("ｷｬﾝｾﾙ", frame);
    reset->setObjectName(QString("Bt_DSet(%1)").arg(t));
    ok->setObjectName(QString("Bt_OK(%1)").arg(t));
    cancel->setObjectName(QString("Bt_Cancel(%1)").arg(t));
    Bt_DSet.Add(t, reset);
    Bt_OK.Add(t, ok);
    Bt_Cancel.Add(t, cancel);
  }
  // Both loops keep one numbering: grid g sits in frame g / 2, and its label carries the same
  // index g.
  for (int g = 0; g < kCombinationGridCount; ++g) {
    Frame* frame = Frm_gm[g / 2];
    auto* grid = new EditGrid(frame);
    grid->setObjectName(QString("GridofCombi(%1)").arg(g));
    // The grids are sized to show every cell.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridofCombi.Add(g, grid);
    auto* label = new QLabel(QString::fromUtf8(kCombinationGridLabels[g]), frame);
    label->setObjectName(QString("Txt_gm(%1)").arg(g));
    Txt_gm.Add(g, label);
  }
  // The boxes lie over the beam grids, so they are made after them.
  for (int i = 0; i < 2 * kHeaderBoxesPerGrid; ++i) {
    // The background box is made before its caption box, so the caption is stacked above it. All
    // boxes belong to the beam tab's frame, the first half for grid 2 and the second for grid 3.
    Txt_Dmy2.Add(i, HeaderBox(Frm_gm[1], QString("Txt_Dmy2(%1)").arg(i), false));
    Txt_Dmy.Add(i, HeaderBox(Frm_gm[1], QString("Txt_Dmy(%1)").arg(i), true));
  }
  // O.K. and ｷｬﾝｾﾙ drop the tab index because they act on the whole window, whichever tab was
  // clicked; 初期設定 needs it to pick its two grids.
  Bt_OK.On(&CommandButton::Click, [this](int) { OkClick(); });
  Bt_Cancel.On(&CommandButton::Click, [this](int) { CancelClick(); });
  Bt_DSet.On(&CommandButton::Click, [this](int tab) { DefaultClick(tab); });
}

// The order counts: empty tables get their defaults before the cells are read, and choices_ must
// be set before the layout and the grids, which both depend on it.
void LoadCombinationWindow::Set_Frm_Data() {
  InitEmptyLoadCombinations(state_.data);
  choices_ = readChoices_ ? readChoices_() : CombinationChoices{};
  layout_ = LayoutCombinationDialog(choices_);
  // ApplyLayout only ever shows header boxes, so all are hidden first; otherwise a second fill
  // could leave boxes of the previous choices standing.
  for (int i = 0; i < 2 * kHeaderBoxesPerGrid; ++i) {
    ShowAndEnable(Txt_Dmy[i], false);
    ShowAndEnable(Txt_Dmy2[i], false);
  }
  for (int g = 0; g < kCombinationGridCount; ++g) ShowCombinationGrid(g);
  ApplyLayout();
  Tab_gm->SetTab(0);
}

// Rebuilds the grid's shape, captions and rules for the current choices and leaves it enabled. The
// case rows are filled afterwards by WriteCells.
void LoadCombinationWindow::SetupCombinationGrid(int g) {
  EditGrid* grid = GridofCombi[g];
  if (!CombinationGridInUse(g, choices_)) {
    ShowAndEnable(grid, false);
    return;
  }
  const CombinationGridLayout& layout = CombinationGrid(g, choices_.direction);
  grid->SetRedraw(false);
  grid->Reset();
  grid->SetCols(layout.cols);
  grid->SetRows(layout.rows);
  grid->SetFixedRows(layout.fixedRows);
  grid->SetFixedCols(layout.fixedCols);
  // Column lines fall on the whole pixels nearest to their places in twips.
  int right = 0;
  // Rounding the running edge keeps errors from adding up. At 15 twips to a pixel, two columns of
  // 100 twips end at 6.67 and 13.33, so they become 7 and 6 pixels wide, not 7 and 7.
  for (int c = 0; c < layout.cols; ++c) {
    const int next = right + layout.ColWidth(c);
    grid->SetColWidth(c, ToTwips(ToPixels(next) - ToPixels(right)));
    right = next;
  }
  for (int r = 0; r < layout.rows; ++r) grid->SetRowHeight(r, kCombinationRowHeight);
  for (int c = 0; c < layout.cols; ++c)
    grid->SetTextMatrix(layout.captionRow, c, QString::fromStdString(layout.captions[static_cast<std::size_t>(c)]));
  // Column 0 gets no list, as it holds the case names.
  for (int c = 1; c < layout.cols; ++c) grid->SetColList(c, QString::fromUtf8(" |○"));
  for (const CombinationLock& lock : layout.locks)
    grid->AddLockRule(lock.target, lock.source, QString::fromUtf8(kCombinationMark));
  for (int r = 0; r < grid->Rows(); ++r)
    for (int c = 0; c < grid->Cols(); ++c)
      if (QTableWidgetItem* item = grid->item(r, c)) item->setTextAlignment(Qt::AlignCenter);
  ShowAndEnable(grid, true);
  grid->SetRedraw(true);
}

// Row k of the cells lands below the fixed rows. CaseRowText puts the case name in front, so the
// text fills the row from column 0.
void LoadCombinationWindow::WriteCells(int g, const CombinationCells& cells) {
  EditGrid* grid = GridofCombi[g];
  const CombinationGridLayout& layout = CombinationGrid(g, choices_.direction);
  grid->SetRedraw(false);
  for (std::size_t k = 0; k < cells.size(); ++k)
    grid->SetRowText(layout.fixedRows + static_cast<int>(k),
                     QString::fromStdString(CaseRowText(static_cast<int>(k), cells[k])));
  grid->SetRedraw(true);
}

// The disabling has to come last, because SetupCombinationGrid enables each grid in use.
void LoadCombinationWindow::ShowCombinationGrid(int g) {
  SetupCombinationGrid(g);
  if (!CombinationGridInUse(g, choices_)) return;
  WriteCells(g, StoredCells(state_.data, g, choices_));
  // Without a beam record there is nothing the beam grids could be stored
  // into: they show their headers and empty case rows and take no edits.
  if (IsBeamGrid(g) && !ShownBeamRecord(state_.data, choices_)) GridofCombi[g]->setEnabled(false);
}

// Works from layout_ and leaves the grids' enabled state alone, so a beam grid locked for want of
// a record stays locked.
void LoadCombinationWindow::ApplyLayout() {
  const CombinationWindowLayout& w = layout_;
  setFixedSize(ToPixels(w.width), ToPixels(w.height));
  Place(Tab_gm, w.tab);
  for (int t = 0; t < 2; ++t) {
    TwipsBox frame = w.frames[static_cast<std::size_t>(t)];
    // The frame's place counts from the container's corner; its page lies
    // below the tab strip.
    frame.left -= w.tab.left;
    frame.top = 0;
    Place(Frm_gm[t], frame);
    const auto& buttons = w.buttons[static_cast<std::size_t>(t)];
    Place(Bt_DSet[t], buttons[0]);
    Place(Bt_OK[t], buttons[1]);
    Place(Bt_Cancel[t], buttons[2]);
  }
  for (int g = 0; g < kCombinationGridCount; ++g) {
    const auto i = static_cast<std::size_t>(g);
    if (w.gridShown[i]) Place(GridofCombi[g], w.grids[i]);
    Place(Txt_gm[g], w.labels[i]);
    ShowAndEnable(Txt_gm[g], w.labelsShown);
    GridofCombi[g]->SetCaption(CombinationGridCaption(g, w.labelsShown));
  }
  for (int g = 2; g <= 3; ++g) {
    if (!w.gridShown[static_cast<std::size_t>(g)]) continue;
    const CombinationGridLayout& layout = CombinationGrid(g, choices_.direction);
    for (int n = 0; n < static_cast<int>(layout.boxes.size()); ++n) {
      // With 11 boxes to a grid, box 2 of grid 3 is control 11 * 1 + 2 = 13. A grid with more
      // boxes than kHeaderBoxesPerGrid would run into the next grid's range.
      const int i = kHeaderBoxesPerGrid * (g - 2) + n;
      const std::optional<HeaderBoxPlace>& place = w.boxes[static_cast<std::size_t>(i)];
      if (!place) continue;
      Txt_Dmy2[i]->setText(QString());
      Txt_Dmy[i]->setText(QString::fromStdString(layout.boxes[static_cast<std::size_t>(n)].caption));
      Place(Txt_Dmy2[i], place->background);
      Place(Txt_Dmy[i], place->caption);
      ShowAndEnable(Txt_Dmy2[i], true);
      ShowAndEnable(Txt_Dmy[i], true);
      // Raised in this order, the background covers the grid's header and the caption stays on top
      // of the background.
      Txt_Dmy2[i]->raise();
      Txt_Dmy[i]->raise();
    }
  }
}

// Skips the fixed rows and the case-name column, so index 0 of a row is grid column 1, the form
// StoredCells delivers and StoreCells expects.
CombinationCells LoadCombinationWindow::Cells(int g) const {
  const EditGrid* grid = GridofCombi[g];
  const CombinationGridLayout& layout = CombinationGrid(g, choices_.direction);
  CombinationCells cells;
  for (int k = 0; k < layout.CaseRows(); ++k) {
    std::vector<std::string> row;
    for (int c = 1; c <= layout.DataCols(); ++c) row.push_back(grid->TextMatrix(layout.fixedRows + k, c));
    cells.push_back(row);
  }
  return cells;
}

// Every grid is checked before the first one is stored. An error in grid 3 therefore leaves the
// flags of grids 0 to 2 untouched too, and the window stays open with its cells.
void LoadCombinationWindow::OkClick() {
  for (int g = 0; g < kCombinationGridCount; ++g) {
    if (std::optional<std::string> error = CombinationGridError(g, Cells(g), choices_)) {
      MessageOwner owner(this);
      messages_.Show(*error, "入力値エラー", MessageIcon::Critical);
      return;
    }
  }
  // Kept for comparison, so that O.K. without a real change does not mark the input as changed.
  const LoadCombinationFlags before = state_.data.loadCombinations;
  for (int g = 0; g < kCombinationGridCount; ++g) StoreCells(state_.data, g, choices_, Cells(g));
  // Stored combinations are input like any page's: the save question and
  // the print run must know.
  if (!(state_.data.loadCombinations == before)) {
    state_.DataChanged = -1;
    state_.CalcNeeded = -1;
  }
  // OpenCombinationWindow sets WA_DeleteOnClose, so closing also disposes of the window; the next
  // opening builds a new one from the stored flags.
  close();
}

// Nothing has to be undone: cell edits and defaults set by DefaultClick exist only in the grids
// and go with them.
void LoadCombinationWindow::CancelClick() { close(); }

// Tab 0 covers grids 0 and 1, tab 1 grids 2 and 3. The defaults reach the input only through O.K.
void LoadCombinationWindow::DefaultClick(int tab) {
  for (int g = 2 * tab; g <= 2 * tab + 1; ++g) {
    if (!CombinationGridInUse(g, choices_)) continue;
    // Must be skipped before the setup below, which would enable a beam grid that has no record to
    // store into.
    if (IsBeamGrid(g) && !ShownBeamRecord(state_.data, choices_)) continue;
    SetupCombinationGrid(g);
    WriteCells(g, DefaultCells(g, choices_.direction));
  }
}

}  // namespace dravik::kelvane::ui
