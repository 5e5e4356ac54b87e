#include "common/segment_clip.h"

#include <algorithm>

namespace dravik::geometry {

std::optional<ClipRange> ClipSegment(double ax, double ay, double bx, double by, const ClipBox& box) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = bx - ax, dy = by - ay;
  // Per edge (left, right, top, bottom): the rate p at which the segment
  // leaves the inside side of the edge and the room q it starts with.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - box.left, box.right - ax, ay - box.top, box.bottom - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      // Parallel to the edge: wholly outside it or wholly on its inside.
      if (q[i] < 0.0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return std::nullopt;
  }
  return ClipRange{t0, t1};
}

}  // namespace dravik::geometry
