// The tables shipped in support/ are exactly what the generator makes now:
// a change to the plate solution or to the layout shows up here until the
// files are made again (slab_coefficients <repository>/support). Under the
// sanitizers, where the plates take many times longer, the generator runs
// on a grid of half the spacing's count instead, and its tables must give
// the shipped ones within that grid's error.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sanitized_build.h"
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

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// Lines without their CR LF or LF.
std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines = Split(text, '\n');
  for (std::string& line : lines)
    if (!line.empty() && line.back() == '\r') line.pop_back();
  return lines;
}

// How far a table made on a coarser grid may stand from the shipped one, as
// a fraction of the shipped value (of 0.01 for values near zero).
struct CoarseTolerance {
  double moment;    // moments and deflections
  double reaction;  // edge reactions, which converge slowest (the free corner)
};

// `made` against `shipped`, line by line: the same comment lines but the
// one naming the grids, the same keys and counts, each value within its
// tolerance, `valueCount` values in all. `keyFields` leading fields of a
// line are its keys; `isReaction` tells a value's kind from its line's
// fields.
void ExpectWithinCoarseGrid(const std::string& made, const std::string& shipped, std::size_t keyFields,
                            std::size_t valueCount, const CoarseTolerance& tolerance,
                            bool (*isReaction)(const std::vector<std::string>& fields), const char* file) {
  const std::vector<std::string> a = TextLines(made), b = TextLines(shipped);
  ASSERT_EQ(a.size(), b.size()) << file;
  std::size_t values = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].rfind("$ grids of ", 0) == 0) continue;
    if (a[i].rfind("$", 0) == 0 || a[i].find(',') == std::string::npos) {
      EXPECT_EQ(a[i], b[i]) << file << " line " << i + 1;
      continue;
    }
    const std::vector<std::string> x = Split(a[i], ','), y = Split(b[i], ',');
    ASSERT_EQ(x.size(), y.size()) << file << " line " << i + 1;
    for (std::size_t k = 0; k < keyFields; ++k) EXPECT_EQ(x[k], y[k]) << file << " line " << i + 1;
    const double allowed = isReaction(y) ? tolerance.reaction : tolerance.moment;
    for (std::size_t k = keyFields; k < x.size(); ++k, ++values) {
      const double v = std::atof(x[k].c_str()), w = std::atof(y[k].c_str());
      EXPECT_LE(std::fabs(v - w), allowed * std::max(std::fabs(w), 0.01))
          << file << " line " << i + 1 << " field " << k + 1 << ": " << x[k] << " vs " << y[k];
    }
  }
  EXPECT_EQ(values, valueCount) << file;
}

// Row 6 of a moment block holds the edge reactions; every value of the
// shear table is one.
bool MomentRowOfReactions(const std::vector<std::string>& fields) { return fields[2] == "6"; }
bool AllReactions(const std::vector<std::string>&) { return true; }

using platform::kSanitizedBuild;

TEST(ShippedTables, AreWhatTheGeneratorMakes) {
  if (kSanitizedBuild) GTEST_SKIP() << "the coarser grid's test stands for it under the sanitizers";
  auto tables = ComputeTables(kTableCells);
  ASSERT_TRUE(tables) << tables.error();
  const std::filesystem::path support = std::filesystem::path(DRAVIK_SOURCE_DIR) / "support";
  EXPECT_EQ(FileBytes(support / "CofData.lst"), WithCrLf(CofDataText(*tables, kTableCells)));
  EXPECT_EQ(FileBytes(support / "QxyData.lst"), WithCrLf(QxyDataText(*tables, kTableCells)));
}

// The grid of half the intervals changes the extrapolated moments by under
// 0.8 % and the edge reactions, whose peak at the free corner's reach
// converges slowest, by under 3.6 %.
TEST(ShippedTables, AreWhatACoarserGridMakesWithinItsError) {
  constexpr int kCoarseCells = kTableCells / 2;
  auto tables = ComputeTables(kCoarseCells);
  ASSERT_TRUE(tables) << tables.error();
  const std::filesystem::path support = std::filesystem::path(DRAVIK_SOURCE_DIR) / "support";
  // Blocks of 12 rows of 7 values; lines of two values.
  const std::size_t blocks = MomentKeysHundredths(0).size() + MomentKeysHundredths(1).size();
  const std::size_t shearLines = ShearKeysHundredths(0).size() + ShearKeysHundredths(1).size();
  ExpectWithinCoarseGrid(CofDataText(*tables, kCoarseCells), FileBytes(support / "CofData.lst"), 3, blocks * 12 * 7,
                         {0.01, 0.04}, MomentRowOfReactions, "CofData.lst");
  ExpectWithinCoarseGrid(QxyDataText(*tables, kCoarseCells), FileBytes(support / "QxyData.lst"), 1, shearLines * 2,
                         {0.01, 0.04}, AllReactions, "QxyData.lst");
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
