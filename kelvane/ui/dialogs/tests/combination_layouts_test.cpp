// The four grids of the load-combination window as tables: sizes, captions,
// maps, locks, the defaults as grid marks and the header boxes.

#include "kelvane/ui/dialogs/combination_layouts.h"

#include <gtest/gtest.h>

#include <set>

namespace dravik::kelvane::ui {
namespace {

constexpr auto kPerp = CombinationDirection::Perpendicular;
constexpr auto kPar = CombinationDirection::Parallel;

struct SizeCase {
  int grid;
  CombinationDirection direction;
  int rows, cols, fixedRows, dataWidth, caseRows;
};

TEST(CombinationGridLayout, SizesOfEveryGridAndDirection) {
  // The column widths make both grids of a pair equally wide: 5 × 1800 = 4 × 2250 = 9000 for grids
  // 0 and 1, and for grids 2 and 3 15 × 864 = 10 × 1296 = 12960 perpendicular and 11 × 864 = 6 ×
  // 1584 = 9504 parallel.
  const SizeCase cases[] = {
      {0, kPerp, 5, 6, 1, 1800, 4}, {0, kPar, 5, 6, 1, 1800, 4}, {1, kPerp, 4, 5, 1, 2250, 3},
      {1, kPar, 4, 5, 1, 2250, 3},  {2, kPerp, 9, 16, 2, 864, 7}, {2, kPar, 7, 12, 2, 864, 5},
      {3, kPerp, 6, 11, 2, 1296, 4}, {3, kPar, 4, 7, 2, 1584, 2},
  };
  for (const SizeCase& c : cases) {
    const CombinationGridLayout& g = CombinationGrid(c.grid, c.direction);
    // Tells in a failure which case was running: the tens are the grid, the units the direction's
    // value.
    SCOPED_TRACE(c.grid * 10 + static_cast<int>(c.direction));
    EXPECT_EQ(g.rows, c.rows);
    EXPECT_EQ(g.cols, c.cols);
    EXPECT_EQ(g.fixedRows, c.fixedRows);
    EXPECT_EQ(g.fixedCols, 1);
    EXPECT_EQ(g.dataColWidth, c.dataWidth);
    EXPECT_EQ(g.CaseRows(), c.caseRows);
    // Ties the derived counts to the stored ones, so a row or column added in one place only is
    // noticed.
    EXPECT_EQ(g.fixedRows + g.CaseRows(), g.rows);
    EXPECT_EQ(g.DataCols() + 1, g.cols);
    EXPECT_EQ(static_cast<int>(g.captions.size()), g.cols);
    EXPECT_EQ(g.ColWidth(0), 720);
  }
  // 100 + 720 + the data columns; 100 + the rows at 240.
  EXPECT_EQ(CombinationGrid(2, kPerp).Width(), 13780);
  // 100 + 720 + 11 × 864 = 10324; the next two are 100 + 720 + 5 × 1800 = 9820 and 100 + 9 × 240 =
  // 2260.
  EXPECT_EQ(CombinationGrid(2, kPar).Width(), 10324);
  EXPECT_EQ(CombinationGrid(0, kPerp).Width(), 9820);
  EXPECT_EQ(CombinationGrid(2, kPerp).Height(), 2260);
}

TEST(CombinationGridLayout, CaptionsOfTheHeaderRows) {
  const CombinationGridLayout& slab = CombinationGrid(0, kPerp);
  EXPECT_EQ(slab.captionRow, 0);
  EXPECT_EQ(slab.captions, (std::vector<std::string>{"", "永 久 荷 重", "上 載 荷 重", "車両分布荷重", "車両集中荷重",
                                                     "揚  圧  力"}));
  EXPECT_EQ(CombinationGrid(1, kPar).captions,
            (std::vector<std::string>{"", "永 久 荷 重", "上 載 荷 重", "車両分布荷重", "車両集中荷重"}));
  struct Row1 {
    int grid;
    CombinationDirection direction;
    std::vector<std::pair<int, std::string>> texts;
  };
  // Only the columns with a text in the second header row are listed. The others must be blank
  // there.
  const Row1 rows[] = {
      {2, kPerp, {{2, "常時"}, {3, "地震時"}, {9, "常時"}, {10, "地震時"}, {12, "常時"}, {13, "地震時"}, {14, "牽引時"}, {15, "接岸時"}}},
      {2, kPar, {{2, "常時"}, {3, "地震時"}, {7, "常時"}, {8, "地震時"}, {10, "常時"}, {11, "地震時"}}},
      {3, kPerp, {{2, "常時"}, {6, "常時"}, {8, "常時"}, {9, "牽引時"}, {10, "接岸時"}}},
      {3, kPar, {{2, "常時"}, {4, "常時"}, {6, "常時"}}},
  };
  for (const Row1& r : rows) {
    const CombinationGridLayout& g = CombinationGrid(r.grid, r.direction);
    EXPECT_EQ(g.captionRow, 1);
    // Starts with an empty text for every column, so the comparison also fails on a caption where
    // none belongs.
    std::vector<std::string> expected(static_cast<std::size_t>(g.cols));
    for (const auto& [col, text] : r.texts) expected[static_cast<std::size_t>(col)] = text;
    EXPECT_EQ(g.captions, expected) << r.grid;
  }
  // Case indexes count from 0, the labels from 1.
  EXPECT_EQ(CaseLabel(0), "Case-1");
  EXPECT_EQ(CaseLabel(11), "Case-12");
}

TEST(CombinationGridLayout, MapsOfGridColumnsAndRows) {
  // Entry i gives the data column behind grid column i + 1, as column 0 holds the case labels.
  // Here grid column 11 shows data column 14 and grid column 12 goes back to 10.
  EXPECT_EQ(CombinationGrid(2, kPerp).columnMap, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 10, 11, 12, 13}));
  EXPECT_EQ(CombinationGrid(2, kPar).columnMap, (std::vector<int>{0, 1, 2, 3, 6, 7, 8, 9, 14, 10, 11}));
  EXPECT_EQ(CombinationGrid(3, kPerp).columnMap, (std::vector<int>{0, 1, 4, 5, 7, 8, 14, 10, 12, 13}));
  EXPECT_EQ(CombinationGrid(3, kPar).columnMap, (std::vector<int>{0, 1, 7, 8, 14, 10}));
  // The third case row of the parallel grid stands for case 4, since cases 2 and 3 are left out.
  EXPECT_EQ(CombinationGrid(2, kPar).rowMap, (std::vector<int>{0, 1, 4, 5, 6}));
  EXPECT_EQ(CombinationGrid(3, kPar).rowMap, (std::vector<int>{0, 1}));
  EXPECT_EQ(CombinationGrid(0, kPar).columnMap, (std::vector<int>{0, 1, 2, 3, 4}));
  // The parallel direction never shows traction, berthing or their pile-head
  // states, nor cases 2 and 3.
  for (int grid : {2, 3}) {
    const CombinationGridLayout& g = CombinationGrid(grid, kPar);
    for (int hidden : {4, 5, 12, 13}) EXPECT_EQ(std::count(g.columnMap.begin(), g.columnMap.end(), hidden), 0);
    for (int hidden : {2, 3}) EXPECT_EQ(std::count(g.rowMap.begin(), g.rowMap.end(), hidden), 0);
  }
}

