// The corrosion grid GridofFsk of 条件その４ with its pile-row selector: one
// perpendicular pile row's corrosion zones at a time, stored into the row's
// header record when another row is chosen, when the zones are copied to all
// rows and when page 1 is left.

#include "kelvane/data/input_fields.h"
#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/common/list_steps.h"
#include "kelvane/ui/pages/conditions/conditions_page.h"

namespace dravik::kelvane::ui {

namespace {

constexpr const char* kCopyQuestion = "全部の杭の腐食データを現在表示している腐食データにコピーします。\rよろしいですか？";
constexpr const char* kCopyTitle = "データのコピー";

// The header record of perpendicular row `row`, when the pile grid has it.
PileCorrosionGroup* CorrosionOf(InputData& data, int row) {
  if (row < 1 || data.PileGrid.empty()) return nullptr;
  auto& headers = data.PileGrid[0].Piles;
  if (static_cast<std::size_t>(row) >= headers.size()) return nullptr;
  return &headers[static_cast<std::size_t>(row)].corrosion;
}

}  // namespace

void ConditionsPage::SetupCorrosionGrid() {
  EditGrid& g = *GridofFsk;
  g.SetRedraw(false);
  g.Reset();
  g.SetRows(kCorrosionGridZones + 1);
  g.SetCols(5);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  const char* headers[] = {"No", "範囲上限の 指定方法 ", " 範囲上限  (m)", "腐食速度(mm/年)", "防食方法"};
  for (int c = 0; c < 5; ++c) g.SetTextMatrix(0, c, QString::fromUtf8(headers[c]));
  g.SetColFormat(2, "#0.000");
  g.SetColFormat(3, "#0.000");
  g.SetColField(2, fields::CorrosionUpperLimit.Shown("#0.000"));
  g.SetColField(3, fields::CorrosionRate.Shown("#0.000"));
  g.SetColList(1, "直接入力|仮想地表面");
  g.SetColList(4, "防食なし|電気防食");
  g.SetColHelp(1, "腐食の上限の標高の入力方法を指定します");
  g.SetColHelp(2, "腐食の上限の標高を入力します");
  g.SetColHelp(3, "腐食率を入力します");
  g.SetColHelp(4, "防食方法を入力します");
  g.SetHelpLabel(host_.status);
  g.SetHelpVisible(true);
  // The level of a zone that starts at the virtual ground surface or at the
  // superstructure underside is not entered.
  g.AddLockRule(2, 1, kCorrosionVirtualGround);
  g.AddLockRule(2, 1, kCorrosionUnderside);
  // A zone needs its four cells (a level only where it is entered); the
  // zones are begun from the top.
  g.SetFilledInOrder({1, 2, 3, 4});
  // The first value typed into a new zone begins it: its choices show the
  // first entry of their list (the level entered, no protection), while a
  // level or a rate nobody typed stays empty, marked as owed, and the
  // project holds the zone as begun until both are typed.
  g.SetRowCompletion({{1, QString::fromUtf8("直接入力")}, {4, QString::fromUtf8("防食なし")}});
  // The headers are two lines in columns narrower than their text.
  g.setWordWrap(true);
  g.setTextElideMode(Qt::ElideNone);
  g.SetRowHeight(0, 600);
  const int widths[] = {300, 1000, 900, 900, 900};
  for (int c = 0; c < 5; ++c) g.SetColWidth(c, widths[c]);
  const int height = kCorrosionGridZones * g.RowHeight(1) + g.RowHeight(0) + 110;
  g.resize(ToPixels(4110), ToPixels(height));
  g.SetRedraw(true);
}

void ConditionsPage::StoreCorrosionGrid() {
  EditGrid& g = *GridofFsk;
  g.EndEdit();
  PileCorrosionGroup* group = CorrosionOf(state_.data, CorrosionPileRow);
  if (!group) return;
  std::vector<CorrosionRowCells> rows;
  for (int r = 1; r < g.Rows(); ++r) {
    CorrosionRowCells cells;
    for (int c = 0; c < 5; ++c) cells[static_cast<std::size_t>(c)] = g.TextMatrix(r, c);
    rows.push_back(cells);
  }
  StoreCorrosionRows(rows, *group);
}

void ConditionsPage::ShowCorrosionGrid() {
  EditGrid& g = *GridofFsk;
  g.SetRedraw(false);
  SetupCorrosionGrid();
  g.SetRedraw(false);
  PileCorrosionGroup* group = CorrosionOf(state_.data, CorrosionPileRow);
  const std::vector<CorrosionRowCells> rows =
      group ? CorrosionGridRows(*group) : std::vector<CorrosionRowCells>(kCorrosionGridZones);
  // A row read with more zones than the grid's five gets a grid row for each.
  g.SetRows(static_cast<int>(rows.size()) + 1);
  for (std::size_t z = 0; z < rows.size(); ++z)
    for (int c = 0; c < 5; ++c)
      g.SetTextMatrix(static_cast<int>(z) + 1, c, QString::fromStdString(rows[z][static_cast<std::size_t>(c)]));
  g.SetRedraw(true);
}

void ConditionsPage::CorrosionZoneMenuAt(int row, const QPoint& globalPos) {
  // Only a zone: a row with a value in it, of a pile row shown.
  if (row < 1 || row >= GridofFsk->Rows() || !GridofFsk->IsRowStarted(row)) return;
  if (CorrosionPileRow < 1) return;
  corrosionMenuRow_ = row;
  Menu_Fsk->popup(globalPos);
}

void ConditionsPage::DeleteCorrosionZone(int row) {
  if (row < 1 || row >= GridofFsk->Rows() || !GridofFsk->IsRowStarted(row)) return;
  if (!host_.ui) return;
  GridofFsk->EndEdit();
  const std::string question = std::to_string(row) + "番目の腐食データを削除します。\rよろしいですか？";
  if (host_.ui->Ask(question, "データの削除", MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No) !=
      MessageAnswer::Yes)
    return;
  // The zone leaves the project, not only the grid: the zones below move up
  // with the values the grid does not show.
  StoreCorrosionGrid();
  PileCorrosionGroup* group = CorrosionOf(state_.data, CorrosionPileRow);
  if (!group) return;
  RemoveCorrosionZone(*group, row);
  ShowCorrosionGrid();
  emit GridofFsk->Change();
}

void ConditionsPage::FillCorrosionPileList() {
  QStringList items;
  for (int n = 1; n <= layout_.PlanRowCounts[1]; ++n) items << QString::fromStdString(CorrosionPileItem(n));
  FillCombo(Cmb_gm1, items);
  if (!items.isEmpty()) Selector(Cmb_gm1, items.front());
  CorrosionShownText = Cmb_gm1->Text();
}

void ConditionsPage::CorrosionSelectorClick() {
  const std::string text = Cmb_gm1->Text();
  CorrosionListIndex = ChoicePosition(*Cmb_gm1);
  if (CorrosionPileRow != 0 && text == CorrosionShownText) return;
  if (CorrosionPileRow > layout_.PlanRowCounts[1]) {
    // The row shown was removed with a smaller count: nothing to store.
    CorrosionPileRow = 1;
  } else {
    StoreCorrosionGrid();
    CorrosionPileRow = CorrosionPileRowOf(text);
  }
  if (CorrosionPileRow > 0) ShowCorrosionGrid();
  CorrosionShownText = text;
}

void ConditionsPage::CorrosionNavigate(int index) {
  const int last = Cmb_gm1->count() - 1;
  if (last < 0 || index < 0 || index > 3) return;
  CorrosionListIndex = std::clamp(SteppedPosition(index, CorrosionListIndex, last + 1), 0, last);
  Selector(Cmb_gm1, Cmb_gm1->itemText(CorrosionListIndex));
}

void ConditionsPage::CorrosionCopyToAll() {
  if (!host_.ui) return;
  if (host_.ui->Ask(kCopyQuestion, kCopyTitle, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes) !=
      MessageAnswer::Yes)
    return;
  CorrosionPileRow = CorrosionPileRowOf(Cmb_gm1->Text());
  StoreCorrosionGrid();
  if (layout_.PlanRowCounts[1] < 2) return;
  CopyCorrosionToAll(state_.data.PileGrid, CorrosionPileRow, layout_.PlanRowCounts[1]);
}

}  // namespace dravik::kelvane::ui
