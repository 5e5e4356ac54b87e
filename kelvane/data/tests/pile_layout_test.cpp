// The pile rows of the pile-layout sub-tab without a window: counts and the
// uniform first layout, the grid texts, the records that follow the counts,
// the loading pass of a file just read, and the checks of the position
// editor. Positions are worked by hand: n rows in a block D start at 0.5 m
// and step by (D − 1) / (n − 1) rounded to 3 decimals.

#include "kelvane/data/pile_layout.h"

#include <gtest/gtest.h>

#include "fake_user_interface.h"
#include "kelvane/data/input_file.h"

namespace dravik::kelvane {
namespace {

using testing::FakeUserInterface;

// A block 20 m long and 16 m wide, nothing laid out yet.
class PileLayout : public ::testing::Test {
 protected:
  // The stored block has the same 20 × 16 as `entered`, so a test that needs a changed block
  // alters `entered` alone.
  PileLayout() {
    state.data.pier.PlanLength = 20.0;
    state.data.pier.PlanWidth = 16.0;
  }

  // Direction 0 is parallel to the face line and goes with the block length; 1 is perpendicular
  // and goes with the width. Only that direction's box is overwritten, and boxes, page and state
  // live on between calls, so several calls in one test act as one session at the page.
  PileCountOutcome Apply(int direction, const std::string& text) {
    boxes[static_cast<std::size_t>(direction)] = text;
    return ApplyPileRowCount(direction, boxes, entered, state, page, ui);
  }
  // Both lists hold the rows with the block edges around them: element 0 is the near edge, 1 to n
  // are the rows and n + 1 is the far edge. Four rows therefore give six elements.
  std::vector<double>& Par() { return state.data.pier.PileSpacingPar; }
  std::vector<double>& Perp() { return state.data.pier.PileSpacingPerp; }
  // Texts in the order they were shown. Icon and title are left out, so a test that cares about
  // them reads `ui.messages` itself.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& m : ui.messages) texts.push_back(m.text);
    return texts;
  }

