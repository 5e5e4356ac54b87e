// The window-free rules of the basic-conditions page.

#include <gtest/gtest.h>

#include "kelvane/ui/pages/conditions/conditions_rules.h"

namespace dravik::kelvane::ui {
namespace {

// An empty text and a refused one are separate outcomes: "" at index 1 gives empty, and a refused
// text gives neither empty nor accepted. The index decides both the sign allowed and the decimals
// shown: "-0.5" is refused at 8 but becomes "-0.500" at 9, and "24" becomes "24.0" at 10, where
// index 0 rounds "12.3456" to "12.346".
TEST(ConditionsRules, Txt01LeavingChecksByGroup) {
  struct Case {
    int index;
    std::string typed;
    bool empty;
    bool accepted;
    std::string shown;
  };
  const Case cases[] = {
      {0, "12.3456", false, true, "12.346"},
      {2, "-3", false, true, "-3.000"},
      {0, "-3", false, false, ""},
      {10, "abc", false, false, ""},
      {10, "24", false, true, "24.0"},
      {1, "", true, false, ""},
      {8, "-0.5", false, false, ""},
      {9, "-0.5", false, true, "-0.500"},
      {18, "1e3", false, false, ""},
  };
  for (const Case& c : cases) {
    Txt01Outcome out = LeaveTxt01(c.index, c.typed);
    EXPECT_EQ(out.empty, c.empty) << c.index << " " << c.typed;
    EXPECT_EQ(out.accepted, c.accepted) << c.index << " " << c.typed;
    // The text is compared only after an acceptance, so the "" in the other rows is a filler and
    // says nothing of what a refusal returns.
    if (c.accepted) {
      EXPECT_EQ(out.text, c.shown) << c.index << " " << c.typed;
    }
  }
}

// Unlike LeaveTxt01, a refusal hands the typed text back unchanged, and an empty box is accepted
// as zero in the format of its index: "0.00" at 3, "0" at 70. The text is therefore compared in
// every row, refused ones included.
TEST(ConditionsRules, Txt03LeavingKeepsRefusedTextAndFormatsByIndex) {
  struct Case {
    int index;
    std::string typed;
    bool accepted;
    std::string shown;
  };
  const Case cases[] = {
      {3, "abc", false, "abc"},     {3, "-1", false, "-1"},         {3, "", true, "0.00"},
      {70, "", true, "0"},          {62, "1.5", true, "1.5000"},    {63, "0.0001", true, "0.0001000"},
      {69, "2.67", true, "2.7"},    {1, "2.6", true, "3"},          {60, "80", true, "80.0"},
      {65, "1.2", true, "1.200"},   {67, "0.5", true, "0.5"},       {80, "120", true, "120.0"},
      {79, "0.06", true, "0.06"},
  };
  for (const Case& c : cases) {
    Txt03Outcome out = LeaveTxt03(c.index, c.typed);
    EXPECT_EQ(out.accepted, c.accepted) << c.index << " " << c.typed;
    EXPECT_EQ(out.text, c.shown) << c.index << " " << c.typed;
  }
}

DesignChoiceSelection Select(std::initializer_list<int> on) {
  // The empty braces turn every choice off first, so just the listed indices are on.
  DesignChoiceSelection s{};
  for (int i : on) s[static_cast<std::size_t>(i)] = true;
  return s;
}

// With tab 0 hidden the numbering starts at tab 1, so tab 1 reads １ and tab 2 reads ２ while tab 0
// has no caption, and the current tab moves to 1. The selection shares no index with that of
// FrameMethodParallelDirection, so the two tests see opposite sides of the choices.
TEST(ConditionsRules, InfluenceMethodHidesTabZeroAndRenumbersPageFive) {
  DesignChoiceState s = DesignChoiceStateOf(Select({1, 3, 5, 7, 8, 10, 13, 14, 16, 20}), 1);
  EXPECT_FALSE(s.tab0Visible);
  EXPECT_TRUE(s.influenceControls);
  EXPECT_EQ(s.tabCaptions[1], "他外力１");
  EXPECT_EQ(s.tabCaptions[2], "他外力２");
  EXPECT_EQ(s.tabCaptions[0], "");
  EXPECT_EQ(s.currentTab, 1);
  EXPECT_TRUE(s.loadDirectionPerp);
  EXPECT_FALSE(s.loadDirectionPar);
  EXPECT_EQ(s.RoundHalfUp, 1);
  EXPECT_EQ(s.LoadDirectionFlag, 0);
  EXPECT_EQ(s.SlabWeightDirection, 1);
  EXPECT_TRUE(s.limitStateTab);
  EXPECT_FALSE(s.frameSituations);
  EXPECT_TRUE(s.berthingSituations);
}

TEST(ConditionsRules, FrameMethodParallelDirection) {
  DesignChoiceState s = DesignChoiceStateOf(Select({0, 2, 4, 6, 9, 11, 12, 15, 17, 19}), 4);
  EXPECT_TRUE(s.tab0Visible);
  EXPECT_EQ(s.tabCaptions, (std::array<std::string, 3>{"他外力１", "他外力２", "他外力３"}));
  EXPECT_FALSE(s.currentTab.has_value());  // a rounding click leaves the tab
  EXPECT_EQ(s.RoundHalfUp, 0);
  // The parallel direction is held as -1, the perpendicular one as 0 (the test above), so a
  // comparison with 1 would match neither.
  EXPECT_EQ(s.LoadDirectionFlag, -1);
  EXPECT_EQ(s.SlabWeightDirection, 2);
  EXPECT_TRUE(s.slabWeightFrame);
  EXPECT_TRUE(s.parallelStudyList);
  EXPECT_FALSE(s.perpendicularStudyList);
  EXPECT_FALSE(s.berthingControls);
  EXPECT_FALSE(s.limitStateTab);
  EXPECT_TRUE(s.frameSituations);
}

// The columns are row number, method, level, rate and protection. The number is left blank because
// the store goes by a row's place in the list, not by that cell.
CorrosionRowCells Cells(std::string a, std::string b, std::string c, std::string d) {
  return {"", std::move(a), std::move(b), std::move(c), std::move(d)};
}

// The zones are the rows begun from the top, up to the first row with no
// text; a zone without its level (entered directly) or its rate is held as
// begun, the value it lacks marked missing rather than taken as 0.
TEST(ConditionsRules, CorrosionStoreHoldsEveryZoneBegunUpToTheFirstEmptyRow) {
  struct Case {
    const char* name;
    std::vector<CorrosionRowCells> rows;
    int count;
    std::uint8_t lastMissing;  // of the last zone stored
  };
  const std::uint8_t level = kCorrosionLevelMissing, rate = kCorrosionRateMissing;
  const Case cases[] = {
      {"gap", {Cells("直接入力", "1", "0.1", "防食なし"), Cells("直接入力", "0", "0.1", "防食なし"), Cells("", "", "", ""),
               Cells("直接入力", "-2", "0.1", "防食なし")}, 2, 0},
      {"rate empty", {Cells("直接入力", "1", "0.1", "防食なし"), Cells("直接入力", "0", "", "防食なし")}, 2, rate},
      {"level empty", {Cells("直接入力", "", "0.05", "防食なし")}, 1, level},
      {"both empty", {Cells("直接入力", "", "", "電気防食")}, 1, level | rate},
      {"all empty", {Cells("", "", "", ""), Cells("", "", "", "")}, 0, 0},
      {"仮想地表面 needs no level", {Cells("仮想地表面", "", "0.1", "防食なし")}, 1, 0},
      {"上部工下端 needs no level", {Cells("上部工下端", "", "", "防食なし")}, 1, rate},
  };
  for (const Case& c : cases) {
    // A fresh group for each case, so that no flag or value of the case before can pass for one
    // stored now.
    PileCorrosionGroup g;
    StoreCorrosionRows(c.rows, g);
    EXPECT_EQ(g.CorrosionSegmentCount, c.count) << c.name;
    // Zones are stored from index 1, so the count is also the index of the last zone. In "gap" the
    // third row is blank: the count is 2, CorrosionMissing[2] is looked at, and the row with -2 is
    // not reached. With a count of 0 there is no last zone to look at.
    if (c.count > 0) {
      EXPECT_EQ(g.CorrosionMissing[static_cast<std::size_t>(c.count)], c.lastMissing) << c.name;
    }
    // Shown again, the zones read as they were typed: no value stands in a
    // cell nobody typed.
    const std::vector<CorrosionRowCells> shown = CorrosionGridRows(g);
    for (int z = 1; z <= c.count; ++z) {
      const CorrosionRowCells& typed = c.rows[static_cast<std::size_t>(z - 1)];
      const CorrosionRowCells& again = shown[static_cast<std::size_t>(z - 1)];
      // The level is held against the missing flag, not the typed cell: 仮想地表面 is typed with no
      // level and carries no flag, so its level cell must come back filled. The rate has no such
      // exception and is compared with what was typed.
      EXPECT_EQ(again[2].empty(), (g.CorrosionMissing[static_cast<std::size_t>(z)] & level) != 0) << c.name;
      EXPECT_EQ(again[3].empty(), typed[3].empty()) << c.name;
    }
  }
  // Typed later, the value is taken and the zone is whole.
  PileCorrosionGroup g;
  StoreCorrosionRows({Cells("直接入力", "-5", "", "防食なし")}, g);
  EXPECT_EQ(g.CorrosionMissing[1], rate);
  // The same group is stored into again, so the rate flag left by the first store must be cleared,
  // not just left unset.
  StoreCorrosionRows({Cells("直接入力", "-5", "0.05", "防食なし")}, g);
  EXPECT_EQ(g.CorrosionMissing[1], 0);
  EXPECT_EQ(g.CorrosionRate[1], 0.05);
  EXPECT_EQ(g.CorrosionUpperLimit[1], -5.0);
}

TEST(ConditionsRules, CorrosionStoreKeepsLevelsNotEntered) {
  PileCorrosionGroup g;
  // These values differ from the levels typed below (0.000 and 9.000), so a level that was
  // overwritten for a method other than direct input would show.
  g.CorrosionUpperLimit[1] = 7.5;
  g.CorrosionUpperLimit[2] = 3.25;
  g.CorrosionProtection[3] = 1;
  StoreCorrosionRows({Cells("仮想地表面", "0.000", "0.03", "防食なし"), Cells("上部工下端", "9.000", "0.3", "電気防食"),
                      Cells("直接入力", "-1.5", "0.1", "?"), Cells("何か", "2", "0.2", "防食なし")},
                     g);
  EXPECT_EQ(g.CorrosionSegmentCount, 4);
  EXPECT_EQ(g.CorrosionUpperLimitMethod[1], 1);
  EXPECT_EQ(g.CorrosionUpperLimit[1], 7.5);
  EXPECT_EQ(g.CorrosionUpperLimitMethod[2], 2);
  EXPECT_EQ(g.CorrosionUpperLimit[2], 3.25);
  EXPECT_EQ(g.CorrosionProtection[2], 1);
  EXPECT_EQ(g.CorrosionUpperLimitMethod[3], 0);
  EXPECT_EQ(g.CorrosionUpperLimit[3], -1.5);
  EXPECT_EQ(g.CorrosionProtection[3], 1);  // an unknown text keeps it
  EXPECT_EQ(g.CorrosionUpperLimitMethod[4], 0);  // any other text is direct input
  EXPECT_EQ(g.CorrosionMethodText[4], "何か");
  EXPECT_EQ(g.CorrosionRate[4], 0.2);
}

TEST(ConditionsRules, CorrosionRowsShowEveryStoredZone) {
  PileCorrosionGroup g;
  g.CorrosionSegmentCount = 7;
  // Rates of 0.01 to 0.07 survive being shown with three decimals, which the full equality after
  // the round trip depends on.
  for (int z = 1; z <= 7; ++z) g.CorrosionRate[static_cast<std::size_t>(z)] = 0.01 * z;
  g.CorrosionUpperLimit[1] = -1.5;
  g.CorrosionRate[1] = 0.02;
  g.CorrosionUpperLimitMethod[2] = 2;
  g.CorrosionUpperLimitMethod[3] = 1;
  g.CorrosionProtection[3] = 1;
  std::vector<CorrosionRowCells> rows = CorrosionGridRows(g);
  // Stops the test here on a wrong size, since rows up to index 6 are read below.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0], (CorrosionRowCells{"1", "直接入力", "-1.500", "0.020", "防食なし"}));
  EXPECT_EQ(rows[1][1], "上部工下端");
  EXPECT_EQ(rows[2][1], "仮想地表面");
  EXPECT_EQ(rows[2][4], "電気防食");
  EXPECT_EQ(rows[6][0], "7");
  // Starting from a copy keeps the levels of zones 2 and 3, which the store does not take from the
  // grid.
  PileCorrosionGroup back = g;
  StoreCorrosionRows(rows, back);
  EXPECT_EQ(back, g);

  PileCorrosionGroup none;
  std::vector<CorrosionRowCells> empty = CorrosionGridRows(none);
  // A group without zones still gives five rows, blank even in the number column; more than five
  // zones lengthen the grid, as the seven above do.
  ASSERT_EQ(empty.size(), 5u);
  for (const CorrosionRowCells& row : empty) EXPECT_EQ(row, CorrosionRowCells{});
}

TEST(ConditionsRules, CorrosionPileItems) {
  // The padding shrinks as the number grows, three spaces before 1 and two before 12, so the text
  // after it stays in line. CorrosionPileRowOf must read the number back through either padding,
  // and gives 0, which is no pile row, for an empty text.
  EXPECT_EQ(CorrosionPileItem(1), " 杭   1 列目");
  EXPECT_EQ(CorrosionPileItem(12), " 杭  12 列目");
  EXPECT_EQ(CorrosionPileRowOf(CorrosionPileItem(12)), 12);
  EXPECT_EQ(CorrosionPileRowOf(CorrosionPileItem(3)), 3);
  EXPECT_EQ(CorrosionPileRowOf(""), 0);
}

TEST(ConditionsRules, CopyToAllStaysInsideThePileGrid) {
  std::vector<PileGridRow> grid(1);
  grid[0].Piles.resize(3);  // rows 1 and 2 only
  grid[0].Piles[2].corrosion.CorrosionSegmentCount = 2;
  grid[0].Piles[2].corrosion.CorrosionRate[2] = 0.4;
  grid[0].Piles[1].corrosion.CorrosionRate[3] = 9.0;
  // Row 2 is the source, and 5 reaches past the two rows the grid holds. The copy must stop at the
  // grid's end and must not lengthen it, hence the size check that follows.
  CopyCorrosionToAll(grid, 2, 5);
  EXPECT_EQ(grid[0].Piles.size(), 3u);
  EXPECT_EQ(grid[0].Piles[1].corrosion.CorrosionSegmentCount, 2);
  EXPECT_EQ(grid[0].Piles[1].corrosion.CorrosionRate[2], 0.4);
  EXPECT_EQ(grid[0].Piles[1].corrosion.CorrosionRate[3], 9.0);  // beyond the count: kept
}

}  // namespace
}  // namespace dravik::kelvane::ui
