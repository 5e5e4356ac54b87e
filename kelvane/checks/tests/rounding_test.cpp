#include "kelvane/checks/rounding.h"

#include <cmath>
#include <gtest/gtest.h>


namespace dravik::kelvane {
namespace {

struct RoundCase {
  double x;
  double decimals;
  double halfUp;      // expected with the half-up option
  double halfToEven;  // expected with the half-to-even option
};

// Worked by hand from the rule: halves away from zero, or to the even digit
// when the fraction lies within ±0.0001 of a half.
const RoundCase kCases[] = {
    {2.5, 0, 3, 2},
    {3.5, 0, 4, 4},
    {4.5, 0, 5, 4},
    {-2.5, 0, -3, -2},
    {2.50005, 0, 3, 2},   // inside the tie window
    {2.5002, 0, 3, 3},    // outside it
    {2.4999, 0, 2, 2},    // on the lower bound, which is excluded
    {0.125, 2, 0.13, 0.12},
    {12.345, 2, 12.35, 12.34},
    {1.005, 2, 1.01, 1.00},  // 100.49999999999999 after scaling
    {-0.0005, 3, -0.001, 0},
    {0.00049, 3, 0, 0},
    {126.67686977437, 3, 126.677, 126.677},
    {1234.5678, 1, 1234.6, 1234.6},
};

class RoundDecimalTable : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundDecimalTable, FollowsTheRoundingOption) {
  const RoundCase c = GetParam();
  EXPECT_EQ(RoundDecimal(c.x, c.decimals, true), c.halfUp);
  EXPECT_EQ(RoundDecimal(c.x, c.decimals, false), c.halfToEven);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundDecimalTable, ::testing::ValuesIn(kCases));

TEST(RoundDecimal, ZeroStaysZeroUnderBothOptions) {
  for (bool halfUp : {true, false}) {
    EXPECT_EQ(RoundDecimal(0.0, 3, halfUp), 0.0);
    EXPECT_EQ(RoundDecimal(-0.0, 3, halfUp), 0.0);
  }
}

TEST(RoundDecimal, ANegativeValueRoundedToZeroIsWrittenWithoutSign) {
  EXPECT_FALSE(std::signbit(RoundDecimal(-0.0005, 3, false)));
  EXPECT_FALSE(std::signbit(RoundDecimal(-0.0001, 3, true)));
}

TEST(RoundDecimal, TieParityBeyondTheIntegerRangeStaysDefined) {
  double big = 4294967297.5;  // 2^32 + 1.5: an odd whole part above 2^31
  EXPECT_DOUBLE_EQ(RoundDecimal(big, 0, false), 4294967298.0);
}

TEST(Log10, IsTheDecimalLogarithm) {
  EXPECT_DOUBLE_EQ(Log10(1000.0), std::log(1000.0) / std::log(10.0));
  EXPECT_NEAR(Log10(2.0), 0.30102999566398, 1e-14);
  EXPECT_NEAR(Log10(1e6), 6.0, 1e-14);
}

}  // namespace
}  // namespace dravik::kelvane
