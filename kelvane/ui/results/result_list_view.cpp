// The layout of the result list window: the allowable-stress list of three
// columns under one header row, or the limit-state list of two header rows
// whose top row carries the limit-state titles in boxes laid over it.

#include "kelvane/ui/results/result_list_view.h"

namespace dravik::kelvane::ui {

namespace {

// Ten data rows fit the grid; more bring a vertical scroll bar.
constexpr int kShownDataRows = 10;
constexpr int kScrollBarWidth = 270;

// Column widths must be set before this call. An allowable-stress list gives 1800 + 2 * 1000 + 100
// = 3900 twips for up to ten rows and 3900 + 270 = 4170 from eleven on.
int WidthOf(const ResultGrid& grid, int rows) {
  int width = 100;
  for (int c = 0; c < grid.Cols(); ++c) width += grid.ColWidth(c);
  return width + (rows > kShownDataRows ? kScrollBarWidth : 0);
}

// The height is fixed at eleven rows, the header and ten data rows, however many entries `rows`
// holds; the width alone reacts to the row count.
void SetUpAllowListGrid(ResultGrid& grid, const std::vector<std::string>& rows) {
  grid.SetCols(3);
  grid.SetRows(static_cast<int>(rows.size()) + 1);
  grid.SetFixedCols(1);
  grid.SetFixedRows(1);
  for (int c = 0; c < 3; ++c) grid.SetColWidth(c, 1000);
  grid.SetColWidth(0, 1800);
  grid.SetCentred(true);
  grid.SetText(0, 1, "曲げ");
  grid.SetText(0, 2, "せん断");
  for (std::size_t i = 0; i < rows.size(); ++i) grid.SetText(static_cast<int>(i) + 1, 0, rows[i]);
  grid.SetSize(WidthOf(grid, static_cast<int>(rows.size())), 100 + 11 * grid.RowHeight(0));
}

// One label column is followed by the ultimate columns (two for slabs, three for beams), the
// serviceability columns (two, or three with chloride) and two for fatigue. The headers must stay
// one fewer than the columns: a beam list with chloride has 8 + 1 = 9 columns and 3 + 3 + 2 = 8
// headers.
void SetUpLimitListGrid(ResultGrid& grid, const std::vector<std::string>& rows, bool beam, bool chloride) {
  grid.SetRows(static_cast<int>(rows.size()) + 2);
  grid.SetCols((beam ? 8 : 7) + (chloride ? 1 : 0));
  grid.SetFixedCols(1);
  grid.SetFixedRows(2);
  grid.SetRowHeight(0, 300);
  grid.SetRowHeight(1, 600);
  for (int c = 0; c < grid.Cols(); ++c) grid.SetColWidth(c, 700);
  grid.SetColWidth(0, 1600);
  grid.SetCentred(true);
  std::vector<std::string> headers{"曲げ", "せん断"};
  // When the window shows this caption, the leading blank is trimmed and the inner one becomes the
  // line break.
  if (beam) headers.push_back(" 腹部 せん断");
  headers.push_back("ひび割れ");
  headers.push_back("せん断");
  if (chloride) headers.push_back("塩化物イオン");
  headers.push_back("曲げ");
  headers.push_back("せん断");
  for (std::size_t c = 0; c < headers.size(); ++c) grid.SetText(1, static_cast<int>(c) + 1, headers[c]);
  for (std::size_t i = 0; i < rows.size(); ++i) grid.SetText(static_cast<int>(i) + 2, 0, rows[i]);
  // Without data rows the grid's default row height stands in for them.
  const int dataRow = grid.Rows() > 2 ? grid.RowHeight(2) : kDefaultRowHeight;
  grid.SetSize(WidthOf(grid, static_cast<int>(rows.size())),
               100 + grid.RowHeight(0) + grid.RowHeight(1) + kShownDataRows * dataRow);
}

// The boxes live outside the grid and survive its replacement, so those of an earlier limit-state
// layout must be switched off here. Tab t owns four title boxes from 4t and three blank ones from
// 3t.
void HideHeaderBoxes(ResultListView& list, int tab) {
  auto hide = [](ListHeaderBox& box) {
    box.Visible = false;
    box.Enabled = false;
  };
  for (int b = 4 * tab; b < 4 * tab + 4; ++b) hide(list.Txt_Lbl[static_cast<std::size_t>(b)]);
  for (int b = 3 * tab; b < 3 * tab + 3; ++b) hide(list.Txt_Dmy[static_cast<std::size_t>(b)]);
}

// Place and sizes are read back from the grid, so it must be set up first. Column 1 stands for the
// data columns, which share one width. u and s count the ultimate and serviceability columns: for
// slabs with chloride (2 and 3) the fatigue boxes start 1600 + 5 * 700 = 5100 twips right of L +
// 50.
void PlaceHeaderBoxes(ResultListView& list, int tab, bool chloride) {
  const ResultGrid& g = list.GridofRTList[static_cast<std::size_t>(tab)];
  const int L = g.Left(), T = g.Top();
  const int R0 = g.RowHeight(0), R1 = g.RowHeight(1);
  const int C0 = g.ColWidth(0), C = g.ColWidth(1);
  const int u = tab == 0 ? 2 : 3;
  const int s = chloride ? 3 : 2;
  // (R0 − 225) / 2 to the nearest integer, halves up: 38 for a 300-twip row.
  const int d = (R0 - 225 + 1) / 2;
  auto place = [&](ListHeaderBox& box, const char* text, int left, int top, int width, int height) {
    box.Text = text;
    box.Left = left;
    box.Top = top;
    box.Width = width;
    box.Height = height;
    box.Visible = true;
    box.Enabled = true;
    box.BackColor = g.BackColorFixed();
  };
  auto lbl = [&](int b) -> ListHeaderBox& { return list.Txt_Lbl[static_cast<std::size_t>(4 * tab + b)]; };
  auto dmy = [&](int b) -> ListHeaderBox& { return list.Txt_Dmy[static_cast<std::size_t>(3 * tab + b)]; };
  place(lbl(0), "", L + 50, T + 50, C0 - 10, R0 + R1 - 10);
  // A limit state takes a blank box from the top of the band and a title box d lower; the blank
  // one covers the strip left above the title.
  place(dmy(0), "", L + 50 + C0, T + 50, u * C - 10, R0 - 20);
  place(lbl(1), "終局限界状態", L + 50 + C0, T + 50 + d, u * C - 10, R0 - d - 20);
  place(dmy(1), "", L + 50 + C0 + u * C, T + 50, s * C - 10, R0 - 10);
  place(lbl(2), "使用限界状態", L + 50 + C0 + u * C, T + 50 + d, s * C - 10, R0 - d - 20);
  place(dmy(2), "", L + 50 + C0 + (u + s) * C, T + 50, 2 * C - 10, R0 - 10);
  place(lbl(3), "疲労限界状態", L + 50 + C0 + (u + s) * C, T + 50 + d, 2 * C - 10, R0 - d - 20);
}

}  // namespace

void LayOutResultList(ResultListView& list, const ListLayoutInputs& inputs) {
  ++list.Generation;
  list.TabVisible = {inputs.slabDesigned, inputs.beamsDesigned};
  // The slab tab comes first; without it the beam tab is in front.
  list.CurrentTab = inputs.slabDesigned || !inputs.beamsDesigned ? 0 : 1;
  list.FormHeight = kListFormHeight;
  list.TabHeight = kListTabHeight;
  for (int t = 0; t < 2; ++t) {
    ResultGrid& grid = list.GridofRTList[static_cast<std::size_t>(t)];
    // Starting from a fresh grid drops the texts, marks and sizes of the previous run, so marks
    // have to be written after the layout.
    grid = ResultGrid{};
    grid.SetPlace(kListGridLeft, kListGridTop);
    const auto& rows = t == 0 ? inputs.slabRows : inputs.beamRows;
    if (inputs.limitState) {
      SetUpLimitListGrid(grid, rows, t == 1, inputs.chlorideOn);
      PlaceHeaderBoxes(list, t, inputs.chlorideOn);
    } else {
      SetUpAllowListGrid(grid, rows);
      HideHeaderBoxes(list, t);
    }
  }
  // The beam grid alone sets the width.
  const int w = list.GridofRTList[1].Width() + 720;
  // The 720 twips are the left margin of 360 taken twice. In the allowable-stress layout a slab
  // list with a scroll bar can be 270 wider than the beam list, and still ends at 360 + 4170 =
  // 4530, inside 3900 + 720 = 4620.
  list.TabWidth = w;
  list.FormWidth = w + 140;
  for (int t = 0; t < 2; ++t) {
    const ResultGrid& grid = list.GridofRTList[static_cast<std::size_t>(t)];
    list.Bt_OK[static_cast<std::size_t>(t)] = {list.FormWidth - 360 - kListOkWidth,
                                               grid.Top() + grid.Height() + 150};
  }
}

}  // namespace dravik::kelvane::ui
