// The rows of the uplift-coefficient and pile-count dialogs.

#include "kelvane/ui/dialogs/twin_value_rows.h"

#include <gtest/gtest.h>

#include "kelvane/data/pile_grid.h"

namespace dravik::kelvane::ui {
namespace {

// SpanCount is indexed by direction, 0 parallel and 1 perpendicular, and span i reads coefficient
// i, so element 0 never appears among the rows.
TEST(TwinValueRows, UpliftRowsOfOneDirection) {
  InputData data;
  data.externalLoads.SpanCount = {2, 3};
  data.externalLoads.CoefficientsPar = {0.0, 0.5, 0.0};
  data.externalLoads.CoefficientsPerp = {0.0, 0.0, 1.25, -2.0};
  EXPECT_EQ(UpliftRowLabel(1), " スパン 1");
  EXPECT_EQ(UpliftRowLabel(21), " スパン21");
  EXPECT_EQ(DirectionCaption(1), "法線直角方向");
  EXPECT_EQ(DirectionCaption(0), "法線平行方向");
  // A zero becomes 1.0 in the data when shown.
  EXPECT_EQ(ShowUpliftCoefficients(data, 1), (std::vector<std::string>{"1.0", "1.3", "-2.0"}));
  EXPECT_EQ(data.externalLoads.CoefficientsPerp[1], 1.0);
  EXPECT_EQ(data.externalLoads.CoefficientsPar[2], 0.0);  // the other direction untouched
  // Storing reports whether a value differs. The 1.0 equals the data here because showing has
  // already replaced the zero.
  EXPECT_FALSE(StoreUpliftCoefficients(data, 1, {1.0, 1.25, -2.0}));
  EXPECT_TRUE(StoreUpliftCoefficients(data, 1, {1.0, 1.5, -2.0}));
  EXPECT_EQ(data.externalLoads.CoefficientsPerp[2], 1.5);
  EXPECT_EQ(data.externalLoads.CoefficientsPar, (std::vector<double>{0.0, 0.5, 0.0}));
  // Never beyond the coefficients held.
  data.externalLoads.SpanCount[0] = 5;
  // Three coefficients leave indices 1 and 2 for spans, so a count of 5 gives 2 rows. A negative
  // count gives none.
  EXPECT_EQ(UpliftRowCount(data, 0), 2);
  EXPECT_EQ(ShowUpliftCoefficients(data, 0).size(), 2u);
  data.externalLoads.SpanCount[0] = -1;
  EXPECT_EQ(UpliftRowCount(data, 0), 0);
}

// O.K. without an edit stores nothing: 1.25 shown "1.3" stays 1.25; a
// retyped text is stored as typed, letters never reach the grid's store.
TEST(TwinValueRows, AShownCoefficientLeftAsShownKeepsItsStoredValue) {
  InputData data;
  data.externalLoads.SpanCount = {0, 3};
  data.externalLoads.CoefficientsPerp = {0.0, 1.25, 2.0, 0.75};
  const std::vector<std::string> shown = ShowUpliftCoefficients(data, 1);
  ASSERT_EQ(shown, (std::vector<std::string>{"1.3", "2.0", "0.8"}));
  EXPECT_FALSE(StoreUpliftCoefficientTexts(data, 1, shown));
  EXPECT_EQ(data.externalLoads.CoefficientsPerp, (std::vector<double>{0.0, 1.25, 2.0, 0.75}));
  // Only the second text differs from what is shown, so only 2.0 becomes 1.5. The first and third
  // keep 1.25 and 0.75, not the rounded 1.3 and 0.8.
  EXPECT_TRUE(StoreUpliftCoefficientTexts(data, 1, {"1.3", "1.5", "0.8"}));
  EXPECT_EQ(data.externalLoads.CoefficientsPerp, (std::vector<double>{0.0, 1.25, 1.5, 0.75}));
}

TEST(TwinValueRows, PileCountsOfOneDirection) {
  InputData data;
  // Direction 0 walks the first index, PileGrid[1] to PileGrid[3], and direction 1 the second,
  // Piles[1] and Piles[2] of PileGrid[0]. Index 0 of the other axis holds the counts.
  ResizePileGrid(data.PileGrid, 3, 2, false);
  data.PileGrid[0].Piles[1].PileCount = 0;
  data.PileGrid[0].Piles[2].PileCount = 4;
  EXPECT_EQ(PileCountSetupLabel(2), " 杭 2列目");
  EXPECT_EQ(PileCountRowLabel(2), "2列目");
  EXPECT_EQ(PileCountRowCount(data, 1, "2"), 2);
  EXPECT_EQ(PileCountRowCount(data, 1, "5"), 2);  // the grid holds two rows
  EXPECT_EQ(PileCountRowCount(data, 0, "5"), 3);
  EXPECT_EQ(PileCountRowCount(data, 1, ""), 0);
  EXPECT_EQ(PileCountRowCount(data, 1, "-1"), 0);
  EXPECT_EQ(PileCountRowCount(data, 0, "2.5"), 2);  // halves to even
  EXPECT_EQ(PileCountRowCount(data, 0, "1e9"), 3);
  // A count of 0 is shown as 1 and, as with the coefficients, also written back to the data.
  EXPECT_EQ(ShowPileCounts(data, 1, 2), (std::vector<std::string>{"1", "4"}));
  EXPECT_EQ(data.PileGrid[0].Piles[1].PileCount, 1);
  EXPECT_FALSE(StorePileCounts(data, 1, {1, 4}));
  EXPECT_TRUE(StorePileCounts(data, 1, {2, 4}));
  EXPECT_EQ(data.PileGrid[0].Piles[1].PileCount, 2);
  // Value i goes to row i + 1, so 7 lands in PileGrid[1] and 9 in PileGrid[3]. The fourth value
  // has no row in a grid of three.
  EXPECT_TRUE(StorePileCounts(data, 0, {7, 8, 9, 10}));
  EXPECT_EQ(data.PileGrid[1].Piles[0].PileCount, 7);
  EXPECT_EQ(data.PileGrid[3].Piles[0].PileCount, 9);
  // A cleared grid has no element 0 to measure, so both directions must yield no rows whatever the
  // box says.
  InputData empty;
  empty.PileGrid.clear();
  EXPECT_EQ(PileCountRowCount(empty, 0, "3"), 0);
  EXPECT_EQ(PileCountRowCount(empty, 1, "3"), 0);
}

}  // namespace
}  // namespace dravik::kelvane::ui