  ProgramState state;
  PileLayoutPage page;
  std::array<std::string, 2> boxes;
  EnteredBlock entered{20.0, 16.0};
  FakeUserInterface ui;
};

// 19 / 3 = 6.3333 → 6.333 from 0.5: 0.5, 6.833, 13.166, 19.499, end 20.
TEST_F(PileLayout, FourRowsInTwentyMetresStepByTheRoundedThird) {
  PileCountOutcome out = Apply(0, "4");
  ASSERT_TRUE(out.laidOut);
  ASSERT_EQ(Par().size(), 6u);
  const std::vector<double> expected = {0.0, 0.5, 6.833, 13.166, 19.499, 20.0};
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_DOUBLE_EQ(Par()[k], expected[k]) << k;
  ASSERT_EQ(out.gridRows.size(), 4u);
  const std::vector<std::pair<std::string, std::string>> cells = {
      {"1列目", "0.500"}, {"2列目", "6.333"}, {"3列目", "6.333"}, {"4列目", "6.333"}};
  // Each cell holds the distance from the row before, not a position. The first is measured from
  // the near edge (0.5 − 0), the second is 6.833 − 0.5 = 6.333. The 0.501 left between row 4 and
  // the far edge gets no cell.
  for (std::size_t k = 0; k < cells.size(); ++k) {
    EXPECT_EQ(out.gridRows[k].row, cells[k].first);
    EXPECT_EQ(out.gridRows[k].spacing, cells[k].second);
  }
  EXPECT_EQ(out.gridWidthAllowance, 120);
  EXPECT_EQ(page.PlanRowCounts[0], 4);
  EXPECT_DOUBLE_EQ(page.PlanBlockLength, 20.0);
  // Laying out outside the loading pass clears the stored count until the
  // page is stored again.
  EXPECT_EQ(state.data.pier.PileRowsPar, 0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PileLayout, AOneMetreBlockPutsEveryRowAtHalfAMetreAndFlagsThemOnceBothCountsAreIn) {
  // With a block of 1 m the step is (1 − 1) / (3 − 1) = 0, so the three rows fall together on 0.5.
  // The perpendicular rows added below stand at 0.5 and 15.5 in the 16 m width, which is why only
  // the first flag is set.
  entered.length = 1.0;
  Apply(0, "3");
  EXPECT_EQ(Par(), (std::vector<double>{0.0, 0.5, 0.5, 0.5, 1.0}));
  EXPECT_EQ(page.CoincidentRowFlags[0], 0);  // not judged before both counts
  PileCountOutcome out = Apply(1, "2");
  EXPECT_TRUE(out.listsRefilled);
  EXPECT_EQ(page.CoincidentRowFlags, (std::array<std::int16_t, 2>{1, 0}));
}

TEST_F(PileLayout, ASingleRowStandsInTheMiddleEvenAfterAnEdit) {
  // One row has no step, since the general rule would divide by n − 1 = 0. It goes to half the
  // block instead, 20 / 2 = 10, and the grid is given no new width allowance.
  PileCountOutcome out = Apply(0, "1");
  EXPECT_EQ(Par(), (std::vector<double>{0.0, 10.0, 20.0}));
  EXPECT_FALSE(out.gridWidthAllowance.has_value());
  // A position of 3.0 is legal for a single row, yet applying the count again puts it back to 10.
  Par()[1] = 3.0;
  Apply(0, "1");
  EXPECT_DOUBLE_EQ(Par()[1], 10.0);
}

// Every refusal of a count names its box, the range and the unit.
const std::string kParCountRange = "法線平行方向の杭の本数は 1〜20 本 の範囲で入力して下さい";

// `typed` goes into the parallel box and `boxAfter` is what the box must show when the call
// returns. They differ when the text is refused, and also when an accepted text is rewritten, as
// "3.0" becomes "3".
struct CountCase {
  const char* name;
  const char* typed;
  const char* boxAfter;
  std::vector<std::string> messages;
  int rows;  // rows in force afterwards (4 were laid out before)
  bool applied;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of `CountCase`. Without it a failing case would be reported as a dump of the struct's bytes.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

// `PileLayout` already derives from `::testing::Test`, so the parameter comes in through
// `WithParamInterface`; `TestWithParam` would add a second `Test` base.
class CountBox : public PileLayout, public ::testing::WithParamInterface<CountCase> {};

// A refused count changes nothing: the rows in force, their positions and
// the grid stay as they were.
TEST_P(CountBox, TakesOrRefusesTheTypedCount) {
  // Four rows are laid out first so that a refusal has a count, a box text and positions to fall
  // back on.
  Apply(0, "4");
  const std::vector<double> before = Par();
  PileCountOutcome out = Apply(0, GetParam().typed);
  EXPECT_EQ(boxes[0], GetParam().boxAfter);
  EXPECT_EQ(Messages(), GetParam().messages);
  EXPECT_EQ(page.PlanRowCounts[0], GetParam().rows);
  EXPECT_EQ(out.applied, GetParam().applied);
  // The position editor is closed exactly when the count is taken; after a refusal it may stay
  // open, because the rows it works on have not moved.
  EXPECT_EQ(out.closeEditor, GetParam().applied);
  if (!GetParam().applied) {
    EXPECT_EQ(Par(), before);
    EXPECT_FALSE(out.laidOut);
    EXPECT_FALSE(out.drawBlockPlan);
  } else {
    EXPECT_EQ(out.gridRows.size(), static_cast<std::size_t>(GetParam().rows));
    EXPECT_EQ(Par().size(), static_cast<std::size_t>(GetParam().rows) + 2);
  }
}

// Fractions are refused, not rounded: 2.4 does not become 2, while 3.0 is whole and passes. Text
// that is no number gets its own sentence in front of the range, and "1e1" counts as such although
// it could be read as ten. Case names become test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountBox,
    ::testing::Values(CountCase{"Three", "3", "3", {}, 3, true},
                      CountCase{"Twenty", "20", "20", {}, 20, true},
                      CountCase{"AboveTwenty", "25", "4", {kParCountRange}, 4, false},
                      CountCase{"FarAboveTwenty", "50000", "4", {kParCountRange}, 4, false},
                      CountCase{"Fraction", "2.6", "4", {kParCountRange}, 4, false},
                      CountCase{"FractionBelowAHalf", "2.4", "4", {kParCountRange}, 4, false},
                      CountCase{"WholeWithDecimals", "3.0", "3", {}, 3, true},
                      CountCase{"Zero", "0", "4", {kParCountRange}, 4, false},
                      CountCase{"FractionBelowAHalfIsNone", "0.4", "4", {kParCountRange}, 4, false},
                      CountCase{"EmptyIsRefilled", "", "4", {kParCountRange}, 4, false},
                      CountCase{"NotANumber", "abc", "4", {"「abc」は数値ではありません。" + kParCountRange}, 4, false},
                      CountCase{"Negative", "-1", "4", {kParCountRange}, 4, false},
                      CountCase{"ExponentIsNotANumber", "1e1", "4", {"「1e1」は数値ではありません。" + kParCountRange}, 4, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing is laid out in direction 1, so there is no count to refill the box with. It stays blank
// and does not turn into "0".
TEST_F(PileLayout, AnEmptyBoxWithoutACountInForceStaysEmpty) {
  Apply(1, "");
  EXPECT_EQ(boxes[1], "");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"法線直角方向の杭の本数は 1〜20 本 の範囲で入力して下さい"}));
}

TEST_F(PileLayout, SevenRowsWidenTheGridBy270Twips) {
  // The optional is dereferenced unchecked, which is valid only while a count above one yields an
  // allowance; a single row yields none.
  const int six = *Apply(0, "6").gridWidthAllowance;
  const int seven = *Apply(0, "7").gridWidthAllowance;
  EXPECT_EQ(seven - six, 270);
  // Four rows have an allowance of 120 and twenty have 390. That whole difference of 270 is the
  // step from six to seven rows, so the width does not grow with each row.
  EXPECT_EQ(PileGridWidthAllowance(20), 390);
  EXPECT_EQ(PileGridSetupSize(600, 240).width, 1320);
  EXPECT_EQ(PileGridSetupSize(600, 240).height, 1872);
}

// Both block dimensions count: until the width has a layout too, any count
// lays the rows out anew.
TEST_F(PileLayout, TheSameCountAgainBeforeAStoreKeepsTheEditedPositions) {
  // Both directions are laid out first, because the edit below survives only once length and width
  // each have a layout.
  Apply(0, "4");
  Apply(1, "3");
  // Row 2 moves from 6.833 to 7.5. Its own cell becomes 7.5 − 0.5 = 7.000 and the next one 13.166
  // − 7.5 = 5.666. `laidOut` is still true afterwards: it reports that the grid was filled, not
  // that positions were reset.
  Par()[2] = 7.5;
  PileCountOutcome out = Apply(0, "4");
  ASSERT_TRUE(out.laidOut);
  EXPECT_DOUBLE_EQ(Par()[2], 7.5);
  EXPECT_EQ(out.gridRows[1].spacing, "7.000");
  EXPECT_EQ(out.gridRows[2].spacing, "5.666");
}

TEST_F(PileLayout, TheSameCountAfterAStoreSkipsTheLayout) {
  Apply(0, "4");
  // `Apply` leaves the stored count at 0, so the test sets it by hand to stand for a store. With
  // the stored and typed counts equal the layout step is skipped, but the block plan is still
  // drawn.
  state.data.pier.PileRowsPar = 4;  // page 1 stored
  PileCountOutcome out = Apply(0, "4");
  EXPECT_FALSE(out.laidOut);
  EXPECT_TRUE(out.drawBlockPlan);
}

TEST_F(PileLayout, ANewBlockLengthLaysTheRowsOutAgain) {
  Apply(0, "2");
  // Stored and typed counts agree here, so the changed length is the only thing left that can
  // cause a new layout. Two rows in 30 m step by (30 − 1) / 1 = 29, from 0.5 to 29.5.
  state.data.pier.PileRowsPar = 2;
  entered.length = 30.0;
  Apply(0, "2");
  EXPECT_EQ(Par(), (std::vector<double>{0.0, 0.5, 29.5, 30.0}));
  EXPECT_DOUBLE_EQ(page.PlanBlockLength, 30.0);
}

// A new count lays the rows of its direction out evenly again: where the
// engineer had placed them, the box says so as a new length or width does.
// Three rows placed at 1.5, 8.5 and 15.5 m in a 17 m block, then four: from
// 0.5 m by (17 − 1) / 3 = 5.333, ending 0.501 short of the edge.
TEST_F(PileLayout, ANewCountOverPlacedRowsSaysTheyWereLaidOutAgain) {
  struct Case {
    int direction;
    bool placed;
    const char* message;  // nullptr: none
  } const cases[] = {
      {0, true, "杭の本数が変わったため、法線平行方向の杭の配置位置（列間隔）を等間隔に配置し直しました"},
      {1, true, "杭の本数が変わったため、法線直角方向の杭の配置位置（列間隔）を等間隔に配置し直しました"},
      {0, false, nullptr},
      {1, false, nullptr},
  };
  for (const Case& c : cases) {
    // Every case starts from a fresh program. This also drops the 20 × 16 block set by the
    // fixture, so the 17 m come from `entered` alone. `ui.messages` has to be cleared separately,
    // since it belongs to neither state nor page.
    state = ProgramState{};
    page = PileLayoutPage{};
    ui.messages.clear();
    entered = {17.0, 17.0};
    Apply(0, "3");
    Apply(1, "3");
    std::vector<double>& rows = c.direction == 0 ? Par() : Perp();
    // The even layout of three rows would be 0.5, 8.5 and 16.5, with a step of (17 − 1) / 2 = 8.
    // Moving the two outer rows is enough to count as placed by hand.
    if (c.placed) rows = {0.0, 1.5, 8.5, 15.5, 17.0};
    ASSERT_TRUE(ui.messages.empty());
    PileCountOutcome out = Apply(c.direction, "4");
    ASSERT_TRUE(out.laidOut);
    const std::vector<double> expected = {0.0, 0.5, 5.833, 11.166, 16.499, 17.0};
    ASSERT_EQ(rows.size(), expected.size());
    // The later positions are sums of rounded steps, so they are compared with a small tolerance
    // and not bit by bit.
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(rows[k], expected[k], 1e-9) << c.direction << " " << k;
    ASSERT_EQ(out.gridRows.size(), 4u);
    EXPECT_EQ(out.gridRows[0].spacing, "0.500");
    EXPECT_EQ(out.gridRows[3].spacing, "5.333");
    if (!c.message) {
      EXPECT_TRUE(ui.messages.empty()) << c.direction;
      continue;
    }
    ASSERT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Information);
    // The same count again lays nothing out and says nothing.
    ui.messages.clear();
    Apply(c.direction, "4");
    EXPECT_TRUE(ui.messages.empty());
  }
}

TEST_F(PileLayout, LoweringACountDropsPositionsGridRowsAndRecords) {
  Apply(0, "4");
  Apply(1, "3");
  // Index 0 of both grid levels is kept for header records, so four rows of three piles give sizes
  // 5 and 4.
  ASSERT_EQ(state.data.PileGrid.size(), 5u);
  ASSERT_EQ(state.data.PileGrid[4].Piles.size(), 4u);
  // A value in a pile that survives the lowering shows that the grid is cut down in place and not
  // built anew.
  state.data.PileGrid[1].Piles[1].dimensions.PileLength = 31.0;

  PileCountOutcome out = Apply(0, "2");
  EXPECT_EQ(Par(), (std::vector<double>{0.0, 0.5, 19.5, 20.0}));
  EXPECT_EQ(out.gridRows.size(), 2u);
  ASSERT_EQ(state.data.PileGrid.size(), 3u);
  EXPECT_DOUBLE_EQ(state.data.PileGrid[1].Piles[1].dimensions.PileLength, 31.0);

  Apply(1, "2");
  // Row 0 is part of this loop on purpose: the header row must shrink to 2 + 1 piles together with
  // the data rows.
  for (const PileGridRow& row : state.data.PileGrid) EXPECT_EQ(row.Piles.size(), 3u);
  // 15 / 1 from 0.5 in the 16 m width.
  EXPECT_EQ(Perp(), (std::vector<double>{0.0, 0.5, 15.5, 16.0}));
}

// A pile added by a larger count of either direction takes the dimensions
// and the soil layers of the pile before it in that direction; the piles
// that stay keep theirs.
TEST_F(PileLayout, AddedPilesTakeTheDimensionsAndSoilOfThePileBefore) {
  Apply(0, "2");
  Apply(1, "2");
  // The helpers index the grid afresh on every call. A reference kept across `Apply` could dangle,
  // because a larger count may reallocate the rows or the piles within them.
  auto dims = [&](std::size_t i, std::size_t k) -> PileDimensionGroup& { return state.data.PileGrid[i].Piles[k].dimensions; };
  auto soil = [&](std::size_t i, std::size_t k) -> PileSoilGroup& { return state.data.PileGrid[i].Piles[k].soil; };
  for (std::size_t i = 1; i <= 2; ++i) {
    for (std::size_t k = 1; k <= 2; ++k) {
      // Diameter varies with k alone, wall thickness and length with i alone, and the layer count
      // with both. A copy taken from the wrong row or the wrong pile therefore shows in at least
      // one field.
      dims(i, k).Diameter = 800.0 + 100.0 * static_cast<double>(k);
      dims(i, k).WallThickness = {12.0 + static_cast<double>(i), 9.0};
      dims(i, k).PileLength = 30.0 + static_cast<double>(i);
      soil(i, k).SoilLayerCount = static_cast<std::int16_t>(i + k);
      soil(i, k).LayerTopElevation[1] = -10.0 - static_cast<double>(k);
      soil(i, k).NValue[2] = 10.0 * static_cast<double>(i);
    }
  }
  Apply(0, "4");  // rows 3 and 4 copy row 2, pile by pile
  ASSERT_EQ(state.data.PileGrid.size(), 5u);
  for (std::size_t i = 3; i <= 4; ++i) {
    for (std::size_t k = 1; k <= 2; ++k) {
      EXPECT_EQ(dims(i, k), dims(2, k)) << i << " " << k;
      EXPECT_EQ(dims(i, k).Diameter, 800.0 + 100.0 * static_cast<double>(k));
      EXPECT_EQ(dims(i, k).WallThickness[0], 14.0);
      EXPECT_EQ(soil(i, k), soil(2, k)) << i << " " << k;
      EXPECT_EQ(soil(i, k).SoilLayerCount, 2 + static_cast<int>(k));
      EXPECT_EQ(soil(i, k).NValue[2], 20.0);
    }
  }
  // Pile (1, 1) keeps what the loop gave it: length 30 + 1 = 31 and 1 + 1 = 2 soil layers.
  EXPECT_EQ(dims(1, 1).PileLength, 31.0);
  EXPECT_EQ(soil(1, 1).SoilLayerCount, 2);
  Apply(1, "3");  // pile 3 of every row copies pile 2 of that row
  for (std::size_t i = 1; i <= 4; ++i) {
    EXPECT_EQ(dims(i, 3), dims(i, 2)) << i;
    // Pile 2 has the diameter 800 + 100 · 2 = 1000 and a layer top of −10 − 2 = −12, in the rows
    // added above as well, so the copy also works from piles that are copies themselves.
    EXPECT_EQ(dims(i, 3).Diameter, 1000.0);
    EXPECT_EQ(soil(i, 3), soil(i, 2)) << i;
    EXPECT_EQ(soil(i, 3).LayerTopElevation[1], -12.0);
  }
}

TEST_F(PileLayout, RaisingThePerpendicularCountDefaultsOnlyTheRowsAboveTheInitialisedOnes) {
  Apply(0, "2");
  Apply(1, "2");
  // Row 0 holds one header record per perpendicular row, and a new one starts with a pile count of
  // 1. `InitialisedPerpRows` remembers how many have been set up, so that raising the count does
  // not reset the earlier ones.
  auto header = [&](std::size_t k) { return state.data.PileGrid[0].Piles[k].PileCount; };
  EXPECT_EQ(header(1), 1);
  EXPECT_EQ(header(2), 1);
  // A value other than the default, so that a reset of row 1 would be noticed. Going from 2 to 4
  // may touch only headers 3 and 4.
  state.data.PileGrid[0].Piles[1].PileCount = 5;
  Apply(1, "4");
  EXPECT_EQ(header(1), 5);
  EXPECT_EQ(header(3), 1);
  EXPECT_EQ(header(4), 1);
  EXPECT_EQ(page.InitialisedPerpRows, 4);
  // Lowered to 1 and raised again: rows 2 and 3 are new rows once more.
  Apply(1, "1");
  EXPECT_EQ(page.InitialisedPerpRows, 1);
  Apply(1, "3");
  EXPECT_EQ(header(1), 5);
  EXPECT_EQ(header(2), 1);
  EXPECT_EQ(header(3), 1);
}

// With no parallel count in force the perpendicular rows still get their
// header records: row 0 of the grid is sized to them (checked under ASan).
TEST_F(PileLayout, APerpendicularCountWithoutParallelRowsStaysInsideTheGrid) {
  // With the grid emptied, the call has to create row 0 itself before it can write a header. No
  // parallel rows plus the header row make one row, and three perpendicular rows plus index 0 make
  // four piles.
  state.data.PileGrid.clear();
  Apply(1, "3");
  ASSERT_EQ(state.data.PileGrid.size(), 1u);
  ASSERT_EQ(state.data.PileGrid[0].Piles.size(), 4u);
  EXPECT_EQ(state.data.PileGrid[0].Piles[3].PileCount, 1);
}

TEST_F(PileLayout, PageButtonsAndTheFourthSubTabUnlockOnceBothCountsAreAboveZero) {
  // The perpendicular count is still 0 at this point, so the count is taken but everything that
  // needs both directions stays locked.
  PileCountOutcome first = Apply(0, "3");
  EXPECT_FALSE(first.gridsEnabled);
  EXPECT_FALSE(first.enableConditionsTab4);
  EXPECT_FALSE(first.enablePageButtons);
  EXPECT_FALSE(first.listsRefilled);
  PileCountOutcome second = Apply(1, "2");
  EXPECT_TRUE(second.gridsEnabled);
  EXPECT_TRUE(second.enableConditionsTab4);
  EXPECT_TRUE(second.enablePageButtons);
  EXPECT_TRUE(second.redrawPilePlan);
}

TEST_F(PileLayout, ASelectedRowBeyondALoweredCountBecomesRowOne) {
  Apply(0, "5");
  // Row 5 no longer exists among three rows. The selection goes back to the first row and not to
  // the last one left.
  page.SelectedPileRowPar = 5;
  Apply(0, "3");
  EXPECT_EQ(page.SelectedPileRowPar, 1);
}

// NEWFILE.QDM: a block 15 × 10 with rows at 1.5/7.5/13.5 and 1.5/8.5.
TEST(PileLayoutLoadingPass, TheTemplateTakesItsPositionsFromTheFileAndDrawsTheMarkersOnce) {
  FakeUserInterface ui;
  ProgramState state;
  // Program version and project name are set before reading. The reader then leaves
  // `PileLayoutLoaded` at −1, the mark that allows the loading pass to run once.
  state.ProgramVersion = 31200;
  state.ProjectFileName = "NEWFILE.QDM";
  ASSERT_TRUE(ReadInputFile(state, ui, std::filesystem::path(DRAVIK_SOURCE_DIR) / "support" / "NEWFILE.QDM"));
  ASSERT_EQ(state.PileLayoutLoaded, -1);
  // Taken before the pass, to show that a layout made from the file resizes and defaults none of
  // the records just read.
  const std::vector<PileGridRow> records = state.data.PileGrid;

  PileLayoutPage page;
  std::array<std::string, 2> boxes = {StoredCountText(state.data.pier.PileRowsPar),
                                      StoredCountText(state.data.pier.PileRowsPerp)};
  EXPECT_EQ(boxes, (std::array<std::string, 2>{"3", "2"}));
  const EnteredBlock entered{state.data.pier.PlanLength, state.data.pier.PlanWidth};
  std::array<PileCountOutcome, 2> out = ApplyLoadedPileLayout(boxes, entered, state, page, ui);

  EXPECT_EQ(state.data.pier.PileSpacingPar, (std::vector<double>{0.0, 1.5, 7.5, 13.5, 15.0}));
  EXPECT_EQ(state.data.pier.PileSpacingPerp, (std::vector<double>{0.0, 1.5, 8.5, 10.0}));
  // Parallel is applied first and perpendicular second. The plan is redrawn only with the second,
  // when both lists are filled, so the markers are not drawn twice.
  EXPECT_FALSE(out[0].redrawPilePlan);
  EXPECT_TRUE(out[1].redrawPilePlan);
  EXPECT_EQ(out[0].gridRows[1].spacing, "6.000");
  EXPECT_EQ(out[1].gridRows[1].spacing, "7.000");
  EXPECT_EQ(page.PlanRowCounts, (std::array<std::int16_t, 2>{3, 2}));
  EXPECT_DOUBLE_EQ(page.PlanBlockLength, 15.0);
  EXPECT_DOUBLE_EQ(page.PlanBlockWidth, 10.0);
  EXPECT_EQ(page.InitialisedPerpRows, 2);
  // The pass resets the mark to 0, and that is what makes the second call further down apply
  // nothing in either direction.
  EXPECT_EQ(state.PileLayoutLoaded, 0);
  // The loading pass keeps the stored counts and touches no record.
  EXPECT_EQ(state.data.pier.PileRowsPar, 3);
  EXPECT_EQ(state.data.pier.PileRowsPerp, 2);
  EXPECT_EQ(state.data.PileGrid, records);
  EXPECT_TRUE(ui.messages.empty());

  // Only once per file read.
  std::array<PileCountOutcome, 2> again = ApplyLoadedPileLayout(boxes, entered, state, page, ui);
  EXPECT_FALSE(again[0].applied);
  EXPECT_FALSE(again[1].applied);
}

// A file whose parallel count is 30: laid out as the box shows it, 20 rows,
// positions 1..20 from the file and element 21 the block length, so that
// the store writes 20 rows and the block end.
TEST(PileLayoutLoadingPass, AStoredCountAboveTwentyIsLaidOutAsTwenty) {
  FakeUserInterface ui;
  ProgramState state;
  PierDimensions& pier = state.data.pier;
  pier.PlanLength = 40.0;
  pier.PlanWidth = 10.0;
  pier.PileRowsPar = 30;
  pier.PileRowsPerp = 2;
  // Thirty rows and the two edges make 32 elements. `SavedPileSpacingPar` and `PileSpacingPar`
  // start out equal, as do the two perpendicular lists.
  pier.SavedPileSpacingPar.assign(32, 0.0);
  for (std::size_t k = 1; k <= 30; ++k) pier.SavedPileSpacingPar[k] = 1.25 * static_cast<double>(k);
  pier.SavedPileSpacingPar[31] = 40.0;
  pier.PileSpacingPar = pier.SavedPileSpacingPar;
  pier.SavedPileSpacingPerp = {0.0, 1.0, 9.0, 10.0};
  pier.PileSpacingPerp = pier.SavedPileSpacingPerp;
  ResizePileGrid(state.data.PileGrid, 30, 2, false);
  // No file is read in this test, so the mark that reading leaves behind is set by hand.
  state.PileLayoutLoaded = -1;

  PileLayoutPage page;
  std::array<std::string, 2> boxes = {"30", "2"};
  ApplyLoadedPileLayout(boxes, {40.0, 10.0}, state, page, ui);
  EXPECT_EQ(boxes[0], "20");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "杭の最大本数は２０本までです");
  EXPECT_EQ(ui.messages[0].title, "");
  EXPECT_EQ(page.PlanRowCounts[0], 20);
  ASSERT_EQ(pier.PileSpacingPar.size(), 22u);
  // Row 20 keeps its own position from the file, 1.25 · 20 = 25.
  EXPECT_DOUBLE_EQ(pier.PileSpacingPar[20], 25.0);
  // Element 21 was row 21 in the file, at 1.25 · 21 = 26.25. After the cut it is the far edge and
  // must hold the block length, or the last row would be measured against a row that is gone.
  EXPECT_DOUBLE_EQ(pier.PileSpacingPar[21], 40.0);
}

