#include "kelvane/checks/bar_table.h"

#include <gtest/gtest.h>

namespace dravik::kelvane {
namespace {

BarTable FilledTable() {
  BarTable table;
  InitBarTable(table);
  return table;
}

struct BarCase {
  double designation;
  double area;  // D²·π/4 to 3 decimals, worked out from the nominal diameter
};

const BarCase kBars[] = {
    {6, 31.669},    {10, 71.331},    {13, 126.677},   {16, 198.557},  {19, 286.521},
    {22, 387.076},  {25, 506.707},   {29, 642.424},   {32, 794.226},  {35, 956.623},
    {38, 1140.092}, {41, 1339.646},  {51, 2026.83},
};

class BarAreas : public ::testing::TestWithParam<BarCase> {};

TEST_P(BarAreas, OneBarHasItsRoundedArea) {
  const BarTable table = FilledTable();
  const BarCase c = GetParam();
  for (bool halfUp : {true, false}) {
    EXPECT_EQ(BeamBarArea(table, c.designation, 0, 0, 1, 0, 0, halfUp), c.area);
    // One bar a metre: spacing 1000 mm.
    EXPECT_EQ(SteelAreaPerMetre(table, c.designation, 0, 1000, halfUp), c.area);
  }
}

INSTANTIATE_TEST_SUITE_P(AllSizes, BarAreas, ::testing::ValuesIn(kBars));

TEST(BarTable, IsZeroUntilFilledAndFillingTwiceChangesNothing) {
  BarTable table;
  for (int m = 0; m < BarTable::kSizeCount; ++m) {
    EXPECT_EQ(table.Designation[m], 0.0);
    EXPECT_EQ(table.NominalDiameter[m], 0.0);
  }
  InitBarTable(table);
  const BarTable once = table;
  InitBarTable(table);
  EXPECT_EQ(table.Designation, once.Designation);
  EXPECT_EQ(table.NominalDiameter, once.NominalDiameter);
  EXPECT_EQ(table.Designation[2], 13.0);
  EXPECT_EQ(table.NominalDiameter[2], 12.7);
}

TEST(SteelAreaPerMetre, CountsWholeBarsPerMetreOfEachSize) {
  const BarTable table = FilledTable();
  EXPECT_DOUBLE_EQ(SteelAreaPerMetre(table, 13, 0, 125, true), 8 * 126.677);
  EXPECT_DOUBLE_EQ(SteelAreaPerMetre(table, 13, 0, 150, true), 6 * 126.677);  // 6.67 → 6
  EXPECT_DOUBLE_EQ(SteelAreaPerMetre(table, 13, 16, 250, false), 4 * 126.677 + 4 * 198.557);
  EXPECT_EQ(SteelAreaPerMetre(table, 0, 0, 125, true), 0.0);
  EXPECT_EQ(SteelAreaPerMetre(table, 12, 0, 125, true), 0.0);  // not a table size
  EXPECT_DOUBLE_EQ(SteelAreaPerMetre(table, 12, 16, 250, true), 4 * 198.557);
  EXPECT_EQ(SteelAreaPerMetre(table, 13, 0, 1200, true), 0.0);  // no whole bar
  EXPECT_EQ(SteelAreaPerMetre(table, 13, 0, 0, true), 0.0);
  EXPECT_EQ(SteelAreaPerMetre(table, 13, 0, -100, true), 0.0);
}

TEST(StirrupArea, TwoLegsPerSetRoundedToOneDecimal) {
  const BarTable table = FilledTable();
  // 12.7²·π/4 = 126.6768697…; two sets of two legs: 506.707… → 506.7.
  EXPECT_DOUBLE_EQ(StirrupArea(table, 13, 2, true), 506.7);
  EXPECT_DOUBLE_EQ(StirrupArea(table, 13, 2, false), 506.7);
  // 9.53²·π/4 = 71.3306…; one set: 142.661… → 142.7.
  EXPECT_DOUBLE_EQ(StirrupArea(table, 10, 1, true), 142.7);
  EXPECT_EQ(StirrupArea(table, 0, 2, true), 0.0);
}

TEST(BeamBarArea, MultipliesTheRoundedSingleBarAreaByTheCount) {
  const BarTable table = FilledTable();
  EXPECT_DOUBLE_EQ(BeamBarArea(table, 25, 0, 0, 3, 0, 0, true), 3 * 506.707);
  EXPECT_DOUBLE_EQ(BeamBarArea(table, 25, 0, 0, 3, 0, 0, true), 1520.121);
  EXPECT_EQ(BeamBarArea(table, 25.4, 0, 0, 3, 0, 0, true), 0.0);  // a diameter is not a size
  EXPECT_DOUBLE_EQ(BeamBarArea(table, 25, 19, 13, 3, 2, 4, false),
                   3 * 506.707 + 2 * 286.521 + 4 * 126.677);
  EXPECT_DOUBLE_EQ(BeamBarArea(table, 0, 16, 0, 5, 2, 7, true), 2 * 198.557);
}

TEST(FindBar, NeedsExactEquality) {
  const BarTable table = FilledTable();
  EXPECT_EQ(FindBar(table, 6), 0);
  EXPECT_EQ(FindBar(table, 51), 12);
  EXPECT_EQ(FindBar(table, 0), -1);
  EXPECT_EQ(FindBar(table, 16.0000001), -1);
}

}  // namespace
}  // namespace dravik::kelvane
