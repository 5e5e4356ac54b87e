/*
 * Draws the results window with Qt widgets and keeps them equal to a ResultsView, which holds the
 * values and makes the decisions. The constructor builds the controls once and connects them; Load
 * fills the view and shows it. The usual path of an event is then widget signal, method of the
 * view, and Sync, which copies the view's values back to the widgets. Sync blocks signals while it
 * changes a selection, a page or a header text, so its own writes do not return as user input.
 * Control indexes equal those of the view's arrays, so both sides must keep the same numbering.
 */
#include "kelvane/ui/results/results_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/results/beam_edit_method_dialog.h"
#include "kelvane/ui/results/result_list_window.h"

namespace dravik::kelvane::ui {

namespace {

// In twips, like the other sizes here. The frame must fit a tab set of 11865 by 7635; it leaves
// 240 in width and 450 in height for the tab row and the borders.
constexpr int kFrameWidth = 11625;
constexpr int kFrameHeight = 7185;
// The left edge of the file and close buttons at the foot of every page.
constexpr int kPageButtonsLeft = 6000;
// The toolbar ends at 615, just above the tab sets, which start at kTabSetTop = 630. The status
// bar starts at 8595 - 315 = 8280, just below their end at 630 + 7635 = 8265. A change to either
// height must keep these gaps.
constexpr int kToolbarHeight = 615;
constexpr int kStatusBarHeight = 315;

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// fromStdString reads the bytes as UTF-8, so the view must hold its Japanese texts in that
// encoding.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Built on the first call and not at program start, because a QFont needs the application object
// to exist. The grids, header boxes and spacing boxes share it.
const QFont& GridFont() {
  static const QFont font(QStringLiteral("ＭＳ Ｐゴシック"), 9);
  return font;
}

// The size given here is provisional: SyncGrid places the grid from its model. With both scroll
// bars off, the model's width and height must cover its columns and rows, or the last cells are
// cut off.
FlexGrid* MakeGrid(QWidget* frame, int left, int top) {
  auto* grid = new FlexGrid(frame);
  grid->setFont(GridFont());
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PlaceTwips(grid, left, top, 4300, 2500);
  return grid;
}

QLabel* MakeLabel(QWidget* frame, const char* caption, int left, int top, int width = 2295) {
  auto* label = new QLabel(QString::fromUtf8(caption), frame);
  PlaceTwips(label, left, top, width, 195);
  return label;
}

// A line of red text for the reason of an N.G.; placed and filled when the
// page shows one.
QLabel* MakeNoteLabel(QWidget* frame) {
  auto* label = new QLabel(frame);
  label->setStyleSheet("color: rgb(255, 0, 0);");
  label->setVisible(false);
  return label;
}

// The notes of a page's grids that are shown, the left grid's first, in
// one red text below the left grid: up to the page's bottom buttons, which
// leave no room below the grids on the right, wrapped over the lines that
// fit there; the whole text also as the label's tip.
void SyncPageNoteLabel(const std::array<std::string, 9>& notes, const std::array<ResultGrid, 9>& grids, int page,
                       QLabel* label) {
  std::string text;
  // The grids of a page have the slots page, page + 6 and page + 3; page 1 reads 1 (crack width),
  // 7 (chloride) and 4 (shear). The note of a hidden grid is left out, so of two grids that share
  // a place only the shown one contributes.
  for (int slot : {page, page + 6, page + 3}) {
    const std::string& note = notes[static_cast<std::size_t>(slot)];
    if (note.empty() || !grids[static_cast<std::size_t>(slot)].Visible()) continue;
    if (!text.empty()) text += "\n";
    text += note;
  }
  // The left grid of the serviceability page is the crack-width grid or
  // the chloride grid, whichever is shown.
  const ResultGrid& left = page == 1 && !grids[1].Visible() ? grids[7] : grids[static_cast<std::size_t>(page)];
  // The text starts 60 below the left grid and ends 60 before the buttons. A grid at left 240, top
  // 1200 and 2500 high gives top 3760, width 6000 - 60 - 240 = 5700 and height 7185 - 30 - 3760 =
  // 3395. The minimum of 195, one label line, keeps the height positive under a very tall grid.
  const int top = left.Top() + left.Height() + 60;
  label->setText(QString::fromUtf8(text.c_str()));
  label->setToolTip(label->text());
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(label, left.Left(), top, kPageButtonsLeft - 60 - left.Left(), std::max(195, kFrameHeight - 30 - top));
  label->setVisible(!text.empty());
}

CommandButton* MakeButton(QWidget* frame, const char* caption, int left, int top, int width, int height) {
  auto* button = new CommandButton(QString::fromUtf8(caption), frame);
  PlaceTwips(button, left, top, width, height);
  return button;
}

ComboBox* MakeList(QWidget* frame, int left, int top, int width) {
  auto* list = new ComboBox(frame);
  PlaceTwips(list, left, top, width, 300);
  return list;
}

// The bar-size lists of the slab grids end in an empty entry: the choice
// that takes the second bar away. Drawn as it is, it reads as a gap under
// the last size; the drop-down names it instead, greyed, while the entry
// itself stays empty, as the grid shows a missing bar.
class BarSizeEntries : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Changes only what is drawn. The item's own text stays empty, so SyncList still finds it equal
  // to the model's entry and does not refill the list. A text of blanks counts as empty too.
  QString displayText(const QVariant& value, const QLocale& locale) const override {
    if (value.toString().trimmed().isEmpty()) return QStringLiteral("なし");
    return QStyledItemDelegate::displayText(value, locale);
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Tests the item's own data and not option->text, because the base call has already put the
    // result of displayText there, which is never empty for such an entry.
    if (index.data().toString().trimmed().isEmpty()) option->palette.setColor(QPalette::Text, QColor(96, 96, 96));
  }
};

ComboBox* MakeEditorList(QWidget* frame) {
  auto* list = MakeList(frame, 4380, 840, 1035);
  // With the list as its parent, the delegate is freed together with it.
  list->setItemDelegate(new BarSizeEntries(list));
  // Every entry at once (13 sizes and the empty one), with no scroll bar.
  list->setMaxVisibleItems(14);
  QPalette palette = list->palette();
  palette.setColor(QPalette::Base, ToQColor(kEditorBackColor));
  palette.setColor(QPalette::Button, ToQColor(kEditorBackColor));
  list->setPalette(palette);
  list->hide();
  list->setEnabled(false);
  return list;
}

// A spacing box: no border, so it covers its cell exactly.
TextBox* MakeEditorBox(QWidget* frame, Qt::Alignment alignment) {
  auto* box = new TextBox(frame);
  box->setFrame(false);
  box->setAlignment(alignment | Qt::AlignVCenter);
  box->setFont(GridFont());
  PlaceTwips(box, 4380, 1200, 1035, 300);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, ToQColor(kEditorBackColor));
  box->setPalette(palette);
  box->setStyleSheet(QStringLiteral("border: none; padding: 0px; background-color: %1;")
                         .arg(ToQColor(kEditorBackColor).name()));
  // Stays hidden and disabled until the view's matching EditorBox says that an edit is open; Sync
  // then copies both flags.
  box->hide();
  box->setEnabled(false);
  return box;
}