TEST(PileLayoutLoadingPass, AStoredCountOfZeroLeavesThatDirectionAlone) {
  FakeUserInterface ui;
  ProgramState state;
  state.data.pier.PlanLength = 20.0;
  state.data.pier.PlanWidth = 10.0;
  state.data.pier.PileRowsPerp = 2;
  // Only the saved list is filled. Finding 2 and 8 in `PileSpacingPerp` afterwards shows that the
  // pass takes them from here; an even layout of two rows in 10 m would give 0.5 and 9.5.
  state.data.pier.SavedPileSpacingPerp = {0.0, 2.0, 8.0, 10.0};
  state.PileLayoutLoaded = -1;
  PileLayoutPage page;
  std::array<std::string, 2> boxes = {"0", "2"};
  std::array<PileCountOutcome, 2> out = ApplyLoadedPileLayout(boxes, {20.0, 10.0}, state, page, ui);
  EXPECT_FALSE(out[0].applied);
  EXPECT_TRUE(out[1].applied);
  // The perpendicular rows are laid out, but the parallel count is 0, so the page buttons stay
  // locked as they do for a typed count.
  EXPECT_FALSE(out[1].enablePageButtons);
  EXPECT_EQ(page.PlanRowCounts, (std::array<std::int16_t, 2>{0, 2}));
  EXPECT_EQ(state.data.pier.PileSpacingPerp, (std::vector<double>{0.0, 2.0, 8.0, 10.0}));
}

