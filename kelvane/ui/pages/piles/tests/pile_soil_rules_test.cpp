// The window-free rules of pages 3 and 4: selector items, grade codes, the
// catalogue lists, the copies of both pages, the soil rows and the ground
// surface over the piles.

#include "kelvane/ui/pages/piles/pile_soil_rules.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "kelvane/data/pile_grid.h"

namespace dravik::kelvane::ui {
namespace {

// A par × perp grid whose pile (i, j) carries values made of i and j.
InputData Grid(int par, int perp) {
  // Index 0 in either direction is a header record and piles count from 1. The loops below fill
  // the headers too, so a copy that wrongly reaches one shows up in a comparison.
  InputData data;
  ResizePileGrid(data.PileGrid, par, perp, false);
  data.pier.PileRowsPar = static_cast<std::int16_t>(par);
  data.pier.PileRowsPerp = static_cast<std::int16_t>(perp);
  for (int i = 0; i <= par; ++i)
    for (int j = 0; j <= perp; ++j) {
      PileRecord& r = data.PileGrid[static_cast<std::size_t>(i)].Piles[static_cast<std::size_t>(j)];
      // Pile (2, 3) gets 23, so a copied value names its source as long as perp stays below 10.
      const double v = 10.0 * i + j;
      r.dimensions.PileTypeName = {"N" + std::to_string(i) + std::to_string(j), "M"};
      // The type alternates with the parity of i + j, so neighbouring piles differ and a copied
      // type can be told from the pile's own.
      r.dimensions.PileType = {static_cast<std::int16_t>((i + j) % 2), 1};
      r.dimensions.PileLength = v;
      r.dimensions.Diameter = 100 * v;
      r.dimensions.EdgeDistancePerp = {v, -v};
      r.dimensions.YieldStress = v;
      r.soil.SoilLayerCount = 2;
      for (int k = 1; k <= 2; ++k) {
        // The layers also start at 1. Pile (1, 2) has tops −13 and −14 and N values 13 and 14.
        r.soil.LayerTopElevation[static_cast<std::size_t>(k)] = -v - k;
        r.soil.NValue[static_cast<std::size_t>(k)] = v + k;
      }
    }
  return data;
}

// The indices go straight to the subscripts: 0 reaches a header, and the caller keeps both within
// the grid.
PileRecord& At(InputData& d, int i, int j) {
  return d.PileGrid[static_cast<std::size_t>(i)].Piles[static_cast<std::size_t>(j)];
}
// The const overload reads the snapshots that tests take before a copy.
const PileRecord& At(const InputData& d, int i, int j) {
  return d.PileGrid[static_cast<std::size_t>(i)].Piles[static_cast<std::size_t>(j)];
}

TEST(PileRowSelector, ItemsAndRowNumbers) {
  // The number is right-aligned in four characters: three blanks before 3, two before 12.
  EXPECT_EQ(RowSelectorItem(kPerpRowPrefix, 3), "法線直角方向 杭   3 列目");
  EXPECT_EQ(RowSelectorItem(kParRowPrefix, 12), "法線平行方向 杭  12 列目");
  EXPECT_EQ(RowNumberOfItem("法線直角方向 杭   3 列目"), 3);
  EXPECT_EQ(RowNumberOfItem("法線平行方向 杭  12 列目"), 12);
  EXPECT_EQ(RowNumberTextOfItem("法線平行方向 杭  12 列目"), "12");
  // Text without a number gives 0, the header index, which ReachablePile refuses.
  EXPECT_EQ(RowNumberOfItem(""), 0);
}

TEST(SteelGrade, CodeFromCharactersFourToSix) {
  // Only "400" in places four to six gives 0. "SKK40" is one character short and falls to 1, while
  // "ABC400X" gives 0 because neither the prefix nor the tail counts.
  const std::pair<const char*, int> cases[] = {{"SKK400", 0}, {"SKK490", 1}, {"", 1}, {"SKK40", 1}, {"ABC400X", 0}};
  for (const auto& [text, code] : cases) EXPECT_EQ(SteelGradeCodeOf(text), code) << text;
}

TEST(PileCatalogueLists, TheShippedCatalogue) {
  Result<PileCatalogue> catalogue =
      ReadPileCatalogue(std::filesystem::path(DRAVIK_SOURCE_DIR) / "support" / "Kt_s_jpn.kui");
  // A failed read has to end the test here, since the lines below dereference the result.
  ASSERT_TRUE(catalogue);
  const std::vector<std::string> diameters = CatalogueDiameterTexts(*catalogue);
  // Fatal as well: front() and back() need a list that is not empty.
  ASSERT_EQ(diameters.size(), 28u);
  EXPECT_EQ(diameters.front(), "318.5");
  EXPECT_EQ(diameters.back(), "2000.0");
  // Looking up by value and by text must land on the same index.
  EXPECT_EQ(FirstItemOfValue(diameters, 800.0), FirstItemOfText(diameters, "800.0"));
  EXPECT_EQ(CatalogueThicknessTexts(*catalogue, "800.0"), (std::vector<std::string>{"9.0", "12.0", "14.0", "16.0"}));
  // Empty text, text that is no number and a diameter the catalogue lacks all give an empty list,
  // not an error.
  EXPECT_TRUE(CatalogueThicknessTexts(*catalogue, "").empty());
  EXPECT_TRUE(CatalogueThicknessTexts(*catalogue, "abc").empty());
  EXPECT_TRUE(CatalogueThicknessTexts(*catalogue, "801.0").empty());
  EXPECT_EQ(FirstItemOfValue(diameters, 801.0), -1);
}

TEST(PileCatalogueLists, SmallCatalogues) {
  PileCatalogue one;
  // LastGroup is an index, so 0 means one group; a default catalogue lists none, as the end of
  // this test shows.
  one.LastGroup = 0;
  // Two decimals on purpose: the list shows one, so 318.55 appears as "318.6", and that text read
  // back no longer matches the group.
  one.Groups[0].Diameter = 318.55;
  one.Groups[0].RowCount = 1;
  // RowCount 1 ends the list after 6.0, so the second entry is not offered.
  one.Groups[0].Thickness = {6.0, 0.0};
  const std::vector<std::string> diameters = CatalogueDiameterTexts(one);
  ASSERT_EQ(diameters, std::vector<std::string>{"318.6"});
  // The listed key no longer equals the group's key.
  EXPECT_TRUE(CatalogueThicknessTexts(one, diameters[0]).empty());
  // One decimal survives the round trip through the text, so the group is found again.
  one.Groups[0].Diameter = 318.5;
  EXPECT_EQ(CatalogueThicknessTexts(one, "318.5"), std::vector<std::string>{"6.0"});
  PileCatalogue none;
  EXPECT_TRUE(CatalogueDiameterTexts(none).empty());
}

TEST(PileDimensionCopies, AlongThePerpendicularDirection) {
  InputData d = Grid(2, 3);
  const InputData before = d;
  // The source is pile (2, 2), whose length is 22; the other piles of parallel row 2 receive its
  // values.
  CopyDimensionsAlongPerp(d, {2, 3}, 2, 2);
  for (int j = 1; j <= 3; ++j) {
    const PileDimensionGroup& got = At(d, 2, j).dimensions;
    EXPECT_EQ(got.PileLength, 22.0) << j;
    EXPECT_EQ(got.Diameter, 2200.0) << j;
    // The source's type starts with 0 and those of its neighbours with 1, so equality proves the
    // copy.
    EXPECT_EQ(got.PileType, At(d, 2, 2).dimensions.PileType) << j;
    EXPECT_EQ(got.EdgeDistancePerp[1], -22.0) << j;
    // Not copied: the grade texts and the other per-pile values.
    EXPECT_EQ(got.PileTypeName, At(before, 2, j).dimensions.PileTypeName) << j;
    EXPECT_EQ(got.YieldStress, 20.0 + j) << j;
  }
  // Row 1, the headers and the soil are untouched.
  for (int j = 0; j <= 3; ++j) EXPECT_EQ(At(d, 1, j), At(before, 1, j));
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(At(d, i, 0), At(before, i, 0));
  EXPECT_EQ(At(d, 2, 1).soil, At(before, 2, 1).soil);
}

TEST(PileDimensionCopies, AlongTheParallelDirection) {
  InputData d = Grid(3, 2);
  // Row 2 is the source for each perpendicular position separately: pile (i, j) ends with 20 + j,
  // the length of pile (2, j).
  CopyDimensionsAlongPar(d, {3, 2}, 2);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(At(d, i, j).dimensions.PileLength, 20.0 + j) << i << "," << j;
  // A single row in either direction copies nothing.
  for (RowCounts counts : {RowCounts{1, 2}, RowCounts{3, 1}}) {
    // A fresh grid for each pair of counts; the grid itself is larger, so the counts alone stop
    // the copy.
    InputData e = Grid(3, 2);
    const InputData before = e;
    CopyDimensionsAlongPar(e, counts, 1);
    EXPECT_EQ(e.PileGrid, before.PileGrid);
  }
}

TEST(PileReach, NoHeaderAndNothingOutsideTheGrid) {
  InputData d = Grid(2, 2);
  EXPECT_EQ(ReachablePile(d, {2, 2}, 0, 1), nullptr);
  EXPECT_EQ(ReachablePile(d, {2, 2}, 1, 0), nullptr);
  EXPECT_EQ(ReachablePile(d, {2, 2}, 3, 1), nullptr);
  // Counts larger than the grid holds.
  EXPECT_EQ(ReachablePile(d, {3, 3}, 3, 3), nullptr);
  // Row 2 exists but has no pile 3, so both indices are checked against the real sizes and not
  // just against the counts.
  EXPECT_EQ(ReachablePile(d, {3, 3}, 2, 3), nullptr);
  // Comparing addresses shows that the caller gets the stored record itself and can write through
  // it.
  EXPECT_EQ(ReachablePile(d, {2, 2}, 2, 2), &At(d, 2, 2));
  // Copies with such counts stay inside.
  CopyDimensionsAlongPerp(d, {3, 3}, 2, 1);
  CopyDimensionsAlongPar(d, {3, 3}, 1);
  CopySoilAlongPerp(d, {3, 3}, 2, 1);
  CopySoilAlongPar(d, {3, 3}, 1);
  // Header row plus two rows: the copies did not enlarge the grid.
  EXPECT_EQ(d.PileGrid.size(), 3u);
}

// Pads the given rows with empty ones to the full grid height. There must be no more than
// kSoilGridRows of them, as r is not checked.
std::vector<SoilCells> Rows(std::initializer_list<SoilCells> given) {
  std::vector<SoilCells> rows(kSoilGridRows);
  std::size_t r = 0;
  for (const SoilCells& row : given) rows[r++] = row;
  return rows;
}

TEST(SoilRows, StoreCountsRowsUntilTheFirstEmptyColumnOne) {
  PileSoilGroup soil;
  // A marker in layer 4, to show that storing two layers leaves later entries alone.
  soil.LayerTopElevation[4] = 99.0;
  // Column 1 is the layer top. Row 3 leaves it empty, so the count stops at 2 despite the "x"
  // beside it, and the −12 in row 4 is never stored.
  StoreSoilRows(Rows({{"", "-5", "1", "2", "3", "2", "10", "0", "0"},
                      {"", "-8", "", "", "", "5", "", "", "2800"},
                      {"", "", "x", "", "", "", "", "", ""},
                      {"", "-12", "", "", "", "", "", "", ""}}),
                soil);
  EXPECT_EQ(soil.SoilLayerCount, 2);
  EXPECT_EQ(soil.LayerTopElevation[1], -5.0);
  EXPECT_EQ(soil.KhMethod[2], 5);
  EXPECT_EQ(soil.DeformationModulus[2], 2800.0);
  EXPECT_EQ(soil.LayerTopElevation[4], 99.0);  // past the count: kept
  // Halves of the method go to the even neighbour.
  StoreSoilRows(Rows({{"", "1", "", "", "", "2.5", "", "", ""}, {"", "1", "", "", "", "3.5", "", "", ""}}), soil);
  EXPECT_EQ(soil.KhMethod[1], 2);
  EXPECT_EQ(soil.KhMethod[2], 4);
}

TEST(SoilRows, ShownTexts) {
  PileSoilGroup soil;
  StoreSoilRows(Rows({{"", "-3", "", "", "", "", "", "", ""}}), soil);
  std::vector<std::string> rows = SoilRowTexts(soil);
  ASSERT_EQ(rows.size(), 20u);
  // Nine cells joined by tabs. Cells stored empty come back as zeros, with three decimals up to
  // column 4, none for the method and one for the rest.
  EXPECT_EQ(rows[0], "1\t-3.000\t0.000\t0.000\t0.000\t0\t0.0\t0.0\t0.0");
  for (std::size_t r = 1; r < 20; ++r) EXPECT_EQ(rows[r], "\t\t\t\t\t\t\t\t") << r;
  // The layer 1 values are still in the record; the count alone decides what is shown.
  soil.SoilLayerCount = 0;
  for (const std::string& row : SoilRowTexts(soil)) EXPECT_EQ(row, "\t\t\t\t\t\t\t\t");
}

TEST(SoilCopies, PerpendicularKeepsEachTopAndParallelIncludesIt) {
  InputData d = Grid(2, 3);
  // A third layer gives the source a count of its own, so the copied count can be told from the 2
  // of the other piles.
  At(d, 1, 2).soil.SoilLayerCount = 3;
  At(d, 1, 2).soil.NValue[3] = 33.0;
  CopySoilAlongPerp(d, {2, 3}, 1, 2);
  for (int j : {1, 3}) {
    const PileSoilGroup& s = At(d, 1, j).soil;
    EXPECT_EQ(s.SoilLayerCount, 3) << j;
    // The source's first top is −13, but piles 1 and 3 keep −12 and −14. From layer 2 down the
    // tops are the source's.
    EXPECT_EQ(s.LayerTopElevation[1], -(10.0 + j) - 1) << "own top kept " << j;
    EXPECT_EQ(s.LayerTopElevation[2], -12.0 - 2) << j;
    EXPECT_EQ(s.NValue[1], 13.0) << j;
    EXPECT_EQ(s.NValue[3], 33.0) << j;
  }
  EXPECT_EQ(At(d, 2, 1).soil.SoilLayerCount, 2);

  InputData e = Grid(3, 2);
  // Along the parallel direction a source without layers is copied too: its 0 replaces the 2 of
  // piles (1, 1) and (3, 1).
  At(e, 2, 1).soil.SoilLayerCount = 0;
  CopySoilAlongPar(e, {3, 2}, 2);
  for (int i : {1, 3}) {
    EXPECT_EQ(At(e, i, 1).soil.SoilLayerCount, 0) << i;
    EXPECT_EQ(At(e, i, 2).soil.SoilLayerCount, 2) << i;
    EXPECT_EQ(At(e, i, 2).soil.LayerTopElevation[1], -23.0) << i;
  }
}

TEST(SoilCopies, NothingWithoutLayersOrRows) {
  InputData d = Grid(2, 3);
  // Along the perpendicular direction an empty source copies nothing, unlike the parallel copy
  // above.
  At(d, 1, 2).soil.SoilLayerCount = 0;
  const InputData before = d;
  CopySoilAlongPerp(d, {2, 3}, 1, 2);
  EXPECT_EQ(d.PileGrid, before.PileGrid);
  InputData e = Grid(2, 1);
  const InputData before1 = e;
  CopySoilAlongPerp(e, {2, 1}, 1, 1);
  CopySoilAlongPar(e, {1, 1}, 1);
  EXPECT_EQ(e.PileGrid, before1.PileGrid);
}

// The slope rises 6 over a length of 12, from −10 at x 10 to −4 at x 22, which gives n = 2.
GroundSurfaceInputs Pier() {
  GroundSurfaceInputs in;
  in.top = 3.0;
  in.bottom = 1.0;
  in.front = -10.0;
  in.back = -4.0;
  in.start = 10.0;
  in.end = 22.0;
  return in;
}

TEST(GroundSurfaceCommand, EachPileWithItsOwnInclination) {
  InputData d = Grid(2, 4);
  for (int i = 0; i <= 2; ++i)
    for (int j = 0; j <= 4; ++j) At(d, i, j).dimensions.InclinationAngle = 0.0;
  // Taken as x positions: row 1 lies before the slope, row 2 on it, row 3 at its end and row 4
  // beyond.
  d.pier.PileSpacingPerp = {0.0, 5.0, 15.0, 22.0, 30.0, 30.0};
  At(d, 1, 2).dimensions.InclinationAngle = 10.0;  // the row record [0][2] stays 0
  At(d, 2, 4).soil.SoilLayerCount = 0;
  // The return value counts the piles set: 2 × 4, headers excluded.
  EXPECT_EQ(ApplyGroundSurface(d, {2, 4}, Pier()), 8);
  // Worked by hand: front −10, n = 2; the inclined axis meets the slope at x 16.8155.
  EXPECT_NEAR(At(d, 1, 2).soil.LayerTopElevation[1], -8.2961287, 1e-6);
  // Half the slope's rise counts: at x 15 the slope is 2.5 above the front, so the surface is −10
  // + 1.25. From x 22 on it stays at −10 + 3 = −7.
  EXPECT_DOUBLE_EQ(At(d, 2, 2).soil.LayerTopElevation[1], -8.75);
  EXPECT_DOUBLE_EQ(At(d, 1, 1).soil.LayerTopElevation[1], -10.0);
  EXPECT_DOUBLE_EQ(At(d, 2, 3).soil.LayerTopElevation[1], -7.0);
  EXPECT_DOUBLE_EQ(At(d, 2, 4).soil.LayerTopElevation[1], -7.0);
  // A pile without layers gets one, so that the surface has a layer to belong to.
  EXPECT_EQ(At(d, 2, 4).soil.SoilLayerCount, 1);
  // Layer 2 and the other layer-1 fields stay.
  EXPECT_EQ(At(d, 1, 2).soil.LayerTopElevation[2], -14.0);
  EXPECT_EQ(At(d, 1, 2).soil.NValue[1], 13.0);
  // Row headers are not piles.
  EXPECT_EQ(At(d, 0, 2).soil.LayerTopElevation[1], -3.0);
}

TEST(GroundSurfaceCommand, SingleRowsChangeNothing) {
  for (RowCounts counts : {RowCounts{2, 1}, RowCounts{1, 4}}) {
    InputData d = Grid(2, 4);
    d.pier.PileSpacingPerp = {0.0, 5.0, 15.0, 22.0, 30.0, 30.0};
    const InputData before = d;
    // Two rows are needed in both directions; {2, 1} and {1, 4} each lack one.
    EXPECT_EQ(ApplyGroundSurface(d, counts, Pier()), 0);
    EXPECT_EQ(d.PileGrid, before.PileGrid);
  }
}

}  // namespace
}  // namespace dravik::kelvane::ui