TEST(CombinationGridLayout, LockRules) {
  auto locks = [](int grid, CombinationDirection d) {
    std::set<std::pair<int, int>> set;
    // Collected in a set, so the order of the locks does not matter. Each pair is target first,
    // then source, in grid columns.
    for (const CombinationLock& l : CombinationGrid(grid, d).locks) set.insert({l.target, l.source});
    return set;
  };
  using S = std::set<std::pair<int, int>>;
  EXPECT_EQ(locks(0, kPerp), (S{{4, 3}, {3, 4}}));
  EXPECT_EQ(locks(1, kPar), (S{{4, 3}, {3, 4}}));
  S perp2{{3, 2}, {2, 3}, {7, 2}, {6, 5}, {5, 6}};
  // Columns 12 to 15 exclude one another: 4 × 3 = 12 ordered pairs, which with the five above make
  // 17.
  for (int a = 12; a <= 15; ++a)
    for (int b = 12; b <= 15; ++b)
      if (a != b) perp2.insert({a, b});
  EXPECT_EQ(locks(2, kPerp), perp2);
  EXPECT_EQ(locks(2, kPerp).count({2, 7}), 0u);  // one way only
  // The one-way lock {5, 2} is {7, 2} of the perpendicular grid again: grid column 5 here and 7
  // there both map to data column 6.
  EXPECT_EQ(locks(2, kPar), (S{{3, 2}, {2, 3}, {5, 2}, {10, 11}, {11, 10}}));
  EXPECT_EQ(locks(3, kPerp), (S{{4, 3}, {3, 4}, {8, 9}, {8, 10}, {9, 8}, {9, 10}, {10, 8}, {10, 9}}));
  EXPECT_TRUE(locks(3, kPar).empty());
}

