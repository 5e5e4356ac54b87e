/*
 * Shows and edits the soil layers of one pile at a time in a grid, and runs the copy and
 * ground-level commands over the piles. The pair SelectedRowPar and SelectedRowPerp names the
 * shown pile; while either is 0 there is none, a store writes nothing and the grid shows a default
 * record. A change of selector stores the grid into the old pile, then moves the selection, then
 * shows the new pile, and that order must be kept. Grid edits and deleted layers reach the pile's
 * record with the next store.
 */
#include "kelvane/ui/pages/piles/soil_page.h"

#include "kelvane/data/input_fields.h"
#include "kelvane/ui/common/list_steps.h"
#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/common/pile_soil_sections.h"
#include "kelvane/ui/common/status_help.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

namespace {

QString QText(const std::string& text) { return QString::fromStdString(text); }
QString QText(const char* text) { return QString::fromUtf8(text); }

struct SoilColumn {
  const char* header;
  const char* format;
  const char* help;
};
// The index is the grid column, and the order must match columnFields in SetupSoilGrid and the
// cells StoreSoilRows reads. The number and method columns carry no format here.
const SoilColumn kColumns[kSoilGridCols] = {
    {"No", "", ""},
    {"層上限の標高(m)", "#0.000", "土層の上限の標高を入力します"},
    {"粘着力Co", "#0.000", "粘土層の粘着基準線での粘着力（kN/m2）を入力します"},
    {"粘着勾配K", "#0.000", "粘土層の粘着勾配（kN/m3）を入力します"},
    {"粘着力基準高", "#0.000", "粘土層の粘着力基準高を入力します"},
    {" Kh値の計算方法", "", "地盤反力係数の計算方法を指定します"},
    {"N値(回)", "#0.0", "土層のN値を入力します"},
    {"地盤反力係数 Kh", "#0.0", "横方向地盤反力係数（kN/m3）を入力します（kh値直接入力を指定した場合に使用）"},
    {"変形係数 E0", "#0.0", "地盤の変形係数（kN/m2）を入力します（E0→kh値（道路橋示方書）を指定した場合に使用"},
};
constexpr int kNValueCol = 6;

}  // namespace

SoilPage::SoilPage(ProgramState& state, PilePageHost host) : state_(state), host_(std::move(host)) {
  Build();
  // The section stores through the first callback and shows through the second. Both hold `this`,
  // so the page must stay at its address while the section is in use.
  section_.AddStep(SoilGridStep(state_, [this] { StoreSoilGrid(); }, [this] { ShowSoilGrid(); }));
}

// Asked anew at each use, because page 1 can change the counts while this page keeps its
// selection.
RowCounts SoilPage::Counts() const {
  if (host_.rowCounts) return host_.rowCounts();
  return {state_.data.pier.PileRowsPar, state_.data.pier.PileRowsPerp};
}

PileRecord* SoilPage::ShownPile() { return ReachablePile(state_.data, Counts(), SelectedRowPar, SelectedRowPerp); }

