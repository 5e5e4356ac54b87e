// The tables shipped in support/ are exactly what the generator makes now:
// a change to the plate solution or to the layout shows up here until the
// files are made again (slab_coefficients <repository>/support).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "tools/slab_coefficients/coefficient_files.h"

namespace dravik::slabtables {
namespace {

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

TEST(ShippedTables, AreWhatTheGeneratorMakes) {
  auto tables = ComputeTables(kTableCells);
  ASSERT_TRUE(tables) << tables.error();
  const std::filesystem::path support = std::filesystem::path(DRAVIK_SOURCE_DIR) / "support";
  EXPECT_EQ(FileBytes(support / "CofData.lst"), WithCrLf(CofDataText(*tables, kTableCells)));
  EXPECT_EQ(FileBytes(support / "QxyData.lst"), WithCrLf(QxyDataText(*tables, kTableCells)));
}

TEST(ShippedTables, KeysCoverTheRangesAtMostOneTwentiethApart) {
  const struct {
    std::vector<int> keys;
    int from, to;
  } cases[] = {{MomentKeysHundredths(0), 30, 300}, {MomentKeysHundredths(1), 30, 500},
               {ShearKeysHundredths(0), 100, 300}, {ShearKeysHundredths(1), 100, 400}};
  for (const auto& c : cases) {
    ASSERT_FALSE(c.keys.empty());
    EXPECT_LE(c.keys.front(), c.from);
    EXPECT_GE(c.keys.back(), c.to);
    for (std::size_t k = 1; k < c.keys.size(); ++k) {
      EXPECT_GT(c.keys[k], c.keys[k - 1]);
      EXPECT_LE(c.keys[k] - c.keys[k - 1], 5);
    }
  }
  EXPECT_TRUE(ShearKeysHundredths(2).empty());
}

}  // namespace
}  // namespace dravik::slabtables