// ---- Position editor ------------------------------------------------------

// Four rows each way in a 20 m square block: 0.5, 6.833, 13.166, 19.499.
class PileEditor : public PileLayout {
 protected:
  // The base constructor has already run, so this replaces its 20 × 16 entry before any row is
  // laid out. The messages are cleared last, so that each test sees only those of its own checks.
  PileEditor() {
    entered = {20.0, 20.0};
    Apply(0, "4");
    Apply(1, "4");
    ui.messages.clear();
  }

  // `value` is the distance from the row before, or from the near edge for row 1, not a position.
  // `row` counts from 1.
  PileSpacingCheck Check(int direction, int row, double value) {
    return CheckPileSpacing(direction, row, value, state.data.pier, page, ui);
  }
};

TEST_F(PileEditor, ASpacingBeyondTheNextRowNamesTheRangeInShortestForm) {
  const std::vector<double> before = Par();
  // Row 2 may move only between its neighbours, so its largest spacing is 13.166 − 0.5 = 12.666
  // and 13.0 is refused. The editor gets the old spacing back, 6.833 − 0.5 = 6.333.
  PileSpacingCheck check = Check(0, 2, 13.0);
  EXPECT_FALSE(check.accepted);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"列間隔は 0.000〜12.666 m の範囲で入力して下さい"}));
  EXPECT_EQ(check.editorText, "6.333");
  EXPECT_EQ(Par(), before);
}

