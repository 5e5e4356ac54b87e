#include "kelvane/common/calculate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace dravik::kelvane {
namespace {

struct Line {
  double a;
  double b;
};

struct CrossingCase {
  const char* what;
  Line first;
  Line second;
  double x1;
  double x2;
  double x;  // the crossing, worked out as (b2 - b1) / (a1 - a2)
};

TEST(IntersectLines, FindsTheCrossingBetweenTheBounds) {
  const Line rising{1, 0};         // y = x
  const Line falling{-1, 2};       // y = 2 - x
  const CrossingCase cases[] = {
      {"y = x, y = 2 - x on [0, 10]", rising, falling, 0, 10, 1},
      {"bounds in descending order", rising, falling, 10, 0, 1},
      {"first midpoint is the crossing", rising, falling, 0, 2, 1},
      {"crossing at a quarter of the interval", rising, falling, 0, 4, 1},
      {"crossing at three quarters", rising, falling, -2, 2, 1},
      {"pile axis against a level sea bed", {-5, 3}, {0, -12.5}, 0, 10, 3.1},
      {"steep against shallow", {40, -7}, {0.25, 1}, -1, 1, 8.0 / 39.75},
      {"negative abscissae", {2, 10}, {-1, 1}, -10, 0, -3},
  };
  for (const auto& c : cases) {
    auto p = IntersectLines(c.first.a, c.first.b, c.second.a, c.second.b, c.x1, c.x2);
    ASSERT_TRUE(p) << c.what;
    EXPECT_NEAR(p->x, c.x, 1e-7) << c.what;
    EXPECT_DOUBLE_EQ(p->y, c.first.a * p->x + c.first.b) << c.what;  // taken on the first line
    EXPECT_NEAR(p->y, c.second.a * p->x + c.second.b, 1e-6) << c.what;  // and a point of the second
    EXPECT_GE(p->x, std::min(c.x1, c.x2)) << c.what;
    EXPECT_LE(p->x, std::max(c.x1, c.x2)) << c.what;
  }
}

TEST(IntersectLines, ExactMidpointNeedsNoFurtherHalving) {
  auto p = IntersectLines(1, 0, -1, 2, 0, 2);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->x, 1.0);
  EXPECT_EQ(p->y, 1.0);
}

TEST(IntersectLines, NothingWhenTheLinesKeepTheirOrder) {
  EXPECT_FALSE(IntersectLines(1, 0, -1, 2, 2, 10));   // crossing at 1 lies outside
  EXPECT_FALSE(IntersectLines(1, 0, -1, 2, 10, 2));
  EXPECT_FALSE(IntersectLines(1, 0, 1, 3, 0, 10));    // parallel
  EXPECT_FALSE(IntersectLines(1, 0, -1, 2, 5, 5));    // one abscissa, lines apart
}

TEST(IntersectLines, CrossingAtABoundIsThatBound) {
  // y = x and y = -x meet at 0; halving would drift to the midpoint.
  auto p = IntersectLines(1, 0, -1, 0, 0, 5);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->x, 0.0);
  EXPECT_EQ(p->y, 0.0);

  p = IntersectLines(1, 0, -1, 0, -5, 0);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->x, 0.0);

  p = IntersectLines(1, 0, -1, 2, 1, 7);  // crossing at the first bound
  ASSERT_TRUE(p);
  EXPECT_EQ(p->x, 1.0);
  EXPECT_EQ(p->y, 1.0);
}

TEST(IntersectLines, CoincidingLinesGiveTheFirstBound) {
  auto p = IntersectLines(0.5, 1, 0.5, 1, 4, -2);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->x, 4.0);
  EXPECT_EQ(p->y, 3.0);
}

TEST(IntersectLines, TinyResidualsOfOneSignAreNoCrossing) {
  // The residuals 1e-200 and 2e-200 share their sign; their product underflows
  // to 0 and must not read as a change of sign.
  EXPECT_FALSE(IntersectLines(1e-200, 0, 0, 0, 1, 2));
}

TEST(IntersectLines, NothingFromResidualsThatAreNoNumber) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(IntersectLines(1e308, 0, -1e308, 0, -10, 10));  // overflow
  EXPECT_FALSE(IntersectLines(nan, 0, 1, 0, 0, 1));
  EXPECT_FALSE(IntersectLines(1, 0, -1, 2, 0, inf));
}

}  // namespace
}  // namespace dravik::kelvane
