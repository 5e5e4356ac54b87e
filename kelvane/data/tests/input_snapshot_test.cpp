// The copy of the pile data and the external loads against which the pages
// detect changes: which parts of the grid it holds, how it follows the grid
// size, and that it is a copy, not a view.

#include "kelvane/data/input_snapshot.h"

#include <gtest/gtest.h>

#include "kelvane/data/input_data.h"

namespace dravik::kelvane {
namespace {

// Every record of a 2 × 3 grid marked in all three groups with its position.
InputData MarkedGrid(int par, int perp) {
  InputData data;
  data.pier.PileRowsPar = static_cast<std::int16_t>(par);
  data.pier.PileRowsPerp = static_cast<std::int16_t>(perp);
  // Indices run from 0 to par and from 0 to perp, so a 2 × 3 grid has 3 rows of 4 records. Row 0
  // and column 0 hold the headers, and piles start at [1][1].
  ResizePileGrid(data.PileGrid, par, perp, false);
  for (int i = 0; i <= par; ++i) {
    for (int k = 0; k <= perp; ++k) {
      PileRecord& r = data.PileGrid[static_cast<std::size_t>(i)].Piles[static_cast<std::size_t>(k)];
      // Distinct for each position while k stays below 10: row 1, column 2 gives 12, the value the
      // tests below look for.
      double mark = 10.0 * i + k;
      r.PileCount = static_cast<std::int16_t>(mark);
      r.dimensions.PileLength = mark;
      // Segments and layers count from 1, so a count of 1 makes index 1 the one entry in use.
      r.corrosion.CorrosionSegmentCount = 1;
      r.corrosion.CorrosionRate[1] = mark;
      r.soil.SoilLayerCount = 1;
      r.soil.NValue[1] = mark;
    }
  }
  data.externalLoads.WindLoad = 2.5;
  data.externalLoads.ConcentratedLoadCount[3] = 1;
  data.externalLoads.ConcentratedLoads[3].V[1] = 150.0;
  return data;
}

// at() throws on an index outside the copy, so a snapshot of the wrong size fails the test instead
// of reading past its end.
const PileRecord& At(const InputSnapshot& s, int i, int k) {
  return s.SnapshotGrid.at(static_cast<std::size_t>(i)).at(static_cast<std::size_t>(k));
}

TEST(SnapshotInputData, HoldsHeaderDimensionsPerpendicularCorrosionAndPileSoil) {
  InputData data = MarkedGrid(2, 3);
  InputSnapshot s;
  SnapshotInputData(data, s);
  EXPECT_EQ(s.SnapshotGridSize[0], 2.0);
  EXPECT_EQ(s.SnapshotGridSize[1], 3.0);
  ASSERT_EQ(s.SnapshotGrid.size(), 3u);
  for (const auto& row : s.SnapshotGrid) ASSERT_EQ(row.size(), 4u);

  for (int i = 0; i <= 2; ++i) {
    for (int k = 0; k <= 3; ++k) {
      const PileRecord& r = At(s, i, k);
      const double mark = 10.0 * i + k;
      // True when exactly one index is 0; the corner (0, 0) is neither header nor pile.
      const bool header = (i == 0) != (k == 0);
      const bool pile = i > 0 && k > 0;
      EXPECT_EQ(r.dimensions.PileLength, header || pile ? mark : 0.0) << i << "," << k;
      // Corrosion is kept from row 0 alone: (0, 2) holds 2, while (1, 2) and (1, 0) stay 0
      // although the source marks them.
      EXPECT_EQ(r.corrosion.CorrosionRate[1], i == 0 && k > 0 ? mark : 0.0) << i << "," << k;
      EXPECT_EQ(r.soil.NValue[1], pile ? mark : 0.0) << i << "," << k;
      // Marked in the source but left out of the copy, so it keeps its default.
      EXPECT_EQ(r.PileCount, 0) << i << "," << k;
    }
  }
  EXPECT_EQ(s.SnapshotExternalLoads, data.externalLoads);
}

TEST(SnapshotInputData, IsACopyThatLaterEditsDoNotReach) {
  InputData data = MarkedGrid(2, 3);
  InputSnapshot s;
  SnapshotInputData(data, s);
  data.externalLoads.ConcentratedLoads[3].V[1] = 99.0;
  data.PileGrid[1].Piles[2].soil.NValue[1] = -1.0;
  EXPECT_EQ(s.SnapshotExternalLoads.ConcentratedLoads[3].V[1], 150.0);
  EXPECT_EQ(At(s, 1, 2).soil.NValue[1], 12.0);
}

TEST(SnapshotInputData, FollowsTheGridWhenItShrinks) {
  InputSnapshot s;
  // Leaves 4 rows of 5 records in s, which the second call has to cut down to 3 rows of 3.
  SnapshotInputData(MarkedGrid(3, 4), s);
  InputData smaller = MarkedGrid(2, 2);
  // Both grids would mark this record 11; 55 tells a fresh copy from a record left over from the
  // first call.
  smaller.PileGrid[1].Piles[1].soil.NValue[1] = 55.0;
  SnapshotInputData(smaller, s);
  ASSERT_EQ(s.SnapshotGrid.size(), 3u);
  for (const auto& row : s.SnapshotGrid) EXPECT_EQ(row.size(), 3u);
  EXPECT_EQ(At(s, 1, 1).soil.NValue[1], 55.0);
  EXPECT_EQ(s.SnapshotGridSize[0], 2.0);
  EXPECT_EQ(s.SnapshotGridSize[1], 2.0);
}

// Page 3 compares the piles the file writes; page 4 their soil layers.
TEST(SnapshotComparisons, APileOrItsSoilChangedAfterTheCopy) {
  // Expected results of the two comparisons after one edit. Headers count for neither, and a soil
  // value at index 2 is ignored while the layer count is 1.
  struct Case {
    const char* name;
    void (*edit)(InputData&);
    bool piles, soil;
  } cases[] = {
      {"nothing", [](InputData&) {}, false, false},
      {"pile length", [](InputData& d) { d.PileGrid[2].Piles[3].dimensions.PileLength = 1.5; }, true, false},
      {"second grade", [](InputData& d) { d.PileGrid[1].Piles[1].dimensions.PileType[1] = 1; }, true, false},
      {"diameter", [](InputData& d) { d.PileGrid[1].Piles[2].dimensions.Diameter = 800; }, true, false},
      {"joint reduction", [](InputData& d) { d.PileGrid[2].Piles[1].dimensions.JointStressReduction = 5; }, true, false},
      {"a field the page does not edit", [](InputData& d) { d.PileGrid[1].Piles[1].dimensions.YieldStress = 9; },
       false, false},
      {"a header only", [](InputData& d) { d.PileGrid[0].Piles[1].dimensions.PileLength = 77; }, false, false},
      {"layer count", [](InputData& d) { d.PileGrid[1].Piles[3].soil.SoilLayerCount = 2; }, false, true},
      {"N value", [](InputData& d) { d.PileGrid[2].Piles[2].soil.NValue[1] = 4; }, false, true},
      {"a layer past the count", [](InputData& d) { d.PileGrid[2].Piles[2].soil.NValue[2] = 4; }, false, false},
  };
  for (const Case& c : cases) {
    // Built anew for each case so that edits do not add up; the edit must follow the snapshot, or
    // both sides would hold it.
    InputData data = MarkedGrid(2, 3);
    InputSnapshot s;
    SnapshotInputData(data, s);
    c.edit(data);
    EXPECT_EQ(PileDimensionsChanged(data, s), c.piles) << c.name;
    EXPECT_EQ(SoilLayersChanged(data, s), c.soil) << c.name;
  }
}

TEST(SnapshotComparisons, CountsThatDifferFromTheCopyReportNothing) {
  InputData data = MarkedGrid(2, 3);
  InputSnapshot s;
  SnapshotInputData(data, s);
  // Only the count changes; the grid keeps its size. Pile [1][1] then differs in length (1.5
  // against 11) and layer count (3 against 1), yet the mismatch with the copied grid size makes
  // both comparisons return false.
  data.pier.PileRowsPerp = 2;
  data.PileGrid[1].Piles[1].dimensions.PileLength = 1.5;
  data.PileGrid[1].Piles[1].soil.SoilLayerCount = 3;
  EXPECT_FALSE(PileDimensionsChanged(data, s));
  EXPECT_FALSE(SoilLayersChanged(data, s));
}

}  // namespace
}  // namespace dravik::kelvane