TEST_F(PileEditor, ANegativeSpacingIsOutOfRangeAndDirectionOneKeepsTheTypedText) {
  // A refusal for range returns no replacement text in direction 1, so the editor keeps what was
  // typed. The refusal of a third coincident row does return one in this direction.
  PileSpacingCheck check = Check(1, 2, -1.0);
  EXPECT_FALSE(check.accepted);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"列間隔は 0.000〜12.666 m の範囲で入力して下さい"}));
  EXPECT_FALSE(check.editorText.has_value());
}

TEST_F(PileEditor, ACommitMovesOneRowAndRewritesItsCellAndTheNext) {
  // The row lands on 0.5 + 7 = 7.5 and row 3 stays at 13.166. The following rows are not pushed
  // along, so just the next spacing changes, to 5.666.
  PileSpacingCheck check = Check(0, 2, 7.0);
  ASSERT_TRUE(check.accepted);
  EXPECT_DOUBLE_EQ(Par()[2], 7.5);
  EXPECT_DOUBLE_EQ(Par()[3], 13.166);
  EXPECT_EQ(check.cellText, "7.000");
  EXPECT_EQ(check.nextCellText, "5.666");
  EXPECT_TRUE(ui.messages.empty());
}

// One attempt on the 20 m square with four rows each way. `value` is a spacing, as in `Check`.
struct EdgeCase {
  const char* name;
  int direction;
  int row;
  double value;
  bool accepted;
  const char* message;  // "" when accepted
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class EditorRule : public PileEditor, public ::testing::WithParamInterface<EdgeCase> {};

// The directions differ: a parallel row may reach a block edge but not another row, while a
// perpendicular row may also land on the next row. After a refusal the whole position list must be
// unchanged.
TEST_P(EditorRule, JudgesTheValueAgainstTheNeighbours) {
  const std::vector<double> before = PilePositions(state.data.pier, GetParam().direction);
  PileSpacingCheck check = Check(GetParam().direction, GetParam().row, GetParam().value);
  EXPECT_EQ(check.accepted, GetParam().accepted);
  if (GetParam().accepted) {
    EXPECT_TRUE(ui.messages.empty());
  } else {
    EXPECT_EQ(Messages(), (std::vector<std::string>{GetParam().message}));
    EXPECT_EQ(PilePositions(state.data.pier, GetParam().direction), before);
  }
}

// 12.666 from row 1 (0.5) lands on row 3 (13.166); 6.834 from row 3 lands on
// the far edge (20).
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorRule,
    ::testing::Values(EdgeCase{"ParSpacingZero", 0, 2, 0.0, false, "同じ位置に配置することはできません"},
                      EdgeCase{"ParOntoNextRow", 0, 2, 12.666, false, "同じ位置に配置することはできません"},
                      EdgeCase{"ParFirstRowOntoTheEdge", 0, 1, 0.0, true, ""},
                      EdgeCase{"ParFirstRowOntoTheSecond", 0, 1, 6.833, false, "同じ位置に配置することはできません"},
                      EdgeCase{"ParLastRowOntoTheFarEdge", 0, 4, 6.834, true, ""},
                      EdgeCase{"ParLastRowOntoThePrevious", 0, 4, 0.0, false, "同じ位置に配置することはできません"},
                      EdgeCase{"PerpRowOntoTheNext", 1, 2, 12.666, true, ""},
                      EdgeCase{"PerpFirstRowOntoTheEdge", 1, 1, 0.0, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PileEditor, TheSameCoincidentSpacingShowsTheOldSpacingWithThreeDecimals) {
  PileSpacingCheck check = Check(0, 3, 0.0);
  EXPECT_EQ(check.editorText, "6.333");
  // The text is worked out from the positions in force, 10 − 6.833 = 3.167, so a refusal shows the
  // present spacing and not the one of the first layout.
  Par()[3] = 10.0;  // spacing 3.167 from row 2
  check = Check(0, 3, 0.0);
  EXPECT_EQ(check.editorText, "3.167");
}

TEST_F(PileEditor, ASingleRowOntoTheFarEdgeIsRefused) {
  // A single row has the two block edges as its neighbours. Landing on the far one is refused
  // here, although the last of several rows may do so; one millimetre short of it passes.
  Apply(0, "1");
  ui.messages.clear();
  EXPECT_FALSE(Check(0, 1, 20.0).accepted);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"同じ位置に配置することはできません"}));
  EXPECT_TRUE(Check(0, 1, 19.999).accepted);
}

