// The load-combination window's steps on cells: what it shows, checks and
// stores, and where its controls go.

#include "kelvane/ui/dialogs/combination_steps.h"

#include <gtest/gtest.h>

namespace dravik::kelvane::ui {
namespace {

// Runs the window's step functions on hand-made input and plain cell grids, with no window opened.
// Cells make a round trip: flags of the chosen record become marks, the marks of each case are
// counted against a limit, and the cells are written back as flags. The same choices value goes
// through these steps and into the layout; it picks the design method, the direction and the
// position, and so the record and the grids in use. Default cells and the placing of controls, in
// twips, are tested last.
constexpr auto kStepPerp = CombinationDirection::Perpendicular;
constexpr auto kStepPar = CombinationDirection::Parallel;
const std::string O = kCombinationMark;

// Three check positions across the face line, two along it.
InputData ThreeByTwo() {
  InputData data;
  data.pier.CheckPositionCounts = {3, 2};
  // Positions count from 1 and index the table directly, so three positions need four records;
  // index 0 answers to no position.
  data.loadCombinations.BeamCombinationsPerp.resize(4);
  data.loadCombinations.BeamCombinationsPar.resize(3);
  return data;
}

// The other direction's position stays at 1, so a step that read the wrong one would quietly land
// on record 1. Tests that tell records apart therefore use position 2 or 3.
CombinationChoices Perp(int position, bool allowable = false) {
  return {allowable, kStepPerp, position, 1};
}
CombinationChoices Par(int position, bool allowable = false) { return {allowable, kStepPar, 1, position}; }

// Sized from the grid's own layout, which differs by direction. The cells hold one blank even for
// beam grids, where stored cells read as empty text; storing treats both as unmarked.
CombinationCells Blank(int grid, CombinationDirection d) {
  const CombinationGridLayout& g = CombinationGrid(grid, d);
  return CombinationCells(static_cast<std::size_t>(g.CaseRows()),
                          std::vector<std::string>(static_cast<std::size_t>(g.DataCols()), " "));
}

TEST(CombinationSteps, StoredFlagsShowAsMarks) {
  InputData data = ThreeByTwo();
  auto& record = data.loadCombinations.BeamCombinationsPerp[2].Ultimate;
  record[0][14] = 2;   // wind, shown in grid column 11
  record[0][10] = -1;  // pile head normal, grid column 12
  data.loadCombinations.SlabUltimate[1][4] = 1;
  CombinationCells beam = StoredCells(data, 2, Perp(2));
  ASSERT_EQ(beam.size(), 7u);
  ASSERT_EQ(beam[0].size(), 15u);
  // Cells leave out the grid's case-name column, so grid column 11 is cell index 10. Flag 14 lands
  // there and flag 10 in the next cell: flags are not kept in the order of the columns.
  EXPECT_EQ(beam[0][10], O);
  EXPECT_EQ(beam[0][11], O);
  EXPECT_EQ(beam[0][0], "");  // unmarked beam cells are empty
  CombinationCells slab = StoredCells(data, 0, Perp(2));
  EXPECT_EQ(slab[1][4], O);
  EXPECT_EQ(slab[0][0], " ");  // unmarked slab cells are one blank
  EXPECT_EQ(CaseRowText(1, slab[1]), "Case-2\t \t \t \t \t○");
  // Another position shows its own record.
  EXPECT_EQ(StoredCells(data, 2, Perp(3))[0][10], "");
}

TEST(CombinationSteps, StoreWritesOnlyMappedFlags) {
  InputData data = ThreeByTwo();
  CombinationCells cells = Blank(2, kStepPerp);
  cells[0][10] = O;  // grid column 11
  cells[0][11] = O;  // grid column 12
  cells[0][0] = "x";  // anything else is unmarked
  // Set beforehand so that the 0 expected below proves the store clears a flag whose cell holds no
  // mark.
  data.loadCombinations.BeamCombinationsPerp[2].Ultimate[0][0] = 1;
  StoreCells(data, 2, Perp(2), cells);
  const auto& stored = data.loadCombinations.BeamCombinationsPerp[2].Ultimate[0];
  EXPECT_EQ(stored[14], 1);
  EXPECT_EQ(stored[10], 1);
  EXPECT_EQ(stored[0], 0);
  // A flag of 2 shown as "○" is written back as 1.
  data.loadCombinations.BeamCombinationsPerp[1].Serviceability[3][13] = 2;
  StoreCells(data, 3, Perp(1), StoredCells(data, 3, Perp(1)));
  EXPECT_EQ(data.loadCombinations.BeamCombinationsPerp[1].Serviceability[3][13], 1);

  // Parallel: cases 2 and 3 and load columns 4, 5, 12, 13 keep their values.
  BeamCombinationSet& par = data.loadCombinations.BeamCombinationsPar[1];
  // 7 is a value the store does not write, so a flag still at 7 was left alone.
  for (auto& row : par.Ultimate) row.fill(7);
  StoreCells(data, 2, Par(1), Blank(2, kStepPar));
  for (int c = 0; c < 7; ++c)
    for (int k = 0; k < 15; ++k) {
      // Indexes count from 0. The parallel grid shows 5 of 7 cases and 11 of 15 loads, so 55 flags
      // become 0 and the other 50 stay 7.
      const bool kept = c == 2 || c == 3 || k == 4 || k == 5 || k == 12 || k == 13;
      EXPECT_EQ(par.Ultimate[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)], kept ? 7 : 0) << c << "," << k;
    }
}

TEST(CombinationSteps, TooManyLoadsInOneCase) {
  const CombinationChoices limit = Perp(2);
  CombinationCells slab = Blank(0, kStepPerp);
  for (int c = 0; c < 3; ++c) slab[1][static_cast<std::size_t>(c)] = O;
  EXPECT_EQ(CombinationGridError(0, slab, limit), std::nullopt);
  // Three marks pass and the fourth fails. The message names the first refused number, 4, and
  // counts cases from 1, so row 1 is Case-2.
  slab[1][3] = O;
  EXPECT_EQ(CombinationGridError(0, slab, limit), "床版－荷重のCase-2の組み合わせ数が４以上です");

  CombinationCells beam = Blank(2, kStepPerp);
  for (int c = 0; c < 6; ++c) beam[2][static_cast<std::size_t>(c)] = O;
  EXPECT_EQ(CombinationGridError(2, beam, limit), std::nullopt);
  beam[2][6] = O;
  EXPECT_EQ(CombinationGridError(2, beam, limit), "梁－荷重のCase-3の組み合わせ数が７以上です");
  // A serviceability combination holds five loads, the slots of the beam
  // check file.
  CombinationCells serv = Blank(3, kStepPerp);
  for (int c = 0; c < 5; ++c) serv[0][static_cast<std::size_t>(c)] = O;
  EXPECT_EQ(CombinationGridError(3, serv, limit), std::nullopt);
  serv[0][5] = O;
  EXPECT_EQ(CombinationGridError(3, serv, limit), "梁－荷重のCase-1の組み合わせ数が６以上です");
  // With the whole row marked the text still says 6: it gives the limit plus one, not the number
  // of marks found.
  for (auto& cell : serv[0]) cell = O;
  EXPECT_EQ(CombinationGridError(3, serv, limit), "梁－荷重のCase-1の組み合わせ数が６以上です");
  // Not checked: the slab serviceability grid, and grid 3 under allowable stress.
  CombinationCells slabServ = Blank(1, kStepPerp);
  for (auto& row : slabServ)
    for (auto& cell : row) cell = O;
  EXPECT_EQ(CombinationGridError(1, slabServ, limit), std::nullopt);
  // These cells just failed under limit state, so the allowable-stress choice alone lets them
  // pass.
  EXPECT_EQ(CombinationGridError(3, serv, Perp(2, true)), std::nullopt);
}

TEST(CombinationSteps, NoRecordNoBeamCells) {
  InputData data = ThreeByTwo();
  data.loadCombinations.SlabUltimate[0][0] = 1;
  // Position 0 has no record although the table has an index 0; 4 and 3 lie one past the last
  // position of their direction.
  for (const CombinationChoices& choices : {Perp(0), Perp(4), Par(3)}) {
    EXPECT_EQ(ShownBeamRecord(data, choices), nullptr);
    CombinationCells cells = StoredCells(data, 2, choices);
    EXPECT_EQ(cells.size(), static_cast<std::size_t>(CombinationGrid(2, choices.direction).CaseRows()));
    for (const auto& row : cells)
      for (const auto& cell : row) EXPECT_EQ(cell, "");
    CombinationCells marked = Blank(2, choices.direction);
    // One mark makes the comparison below meaningful: a store that fell back to some other record
    // would change a flag.
    marked[0][0] = O;
    const LoadCombinationFlags before = data.loadCombinations;
    StoreCells(data, 2, choices, marked);
    EXPECT_EQ(data.loadCombinations, before);
  }
  // A record the tables no longer hold (fewer positions than the list had).
  data.pier.CheckPositionCounts[0] = 1;
  // Record 2 is still in the table, but the count no longer reaches it. A position needs both:
  // with 5 counted and four records held, position 3 is found and position 4 is not.
  EXPECT_EQ(ShownBeamRecord(data, Perp(2)), nullptr);
  data.pier.CheckPositionCounts[0] = 5;  // more counted than held
  EXPECT_EQ(ShownBeamRecord(data, Perp(4)), nullptr);
  EXPECT_NE(ShownBeamRecord(data, Perp(3)), nullptr);
}

TEST(CombinationSteps, ServiceabilityUnderAllowableStressIsNeitherShownNorStored) {
  InputData data = ThreeByTwo();
  data.loadCombinations.SlabServiceability[0][0] = 1;
  // Blank cells would turn the stored 1 into 0 if this grid were written.
  CombinationCells cells = Blank(1, kStepPerp);
  StoreCells(data, 1, Perp(1, true), cells);
  EXPECT_EQ(data.loadCombinations.SlabServiceability[0][0], 1);
  EXPECT_FALSE(CombinationGridInUse(1, Perp(1, true)));
  EXPECT_FALSE(CombinationGridInUse(3, Perp(1, true)));
  EXPECT_TRUE(CombinationGridInUse(2, Perp(1, true)));
}

TEST(CombinationSteps, DefaultCellsAreBlankOrMarked) {
  CombinationCells cells = DefaultCells(2, kStepPerp);
  EXPECT_EQ(CaseRowText(5, cells[5]), "Case-6\t○\t \t○\t \t \t \t○\t○\t \t \t \t \t○\t \t ");
  // Four marks, within the five a serviceability case may hold. Unmarked default cells are one
  // blank in beam grids too.
  EXPECT_EQ(DefaultCells(3, kStepPar)[1], (std::vector<std::string>{O, O, " ", O, " ", O}));
}

TEST(CombinationSteps, WindowLayoutUnderLimitStatePerpendicular) {
  CombinationWindowLayout w = LayoutCombinationDialog(Perp(2));
  // The widest grid is grid 2 (13780).
  EXPECT_EQ(w.width, 14450);
  EXPECT_EQ(w.height, 6000);
  // Sizes grow outwards from the widest grid: 13780 + 305 gives the frame's 14085, + 180 the tab's
  // 14265, + 185 the window's 14450. In height, 5145 + 420 + 435 gives 6000.
  EXPECT_EQ(w.tab, (TwipsBox{30, 0, 14265, 5565}));
  EXPECT_EQ(w.frames[1], (TwipsBox{90, 330, 14085, 5145}));
  // Buttons are placed from the frame's right edge, 1290 apart, so they move with the widest grid.
  EXPECT_EQ(w.buttons[1][0].left, 14085 - 4125);
  EXPECT_EQ(w.buttons[1][1].left, 14085 - 2835);
  EXPECT_EQ(w.buttons[1][2].left, 14085 - 1545);
  EXPECT_EQ(w.buttons[0][2].top, 5145 - 525);
  // Centred in the frame: (14085 - 13780) / 2 = 152.5.
  EXPECT_EQ(w.grids[2], (TwipsBox{152.5, 450, 13780, 2260}));
  EXPECT_EQ(w.grids[3].top, 3000);
  // Ten columns of 1296 plus 820 also make 13780, so grid 3 lines up with grid 2.
  EXPECT_EQ(w.grids[3].left, (14085 - (100 + 720 + 10 * 1296)) / 2.0);
  // The label starts 50 below grid 2's bottom edge (450 + 2260 = 2710) and 240 above its own grid.
  EXPECT_EQ(w.labels[3], (TwipsBox{w.grids[3].left + 30, 2760, kCombinationLabelWidth, kCombinationLabelHeight}));
  EXPECT_EQ(w.labels[0].top, 210);
  EXPECT_TRUE(w.labelsShown);
  const double left = w.grids[2].left;
  ASSERT_TRUE(w.boxes[10].has_value());
  EXPECT_EQ(w.boxes[10]->caption.left, left + 9410);
  EXPECT_EQ(w.boxes[10]->caption.width, 854);
  // Box 9 lies to the right of box 10, which ends at 9410 + 854 = 10264, leaving a gap of 10. Box
  // 9 ends at 13720, inside the grid's 13780.
  EXPECT_EQ(w.boxes[9]->caption.left, left + 10274);
  EXPECT_EQ(w.boxes[9]->caption.width, 3446);
  for (int i = 0; i <= 19; ++i) EXPECT_TRUE(w.boxes[static_cast<std::size_t>(i)].has_value()) << i;
  EXPECT_FALSE(w.boxes[20].has_value());  // grid 3 uses boxes 11..19
}

TEST(CombinationSteps, WindowLayoutUnderAllowableStressParallel) {
  CombinationWindowLayout w = LayoutCombinationDialog(Par(1, true));
  // The hidden grid 3 keeps its created width 11715, the widest.
  EXPECT_EQ(w.width, 12385);
  // One grid per tab makes the frame 3225 high; the same 420 and 435 are added around it, giving
  // 4080.
  EXPECT_EQ(w.height, 4080);
  EXPECT_EQ(w.tab.height, 3645);
  EXPECT_EQ(w.frames[0].height, 3225);
  EXPECT_EQ(w.buttons[0][1].top, 3225 - 525);
  EXPECT_FALSE(w.gridShown[1]);
  EXPECT_FALSE(w.gridShown[3]);
  EXPECT_FALSE(w.labelsShown);
  for (int i = 0; i <= 8; ++i) EXPECT_TRUE(w.boxes[static_cast<std::size_t>(i)].has_value()) << i;
  // Boxes without a place are empty optionals, so they must be tested before their caption is
  // read.
  for (int i = 9; i < 22; ++i) EXPECT_FALSE(w.boxes[static_cast<std::size_t>(i)].has_value()) << i;
}

}  // namespace
}  // namespace dravik::kelvane::ui
