#include "kelvane/data/pile_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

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

// Every field of the catalogue is one number in its columns, a count a whole
// one, and nothing but a label follows a line's last field: a row blank from
// column 23 on would give the pile a section of 0 cm², "abc" would read as
// 0, 1 000 over 13 columns as 10.
TEST(PileCatalogue, RefusesFieldsThatAreNotOneNumberInTheirColumns) {
  const std::string head = "          0     $last group\r\n      318.5          1\r\n";
  const std::string damaged = "開こうとしているファイルは壊れています（";
  const std::string end = "）。\r読み込みを中止しました";
  const struct {
    std::string bytes;
    std::string message;
  } cases[] = {
      {head + "        6.0      58.91\r\n", damaged + "3 行目の「kt.kui」の 3 番目の値がありません" + end},
      {head + "        6.0        abc       7190        451       46.2\r\n",
       damaged + "3 行目の「kt.kui」の 2 番目の値「abc」が数値ではありません" + end},
      {head + "        6.0      58.91       7190        451         1000.0\r\n",
       damaged + "3 行目の「kt.kui」の 5 番目の値「1000.0」は欄に収まる数ではありません" + end},
      {head + "        6.0      58.91       7190        451       46.2   x\r\n",
       damaged + "3 行目の「kt.kui」の最後の値の後ろに「x」があります" + end},
      {"        0.5\r\n      318.5          1\r\n", "kt.kui の1行目が杭径の数として読めません"},
      {"          0\r\n      318.5         -3\r\n", "kt.kui の 2 行目の行数が正しくありません"},
      {"          0\r\n      318.5        1.5\r\n", "kt.kui の 2 行目の行数が正しくありません"},
  };
  // A folder of this process's own: the file's name is part of the messages.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("dravik_catalogue_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / "kt.kui";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    {
      std::ofstream out(path, std::ios::binary);
      out << c.bytes;
    }
    auto catalogue = ReadPileCatalogue(path);
    ASSERT_FALSE(catalogue);
    EXPECT_EQ(catalogue.error(), c.message);
  }
  std::filesystem::remove_all(folder);
}

TEST(PileCatalogue, RefusesACatalogueItCannotReadWhole) {
  for (const char* name : {"kt_ends_early.kui", "kt_too_many.kui", "no_such_catalogue.kui"}) {
    auto catalogue = ReadPileCatalogue(kFixtures / name);
    EXPECT_FALSE(catalogue) << name;
  }
}

}  // namespace
}  // namespace dravik::kelvane
