// The allowable-stress slab page, Tab_gm(2): the side and position lists,
// the bending grid GridofKyok(0) with its merged header and the shear grid
// GridofKyok(1). Columns of the bending grid: 1 direction 0 support,
// 2 direction 0 span, 3 direction 1 support, 4 direction 1 span.

#include <string>

#include "kelvane/checks/check_verdict.h"
#include "kelvane/ui/results/result_cells.h"
#include "kelvane/ui/results/results_view.h"

namespace dravik::kelvane::ui {

namespace {

// Grid origins in twips. The bending grid is 1800 + 4 × 900 = 5400 wide, so it ends at 240 + 5400
// = 5640, left of the shear grid at 6900; wider columns have to keep that gap.
constexpr int kBendingLeft = 240;
constexpr int kBendingTop = 1200;
constexpr int kShearLeft = 6900;
constexpr int kShearTop = 1200;

// Indexed by grid row: the two empty entries are the header rows. The order has to match the row
// numbers written in ShowSlabAllowResults and the 18 rows laid out in SetupSlabAllowGrid.
const char* const kBendingLabels[] = {
    "",
    "",
    "部材幅   b(mm)",
    "有効高さ d(mm)",
    "モーメント M(kN･m)",
    "必要鉄筋量 Asn",
    "鉄筋径１ (mm)",
    "鉄筋径２ (mm)",
    "配置間隔 (mm)",
    "使用鉄筋量 As",
    "鉄筋比 Pw",
    "中立軸比 k",
    "応力度 σc",
    "許容応力度 σca",
    "検討結果の照査",
    "応力度 σs",
    "許容応力度 σsa",
    "検討結果の照査",
};

// Also indexed by row, for the 8 rows of the shear grid; entry 0 is its single header row.
const char* const kShearLabels[] = {
    "", "せん断力 S(kN)", "使用鉄筋量 As", "鉄筋比 Pw", "中立軸比 j", "応力度 τ", "許容応力度 τa", "検討結果の照査",
};

}  // namespace

// Resets the shared ResultSide together with the list. The order of the items matters: the list
// index is the side index k of the record cells, 0 upper and 1 lower.
void ResultsView::FillSlabAllowSideList() {
  state_.ResultSide = 0;
  Cmb_KyP.Clear();
  Cmb_KyP.AddItem(kUpperSide);
  Cmb_KyP.AddItem(kLowerSide);
  Cmb_KyP.Select(0);
}

// Item n stands for position n − 1, so "S1 床版" is record 0. An index other than 0 is ignored, as
// the page has one position list.
void ResultsView::FillSlabAllowMemberList(int listIndex) {
  if (listIndex != 0) return;
  Cmb_Kyok0.Clear();
  const int count = SlabPositionCount();
  for (int n = 1; n <= count; ++n) {
    std::string item = "S";
    item += std::to_string(n);
    item += " 床版";
    Cmb_Kyok0.AddItem(item);
  }
  Cmb_Kyok0.Select(0);
}

void ResultsView::SetupSlabAllowGrid(int grid) {
  if (grid == 0) {
    ResultGrid& g = GridofKyok[0];
    g.SetPlace(kBendingLeft, kBendingTop);
    LayOutResultGrid(g, 18, 2, {1800, 900, 900, 900, 900});
    const char* const parts[] = {"支 点 部", "支 間 部", "支 点 部", "支 間 部"};
    for (int c = 1; c <= 4; ++c) g.SetText(1, c, parts[c - 1]);
    for (int r = 0; r < 18; ++r) g.SetText(r, 0, kBendingLabels[r]);
    // Rows 6 to 8 hold the two bar sizes and the spacing, the cells that can be edited.
    for (int r = 6; r <= 8; ++r)
      for (int c = 1; c <= 4; ++c) MarkEditable(g, r, c);
    // Comes after the layout, because the boxes are computed from the grid's place, column widths
    // and row height.
    PlaceSlabAllowHeaderBoxes();
  } else if (grid == 1) {
    ResultGrid& g = GridofKyok[1];
    g.SetPlace(kShearLeft, kShearTop);
    LayOutResultGrid(g, 8, 1, {1800, 1200, 1200});
    g.SetText(0, 1, "法線平行方向");
    g.SetText(0, 2, "法線直角方向");
    for (int r = 0; r < 8; ++r) g.SetText(r, 0, kShearLabels[r]);
  }
}

void ResultsView::PlaceSlabAllowHeaderBoxes() {
  const ResultGrid& g = GridofKyok[0];
  const int L = g.Left();
  const int T = g.Top();
  const int w0 = g.ColWidth(0), w1 = g.ColWidth(1), w2 = g.ColWidth(2), w3 = g.ColWidth(3),
            w4 = g.ColWidth(4);
  const int h = g.RowHeight(0);
  const int a = HeaderCaptionDrop(h);
  const Rgb back = g.BackColorFixed();
  auto place = [back](HeaderBox& box, const char* text, int left, int top, int width, int height) {
    box.Text = text;
    box.Left = left;
    box.Top = top;
    box.Width = width;
    box.Height = height;
    box.BackColor = back;
  };
  // The corner box covers both header rows. With L = 240 and the widths of the setup, the first
  // direction starts at 240 + 1800 + 50 = 2090 and is 1790 wide; the second starts at 3890.
  place(Txt_Lblk[0], "", L + 50, T + 50, w0 - 10, 2 * h - 10);
  place(Txt_Dmyk[0], "", L + w0 + 50, T + 50, w1 + w2 - 10, h - 10);
  place(Txt_Dmyk[1], "", L + w0 + w1 + w2 + 50, T + 50, w3 + w4 - 10, h - 10);
  // The captions start a lower than their filler boxes and end 10 above the filler's bottom edge,
  // so they stay inside it.
  place(Txt_Lblk[1], "法線平行方向", L + w0 + 50, T + 50 + a, w1 + w2 - 10, h - a - 20);
  place(Txt_Lblk[2], "法線直角方向", L + w0 + w1 + w2 + 50, T + 50 + a, w3 + w4 - 10, h - a - 20);
}

// An index out of range returns before anything is written, so the grid keeps its former contents.
void ResultsView::ShowSlabAllowResults(int grid, int position, int side) {
  if (grid != 0 && grid != 1) return;
  if (position < 0 || position >= SlabPositionCount() || side < 0 || side > 1) return;
  const SlabCheckPointAllowable& r = results_.slab.SlabAllowablePoints[static_cast<std::size_t>(position)];
  const SlabCheckHeader& h = results_.slab.Header;
  const int k = side;
  if (grid == 0) {
    ResultGrid& g = GridofKyok[0];
    for (int c = 1; c <= 4; ++c) {
      // Column to direction i and part j: column 3 gives i = 1, j = 0, the support of the second
      // direction.
      const int i = (c - 1) / 2;
      const int j = (c - 1) % 2;
      const auto at = [&](const SlabCells& cells) { return cells[i][j][k]; };
      // The strip width is a fixed text, not a value of the record.
      g.SetText(2, c, "1000");
      WriteValue(g, 3, c, at(r.EffectiveDepth), "##0");
      WriteValue(g, 4, c, at(r.DesignMoment), "##0.000");
      WriteValue(g, 5, c, at(r.RequiredSteelArea), "##0.0");
      WriteValue(g, 6, c, at(r.BarSize1), "##0");
      // A second bar size of 0 means there is no second bar, so the cell is emptied rather than
      // showing 0.
      if (at(r.BarSize2) == 0.0)
        g.SetText(7, c, "");
      else
        WriteValue(g, 7, c, at(r.BarSize2), "##0");
      WriteValue(g, 8, c, at(r.BarSpacing), "##0");
      WriteValue(g, 9, c, at(r.SteelArea), "##0.0");
      WriteValue(g, 10, c, at(r.SteelRatio), "##0.0000");
      WriteValue(g, 11, c, at(r.NeutralAxisRatio), "##0.000");
      WriteValue(g, 12, c, at(r.ConcreteStress), "##0.00");
      WriteValue(g, 13, c, h.AllowableConcreteStress, "##0.00");
      // Judged on the stored values, not on the rounded cell texts. The limit comes from the file
      // header and is the same in all four columns.
      WriteVerdict(g, 14, c, WithinLimit(at(r.ConcreteStress), h.AllowableConcreteStress));
      WriteValue(g, 15, c, at(r.SteelStress), "##0.00");
      WriteValue(g, 16, c, h.AllowableSteelStress, "##0.00");
      WriteVerdict(g, 17, c, WithinLimit(at(r.SteelStress), h.AllowableSteelStress));
    }
    return;
  }
  ResultGrid& g = GridofKyok[1];
  // One column per direction. Shear force and stress have no part index; steel area, steel ratio
  // and lever arm ratio are taken from the support part, j = 0.
  for (int c = 1; c <= 2; ++c) {
    const int i = c - 1;
    WriteValue(g, 1, c, r.ShearForce[i][k], "##0.000");
    WriteValue(g, 2, c, r.SteelArea[i][0][k], "##0.0");
    WriteValue(g, 3, c, r.SteelRatio[i][0][k], "##0.0000");
    WriteValue(g, 4, c, r.LeverArmRatio[i][0][k], "##0.000");
    WriteValue(g, 5, c, r.ShearStress[i][k], "##0.00");
    WriteValue(g, 6, c, h.AllowableShearStress, "##0.00");
    WriteVerdict(g, 7, c, WithinLimit(r.ShearStress[i][k], h.AllowableShearStress));
  }
}

}  // namespace dravik::kelvane::ui