// A text box used as a label: read-only and without focus, so neither the Tab key nor a click puts
// a cursor in it. It stays hidden until SyncHeaderBox finds a size in the model. The zero margins
// and padding leave the whole area to the text.
TextBox* MakeHeaderBox(QWidget* frame) {
  auto* box = new TextBox(frame);
  box->setFrame(false);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  box->setAlignment(Qt::AlignCenter);
  box->setFont(GridFont());
  box->setTextMargins(0, 0, 0, 0);
  box->setContentsMargins(0, 0, 0, 0);
  box->setStyleSheet(QStringLiteral("padding: 0px; margin: 0px;"));
  box->hide();
  return box;
}

// Refills the combo box only when its items differ from the model's. The index is compared after
// that, because a refill can leave the box on another entry. A null box is skipped.
void SyncList(const ResultList& model, ComboBox* combo) {
  if (!combo) return;
  QStringList items;
  for (const std::string& item : model.Items()) items << Q(item);
  QStringList shown;
  for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
  if (items != shown) FillCombo(combo, items);
  if (combo->currentIndex() != model.ListIndex()) {
    // Without the blocker, the index set here could come back through the connected Click as if
    // the user had picked the entry, and run the view's selection and Sync again from inside Sync.
    QSignalBlocker block(combo);
    combo->setCurrentIndex(model.ListIndex());
  }
}

void SyncEditor(const ResultList& model, ComboBox* combo) {
  SyncList(model, combo);
  if (!combo) return;
  combo->setVisible(model.Visible());
  combo->setEnabled(model.Enabled());
}

