/*
 * Provides the line calculations for the drawings, using plain coordinates and no shared state.
 * Crossings are found from ratios of cross products, and clipping tests a segment against the four
 * rectangle edges with that same crossing routine. The perpendicular offset is calculated on its
 * own.
 */
#include "kelvane/ui/views/plane_geometry.h"

#include <array>
#include <cmath>

namespace dravik::kelvane::ui {
namespace {

// Magnitudes below this count as zero.
constexpr double kTiny = 1e-10;

}  // namespace

// Positive when the second direction turns left from the first: (1,0) and (0,1) give 1.
double CrossProduct(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  return (y4 - y3) * (x2 - x1) - (y2 - y1) * (x4 - x3);
}

int IntersectSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double& x, double& y) {
  const double d = CrossProduct(x1, y1, x2, y2, x3, y3, x4, y4);
  const double e = CrossProduct(x3, y3, x4, y4, x1, y1, x2, y2);
  const double f = CrossProduct(x1, y1, x3, y3, x3, y3, x4, y4);
  const double g = CrossProduct(x3, y3, x1, y1, x1, y1, x2, y2);
  // Since e is −d, this one test guards both divisions below. A segment of zero length also gives
  // d = 0 and returns −1.
  if (std::fabs(d) < kTiny) return -1;
  // For (0,0)–(4,0) and (1,−1)–(1,3), d = 16 and f = 4, so t = 0.25 and the crossing is (1,0).
  const double t = f / d;  // along segment 1: 0 at P1, 1 at P2
  const double s = g / e;  // along segment 2: 0 at P3, 1 at P4
  // The smaller parameter loses the least to rounding.
  if (std::fabs(s) < std::fabs(t)) {
    x = (1.0 - s) * x3 + s * x4;
    y = (1.0 - s) * y3 + s * y4;
  } else {
    x = (1.0 - t) * x1 + t * x2;
    y = (1.0 - t) * y1 + t * y2;
  }
  // The two codes add up: t = 1.5 with s = −0.2 gives 3.
  int code = (t < 0.0 || t > 1.0) ? 1 : 0;
  if (s < 0.0 || s > 1.0) code += 2;
  return code;
}

int OffsetPoint(double x1, double y1, double x2, double y2, double d, double& x, double& y) {
  const double length = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
  if (std::fabs(length) < kTiny) return -1;
  const double t = d / length;
  // Simplifies to x2 − (y2 − y1)·t, and the next line to y2 + (x2 − x1)·t. For (0,0)→(4,0) and d =
  // 2, t is 0.5 and the result (4,2).
  x = (x2 - y2 + y1) * t + (1.0 - t) * x2;
  y = (y2 - x1 + x2) * t + (1.0 - t) * y2;
  return 0;
}

int ClipSegmentToRect(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
                      double ymax) {
  auto outside = [&](double x, double y) { return x > xmax || x < xmin || y > ymax || y < ymin; };
  const bool out1 = outside(x1, y1);
  const bool out2 = outside(x2, y2);
  if (!out1 && !out2) return 0;
  // Left, top, right, bottom edge, each as a segment.
  const std::array<std::array<double, 4>, 4> edges = {{{xmin, ymin, xmin, ymax},
                                                       {xmin, ymax, xmax, ymax},
                                                       {xmax, ymax, xmax, ymin},
                                                       {xmax, ymin, xmin, ymin}}};
  std::array<double, 4> hx{}, hy{};
  int hits = 0;
  for (const auto& edge : edges) {
    double x = 0.0, y = 0.0;
    // Only crossings within both segments count. The ends are left alone until all edges are
    // tested, because each test needs the original segment.
    if (IntersectSegments(x1, y1, x2, y2, edge[0], edge[1], edge[2], edge[3], x, y) == 0) {
      hx[static_cast<std::size_t>(hits)] = x;
      hy[static_cast<std::size_t>(hits)] = y;
      ++hits;
    }
  }
  switch (hits) {
    case 0:
      return 1;
    case 1:
      if (out1) {
        x1 = hx[0];
        y1 = hy[0];
      } else {
        x2 = hx[0];
        y2 = hy[0];
      }
      return 0;
    case 2:
      // Hits follow the edge order, so the direction may flip: in a 0 to 10 square, (12,5)→(−2,5)
      // becomes (0,5)→(10,5).
      x1 = hx[0];
      y1 = hy[0];
      x2 = hx[1];
      y2 = hy[1];
      return 0;
    default:
      return 0;
  }
}

}  // namespace dravik::kelvane::ui
