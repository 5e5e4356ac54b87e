#pragma once
// The part of a straight segment that lies inside an upright box, as the
// figures need it: whether a line passes through a text's room, and the
// piece of a line a figure shows. Coordinates are those of the figure (any
// unit, y either way up); the box's edges count as inside.

#include <optional>

namespace dravik::geometry {

struct ClipBox {
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;  // left ≤ right, top ≤ bottom
};

// The segment's parameters at the ends of its part inside the box: the
// points a + t·(b − a) for `from` ≤ t ≤ `to`, with 0 ≤ `from` ≤ `to` ≤ 1.
struct ClipRange {
  double from = 0.0, to = 1.0;
};

// The part of the segment from (ax, ay) to (bx, by) inside `box`, none when
// the segment misses it (Liang–Barsky). A segment of no length is a point:
// all of it when the point is inside, none when not.
std::optional<ClipRange> ClipSegment(double ax, double ay, double bx, double by, const ClipBox& box);

// Whether any part of the segment lies inside `box`.
inline bool SegmentMeetsBox(double ax, double ay, double bx, double by, const ClipBox& box) {
  return ClipSegment(ax, ay, bx, by, box).has_value();
}

}  // namespace dravik::geometry