// Visibility and enabled state are copied on each call, the contents only when the model's
// revision has changed. The model must therefore change Revision() with its texts, colours, sizes
// and current cell, or the change does not reach the screen.
void SyncGrid(const ResultGrid& model, FlexGrid* grid, std::uint64_t& shownRevision) {
  if (!grid) return;
  grid->setVisible(model.Visible());
  grid->setEnabled(model.Enabled());
  // The stored number is the revision plus one, which leaves 0 for a grid never filled. A new grid
  // whose model is at revision 0 compares 0 with 1 and is filled; it then holds 1 and is skipped
  // until revision 1 asks for 2.
  if (shownRevision == model.Revision() + 1) return;
  shownRevision = model.Revision() + 1;
  // An emptied model empties the widget too, so no cells of earlier results stay on show. The grid
  // keeps its old place until a model with cells sets a new one.
  if (model.Cols() == 0 || model.Rows() == 0) {
    grid->SetRows(0);
    grid->SetCols(0);
    return;
  }
  // The counts come first, because the fixed counts, widths, heights and cells below refer to
  // columns and rows that must exist. The layout setters run only on a difference, which spares a
  // refill of the same shape from laying the grid out again.
  if (grid->Cols() != model.Cols()) grid->SetCols(model.Cols());
  if (grid->Rows() != model.Rows()) grid->SetRows(model.Rows());
  if (grid->FixedCols() != model.FixedCols()) grid->SetFixedCols(model.FixedCols());
  if (grid->FixedRows() != model.FixedRows()) grid->SetFixedRows(model.FixedRows());
  for (int c = 0; c < model.Cols(); ++c) {
    if (grid->ColWidth(c) != model.ColWidth(c)) grid->SetColWidth(c, model.ColWidth(c));
    if (model.Centred()) {
      grid->SetColAlignment(c, Qt::AlignCenter);
      grid->SetFixedAlignment(c, Qt::AlignCenter);
    }
  }
  for (int r = 0; r < model.Rows(); ++r)
    if (grid->RowHeight(r) != model.RowHeight(r)) grid->SetRowHeight(r, model.RowHeight(r));
  // The colours of an enabled grid, whatever the grid's state now: a grid
  // filled while its tab set is hidden must not keep the greyed colours.
  const QColor base = grid->palette().color(QPalette::Active, QPalette::Base);
  const QColor text = grid->palette().color(QPalette::Active, QPalette::Text);
  const QColor fixed = ToQColor(model.BackColorFixed());
  for (int r = 0; r < model.Rows(); ++r) {
    for (int c = 0; c < model.Cols(); ++c) {
      const QString cellText = Q(model.Text(r, c));
      if (grid->CellText(r, c) != cellText) grid->SetTextMatrix(r, c, cellText);
      // With one fixed row and one fixed column, the cells (0, 3) and (3, 0) are fixed and (1, 1)
      // is not. A cell's own colour wins over the fixed colour, and that over the base colour.
      // Both colours are written even where the model gives none, or a cell would keep the colour
      // of an earlier result.
      const bool isFixed = r < model.FixedRows() || c < model.FixedCols();
      const auto back = model.BackColorAt(r, c);
      grid->SetCellBackColor(r, c, back ? ToQColor(*back) : (isFixed ? fixed : base));
      const auto fore = model.ForeColorAt(r, c);
      grid->SetCellForeColor(r, c, fore ? ToQColor(*fore) : text);
    }
  }
  PlaceTwips(grid, model.Left(), model.Top(), model.Width(), model.Height());
  {
    // The current cell is copied only when it lies outside the fixed rows and columns: with two
    // fixed rows, row 1 is not copied and the grid keeps its own position. The blocker keeps this
    // move from looking like one made by the user.
    QSignalBlocker block(grid);
    if (model.Row() >= model.FixedRows() && model.Col() >= model.FixedCols()) {
      grid->SetRow(model.Row());
      grid->SetCol(model.Col());
      // The current cell carries a focus mark only, as a single cell of the
      // display grid does; no highlight hides a verdict's colour.
      grid->clearSelection();
    }
  }
}

// The size decides whether the box is in use: with a width or height of 0 it is hidden, whatever
// Visible says.
void SyncHeaderBox(const HeaderBox& model, TextBox* box) {
  if (!box) return;
  if (box->text() != Q(model.Text)) {
    QSignalBlocker block(box);
    box->setText(Q(model.Text));
  }
  if (model.Width > 0 && model.Height > 0) {
    PlaceTwips(box, model.Left, model.Top, model.Width, model.Height);
    box->setStyleSheet(QStringLiteral("padding: 0px; margin: 0px; border: none; background-color: %1;")
                           .arg(ToQColor(model.BackColor).name()));
    box->setVisible(model.Visible);
    // Lifts the box above the grid whose header cells it covers. Sync goes through Txt_Dmy before
    // Txt_Lbl, and Txt_Dmyk before Txt_Lblk, so where two boxes overlap the Lbl box ends on top.
    // Swapping those loops would change which one is seen.
    box->raise();
  } else {
    box->hide();
  }
  box->setEnabled(model.Enabled);
}

}  // namespace

