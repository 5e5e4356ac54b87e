// The search's own rounding to 3 decimals must be the batch helpers' RoundTo
// (rule 0) bit for bit, and grid indexes must give the rounded value back.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "common/batch_helpers.h"
#include "fennick/search_grid.h"

namespace dravik::fennick {
namespace {

TEST(SearchGrid, RoundTo3IsTheHelpersRoundTo) {
  ASSERT_EQ(batch::RoundingSwitch(), 0);
  std::mt19937_64 rng(3);
  std::uniform_int_distribution<int> grid(-2000000, 2000000);
  std::uniform_real_distribution<double> near(-0.0006, 0.0006);
  const double fixed[] = {0.0, -0.0, 0.0005, -0.0005, 0.000499, -0.000499, 0.0004999, 1.2995, -1.2995,
                          1.3 + 0.4, 1e-300, -1e-300, 123456.7894999};
  for (double v : fixed) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(RoundTo3(v)), std::bit_cast<std::uint64_t>(batch::RoundTo(v, 3))) << v;
  }
  for (int n = 0; n < 200000; ++n) {
    const double v = grid(rng) / 1000.0 + near(rng);
    const double r = RoundTo3(v);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(r), std::bit_cast<std::uint64_t>(batch::RoundTo(v, 3))) << v;
    ASSERT_EQ(GridValue(RoundTo3Index(v)), r) << v;
  }
}

TEST(SearchGrid, StepFromAGridValueGoesToTheNextIndex) {
  for (std::int64_t m = -5000; m <= 5000; ++m) {
    ASSERT_EQ(RoundTo3Index(GridValue(m) + 0.001), m + 1) << m;
  }
}

}  // namespace
}  // namespace dravik::fennick
