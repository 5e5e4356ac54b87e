#include "common/segment_clip.h"

#include <gtest/gtest.h>

#include <string>

namespace dravik::geometry {
namespace {

// The box from (0, 0) to (10, 5); each segment's part inside it worked out
// by hand from where it meets the edges x = 0, x = 10, y = 0 and y = 5.
constexpr ClipBox kBox{0.0, 0.0, 10.0, 5.0};

struct ClipCase {
  std::string what;
  double ax, ay, bx, by;
  bool meets;
  double from, to;  // when it meets the box
};

TEST(ClipSegment, KeepsThePartInsideTheBox) {
  const ClipCase cases[] = {
      {"wholly inside", 1, 1, 9, 4, true, 0.0, 1.0},
      {"left of the box", -5, 1, -1, 4, false, 0, 0},
      {"right of the box", 11, 1, 15, 4, false, 0, 0},
      {"above the box", 1, -3, 9, -1, false, 0, 0},
      {"below the box", 1, 6, 9, 8, false, 0, 0},
      {"in through the left edge", -2, 2, 2, 2, true, 0.5, 1.0},
      {"out through the left edge", 2, 2, -2, 2, true, 0.0, 0.5},
      {"out through the right edge", 8, 1, 12, 1, true, 0.0, 0.5},
      {"in through the top edge", 5, -5, 5, 5, true, 0.5, 1.0},
      {"out through the bottom edge", 2, 3, 2, 7, true, 0.0, 0.5},
      {"across from left to right", -5, 2, 15, 2, true, 0.25, 0.75},
      {"in at the corner (0, 0)", -2, -1, 8, 4, true, 0.2, 1.0},
      // x = −1 + 3t, y = 4 + 3t reaches x = 0 and y = 5 both at t = 1/3.
      {"through the corner only", -1, 4, 2, 7, true, 1.0 / 3.0, 1.0 / 3.0},
      // x = −2 + 3t reaches x = 0 at 2/3, after leaving y ≤ 5 at 1/3.
      {"past the corner", -2, 4, 1, 7, false, 0, 0},
      {"along the top edge", 2, 0, 8, 0, true, 0.0, 1.0},
      {"beside the top edge", 2, -0.1, 8, -0.1, false, 0, 0},
      {"a point inside", 3, 3, 3, 3, true, 0.0, 1.0},
      {"a point on the corner", 10, 5, 10, 5, true, 0.0, 1.0},
      {"a point outside", 11, 3, 11, 3, false, 0, 0},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<ClipRange> part = ClipSegment(c.ax, c.ay, c.bx, c.by, kBox);
    EXPECT_EQ(SegmentMeetsBox(c.ax, c.ay, c.bx, c.by, kBox), c.meets);
    ASSERT_EQ(part.has_value(), c.meets);
    if (!part) continue;
    EXPECT_NEAR(part->from, c.from, 1e-12);
    EXPECT_NEAR(part->to, c.to, 1e-12);
  }
}

// A box of no width is a line: a segment across it meets it at one point.
TEST(ClipSegment, BoxOfNoWidthIsMetWhereTheSegmentCrossesIt) {
  const ClipBox line{4.0, 0.0, 4.0, 5.0};
  const std::optional<ClipRange> part = ClipSegment(0, 1, 8, 3, line);
  ASSERT_TRUE(part);
  EXPECT_DOUBLE_EQ(part->from, 0.5);
  EXPECT_DOUBLE_EQ(part->to, 0.5);
  EXPECT_FALSE(SegmentMeetsBox(0, 6, 8, 8, line));
}

}  // namespace
}  // namespace dravik::geometry