// view_ keeps references to results, state, host and limitState, so these must outlive the window.
// No results are shown yet; the caller must run Load for that.
ResultsWindow::ResultsWindow(ResultsData& results, ResultWindowState& state, ResultsWindowHost& host,
                             LimitStateResults& limitState, ResultFileContext files, MessageService& messages)
    : QWidget(nullptr),
      view_(results, state, host, limitState),
      files_(std::move(files)),
      messages_(messages),
      state_(state),
      host_(host) {
  setWindowTitle(QString::fromUtf8(kResultsWindowCaption));
  resize(ToPixels(kResultsWindowWidth), ToPixels(kResultsWindowHeight));
  // The controls keep their layout whatever the window's size: a smaller
  // window scrolls them, a larger one leaves the rest empty.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("contentScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(false);
  scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Created without a parent, because setWidget hands it to the scroll area, which then owns it.
  content_ = new QWidget;
  content_->setObjectName("content");
  content_->setFixedSize(ToPixels(kResultsWindowWidth), ToPixels(kResultsWindowHeight));
  scroll->setWidget(content_);
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(scroll);

  Toolbar1 = new KeyedToolBar(QStringLiteral("Toolbar1"), true, content_);
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  Toolbar1->AddButton(kSlabKey, QStringLiteral("床版の設計"), QStringLiteral("床版の設計"));
  Toolbar1->AddButton(kBeamKey, QStringLiteral("梁の設計"), QStringLiteral("梁の設計"));
  PlaceTwips(Toolbar1, 0, 0, kResultsWindowWidth, kToolbarHeight);

  StatusBar1 = new QStatusBar(content_);
  StatusBar1->setSizeGripEnabled(false);
  PlaceTwips(StatusBar1, 0, kResultsWindowHeight - kStatusBarHeight, kResultsWindowWidth, kStatusBarHeight);

  // Connect attaches handlers to the controls that BuildPages creates, so the pages must be built
  // first.
  BuildPages();
  Connect();
  ConnectEditors();
  ConnectFileCommands();
  // Both callbacks use this window. As view_ is a member, they cannot outlast it.
  view_.ShowMessage = [this](const std::string& text) { messages_.Show(text, "", MessageIcon::None); };
  view_.ShowStatus = [this](const std::string& text) { StatusBar1->showMessage(QString::fromStdString(text)); };
}

ResultsWindow::~ResultsWindow() {
  // The list window outlives this window: its close sequence then needs
  // only the state and the main window.
  if (listWindow_) {
    // Local references to the objects themselves: a lambda that named state_ or host_ would
    // capture this and be left with a destroyed window. The state and the host must therefore
    // outlive the list window.
    ResultWindowState& state = state_;
    ResultsWindowHost& host = host_;
    listWindow_->SetClosed([&state, &host] {
      state.ListWindowOpen = 0;
      host.SetDialogOpenFlag(1, false);
    });
  }
}

// Builds the controls that pages 0 to 7 have in common. The page number picks the control array
// and the first button index in it: page 4 is the second limit-state beam page and gets
// Cmb_Genk1(1) and Bt_gm1(4) to Bt_gm1(7). Pages 6 and 7 have arrays of their own, which start at
// 0.
void ResultsWindow::BuildCommonControls(QWidget* frame, int n) {
  ComboBox* selector = MakeList(frame, 300, 300, 2025);
  ControlArray<CommandButton>* nav = nullptr;
  int first = 0;
  if (n <= 2) {
    Cmb_Genk0.Add(n, selector);
    nav = &Bt_gm;
    first = 4 * n;
  } else if (n <= 5) {
    Cmb_Genk1.Add(n - 3, selector);
    nav = &Bt_gm1;
    first = 4 * (n - 3);
  } else if (n == 6) {
    Cmb_Kyok0.Add(0, selector);
    nav = &Bt_gmk;
  } else {
    Cmb_Kyok1.Add(0, selector);
    nav = &Bt_gmk1;
  }
  const char* const captions[] = {"<<", "<", ">", ">>"};
  const int lefts[] = {2400, 2910, 3420, 3930};
  // NavigationClick receives first + b and nothing else, so the place within the group of four is
  // what tells "<<" from ">>". The captions must stay in this order.
  for (int b = 0; b < 4; ++b) nav->Add(first + b, MakeButton(frame, captions[b], lefts[b], 300, 525, 300));
  Bt_ShowList.Add(n, MakeButton(frame, "一覧表示", 9900, 300, 1455, 300));
  // The foot buttons are 1305 wide and 1290 apart, so neighbours share 15 twips; the row ends at
  // 9870 + 1305 = 11175, inside the frame. Only the first takes its place from kPageButtonsLeft,
  // so moving the row means changing the other three as well.
  Bt_Read.Add(n, MakeButton(frame, "計算結果読込", kPageButtonsLeft, 6720, 1305, 315));
  Bt_Save.Add(n, MakeButton(frame, "計算結果保存", 7290, 6720, 1305, 315));
  Bt_OK.Add(n, MakeButton(frame, "O.K.", 8580, 6720, 1305, 315));
  Bt_Cancel.Add(n, MakeButton(frame, "ｷｬﾝｾﾙ", 9870, 6720, 1305, 315));
}