void SoilPage::Build() {
  QWidget* page = host_.frame;
  GridofDoso = new EditGrid(page);
  GridofDoso->setObjectName("GridofDoso");
  GridofDoso->SetMessages(host_.ui);
  GridofDoso->move(ToPixels(120), ToPixels(120));

  // The selectors, their arrows and the commands beside the grid.
  const int x = 8040;
  const char* arrows[] = {"<<", "<", ">", ">>"};
  for (int i = 0; i < 2; ++i) {
    auto* combo = new ComboBox(page);
    combo->setObjectName(QString("Cmb_gm40(%1)").arg(i));
    PlaceTwips(combo, x, 120 + 750 * i, 2805, 300);
    Cmb_gm40.Add(i, combo);
    // Buttons are numbered four to a selector, which Navigate takes apart again: button 6 is
    // selector 6 / 4 = 1 and arrow 6 % 4 = 2, the ">".
    for (int b = 4 * i; b < 4 * i + 4; ++b) {
      auto* button = new CommandButton(QText(arrows[b % 4]), page);
      button->setObjectName(QString("Bt_gm41(%1)").arg(b));
      PlaceTwips(button, x + 405 * (b % 4), 450 + 750 * i, 405, 300);
      Bt_gm41.Add(b, button);
    }
  }
  const char* commands[] = {"法線直角方向一括コピー", "法線平行方向一括コピー", "地表面計算"};
  for (int i = 0; i < 3; ++i) {
    auto* button = new CommandButton(QText(commands[i]), page);
    button->setObjectName(QString("Bt_gm4(%1)").arg(i));
    PlaceTwips(button, x, 1740 + 390 * i, 2805, 330);
    Bt_gm4.Add(i, button);
  }
  auto* legend = new Frame(QText("Kh値の計算方法"), page);
  legend->setObjectName("Frm_gm04(4)");
  PlaceTwips(legend, x, 3060, 3300, 2160);
  Frm_gm04.Add(4, legend);
  const char* methods[] = {"1：Kｈ値直接入力", "2：Kｈ = 1500･N", "3： N値→Kｈ値       (横山の図)",
                           "4： N値→Kｈ値           (道路橋示方書)", "5：E0値→Kｈ値          (道路橋示方書)",
                           "6：粘性土qu→N値→Kｈ値"};
  for (int i = 1; i <= 6; ++i) {
    auto* label = new QLabel(QText(methods[i - 1]), legend);
    label->setObjectName(QString("Lbl_gm4(%1)").arg(i));
    PlaceTwips(label, 150, 270 + 300 * (i - 1), 3100, 270);
    Lbl_gm4.Add(i, label);
  }

  // A layer is taken out through the pop-up of its row, as a vehicle of
  // the moving-load table is.
  Menu_Doso = new QMenu(GridofDoso);
  Menu_Doso->setObjectName("Menu_Doso");
  Menu_Doso_Del = Menu_Doso->addAction(QText("削除"));
  Menu_Doso_Del->setObjectName("Menu_Doso_Del");
  // The action carries no row, so the deletion works on the row LayerMenuAt remembered when it
  // opened the menu.
  QObject::connect(Menu_Doso_Del, &QAction::triggered, GridofDoso, [this] { DeleteLayer(menuRow_); });
  GridofDoso->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(GridofDoso, &QWidget::customContextMenuRequested, GridofDoso, [this](const QPoint& at) {
    LayerMenuAt(GridofDoso->rowAt(at.y()), GridofDoso->viewport()->mapToGlobal(at));
  });

  Cmb_gm40.On(&ComboBox::Click, [this](int i) { RowSelect(i); });
  Bt_gm41.On(&CommandButton::Click, [this](int b) { Navigate(b); });
  Bt_gm4.On(&CommandButton::Click, [this](int i) { Command(i); });
  Bt_gm4.On(&CommandButton::MouseMove, [this](int i) {
    const HelpSentence sentence = ShowHelpPage4(i, 2, 1);
    if (sentence && host_.status) host_.status->SetText(*sentence);
  });
}

// ---- The grid ---------------------------------------------------------------------

void SoilPage::SetupSoilGrid() {
  // Rebuilds the grid from nothing, rules and headers included, so the cells are lost and a caller
  // that wants contents must fill them afterwards, as ShowSoilGrid does.
  EditGrid& g = *GridofDoso;
  g.SetRedraw(false);
  g.Reset();
  g.SetRows(kSoilGridRows + 1);
  g.SetCols(kSoilGridCols);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  // Widths and heights in twips as set (the widget keeps whole pixels).
  const int rowHeights[2] = {600, g.RowHeight(1)};
  const int colWidths[2] = {400, 900};
  g.SetRowHeight(0, rowHeights[0]);
  g.SetColWidth(0, colWidths[0]);
  for (int c = 1; c < kSoilGridCols; ++c) g.SetColWidth(c, colWidths[1]);
  // The headers are two lines in columns narrower than their text.
  g.setWordWrap(true);
  g.setTextElideMode(Qt::ElideNone);
  for (int c = 0; c < kSoilGridCols; ++c) {
    g.SetTextMatrix(0, c, QText(kColumns[c].header));
    if (c == 0) continue;
    g.SetColFormat(c, kColumns[c].format);
    g.SetColHelp(c, QText(kColumns[c].help));
  }
  // Each column takes the range its field declares. A cell that holds a
  // value is never emptied (an emptied 層上限 would end the layers there);
  // the layers are filled from the top, a row below one without its 層上限
  // is not edited.
  const InputField* columnFields[kSoilGridCols] = {nullptr,          &fields::LayerTopElevation,
                                                   &fields::Cohesion, &fields::CohesionGradient,
                                                   &fields::CohesionBaseElevation, &fields::KhMethod,
                                                   &fields::NValue,   &fields::SubgradeReaction,
                                                   &fields::DeformationModulus};
  for (int c = 1; c < kSoilGridCols; ++c) {
    // The method column is an integer with a fixed list and gets its field separately below.
    if (c == 5) continue;
    g.SetColField(c, columnFields[c]->Shown(kColumns[c].format));
  }
  // Every method the project file knows, 6 (clay: N from qu) too, so a
  // layer read with it shows a method of the list and of the legend; a
  // text of no entry is refused.
  g.SetColField(5, fields::KhMethod.ShownInteger("0"));
  g.SetColList(5, "1|2|3|4|5|6");
  g.SetFilledInOrder({1});
  g.SetHelpLabel(host_.status);
  g.SetHelpVisible(true);
  // Kh is entered only with method 1, E0 only with method 5.
  for (const char* method : {"2", "3", "4", "5", "6"}) g.AddLockRule(7, 5, method);
  // With method 3 both columns are locked. A 0, shown by a layer whose method was left blank, is
  // in neither list.
  for (const char* method : {"1", "2", "3", "4", "6"}) g.AddLockRule(8, 5, method);
  // 400 + 8 × 900 + 100 = 7700 twips; the last term is an allowance beyond the columns themselves.
  GridWidthTwips = colWidths[0] + (kSoilGridCols - 1) * colWidths[1] + 100;
  GridHeightTwips = rowHeights[0] + kSoilGridRows * rowHeights[1] + 105;
  g.resize(ToPixels(GridWidthTwips), ToPixels(GridHeightTwips));
  g.SetRedraw(true);
}

