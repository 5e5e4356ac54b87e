#include "kelvane/data/pile_catalogue.h"

#include <gtest/gtest.h>

namespace dravik::kelvane {
namespace {

const std::filesystem::path kFixtures = DRAVIK_FIXTURES;

TEST(PileCatalogue, LastGroupZeroHoldsOneGroup) {
  auto catalogue = ReadPileCatalogue(kFixtures / "kt_one_group.kui");
  ASSERT_TRUE(catalogue) << catalogue.error();
  EXPECT_EQ(catalogue->LastGroup, 0);
  const PileCatalogueGroup& g = catalogue->Groups[0];
  EXPECT_EQ(g.Diameter, 318.5);
  EXPECT_EQ(g.RowCount, 3);
  EXPECT_EQ(g.Thickness, (std::vector<double>{6.0, 6.9, 7.9, 0.0}));
  EXPECT_EQ(g.Prop1, (std::vector<double>{58.91, 67.55, 77.09, 0.0}));
  EXPECT_EQ(g.Prop4, (std::vector<double>{46.2, 53.0, 60.5, 0.0}));
  EXPECT_EQ(catalogue->Groups[1], PileCatalogueGroup{});
}

TEST(PileCatalogue, GroupWithoutRowsIsFollowedByTheNextHeadLine) {
  auto catalogue = ReadPileCatalogue(kFixtures / "kt_groups.kui");
  ASSERT_TRUE(catalogue) << catalogue.error();
  EXPECT_EQ(catalogue->LastGroup, 2);
  EXPECT_EQ(catalogue->Groups[1].Diameter, 400.0);
  EXPECT_EQ(catalogue->Groups[1].RowCount, 0);
  EXPECT_EQ(catalogue->Groups[1].Thickness, (std::vector<double>{0.0}));
  EXPECT_EQ(catalogue->Groups[2].Diameter, 500.0);
  EXPECT_EQ(catalogue->Groups[2].RowCount, 1);
}

TEST(PileCatalogue, RowBlankFromColumn23GivesZeros) {
  auto catalogue = ReadPileCatalogue(kFixtures / "kt_groups.kui");
  ASSERT_TRUE(catalogue) << catalogue.error();
  const PileCatalogueGroup& g = catalogue->Groups[2];
  EXPECT_EQ(g.Thickness[0], 9.0);
  EXPECT_EQ(g.Prop1[0], 138.8);
  EXPECT_EQ(g.Prop2[0], 0.0);
  EXPECT_EQ(g.Prop3[0], 0.0);
  EXPECT_EQ(g.Prop4[0], 0.0);
}

TEST(PileCatalogue, RefusesACatalogueItCannotReadWhole) {
  for (const char* name : {"kt_ends_early.kui", "kt_too_many.kui", "no_such_catalogue.kui"}) {
    auto catalogue = ReadPileCatalogue(kFixtures / name);
    EXPECT_FALSE(catalogue) << name;
  }
}

}  // namespace
}  // namespace dravik::kelvane