TEST_F(PileEditor, TwoPerpendicularRowsMayShareAPositionThreeMayNot) {
  // Row 2 moves to 0.5 + 12.666, onto row 3 at 13.166. The flag records the coincidence. The sum
  // need not match 13.166 to the last bit, hence the comparison with `ASSERT_DOUBLE_EQ`.
  ASSERT_TRUE(Check(1, 2, 12.666).accepted);
  EXPECT_EQ(page.CoincidentRowFlags[1], 1);
  ASSERT_DOUBLE_EQ(Perp()[2], Perp()[3]);

  const double row4 = Perp()[4];
  // A spacing of 0 would put row 4 on 13.166, where rows 2 and 3 already stand. The refusal leaves
  // it at 19.499 and shows the old spacing, 19.499 − 13.166 = 6.333.
  PileSpacingCheck check = Check(1, 4, 0.0);
  EXPECT_FALSE(check.accepted);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"３つ以上杭の配置を重複させることは出来ません"}));
  EXPECT_DOUBLE_EQ(Perp()[4], row4);
  EXPECT_EQ(check.editorText, "6.333");
}

TEST_F(PileEditor, WhileOnlyTheParallelRowsSharePerpendicularCoincidencesAreRefusedEdgesIncluded) {
  page.CoincidentRowFlags = {1, 0};
  // In turn: row 1 onto the near edge, row 2 onto row 3, row 4 onto the far edge (13.166 + 6.834 =
  // 20) and row 3 onto row 2. A refusal moves nothing, so each attempt starts from the same
  // positions.
  for (auto [row, value] : {std::pair{1, 0.0}, std::pair{2, 12.666}, std::pair{4, 6.834}, std::pair{3, 0.0}}) {
    ui.messages.clear();
    EXPECT_FALSE(Check(1, row, value).accepted) << row;
    EXPECT_EQ(Messages(), (std::vector<std::string>{"同じ位置に配置することはできません"})) << row;
  }
  EXPECT_TRUE(Check(1, 2, 7.0).accepted);
  EXPECT_EQ(page.CoincidentRowFlags, (std::array<std::int16_t, 2>{1, 0}));
}

