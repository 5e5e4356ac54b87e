#include "kelvane/ui/views/plane_geometry.h"

#include <gtest/gtest.h>

namespace dravik::kelvane::ui {
namespace {

struct CrossingCase {
  const char* name;
  double x1, y1, x2, y2, x3, y3, x4, y4;
  int code;
  double x, y;
};

TEST(IntersectSegments, TellsWhereTheCrossingLies) {
  const CrossingCase cases[] = {
      {"within both", 0, 0, 2, 0, 1, -1, 1, 5, 0, 1, 0},
      {"beyond segment 1", 0, 0, 2, 0, 3, -1, 3, 1, 1, 3, 0},
      {"beyond segment 2", 0, 0, 4, 0, 1, 1, 1, 3, 2, 1, 0},
      {"beyond both", 0, 0, 1, 0, 3, 1, 3, 2, 3, 3, 0},
      {"meeting at an end", 0, 0, 2, 0, 2, 0, 2, 3, 0, 2, 0},
  };
  for (const CrossingCase& c : cases) {
    SCOPED_TRACE(c.name);
    double x = 99, y = 99;
    EXPECT_EQ(IntersectSegments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y), c.code);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
}

TEST(IntersectSegments, ParallelLinesLeaveTheOutputsUntouched) {
  const CrossingCase cases[] = {
      {"parallel", 0, 0, 2, 0, 0, 1, 2, 1, -1, 0, 0},
      {"collinear", 0, 0, 2, 0, 1, 0, 3, 0, -1, 0, 0},
      {"nearly parallel", 0, 0, 1, 0, 0, 1, 1, 1 + 1e-11, -1, 0, 0},
  };
  for (const CrossingCase& c : cases) {
    SCOPED_TRACE(c.name);
    double x = 7.5, y = -3.25;
    EXPECT_EQ(IntersectSegments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y), -1);
    EXPECT_EQ(x, 7.5);
    EXPECT_EQ(y, -3.25);
  }
}

TEST(OffsetPoint, StandsOffTheEndAtRightAngles) {
  double x = 0, y = 0;
  EXPECT_EQ(OffsetPoint(0, 0, 1, 0, 2, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 2);
  EXPECT_EQ(OffsetPoint(0, 0, 1, 0, -2, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, -2);
  // Downwards, a positive distance lies to the right in x (the left of the
  // direction of travel).
  EXPECT_EQ(OffsetPoint(0, 0, 0, -5, 0.5, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 0.5);
  EXPECT_DOUBLE_EQ(y, -5);
  x = 4;
  y = 4;
  EXPECT_EQ(OffsetPoint(1, 1, 1, 1, 2, x, y), -1);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 4);
}

struct ClipCase {
  const char* name;
  double x1, y1, x2, y2;
  int result;
  double ex1, ey1, ex2, ey2;
};

TEST(ClipSegmentToRect, CutsToTheRectangle) {
  // The rectangle 0..10 by 0..5.
  const ClipCase cases[] = {
      {"inside", 1, 1, 9, 4, 0, 1, 1, 9, 4},
      {"outside, missing it", -5, 7, -1, 9, 1, -5, 7, -1, 9},
      {"both ends outside, across", -5, 2, 15, 2, 0, 0, 2, 10, 2},
      {"one end outside", 5, 2, 5, 9, 0, 5, 2, 5, 5},
      {"first end outside", 5, -3, 5, 2, 0, 5, 0, 5, 2},
      // Along the bottom edge the edge itself gives no hit; the left and
      // right edges cut it.
      {"along an edge", -2, 0, 12, 0, 0, 0, 0, 10, 0},
      // Through the corner (10, 5) from inside: both edges there count, and
      // the segment shrinks to the corner.
      {"from inside through a corner", 8, 3, 12, 7, 0, 10, 5, 10, 5},
      // Both ends outside through two corners: four hits, left as it was.
      {"diagonal through two corners", -2, -1, 12, 6, 0, -2, -1, 12, 6},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    EXPECT_EQ(ClipSegmentToRect(x1, y1, x2, y2, 0, 0, 10, 5), c.result);
    EXPECT_NEAR(x1, c.ex1, 1e-12);
    EXPECT_NEAR(y1, c.ey1, 1e-12);
    EXPECT_NEAR(x2, c.ex2, 1e-12);
    EXPECT_NEAR(y2, c.ey2, 1e-12);
  }
}

}  // namespace
}  // namespace dravik::kelvane::ui