void ResultsWindow::BuildPages() {
  auto makeFrame = [](QWidget* page) {
    auto* frame = new Frame(QString(), page);
    frame->SetBorderless(true);
    PlaceTwips(frame, 0, 0, kFrameWidth, kFrameHeight);
    return frame;
  };
  // The four tab sets lie at the same place and start hidden; Sync shows what the view marks as
  // visible.
  for (int t = 0; t < 4; ++t) {
    auto* tabs = new TabControl(content_);
    PlaceTwips(tabs, kTabSetLeft, kTabSetTop, kTabSetWidth, kTabSetHeight);
    tabs->hide();
    Tab_gm.Add(t, tabs);
    // The view must have its captions before Load, since this runs in the constructor. The code
    // below uses three frames in each of the first two sets, so these need three captions. The
    // last two sets need one: with more, Frm_gm2 or Frm_gm3 would be the last page's frame.
    for (const std::string& caption : view_.Tab_gm[static_cast<std::size_t>(t)].Captions) {
      Frame* frame = makeFrame(tabs->AddTab(Q(caption)));
      if (t == 0) Frm_gm0.Add(tabs->Tabs() - 1, frame);
      if (t == 1) Frm_gm1.Add(tabs->Tabs() - 1, frame);
      if (t == 2) Frm_gm2 = frame;
      if (t == 3) Frm_gm3 = frame;
    }
  }

  // Limit-state slab pages.
  for (int p = 0; p < 3; ++p) BuildCommonControls(Frm_gm0[p], p);
  Frame* f = Frm_gm0[0];
  // Slot p is the left grid of page p, p + 3 a right one and p + 6 the page's third grid. Page 0
  // has no third grid, so slot 6 stays empty here and in GridofGnk_h; Sync therefore goes by
  // Indexes() and not from 0 to 8.
  GridofGenk.Add(0, MakeGrid(f, 240, 1200));
  GridofGenk.Add(3, MakeGrid(f, 6780, 1200));
  Lbl_gm.Add(0, MakeLabel(f, "曲げに対する検討", 270, 960));
  Lbl_gm.Add(1, MakeLabel(f, "せん断に対する検討", 6840, 960));
  Cmb_GnP = MakeList(f, 2400, 660, 945);
  Bt_Pmg.Add(0, MakeButton(f, "<", 3420, 660, 525, 300));
  Bt_Pmg.Add(1, MakeButton(f, ">", 3930, 660, 525, 300));
  f = Frm_gm0[1];
  GridofGenk.Add(1, MakeGrid(f, 240, 1200));
  // Takes the same place as slot 1: the page shows either the crack-width grid or the chloride
  // grid there.
  GridofGenk.Add(7, MakeGrid(f, 240, 1200));
  GridofGenk.Add(4, MakeGrid(f, 6780, 1200));
  Lbl_gm.Add(2, MakeLabel(f, kCrackCheckCaption, 270, 960));
  Lbl_gm.Add(3, MakeLabel(f, "せん断に対する検討", 6810, 990));
  Bt_Change.Add(0, MakeButton(f, kChlorideCheckCaption, 4560, 300, 2415, 300));
  f = Frm_gm0[2];
  GridofGenk.Add(2, MakeGrid(f, 240, 1200));
  GridofGenk.Add(5, MakeGrid(f, 5850, 1200));
  GridofGenk.Add(8, MakeGrid(f, 5850, 4110));
  Lbl_gm.Add(4, MakeLabel(f, "応力度", 270, 960));
  Lbl_gm.Add(5, MakeLabel(f, "曲げに対する検討", 5880, 960));
  Lbl_gm.Add(6, MakeLabel(f, "せん断に対する検討", 5880, 3870));
  for (int p = 0; p < 3; ++p) Lbl_SlabNote.Add(p, MakeNoteLabel(Frm_gm0[p]));
  // First and last box of each page: page 1 has Txt_Lbl 3 to 8 and Txt_Dmy 2 to 5. The ranges must
  // join without gap or overlap and end at 17 and 11, the last elements of the view's arrays.
  const int lblFirst[] = {0, 3, 9};
  const int lblLast[] = {2, 8, 17};
  const int dmyFirst[] = {0, 2, 6};
  const int dmyLast[] = {1, 5, 11};
  for (int p = 0; p < 3; ++p) {
    Cmb_Glist.Add(p, MakeEditorList(Frm_gm0[p]));
    Txt_Glist.Add(p, MakeEditorBox(Frm_gm0[p], p == 0 ? Qt::AlignHCenter : Qt::AlignLeft));
    for (int b = dmyFirst[p]; b <= dmyLast[p]; ++b) Txt_Dmy.Add(b, MakeHeaderBox(Frm_gm0[p]));
    for (int b = lblFirst[p]; b <= lblLast[p]; ++b) Txt_Lbl.Add(b, MakeHeaderBox(Frm_gm0[p]));
  }

  // Limit-state beam pages.
  for (int p = 0; p < 3; ++p) BuildCommonControls(Frm_gm1[p], p + 3);
  f = Frm_gm1[0];
  GridofGnk_h.Add(0, MakeGrid(f, 1020, 1020));
  GridofGnk_h.Add(3, MakeGrid(f, 6330, 1020));
  Lbl_gm1.Add(0, MakeLabel(f, "曲げに対する検討", 1050, 780));
  Lbl_gm1.Add(1, MakeLabel(f, "せん断に対する検討", 6360, 780));
  f = Frm_gm1[1];
  GridofGnk_h.Add(1, MakeGrid(f, 1020, 1020));
  GridofGnk_h.Add(7, MakeGrid(f, 1020, 1020));
  GridofGnk_h.Add(4, MakeGrid(f, 6330, 1020));
  Lbl_gm1.Add(2, MakeLabel(f, kCrackCheckCaption, 1050, 780));
  Lbl_gm1.Add(3, MakeLabel(f, "せん断に対する検討", 6360, 780));
  Bt_Change.Add(1, MakeButton(f, kChlorideCheckCaption, 4560, 300, 2415, 300));
  f = Frm_gm1[2];
  GridofGnk_h.Add(2, MakeGrid(f, 1020, 1020));
  GridofGnk_h.Add(5, MakeGrid(f, 6330, 1020));
  GridofGnk_h.Add(8, MakeGrid(f, 6330, 3510));
  Lbl_gm1.Add(4, MakeLabel(f, "応力度", 1050, 750));
  Lbl_gm1.Add(5, MakeLabel(f, "曲げに対する検討", 6360, 780));
  Lbl_gm1.Add(6, MakeLabel(f, "せん断に対する検討", 6330, 3270));
  for (int p = 0; p < 3; ++p) Lbl_BeamNote.Add(p, MakeNoteLabel(Frm_gm1[p]));
  for (int p = 0; p < 3; ++p) {
    Bt_Edit.Add(p, MakeButton(Frm_gm1[p], "編集設定", 9900, 600, 1455, 315));
    // A beam page has two size lists, p and p + 3: page 1 has Cmb_Glist1(1) and Cmb_Glist1(4).
    Cmb_Glist1.Add(p, MakeEditorList(Frm_gm1[p]));
    Cmb_Glist1.Add(p + 3, MakeEditorList(Frm_gm1[p]));
  }

  // Allowable-stress slab page.
  BuildCommonControls(Frm_gm2, 6);
  GridofKyok.Add(0, MakeGrid(Frm_gm2, 240, 1200));
  GridofKyok.Add(1, MakeGrid(Frm_gm2, 6900, 1200));
  Lbl_gm2.Add(0, MakeLabel(Frm_gm2, "曲げに対する検討", 270, 960, 1515));
  Lbl_gm2.Add(1, MakeLabel(Frm_gm2, "せん断に対する検討", 6840, 960, 1755));
  Cmb_KyP = MakeList(Frm_gm2, 2400, 660, 945);
  Bt_Pmk.Add(0, MakeButton(Frm_gm2, "<", 3420, 660, 525, 300));
  Bt_Pmk.Add(1, MakeButton(Frm_gm2, ">", 3930, 660, 525, 300));
  Cmb_Klist.Add(0, MakeEditorList(Frm_gm2));
  Txt_Klist.Add(0, MakeEditorBox(Frm_gm2, Qt::AlignHCenter));
  for (int b = 0; b < 2; ++b) Txt_Dmyk.Add(b, MakeHeaderBox(Frm_gm2));
  for (int b = 0; b < 3; ++b) Txt_Lblk.Add(b, MakeHeaderBox(Frm_gm2));

  // Allowable-stress beam page.
  BuildCommonControls(Frm_gm3, 7);
  GridofKyk_h.Add(0, MakeGrid(Frm_gm3, 240, 1200));
  GridofKyk_h.Add(1, MakeGrid(Frm_gm3, 6900, 1200));
  Lbl_gm3.Add(0, MakeLabel(Frm_gm3, "曲げに対する検討", 270, 960));
  Lbl_gm3.Add(1, MakeLabel(Frm_gm3, "せん断に対する検討", 6840, 960));
  Bt_Edit.Add(3, MakeButton(Frm_gm3, "編集設定", 9900, 600, 1455, 315));
  Cmb_Klist1.Add(0, MakeEditorList(Frm_gm3));
}

