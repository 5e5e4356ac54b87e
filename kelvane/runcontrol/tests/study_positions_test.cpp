// The study-position lists built from the pile rows: neighbouring rows at one
// position make one entry, and a stored selection beyond the list falls back
// to the first entry.

#include "kelvane/runcontrol/study_positions.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace dravik::kelvane
