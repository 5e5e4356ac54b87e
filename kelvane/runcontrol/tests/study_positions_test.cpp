// The study-position lists built from the pile rows: neighbouring rows at one
// position make one entry, a stored selection beyond the list falls back to
// the first entry, the beam tables follow the entries, and the page (counts
// in force) and the run without a window (stored counts) build the same.

#include "kelvane/runcontrol/study_positions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "kelvane/data/default_load_combinations.h"
#include "kelvane/data/input_file.h"
#include "kelvane/data/pile_layout.h"
#include "kelvane/data/tests/fake_user_interface.h"
#include "kelvane/data/tests/sample_input.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane {
namespace {

TEST(StudyPositions, RowsAtOnePositionPairAndTheSelectionFallsBack) {
  InputData data;
  data.conditions.CheckDirection = 1;
  data.conditions.LimitStateDesign = 1;
  // Along the perpendicular direction rows 2 and 3 stand at one position;
  // three equal positions make a pair and a single.
  data.pier.PileRowsPerp = 4;
  data.pier.PileSpacingPerp = {0.0, 1.0, 6.0, 6.0, 11.0, 12.0};
  data.pier.SelectedCheckPositionPar = 1;
  data.pier.PileRowsPar = 3;
  data.pier.PileSpacingPar = {0.0, 0.0, 0.0, 0.0, 1.0};
  data.pier.SelectedCheckPositionPerp = 5;

  CalcFlagControls c = StudyPositionControls(data);
  EXPECT_FALSE(c.perpendicularSelected);
  EXPECT_FALSE(c.allowableStressSelected);
  EXPECT_EQ(c.parallelList.entries,
            (std::vector<std::string>{"法線直角方向　杭       1  列目", "法線直角方向　杭     2,3  列目",
                                      "法線直角方向　杭       4  列目"}));
  EXPECT_EQ(c.parallelList.shownText, c.parallelList.entries[1]);
  EXPECT_EQ(data.pier.CheckPositionCounts[1], 3);
  ASSERT_EQ(data.pier.CheckPositionRowsPar.size(), 4u);
  EXPECT_EQ(data.pier.CheckPositionRowsPar[2], (CheckPositionEntry{2, 1}));
  EXPECT_EQ(data.loadCombinations.BeamCombinationsPar.size(), 4u);

  EXPECT_EQ(c.perpendicularList.entries,
            (std::vector<std::string>{"法線平行方向　杭     1,2  列目", "法線平行方向　杭       3  列目"}));
  EXPECT_EQ(data.pier.SelectedCheckPositionPerp, 0);
  EXPECT_EQ(data.pier.SelectedCheckPositionTextPerp, c.perpendicularList.entries[0]);
  EXPECT_EQ(data.pier.CheckPositionCounts[0], 2);
}

// The counts are those of the lists built, worked out by hand from the
// positions, and leave the data as they were: rows 1..n each one entry, two
// neighbours at one position one entry between them.
TEST(StudyPositions, CountsAreTheListsEntriesAndChangeNothing) {
  struct Case {
    std::int16_t rowsPar, rowsPerp;
    std::vector<double> par, perp;
    std::array<int, 2> counts;  // [0] parallel list (perpendicular rows), [1] perpendicular list
  };
  const Case cases[] = {
      {3, 4, {0.0, 0.0, 0.0, 0.0, 1.0}, {0.0, 1.0, 6.0, 6.0, 11.0, 12.0}, {3, 2}},
      {2, 3, {0.0, 1.0, 2.0, 3.0}, {0.0, 1.0, 2.0, 3.0, 4.0}, {3, 2}},
      {0, 2, {}, {0.0, 4.0, 4.0, 5.0}, {1, 0}},
      {1, 0, {0.0, 1.0, 2.0}, {}, {0, 1}},
      {4, 1, {0.0, 2.0, 2.0, 3.0, 3.0, 4.0}, {0.0, 1.0, 1.0}, {1, 2}},
  };
  for (const Case& c : cases) {
    InputData data;
    data.pier.PileRowsPar = c.rowsPar;
    data.pier.PileRowsPerp = c.rowsPerp;
    data.pier.PileSpacingPar = c.par;
    data.pier.PileSpacingPerp = c.perp;
    const InputData before = data;
    EXPECT_EQ(StudyPositionCountsOf(data), c.counts) << c.rowsPar << " x " << c.rowsPerp;
    EXPECT_TRUE(data == before);
    const CalcFlagControls built = StudyPositionControls(data);
    EXPECT_EQ(static_cast<int>(built.parallelList.entries.size()), c.counts[0]);
    EXPECT_EQ(static_cast<int>(built.perpendicularList.entries.size()), c.counts[1]);
  }
}

// Counts (4, 3) with perpendicular rows 2 and 3 at 2.0 m: the parallel list
// has the single row 1 and the pair 2,3.
TEST(StudyPositions, ThePageListsFromTheCountsInForce) {
  InputData data;
  data.pier.PileSpacingPerp = {0.0, 0.5, 2.0, 2.0, 5.0};
  data.pier.PileSpacingPar = {0.0, 1.0, 4.0, 7.0, 10.0, 11.0};
  data.pier.SelectedCheckPositionPar = 1;
  StudyRowTables tables;
  StudyPositionLists lists = FillStudyPositionLists(data, {4, 3}, tables);
  ASSERT_TRUE(lists.parallel.has_value());
  EXPECT_EQ(lists.parallel->items,
            (std::vector<std::string>{"法線直角方向　杭       1  列目", "法線直角方向　杭     2,3  列目"}));
  EXPECT_EQ(lists.parallel->current, 1);
  EXPECT_EQ(data.pier.CheckPositionRowsPar,
            (std::vector<CheckPositionEntry>{{0, 0}, {1, 0}, {2, 1}}));
  EXPECT_EQ(data.pier.CheckPositionCounts, (std::array<std::int16_t, 2>{4, 2}));
  EXPECT_EQ(data.loadCombinations.BeamCombinationsPar.size(), 3u);  // entries 0..2
  EXPECT_EQ(data.loadCombinations.BeamCombinationsPerp.size(), 5u);
  // Every row keeps its own number, the two rows of the pair included.
  EXPECT_EQ(tables.Par, (std::vector<std::int16_t>{0, 1, 2, 3}));
  EXPECT_EQ(tables.Perp, (std::vector<std::int16_t>{0, 1, 2, 3, 4}));
  ASSERT_TRUE(lists.perpendicular.has_value());
  EXPECT_EQ(lists.perpendicular->items.back(), "法線平行方向　杭       4  列目");
  // The page store, not the list, writes the selection.
  EXPECT_EQ(data.pier.SelectedCheckPositionPar, 1);
}

struct GroupCase {
  const char* name;
  std::vector<double> positions;  // 0..n+1
  std::vector<CheckPositionEntry> rows;
};
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class StudyPositionGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(StudyPositionGroups, OnlyNeighbouringRowsAtOnePositionPair) {
  InputData data;
  data.pier.PileSpacingPerp = GetParam().positions;
  StudyRowTables tables;
  const auto n = static_cast<std::int16_t>(GetParam().positions.size() - 2);
  FillStudyPositionLists(data, {0, n}, tables);
  std::vector<CheckPositionEntry> rows = {{0, 0}};
  rows.insert(rows.end(), GetParam().rows.begin(), GetParam().rows.end());
  EXPECT_EQ(data.pier.CheckPositionRowsPar, rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StudyPositionGroups,
    ::testing::Values(GroupCase{"LastRowAtTheBlockEndStaysSingle", {0.0, 1.0, 5.0, 9.0, 9.0}, {{1, 0}, {2, 0}, {3, 0}}},
                      GroupCase{"ThreeEqualGiveAPairAndASingle", {0.0, 4.0, 4.0, 4.0, 9.0}, {{1, 1}, {3, 0}}},
                      GroupCase{"FourEqualGiveTwoPairs", {0.0, 4.0, 4.0, 4.0, 4.0, 9.0}, {{1, 1}, {3, 1}}},
                      GroupCase{"SingleRow", {0.0, 4.0, 9.0}, {{1, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StudyPositions, BeamTablesKeepTheirRecordsAndGrowWithZeros) {
  InputData data;
  data.pier.PileSpacingPerp = {0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
  StudyRowTables tables;
  FillStudyPositionLists(data, {0, 5}, tables);
  auto& beams = data.loadCombinations.BeamCombinationsPar;
  ASSERT_EQ(beams.size(), 6u);
  for (std::size_t p = 1; p <= 5; ++p) beams[p].Ultimate[0][0] = static_cast<std::int16_t>(p);

  data.pier.PileSpacingPerp = {0.0, 1.0, 2.0, 3.0, 4.0};
  FillStudyPositionLists(data, {0, 3}, tables);
  ASSERT_EQ(beams.size(), 4u);
  EXPECT_EQ(beams[3].Ultimate[0][0], 3);

  data.pier.PileSpacingPerp = {0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
  FillStudyPositionLists(data, {0, 5}, tables);
  ASSERT_EQ(beams.size(), 6u);
  EXPECT_EQ(beams[3].Ultimate[0][0], 3);
  EXPECT_EQ(beams[4], BeamCombinationSet{});
  EXPECT_EQ(beams[5], BeamCombinationSet{});
}

TEST(StudyPositions, AStoredSelectionBeyondTheListMakesTheFirstItemCurrent) {
  InputData data;
  data.pier.PileSpacingPerp = {0.0, 1.0, 2.0, 3.0, 4.0};
  data.pier.SelectedCheckPositionPar = 4;
  StudyRowTables tables;
  EXPECT_EQ(FillStudyPositionLists(data, {0, 3}, tables).parallel->current, 0);
}

TEST(StudyPositions, ADirectionWithoutRowsIsLeftAsItWas) {
  InputData data;
  data.pier.PileSpacingPerp = {0.0, 1.0, 2.0};
  data.pier.CheckPositionRowsPerp = {{0, 0}, {1, 1}};
  data.pier.CheckPositionCounts = {1, 0};
  data.loadCombinations.BeamCombinationsPerp.resize(2);
  StudyRowTables tables;
  tables.Perp = {0, 1, 2};
  StudyPositionLists lists = FillStudyPositionLists(data, {0, 1}, tables);
  EXPECT_FALSE(lists.perpendicular.has_value());
  EXPECT_EQ(data.pier.CheckPositionRowsPerp, (std::vector<CheckPositionEntry>{{0, 0}, {1, 1}}));
  EXPECT_EQ(data.pier.CheckPositionCounts, (std::array<std::int16_t, 2>{1, 1}));
  EXPECT_EQ(data.loadCombinations.BeamCombinationsPerp.size(), 2u);
  EXPECT_EQ(tables.Perp, (std::vector<std::int16_t>{0, 1, 2}));
}

// Each shipped project as the page lays it out when it is opened, against
// the run without a window on the stored counts.
TEST(StudyPositions, ThePageAndTheRunAgreeOnEveryShippedProject) {
  const std::filesystem::path root(DRAVIK_SOURCE_DIR);
  std::vector<std::filesystem::path> projects = {root / "support" / "NEWFILE.QDM"};
  for (const auto& entry : std::filesystem::directory_iterator(root / "examples")) {
    if (entry.path().extension() == ".qdm") projects.push_back(entry.path());
  }
  ASSERT_GE(projects.size(), 4u);
  for (const auto& path : projects) {
    SCOPED_TRACE(path.filename().string());
    testing::FakeUserInterface ui;
    ProgramState state;
    state.ProgramVersion = 31200;
    state.ProjectFileName = path.filename().string();
    ASSERT_TRUE(ReadInputFile(state, ui, path));
    InputData run = state.data;
    const CalcFlagControls controls = StudyPositionControls(run);

    PileLayoutPage page;
    std::array<std::string, 2> boxes = {StoredCountText(state.data.pier.PileRowsPar),
                                        StoredCountText(state.data.pier.PileRowsPerp)};
    ApplyLoadedPileLayout(boxes, {state.data.pier.PlanLength, state.data.pier.PlanWidth}, state, page, ui);
    StudyRowTables tables;
    const StudyPositionLists lists = FillStudyPositionLists(state.data, page.PlanRowCounts, tables);
    ASSERT_TRUE(lists.parallel && lists.perpendicular);
    EXPECT_EQ(lists.parallel->items, controls.parallelList.entries);
    EXPECT_EQ(lists.parallel->items[static_cast<std::size_t>(lists.parallel->current)],
              controls.parallelList.shownText);
    EXPECT_EQ(lists.perpendicular->items, controls.perpendicularList.entries);
    EXPECT_EQ(lists.perpendicular->items[static_cast<std::size_t>(lists.perpendicular->current)],
              controls.perpendicularList.shownText);
    EXPECT_EQ(state.data.pier.CheckPositionRowsPar, run.pier.CheckPositionRowsPar);
    EXPECT_EQ(state.data.pier.CheckPositionRowsPerp, run.pier.CheckPositionRowsPerp);
    EXPECT_EQ(state.data.pier.CheckPositionCounts, run.pier.CheckPositionCounts);
    EXPECT_EQ(state.data.loadCombinations, run.loadCombinations);
    EXPECT_TRUE(ui.messages.empty());
  }
}

// The template made into a project with 30 parallel rows 0.5 m apart (every
// row a copy of row 1): the page lays out 20, and the store writes 20 rows,
// their positions and the block length as the 21st line.
TEST(StudyPositions, AProjectWithThirtyRowsIsSavedWithTwenty) {
  testing::FakeUserInterface ui;
  testing::TempFolder folder;
  ProgramState state;
  state.ProgramVersion = 31200;
  state.ProjectFileName = "NEWFILE.QDM";
  const std::filesystem::path support = std::filesystem::path(DRAVIK_SOURCE_DIR) / "support";
  auto catalogue = ReadPileCatalogue(support / "Kt_s_jpn.kui");
  ASSERT_TRUE(catalogue);
  state.pileCatalogue = *catalogue;
  ASSERT_TRUE(ReadInputFile(state, ui, support / "NEWFILE.QDM"));
  PierDimensions& pier = state.data.pier;
  pier.PlanLength = 16.0;
  pier.PileRowsPar = 30;
  pier.SavedPileSpacingPar.assign(32, 0.0);
  for (std::size_t k = 1; k <= 30; ++k) pier.SavedPileSpacingPar[k] = 0.5 * static_cast<double>(k);
  pier.SavedPileSpacingPar[31] = 16.0;
  pier.PileSpacingPar = pier.SavedPileSpacingPar;
  ResizePileGrid(state.data.PileGrid, 30, pier.PileRowsPerp, true);
  for (std::size_t i = 4; i <= 30; ++i) state.data.PileGrid[i] = state.data.PileGrid[1];

  PileLayoutPage page;
  std::array<std::string, 2> boxes = {StoredCountText(pier.PileRowsPar), StoredCountText(pier.PileRowsPerp)};
  ApplyLoadedPileLayout(boxes, {16.0, pier.PlanWidth}, state, page, ui);
  ASSERT_EQ(boxes[0], "20");
  StudyRowTables tables;
  FillStudyPositionLists(state.data, page.PlanRowCounts, tables);
  // The page store: the counts from the boxes.
  pier.PileRowsPar = *platform::CInt(platform::Val(boxes[0]));
  pier.PileRowsPerp = *platform::CInt(platform::Val(boxes[1]));
  ASSERT_TRUE(WriteInputFile(state, ui, folder / "thirty.qdm", InputFileMode::Project)) << ui.messages.back().text;

  ProgramState reread;
  reread.ProgramVersion = 31200;
  reread.ProjectFileName = "thirty.qdm";
  reread.pileCatalogue = *catalogue;
  ASSERT_TRUE(ReadInputFile(reread, ui, folder / "thirty.qdm"));
  EXPECT_EQ(reread.data.pier.PileRowsPar, 20);
  ASSERT_EQ(reread.data.pier.PileSpacingPar.size(), 22u);
  EXPECT_DOUBLE_EQ(reread.data.pier.PileSpacingPar[20], 10.0);
  EXPECT_DOUBLE_EQ(reread.data.pier.PileSpacingPar[21], 16.0);
  ASSERT_EQ(ui.messages.size(), 1u);  // the cap, nothing from the files
}

// Rows added to a project give it new beam lines, which start from the
// default combinations when the lists are built, whether by the page or by
// a run: a save before a calculation writes what a save after it writes.
// The tables of the lines already there keep their flags.
TEST(StudyPositions, ANewBeamLineStartsFromTheDefaultCombinations) {
  InputData data;
  data.pier.PileRowsPar = 2;
  data.pier.PileRowsPerp = 2;
  data.pier.PileSpacingPar = {0.0, 1.0, 6.0, 7.0};
  data.pier.PileSpacingPerp = {0.0, 1.0, 8.0, 9.0};
  StudyPositionControls(data);
  ASSERT_EQ(data.loadCombinations.BeamCombinationsPerp.size(), 3u);
  data.loadCombinations.BeamCombinationsPerp[1].Ultimate[0][0] = 0;
  data.loadCombinations.BeamCombinationsPerp[1].Ultimate[0][3] = 1;  // the engineer's own
  const BeamCombinationSet own = data.loadCombinations.BeamCombinationsPerp[1];

  data.pier.PileRowsPar = 3;
  data.pier.PileSpacingPar = {0.0, 1.0, 6.0, 11.0, 12.0};
  StudyRowTables tables;
  FillStudyPositionLists(data, {3, 2}, tables);
  ASSERT_EQ(data.loadCombinations.BeamCombinationsPerp.size(), 4u);
  EXPECT_EQ(data.loadCombinations.BeamCombinationsPerp[1], own);
  InputData expected = data;
  expected.loadCombinations.BeamCombinationsPerp[3] = BeamCombinationSet{};
  SetDefaultBeamCombinationPerp(expected.loadCombinations, 3, 0);
  SetDefaultBeamCombinationPerp(expected.loadCombinations, 3, 1);
  EXPECT_EQ(data.loadCombinations.BeamCombinationsPerp[3], expected.loadCombinations.BeamCombinationsPerp[3]);
  EXPECT_NE(data.loadCombinations.BeamCombinationsPerp[3], BeamCombinationSet{});
}

}  // namespace
}  // namespace dravik::kelvane