TEST(CombinationGridLayout, DefaultsAsGridMarks) {
  using M = std::vector<std::vector<int>>;
  struct Case {
    int grid;
    CombinationDirection direction;
    M marks;
  };
  // One inner list per case row, holding grid columns rather than data columns. The first rows of
  // grid 2 differ for that reason alone: {1, 2, 8, 12} and {1, 2, 6, 10} both map to data columns
  // 0, 1, 7 and 10.
  const Case cases[] = {
      {0, kPerp, {{1, 2}, {1, 3}, {1, 4}, {1, 5}}},
      {1, kPar, {{1, 2}, {1, 3}, {1, 4}}},
      {2, kPerp, {{1, 2, 8, 12}, {1, 2, 9, 12}, {1, 2, 5, 14}, {1, 2, 6, 15}, {1, 2, 4, 12}, {1, 3, 7, 8, 13}, {1, 3, 7, 10, 13}}},
      {2, kPar, {{1, 2, 6, 10}, {1, 2, 7, 10}, {1, 2, 4, 10}, {1, 3, 5, 6, 11}, {1, 3, 5, 8, 11}}},
      {3, kPerp, {{1, 2, 5, 8}, {1, 2, 6, 8}, {1, 2, 3, 9}, {1, 2, 4, 10}}},
      {3, kPar, {{1, 2, 3, 6}, {1, 2, 4, 6}}},
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultMarkedColumns(c.grid, c.direction), c.marks) << c.grid;
  // No default mark under 風荷重 in any beam grid.
  for (int grid : {2, 3})
    for (CombinationDirection d : {kPerp, kPar}) {
      const CombinationGridLayout& g = CombinationGrid(grid, d);
      // Finds the grid column that shows data column 14 and adds 1 for the label column: 11 in the
      // perpendicular grid 2, 5 in the parallel grid 3.
      const int wind = static_cast<int>(std::find(g.columnMap.begin(), g.columnMap.end(), 14) - g.columnMap.begin()) + 1;
      EXPECT_EQ(g.captions[static_cast<std::size_t>(wind)], "");
      for (const auto& row : DefaultMarkedColumns(grid, d))
        EXPECT_EQ(std::count(row.begin(), row.end(), wind), 0);
    }
}

TEST(CombinationGridLayout, HeaderBoxesFollowTheGrid) {
  const CombinationGridLayout& g = CombinationGrid(2, kPerp);
  // Stops the test if the count is wrong, because the next lines index up to box 10.
  ASSERT_EQ(g.boxes.size(), 11u);
  EXPECT_EQ(g.boxes[10].caption, "風荷重");
  EXPECT_EQ(g.boxes[9].caption, "杭頭断面力");
  std::vector<HeaderBoxPlace> places = HeaderBoxPlaces(2, kPerp, 1000, 450);
  // 風荷重 over column 11: L + 720 + 864 × 10 + 50, one column less 10.
  EXPECT_EQ(places[10].caption, (TwipsBox{1000 + 9410, 450 + 60 + 120, 854, 210}));
  // The background covers both header rows, 2 × 240 - 10 = 470; a box over a single row gets 240 -
  // 10 = 230.
  EXPECT_EQ(places[10].background, (TwipsBox{1000 + 9410, 450 + 50, 854, 470}));
  // 杭頭断面力 over columns 12..15, row 0 only.
  EXPECT_EQ(places[9].caption, (TwipsBox{1000 + 10274, 450 + 60, 3446, 210}));
  // The left edge is 720 + 11 × 864 + 50 = 10274 from the grid, and the width 4 × 864 - 10 = 3446.
  EXPECT_EQ(places[9].background, (TwipsBox{1000 + 10274, 450 + 50, 3446, 230}));
  // Box 0 covers column 0 from the grid's own edge.
  EXPECT_EQ(places[0].background, (TwipsBox{1000 + 50, 450 + 50, 710, 470}));
  // The perpendicular serviceability grid trims 30.
  std::vector<HeaderBoxPlace> serv = HeaderBoxPlaces(3, kPerp, 0, 3000);
  ASSERT_EQ(serv.size(), 9u);
  // Spans grid columns 8 to 10, so seven data columns lie to its left; the width is 3 × 1296 - 30
  // = 3858.
  EXPECT_EQ(serv[7].caption, (TwipsBox{720 + 1296 * 7 + 50, 3060, 1296 * 3 - 30, 210}));
  EXPECT_EQ(HeaderBoxPlaces(3, kPar, 0, 0).size(), 7u);
  EXPECT_EQ(HeaderBoxPlaces(2, kPar, 0, 0).size(), 9u);
}

}  // namespace
}  // namespace dravik::kelvane::ui