void ResultsWindow::Connect() {
  // Wraps a handler so that Sync runs in the same event, once the view has finished. The arguments
  // pass through unchanged: the control's index for an array, index and key for the toolbar, none
  // for a single combo box.
  auto after = [this](auto action) {
    return [this, action](auto... args) {
      action(args...);
      Sync();
    };
  };
  connect(Toolbar1, &KeyedToolBar::ButtonClick, this,
          after([this](int index, const QString&) { view_.ToolbarButtonClick(index); }));
  Bt_gm.On(&CommandButton::Click, after([this](int i) { view_.NavigationClick(NavigationButtons::Bt_gm, i); }));
  Bt_gm1.On(&CommandButton::Click, after([this](int i) { view_.NavigationClick(NavigationButtons::Bt_gm1, i); }));
  Bt_gmk.On(&CommandButton::Click, after([this](int i) { view_.NavigationClick(NavigationButtons::Bt_gmk, i); }));
  Bt_gmk1.On(&CommandButton::Click,
             after([this](int i) { view_.NavigationClick(NavigationButtons::Bt_gmk1, i); }));
  Bt_Pmg.On(&CommandButton::Click, after([this](int i) { view_.SideButtonClick(SideButtons::Bt_Pmg, i); }));
  Bt_Pmk.On(&CommandButton::Click, after([this](int i) { view_.SideButtonClick(SideButtons::Bt_Pmk, i); }));
  Bt_Change.On(&CommandButton::Click, after([this](int i) { view_.ChlorideToggle(i); }));
  // Goes through close(), so the button and the close box both end in closeEvent. No Sync follows,
  // as the window is going away.
  Bt_Cancel.On(&CommandButton::Click, [this](int) { close(); });
  Bt_Edit.On(&CommandButton::Click, [this](int) { OpenEditMethodDialog(); });

  Cmb_Genk0.On(&ComboBox::Click, after([this](int i) {
                 // The combo box has already changed; the view gets the new index and does the
                 // work of the selection. If it settles on another entry, the Sync that follows
                 // moves the box there.
                 view_.Cmb_Genk0[static_cast<std::size_t>(i)].Select(Cmb_Genk0[i]->ListIndex());
               }));
  Cmb_Genk1.On(&ComboBox::Click, after([this](int i) {
                 view_.Cmb_Genk1[static_cast<std::size_t>(i)].Select(Cmb_Genk1[i]->ListIndex());
               }));
  Cmb_Kyok0.On(&ComboBox::Click, after([this](int) { view_.Cmb_Kyok0.Select(Cmb_Kyok0[0]->ListIndex()); }));
  Cmb_Kyok1.On(&ComboBox::Click, after([this](int) { view_.Cmb_Kyok1.Select(Cmb_Kyok1[0]->ListIndex()); }));
  connect(Cmb_GnP, &ComboBox::Click, this, after([this] { view_.Cmb_GnP.Select(Cmb_GnP->ListIndex()); }));
  connect(Cmb_KyP, &ComboBox::Click, this, after([this] { view_.Cmb_KyP.Select(Cmb_KyP->ListIndex()); }));
  // The page shown of each set is kept in the view, so a switch between the
  // sets returns to it.
  Tab_gm.On(&TabControl::Click, [this](int t, int) {
    // The widget has already turned the page, so no Sync is needed. Without this store, the next
    // Sync would find the old page in the model and turn the tabs back.
    view_.Tab_gm[static_cast<std::size_t>(t)].Tab = Tab_gm[t]->Tab();
  });
}