TEST_F(PileEditor, TheParallelEditorJudgesTheValueAloneWhenItsRowsAlreadyShare) {
  page.CoincidentRowFlags = {1, 0};
  EXPECT_TRUE(Check(0, 2, 7.0).accepted);
}

TEST_F(PileEditor, EnterOnTheLastRowCommitsAndSelectsRowOne) {
  // Shared by the Enter and the loss-of-focus handlers. Enter sets it to 10 after a commit; the
  // leave handler then skips its check and puts it back to 0.
  std::int16_t enterCommitted = 0;
  page.SelectedPileRowPar = 4;
  PileEditorOutcome enter = PileEditorEnter(0, "6.000", state.data.pier, page, enterCommitted, ui);
  ASSERT_TRUE(enter.committed);
  EXPECT_EQ(page.SelectedPileRowPar, 1);
  EXPECT_EQ(enterCommitted, 10);
  EXPECT_TRUE(enter.focusGrid && enter.closeEditor && enter.hideLabel && enter.redraw);
  // Row 4 is the last, so no following cell needs rewriting.
  EXPECT_FALSE(enter.check.nextCellText.has_value());
  EXPECT_DOUBLE_EQ(Par()[4], 19.166);

  // The loss of focus that follows checks nothing again.
  PileEditorOutcome leave = PileEditorLeave(0, "6.000", state.data.pier, page, enterCommitted, ui);
  EXPECT_FALSE(leave.committed);
  EXPECT_TRUE(leave.closeEditor && leave.refillStudyLists && leave.redraw);
  EXPECT_EQ(enterCommitted, 0);
  EXPECT_EQ(page.SelectedPileRowPar, 1);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PileEditor, EnterOnARowMovesToTheNext) {
  std::int16_t enterCommitted = 0;
  page.SelectedPileRowPerp = 2;
  ASSERT_TRUE(PileEditorEnter(1, "7", state.data.pier, page, enterCommitted, ui).committed);
  EXPECT_EQ(page.SelectedPileRowPerp, 3);
}

// Row 2 of four stands between 0.5 and 13.166: its spacing is 0 to 12.666.
constexpr const char* kRow2Range = "列間隔は 0.000〜12.666 m の範囲で入力して下さい";

