#include "kelvane/checks/error_function.h"

#include <cmath>
#include <gtest/gtest.h>

namespace dravik::kelvane {
namespace {

TEST(Erf, MatchesTheClosedFormToSixDecimals) {
  EXPECT_NEAR(Erf(1.0), 0.842701, 5e-7);
  EXPECT_NEAR(Erf(0.5), 0.520500, 5e-7);
  for (double x : {0.05, 0.25, 0.8, 1.7, 2.5, 4.0}) {
    EXPECT_NEAR(Erf(x), std::erf(x), 1e-8) << "x = " << x;
  }
}

TEST(Erf, StepCountFollowsTheArgument) {
  EXPECT_EQ(ErfIntervalCount(1.0), 100.0);
  EXPECT_EQ(ErfIntervalCount(0.25), 26.0);   // 25 made even: 13 panels
  EXPECT_EQ(ErfIntervalCount(0.015), 2.0);   // 1.5 → 2 (halves to even)
  EXPECT_EQ(ErfIntervalCount(0.025), 2.0);   // 2.5 → 2
  EXPECT_EQ(ErfIntervalCount(0.035), 4.0);   // 3.5 → 4
}

TEST(Erf, IsTheSimpsonSumOverThoseSteps) {
  // Simpson's rule with 26 intervals on [0, 0.25], written out independently.
  const double x = 0.25;
  const int n = 26;
  const double h = x / n;
  double s = std::exp(0.0) + std::exp(-x * x);
  for (int i = 1; i < n; ++i) s += (i % 2 ? 4.0 : 2.0) * std::exp(-(i * h) * (i * h));
  const double expected = s * h / 3.0 * 2.0 / std::sqrt(3.14159265358979);
  EXPECT_NEAR(Erf(x), expected, 1e-15);
}

TEST(Erf, OutsideTheChecksDomainStaysSound) {
  EXPECT_EQ(Erf(0.0), 0.0);
  EXPECT_NEAR(Erf(0.003), std::erf(0.003), 1e-9);  // fewer than one step by the rule
  EXPECT_DOUBLE_EQ(Erf(-1.0), -Erf(1.0));
  EXPECT_EQ(Erf(1e9), 1.0);
  EXPECT_EQ(Erf(INFINITY), 1.0);
  EXPECT_EQ(Erf(-INFINITY), -1.0);
  EXPECT_TRUE(std::isnan(Erf(NAN)));
}

}  // namespace
}  // namespace dravik::kelvane
