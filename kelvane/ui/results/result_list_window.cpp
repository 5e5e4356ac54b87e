/*
 * Copies a laid-out result list into Qt widgets and keeps the right ones in front. Show() pushes
 * sizes, grids, buttons and header boxes into controls that the constructor created once, and
 * skips the work when the list's generation is the one already shown. The controls are children of
 * the tab control rather than of its pages, so ShowTabControls() has to switch their visibility
 * and stacking whenever the tab changes. Closing by button or by the window frame ends in
 * closeEvent(), which tells the owner.
 */
#include "kelvane/ui/results/result_list_window.h"

#include <QCloseEvent>
#include <QSignalBlocker>

#include "kelvane/ui/common/placement.h"

namespace dravik::kelvane::ui {

namespace {

QColor ToListQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

const QFont& ListFont() {
  static const QFont font(QStringLiteral("ＭＳ Ｐゴシック"), 9);
  return font;
}

// Without focus or frame the box looks like part of the header it covers. It starts hidden and
// appears through ShowTabControls().
TextBox* MakeListHeaderBox(QWidget* parent) {
  auto* box = new TextBox(parent);
  box->setFrame(false);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  box->setAlignment(Qt::AlignCenter);
  box->setFont(ListFont());
  box->setTextMargins(0, 0, 0, 0);
  box->hide();
  return box;
}

// The 600-twip header row of the limit-state lists shows its captions on two
// lines: split at the blank nearest the middle, else in the middle.
QString TwoLines(const std::string& text) {
  QString caption = QString::fromStdString(text);
  const QString trimmed = caption.trimmed();
  // Three characters such as せん断 stay on one line. A longer caption breaks at its first blank, 腹部
  // / せん断; without one the first half takes the odd character, so the six of 塩化物イオン split after (6
  // + 1) / 2 = 3.
  if (trimmed.size() < 4) return caption;
  const int blank = trimmed.indexOf(QLatin1Char(' '));
  if (blank > 0) return trimmed.left(blank) + QLatin1Char('\n') + trimmed.mid(blank + 1);
  const int half = static_cast<int>((trimmed.size() + 1) / 2);
  return trimmed.left(half) + QLatin1Char('\n') + trimmed.mid(half);
}

void ShowGrid(const ResultGrid& model, FlexGrid* grid) {
  grid->SetCols(model.Cols());
  grid->SetRows(model.Rows());
  grid->SetFixedCols(model.FixedCols());
  grid->SetFixedRows(model.FixedRows());
  for (int c = 0; c < model.Cols(); ++c) {
    grid->SetColWidth(c, model.ColWidth(c));
    grid->SetColAlignment(c, Qt::AlignCenter);
    grid->SetFixedAlignment(c, Qt::AlignCenter);
  }
  for (int r = 0; r < model.Rows(); ++r) grid->SetRowHeight(r, model.RowHeight(r));
  for (int r = 0; r < model.Rows(); ++r)
    for (int c = 0; c < model.Cols(); ++c) {
      // Two fixed rows identify the limit-state layout; its row 1 is the tall one. Column 0 is
      // left out because a header box covers it.
      const bool twoLines = model.FixedRows() == 2 && r == 1 && c > 0;
      grid->SetTextMatrix(r, c, twoLines ? TwoLines(model.Text(r, c)) : QString::fromStdString(model.Text(r, c)));
    }
  PlaceTwips(grid, model.Left(), model.Top(), model.Width(), model.Height());
}

// Visibility is stored as a property instead of applied, since a box must also stay hidden while
// the other tab is in front. ShowTabControls() combines the two conditions.
void ShowHeaderBox(const ListHeaderBox& model, TextBox* box) {
  box->setText(QString::fromStdString(model.Text));
  PlaceTwips(box, model.Left, model.Top, model.Width, model.Height);
  box->setStyleSheet(QStringLiteral("border: none; padding: 0px; background-color: %1;")
                         .arg(ToListQColor(model.BackColor).name()));
  box->setEnabled(model.Enabled);
  box->setProperty("dravikVisible", model.Visible);
}

}  // namespace

ResultListWindow::ResultListWindow(std::function<void()> closed) : QWidget(nullptr), closed_(std::move(closed)) {
  setWindowTitle(QString::fromUtf8(kResultListCaption));
  Tab_gm = new TabControl(this);
  // The controls of a tab lie on the tab control itself, measured from its
  // top left corner, and are shown while their tab is in front.
  for (int t = 0; t < 2; ++t) {
    Tab_gm->AddTab(t == 0 ? QStringLiteral("床版の検討結果") : QStringLiteral("梁の検討結果"));
    auto* grid = new FlexGrid(Tab_gm);
    grid->setFont(ListFont());
    GridofRTList.Add(t, grid);
    Bt_OK.Add(t, new CommandButton(QStringLiteral("O.K."), Tab_gm));
    for (int b = 4 * t; b < 4 * t + 4; ++b) Txt_Lbl.Add(b, MakeListHeaderBox(Tab_gm));
    for (int b = 3 * t; b < 3 * t + 3; ++b) Txt_Dmy.Add(b, MakeListHeaderBox(Tab_gm));
  }
  Bt_OK.On(&CommandButton::Click, [this](int) { close(); });
  connect(Tab_gm, &QTabWidget::currentChanged, this, [this](int tab) { ShowTabControls(tab); });
}

void ResultListWindow::Show(const ResultListView& list) {
  // The offset by one lets a list still at generation 0 be drawn once, because shown_ starts at 0.
  if (shown_ == list.Generation + 1) return;
  shown_ = list.Generation + 1;
  resize(ToPixels(list.FormWidth), ToPixels(list.FormHeight));
  PlaceTwips(Tab_gm, 0, 0, list.TabWidth, list.TabHeight);
  for (int t = 0; t < 2; ++t) {
    ShowGrid(list.GridofRTList[static_cast<std::size_t>(t)], GridofRTList[t]);
    const ListButtonPlace& ok = list.Bt_OK[static_cast<std::size_t>(t)];
    PlaceTwips(Bt_OK[t], ok.Left, ok.Top, kListOkWidth, kListOkHeight);
    Tab_gm->SetTabVisible(t, list.TabVisible[static_cast<std::size_t>(t)]);
    Tab_gm->SetTabEnabled(t, list.TabVisible[static_cast<std::size_t>(t)]);
  }
  for (int b : Txt_Lbl.Indexes()) ShowHeaderBox(list.Txt_Lbl[static_cast<std::size_t>(b)], Txt_Lbl[b]);
  for (int b : Txt_Dmy.Indexes()) ShowHeaderBox(list.Txt_Dmy[static_cast<std::size_t>(b)], Txt_Dmy[b]);
  {
    // Setting the index emits no signal when the tab is unchanged. Blocking it and calling
    // ShowTabControls() directly gives one refresh in both cases, after the visibility properties
    // of the boxes have been updated.
    QSignalBlocker block(Tab_gm);
    Tab_gm->setCurrentIndex(list.CurrentTab);
  }
  ShowTabControls(Tab_gm->currentIndex());
}

// The box index gives its tab: title box 5 belongs to 5 / 4 = 1, the beam tab. The raise order
// grid, blank boxes, titles matters, as a grid raised last would cover its own header boxes.
void ResultListWindow::ShowTabControls(int tab) {
  for (int t = 0; t < 2; ++t) {
    const bool front = t == tab;
    GridofRTList[t]->setVisible(front);
    Bt_OK[t]->setVisible(front);
    GridofRTList[t]->raise();
  }
  // Blank boxes first, the titles in front of them.
  for (int b : Txt_Dmy.Indexes()) {
    Txt_Dmy[b]->setVisible(b / 3 == tab && Txt_Dmy[b]->property("dravikVisible").toBool());
    Txt_Dmy[b]->raise();
  }
  for (int b : Txt_Lbl.Indexes()) {
    Txt_Lbl[b]->setVisible(b / 4 == tab && Txt_Lbl[b]->property("dravikVisible").toBool());
    Txt_Lbl[b]->raise();
  }
}

// Clearing the callback keeps a second close from running the close sequence again; a reopened
// window needs a new one through SetClosed().
void ResultListWindow::closeEvent(QCloseEvent* event) {
  if (closed_) closed_();
  closed_ = nullptr;
  event->accept();
}

}  // namespace dravik::kelvane::ui