// `enter` chooses the way out of the editor: true for the Enter key, false for the loss of focus.
struct TextCase {
  const char* name;
  const char* text;
  bool enter;
  const char* message;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class EditorText : public PileEditor, public ::testing::WithParamInterface<TextCase> {};

TEST_P(EditorText, EmptyOrNotNumericKeepsTheEditorOpen) {
  std::int16_t enterCommitted = 0;
  page.SelectedPileRowPar = 2;
  const std::vector<double> before = Par();
  PileEditorOutcome out = GetParam().enter
                              ? PileEditorEnter(0, GetParam().text, state.data.pier, page, enterCommitted, ui)
                              : PileEditorLeave(0, GetParam().text, state.data.pier, page, enterCommitted, ui);
  // Unlike the count box, the editor gives text that is no number the same range message as an
  // empty field, without quoting it. A comma is not taken as a decimal point.
  EXPECT_EQ(Messages(), (std::vector<std::string>{GetParam().message}));
  EXPECT_FALSE(out.committed);
  EXPECT_FALSE(out.closeEditor);
  // Only the loss of focus has to ask for the focus back.
  EXPECT_EQ(out.focusEditor, !GetParam().enter);
  EXPECT_EQ(Par(), before);
  EXPECT_EQ(page.SelectedPileRowPar, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorText,
                         ::testing::Values(TextCase{"EnterEmpty", "", true, kRow2Range},
                                           TextCase{"EnterNotNumeric", "6,3", true, kRow2Range},
                                           TextCase{"LeaveEmpty", "", false, kRow2Range},
                                           TextCase{"LeaveNotNumeric", "x", false, kRow2Range}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PileEditor, OutOfRangeOnLeavingKeepsTheEditorDirectionZeroTakesTheFocusBack) {
  for (int direction : {0, 1}) {
    std::int16_t enterCommitted = 0;
    SelectedPileRow(page, direction) = 2;
    // The whole pier record is copied, so the comparison below also catches a change outside the
    // position lists.
    const PierDimensions before = state.data.pier;
    PileEditorOutcome out = PileEditorLeave(direction, "13", state.data.pier, page, enterCommitted, ui);
    EXPECT_FALSE(out.committed);
    EXPECT_FALSE(out.closeEditor) << direction;
    EXPECT_TRUE(out.selectAll);
    EXPECT_EQ(out.focusEditor, direction == 0);
    EXPECT_FALSE(out.redraw);
    EXPECT_EQ(state.data.pier, before);
  }
}

TEST_F(PileEditor, LeavingWithAGoodValueCommitsWithoutMovingTheSelection) {
  std::int16_t enterCommitted = 0;
  page.SelectedPileRowPar = 2;
  // The mark is 0 because no Enter came before, so leaving checks and commits the value itself.
  // The selection stays on row 2, where Enter would have moved it to row 3.
  PileEditorOutcome out = PileEditorLeave(0, "7", state.data.pier, page, enterCommitted, ui);
  EXPECT_TRUE(out.committed && out.focusGrid && out.closeEditor && out.refillStudyLists);
  EXPECT_EQ(page.SelectedPileRowPar, 2);
  EXPECT_DOUBLE_EQ(Par()[2], 7.5);
}

TEST(PileEditorOpening, OpensOnlyOnADataRowOfADirectionWithRows) {
  PileLayoutPage page;
  page.PlanRowCounts = {0, 3};
  // The box text and the row must both allow it: the text has to hold a count above zero, and the
  // row has to lie within 1 to the count of its direction. An empty box therefore refuses even
  // where the page has three rows.
  EXPECT_FALSE(CanOpenPileEditor("0", page, 0, 1));
  EXPECT_FALSE(CanOpenPileEditor("", page, 1, 1));
  EXPECT_TRUE(CanOpenPileEditor("3", page, 1, 3));
  EXPECT_FALSE(CanOpenPileEditor("3", page, 1, 0));
  EXPECT_FALSE(CanOpenPileEditor("3", page, 1, 4));

  // The key that opens the editor decides its first text: a digit or a point replaces the old
  // spacing, Enter keeps it, and a letter leaves the field empty.
  EXPECT_EQ(PileEditorKeyText('5', "6.333"), "5");
  EXPECT_EQ(PileEditorKeyText('.', "6.333"), ".");
  EXPECT_EQ(PileEditorKeyText('\r', "6.333"), "6.333");
  EXPECT_EQ(PileEditorKeyText('a', "6.333"), "");
}

// Block 20 × 16 drawn at 175 twips a metre from (1450, 1250); perpendicular
// rows at 0.5/8.0/15.5, parallel rows at 0.5/6.833/13.166/19.499; the label
// is 9 pt, so h = 180 and "2列目" is 3 × 180 wide.
TEST_F(PileLayout, TheRowLabelStandsBesideTheEditedRow) {
  Apply(0, "4");
  Apply(1, "3");
  ASSERT_DOUBLE_EQ(Perp()[2], 8.0);
  const PilePlanFrame frame{175.0, 1450.0, 1250.0};
  // 1450 + 175·0.5 − 540 − 50; 1250 + 175·6.833 + 90.
  LabelPlace par = PileRowLabelPlace(0, 2, "2列目", frame, state.data.pier, page);
  // The label of a parallel row ends 50 twips to the left of the first perpendicular row and takes
  // its height from the edited row: 1450 + 87.5 − 540 − 50 = 947.5.
  EXPECT_NEAR(par.left, 947.5, 1e-9);
  EXPECT_NEAR(par.top, 2535.775, 1e-9);
  // 1450 + 175·8 − 270; 1250 + 175·19.499 + 180 + 100.
  LabelPlace perp = PileRowLabelPlace(1, 2, "2列目", frame, state.data.pier, page);
  // The label of a perpendicular row is centred on it, hence half of the 540 width, and stands
  // below the last parallel row: 1250 + 3412.325 + 280 = 4942.325.
  EXPECT_NEAR(perp.left, 2580.0, 1e-9);
  EXPECT_NEAR(perp.top, 4942.325, 1e-9);
}

}  // namespace
}  // namespace dravik::kelvane
