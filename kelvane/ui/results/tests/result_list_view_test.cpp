// The layout of the result list window: sizes worked from the column widths
// and row heights, the header boxes over the top header row.

#include <gtest/gtest.h>

#include "kelvane/ui/results/result_list_view.h"

namespace dravik::kelvane::ui {
namespace {

// Names run from S1 up to S followed by n. Zero gives an empty list, which the hidden-tab test
// uses to get a grid with no data rows.
std::vector<std::string> Rows(int n) {
  std::vector<std::string> rows;
  for (int i = 1; i <= n; ++i) rows.push_back("S" + std::to_string(i) + " 床版");
  return rows;
}

TEST(ResultListLayout, Sizes) {
  struct Case {
    const char* name;
    bool limit;
    bool chloride;
    int slabRows, beamRows;
    int slabCols, beamCols;
    int slabWidth, beamWidth;
  };
  // In limit state design the width is 100 + 1600 plus 700 for each column after the first.
  // Chloride adds a column to both grids, and the beam grid has one more than the slab grid. Past
  // ten entries a grid widens by 270, so the last beam grid is 100 + 1600 + 8 · 700 + 270 = 7570.
  const Case cases[] = {
      {"allowable, 8 and 12 entries", false, false, 8, 12, 3, 3, 100 + 1800 + 2000, 100 + 1800 + 2000 + 270},
      {"allowable, 10 entries add nothing", false, false, 10, 10, 3, 3, 3900, 3900},
      {"allowable, 11 entries add 270", false, false, 4, 11, 3, 3, 3900, 4170},
      {"limit state", true, false, 4, 3, 7, 8, 100 + 1600 + 6 * 700, 100 + 1600 + 7 * 700},
      {"limit state with chloride", true, true, 4, 3, 8, 9, 6600, 7300},
      {"limit state, 11 beam entries", true, true, 4, 11, 8, 9, 6600, 7570},
  };
  for (const Case& c : cases) {
    ResultListView list;
    LayOutResultList(list, {c.limit, c.chloride, true, true, Rows(c.slabRows), Rows(c.beamRows)});
    const ResultGrid& slab = list.GridofRTList[0];
    const ResultGrid& beam = list.GridofRTList[1];
    EXPECT_EQ(slab.Cols(), c.slabCols) << c.name;
    EXPECT_EQ(beam.Cols(), c.beamCols) << c.name;
    EXPECT_EQ(slab.Rows(), c.slabRows + (c.limit ? 2 : 1)) << c.name;
    EXPECT_EQ(slab.Width(), c.slabWidth) << c.name;
    EXPECT_EQ(beam.Width(), c.beamWidth) << c.name;
    // Tab and window are sized from the beam grid, which in these cases is never narrower than the
    // slab grid: 4170 gives a tab of 4890 and a window of 5030.
    EXPECT_EQ(list.TabWidth, c.beamWidth + 720) << c.name;
    EXPECT_EQ(list.FormWidth, c.beamWidth + 860) << c.name;
    EXPECT_EQ(list.FormHeight, 5000);
    EXPECT_EQ(list.TabHeight, 4580);
    // Ten data rows at the grid's row height under the header rows.
    const int height = c.limit ? 100 + 300 + 600 + 10 * beam.RowHeight(2) : 100 + 11 * beam.RowHeight(0);
    EXPECT_EQ(beam.Height(), height) << c.name;
    for (int t = 0; t < 2; ++t) {
      // The left edge is the window width less 360 and 1305, the same on both tabs; only the top
      // follows the height of the tab's own grid.
      EXPECT_EQ(list.Bt_OK[static_cast<std::size_t>(t)].Left, c.beamWidth + 860 - 360 - 1305) << c.name;
      EXPECT_EQ(list.Bt_OK[static_cast<std::size_t>(t)].Top,
                600 + list.GridofRTList[static_cast<std::size_t>(t)].Height() + 150)
          << c.name;
    }
    for (const ListHeaderBox& box : list.Txt_Lbl) EXPECT_EQ(box.Visible, c.limit) << c.name;
  }
}

TEST(ResultListLayout, HeaderBoxes) {
  auto at = [](const ListHeaderBox& b) { return std::vector<int>{b.Left, b.Top, b.Width, b.Height}; };
  const int L = 360, T = 600;
  for (bool chloride : {false, true}) {
    ResultListView list;
    LayOutResultList(list, {true, chloride, true, true, Rows(3), Rows(3)});
    // s counts the 700-wide columns under the serviceability box and u those under the ultimate
    // box; fatigue has two. With the name column they make the column counts tested above: 1 + 3 +
    // 3 + 2 = 9 for beams with chloride.
    const int s = chloride ? 3 : 2;
    for (int tab = 0; tab < 2; ++tab) {
      const int u = tab == 0 ? 2 : 3;
      auto lbl = [&](int b) { return at(list.Txt_Lbl[static_cast<std::size_t>(4 * tab + b)]); };
      auto dmy = [&](int b) { return at(list.Txt_Dmy[static_cast<std::size_t>(3 * tab + b)]); };
      EXPECT_EQ(lbl(0), (std::vector<int>{L + 50, T + 50, 1590, 890}));
      EXPECT_EQ(dmy(0), (std::vector<int>{L + 1650, T + 50, u * 700 - 10, 280}));
      // The caption starts 50 + 38 = 88 below the grid top, lower than the box at 50 that it
      // shares its left edge and width with.
      EXPECT_EQ(lbl(1), (std::vector<int>{L + 1650, T + 88, u * 700 - 10, 300 - 38 - 20}));
      EXPECT_EQ(dmy(1), (std::vector<int>{L + 1650 + u * 700, T + 50, s * 700 - 10, 290}));
      EXPECT_EQ(lbl(2), (std::vector<int>{L + 1650 + u * 700, T + 88, s * 700 - 10, 242}));
      EXPECT_EQ(dmy(2), (std::vector<int>{L + 1650 + (u + s) * 700, T + 50, 1390, 290}));
      EXPECT_EQ(lbl(3), (std::vector<int>{L + 1650 + (u + s) * 700, T + 88, 1390, 242}));
      EXPECT_EQ(list.Txt_Lbl[static_cast<std::size_t>(4 * tab + 1)].Text, "終局限界状態");
      EXPECT_EQ(list.Txt_Lbl[static_cast<std::size_t>(4 * tab + 2)].Text, "使用限界状態");
      EXPECT_EQ(list.Txt_Lbl[static_cast<std::size_t>(4 * tab + 3)].Text, "疲労限界状態");
    }
    const ResultGrid& beam = list.GridofRTList[1];
    EXPECT_EQ(beam.Text(1, 3), " 腹部 せん断");
    // Columns 1 to 3 are ultimate and serviceability starts at 4. Column 6 is therefore its third
    // column with chloride, and the first fatigue column without.
    EXPECT_EQ(beam.Text(1, 6), chloride ? "塩化物イオン" : "曲げ");
  }
}

TEST(ResultListLayout, SlabTabHidden) {
  ResultListView list;
  LayOutResultList(list, {false, false, false, true, Rows(0), Rows(3)});
  EXPECT_FALSE(list.TabVisible[0]);
  EXPECT_TRUE(list.TabVisible[1]);
  EXPECT_EQ(list.CurrentTab, 1);
  // Laid out anyway: its header row alone.
  EXPECT_EQ(list.GridofRTList[0].Rows(), 1);
}

}  // namespace
}  // namespace dravik::kelvane::ui