// To be called after construction: until Sync has run, the tab sets are hidden and the grids have
// no contents.
void ResultsWindow::Load() {
  view_.Load();
  Sync();
}

// Copies the whole view, whatever the event changed, so a handler need not know what its call
// touched. Most of the cost is avoided by the comparisons in the helpers, above all the revision
// test of the grids.
void ResultsWindow::Sync() {
  Toolbar1->Button(kSlabKey)->setEnabled(view_.SlabButtonEnabled);
  Toolbar1->Button(kBeamKey)->setEnabled(view_.BeamButtonEnabled);
  if (!view_.PressedKey.empty()) Toolbar1->SetPressed(Q(view_.PressedKey));

  for (int t = 0; t < 4; ++t) {
    const TabSetModel& model = view_.Tab_gm[static_cast<std::size_t>(t)];
    TabControl* tabs = Tab_gm[t];
    // PageEnabled is indexed without a check, so the view must keep at least one entry for each
    // caption the pages were built from.
    for (int p = 0; p < tabs->Tabs(); ++p) tabs->SetTabEnabled(p, model.PageEnabled[static_cast<std::size_t>(p)]);
    if (tabs->Tab() != model.Tab) {
      QSignalBlocker block(tabs);
      tabs->setCurrentIndex(model.Tab);
    }
    // A width or height of 0 in the model falls back to the standard size, so a set is not shrunk
    // to nothing; left and top are taken as they are.
    PlaceTwips(tabs, model.Left, model.Top, model.Width > 0 ? model.Width : kTabSetWidth,
               model.Height > 0 ? model.Height : kTabSetHeight);
    tabs->setVisible(model.Visible);
    tabs->setEnabled(model.Enabled);
  }

  auto syncGrids = [](auto& models, ControlArray<FlexGrid>& grids) {
    for (int g : grids.Indexes()) {
      FlexGrid* grid = grids[g];
      // The revision last shown is kept on the grid widget itself. Before the first fill the
      // property does not exist and reads as 0, which SyncGrid takes as never filled.
      auto revision = grid->property("dravikRevision").toULongLong();
      std::uint64_t shown = revision;
      SyncGrid(models[static_cast<std::size_t>(g)], grid, shown);
      grid->setProperty("dravikRevision", QVariant::fromValue<qulonglong>(shown));
    }
  };
  syncGrids(view_.GridofGenk, GridofGenk);
  syncGrids(view_.GridofGnk_h, GridofGnk_h);
  syncGrids(view_.GridofKyok, GridofKyok);
  syncGrids(view_.GridofKyk_h, GridofKyk_h);

  for (int p = 0; p < 3; ++p) {
    SyncList(view_.Cmb_Genk0[static_cast<std::size_t>(p)], Cmb_Genk0[p]);
    SyncList(view_.Cmb_Genk1[static_cast<std::size_t>(p)], Cmb_Genk1[p]);
    SyncEditor(view_.Cmb_Glist[static_cast<std::size_t>(p)], Cmb_Glist[p]);
    // The spacing boxes get only their two flags here and no text, so this loop cannot overwrite
    // what is being typed.
    Txt_Glist[p]->setVisible(view_.Txt_Glist[static_cast<std::size_t>(p)].Visible);
    Txt_Glist[p]->setEnabled(view_.Txt_Glist[static_cast<std::size_t>(p)].Enabled);
  }
  for (int e = 0; e < 6; ++e) SyncEditor(view_.Cmb_Glist1[static_cast<std::size_t>(e)], Cmb_Glist1[e]);
  SyncList(view_.Cmb_GnP, Cmb_GnP);
  SyncList(view_.Cmb_Kyok0, Cmb_Kyok0[0]);
  SyncList(view_.Cmb_KyP, Cmb_KyP);
  SyncList(view_.Cmb_Kyok1, Cmb_Kyok1[0]);
  SyncEditor(view_.Cmb_Klist, Cmb_Klist[0]);
  SyncEditor(view_.Cmb_Klist1, Cmb_Klist1[0]);
  Txt_Klist[0]->setVisible(view_.Txt_Klist.Visible);
  Txt_Klist[0]->setEnabled(view_.Txt_Klist.Enabled);
  SyncEditors();
  // An open list follows every committed edit.
  if (listWindow_) listWindow_->Show(view_.ListWindow);

  for (int b : Txt_Dmy.Indexes()) SyncHeaderBox(view_.Txt_Dmy[static_cast<std::size_t>(b)], Txt_Dmy[b]);
  for (int b : Txt_Lbl.Indexes()) SyncHeaderBox(view_.Txt_Lbl[static_cast<std::size_t>(b)], Txt_Lbl[b]);
  for (int b : Txt_Dmyk.Indexes()) SyncHeaderBox(view_.Txt_Dmyk[static_cast<std::size_t>(b)], Txt_Dmyk[b]);
  for (int b : Txt_Lblk.Indexes()) SyncHeaderBox(view_.Txt_Lblk[static_cast<std::size_t>(b)], Txt_Lblk[b]);

  // The grids on the left of a page end their notes where the grid beside
  // them begins.
  for (int p = 0; p < 3; ++p) {
    SyncPageNoteLabel(view_.SlabNotes, view_.GridofGenk, p, Lbl_SlabNote[p]);
    SyncPageNoteLabel(view_.BeamNotes, view_.GridofGnk_h, p, Lbl_BeamNote[p]);
  }
  Lbl_gm[2]->setText(Q(view_.Lbl_gm2Caption));
  Lbl_gm1[2]->setText(Q(view_.Lbl_gm1_2Caption));
  Bt_Change[0]->setText(Q(view_.Bt_ChangeCaption[0]));
  Bt_Change[1]->setText(Q(view_.Bt_ChangeCaption[1]));
}