void SoilPage::ShowSoilGrid() {
  GridofDoso->SetRedraw(false);
  SetupSoilGrid();
  // SetupSoilGrid ends by switching the redraw on, so it has to be switched off again before the
  // rows are filled.
  GridofDoso->SetRedraw(false);
  const PileRecord* pile = ShownPile();
  // Without a shown pile the rows come from a default record, so the cells of the previous pile do
  // not stay on screen.
  const std::vector<std::string> rows = SoilRowTexts(pile ? pile->soil : PileSoilGroup{});
  for (int r = 1; r <= kSoilGridRows; ++r) GridofDoso->SetRowText(r, QText(rows[static_cast<std::size_t>(r - 1)]));
  GridofDoso->SetRedraw(true);
}

void SoilPage::StoreSoilGrid() {
  // An open cell edit is ended first, so that the cells read below include it.
  GridofDoso->EndEdit();
  PileRecord* pile = ShownPile();
  // This is the state after ResetSelections: the grid may still hold cells of the old project, and
  // they must not be written into the new data.
  if (!pile) return;
  GridofDoso->SetRedraw(false);
  // The vector has twenty rows whatever the grid holds; rows the grid lacks stay blank, and a
  // blank top level ends the layers.
  std::vector<SoilCells> rows(kSoilGridRows);
  for (int r = 1; r <= kSoilGridRows && r < GridofDoso->Rows(); ++r)
    for (int c = 0; c < kSoilGridCols; ++c)
      rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)] = GridofDoso->TextMatrix(r, c);
  StoreSoilRows(rows, pile->soil);
  GridofDoso->SetRedraw(true);
}

void SoilPage::LayerMenuAt(int row, const QPoint& globalPos) {
  // Only a layer: a row whose top level is filled.
  if (row < 1 || row >= GridofDoso->Rows() || GridofDoso->CellText(row, 1).trimmed().isEmpty()) return;
  if (!ShownPile()) return;
  menuRow_ = row;
  Menu_Doso->popup(globalPos);
}

void SoilPage::DeleteLayer(int row) {
  // Checked again here because the remembered row is 0 before the first pop-up and may have become
  // empty since the last one.
  if (row < 1 || row >= GridofDoso->Rows() || GridofDoso->CellText(row, 1).trimmed().isEmpty()) return;
  if (!host_.ui) return;
  GridofDoso->EndEdit();
  const std::string question = std::to_string(row) + "層目の土層データを削除します。\rよろしいですか？";
  if (host_.ui->Ask(question, "データの削除", MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No) !=
      MessageAnswer::Yes)
    return;
  // Takes the row out of the grid only. The pile keeps the layer until the next StoreSoilGrid.
  GridofDoso->RemoveRow(row);
}

// ---- Rows -------------------------------------------------------------------------

void SoilPage::ResetSelections() {
  // With both rows at 0 the next store finds no pile. The remembered texts may stay, because
  // RowSelect looks at the zeros before it compares texts.
  SelectedRowPar = 0;
  SelectedRowPerp = 0;
  SoilSelectorPositions = {0, 0};
}

void SoilPage::FillSoilPileLists() {
  const RowCounts counts = Counts();
  QStringList items[2];
  for (int n = 1; n <= counts[0]; ++n) items[0] << QText(RowSelectorItem(kParRowPrefix, n));
  for (int n = 1; n <= counts[1]; ++n) items[1] << QText(RowSelectorItem(kPerpRowPrefix, n));
  for (int i = 0; i < 2; ++i) FillCombo(Cmb_gm40[i], items[i]);
  // Choosing the first items brings the selection back to pile (1, 1); both lists are already
  // refilled by then.
  for (int i = 0; i < 2; ++i) Selector(Cmb_gm40[i], items[i].isEmpty() ? QString() : items[i].front());
  for (int i = 0; i < 2; ++i) SoilSelectorTexts[static_cast<std::size_t>(i)] = Cmb_gm40[i]->Text();
}