void ResultsWindow::OpenEditMethodDialog() {
  // A dialog that was closed waits for its deletion hidden: it is gone.
  if (editDialog_ && editDialog_->isVisible()) {
    // One dialog at a time: a second press brings the open one forward instead of starting another
    // on the same record.
    editDialog_->raise();
    editDialog_->activateWindow();
    return;
  }
  // The dialog reads and stores through the results, which outlive this
  // window: it stays usable after the results window has closed.
  BeamLineRecord& line = view_.currentBeamLine();
  // line is the CurrentBeamLine member itself and not a copy. When another beam line is assigned
  // to that member, an open dialog reads and changes the EditMethod of the new one.
  editDialog_ = new BeamEditMethodDialog([&line] { return line.EditMethod; },
                                         [&line](std::int16_t method) { line.EditMethod = method; });
  // The dialog frees itself when it is closed, so nothing here deletes it.
  editDialog_->setAttribute(Qt::WA_DeleteOnClose);
  editDialog_->Load();
  editDialog_->show();
}

BeamEditMethodDialog* ResultsWindow::EditMethodDialog() const { return editDialog_.data(); }

// Runs for the close box and for the cancel button alike. The event is accepted in each case, so
// nothing in view_.Close() can keep the window open.
void ResultsWindow::closeEvent(QCloseEvent* event) {
  view_.Close();
  event->accept();
}

}  // namespace dravik::kelvane::ui