void SoilPage::RowSelect(int index) {
  ComboBox* combo = Cmb_gm40[index];
  const std::string text = combo->Text();
  const auto i = static_cast<std::size_t>(index);
  const int at = combo->findText(QText(text), Qt::MatchExactly);
  // A text that is not in the list gets the position just past the last item.
  SoilSelectorPositions[i] = at >= 0 ? at : combo->ListCount();
  // Picking the item already shown neither stores nor reloads, so unsaved cells stay as typed.
  // After a reset the zeros let the same text through.
  if (SelectedRowPar != 0 && SelectedRowPerp != 0 && text == SoilSelectorTexts[i]) return;
  const RowCounts counts = Counts();
  int& selected = index == 0 ? SelectedRowPar : SelectedRowPerp;
  const int count = index == 0 ? counts[0] : counts[1];
  // The shown row no longer exists, for example row 3 after the count fell to 2, so the selection
  // drops to 1 and the grid is not stored.
  if (selected != 0 && selected > count) {
    selected = 1;
  } else {
    // Must come before the selection changes: StoreSoilGrid finds its target through the selected
    // rows and would otherwise write the old pile's cells into the new pile.
    StoreSoilGrid();
    selected = RowNumberOfItem(text);
  }
  if (SelectedRowPar > 0 && SelectedRowPerp > 0) ShowSoilGrid();
  SoilSelectorTexts[i] = text;
}

void SoilPage::Navigate(int button) {
  ComboBox* combo = Cmb_gm40[button / 4];
  const auto s = static_cast<std::size_t>(button / 4);
  const int c = combo->ListCount();
  if (c == 0) return;
  const int p = SteppedPosition(button % 4, SoilSelectorPositions[s], c);
  SoilSelectorPositions[s] = p;
  combo->SetListIndex(p);
}

// ---- Commands ---------------------------------------------------------------------

void SoilPage::Command(int index) {
  for (int s = 0; s < 2; ++s) {
    const std::string number = RowNumberTextOfItem(Cmb_gm40[s]->Text());
    // A bare number such as "1" replaces the full item text here, so the next pick of the same
    // item differs from it and RowSelect stores and shows again.
    SoilSelectorTexts[static_cast<std::size_t>(s)] = number;
    (s == 0 ? SelectedRowPar : SelectedRowPerp) = RowNumberOfItem(Cmb_gm40[s]->Text());
  }
  if (index == 2) {
    GroundCommand();
  } else {
    CopyCommand(index);
  }
}

void SoilPage::CopyCommand(int index) {
  const char* sentence = index == 0
                             ? "法線直角方向の杭の土層データを現在表示している土層データでコピーします。"
                             : "法線平行方向の杭の列毎の土層データを現在表示している杭の列毎の土層データでコピーします。";
  // Without a way to ask, nothing is copied.
  if (!host_.ui) return;
  const MessageAnswer answer = host_.ui->Ask(std::string(sentence) + "\rよろしいですか？", "確認",
                                             MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes);
  if (answer != MessageAnswer::Yes) return;
  // The copy works on the stored records, so the cells on screen have to be stored first. After a
  // No they stay unstored.
  StoreSoilGrid();
  if (index == 0)
    CopySoilAlongPerp(state_.data, Counts(), SelectedRowPar, SelectedRowPerp);
  else
    CopySoilAlongPar(state_.data, Counts(), SelectedRowPar);
}

void SoilPage::GroundCommand() {
  if (!host_.groundInputs) return;
  const GroundSurfaceInputs in = host_.groundInputs();
  const std::vector<std::string> missing = MissingGroundInputs(in);
  // One missing input stops the command before a pile is touched.
  if (!missing.empty()) {
    if (host_.ui) host_.ui->ShowMessage(MissingGroundInputsMessage(missing), "", MessageIcon::None);
    return;
  }
  ApplyGroundSurface(state_.data, Counts(), in);
  // Rewrites just the top of layer 1, also when no pile was set, so a typed level gives way to the
  // stored one. The other cells keep their unsaved edits, because this command does not store the
  // grid.
  if (const PileRecord* pile = ShownPile())
    GridofDoso->SetTextMatrix(1, 1, platform::FormatNumber(pile->soil.LayerTopElevation[1], "##0.000"));
}

}  // namespace dravik::kelvane::ui
