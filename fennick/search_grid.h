#pragma once
// The 0.001 m grid of the governing-position search. Every trial position and
// every axle position is rounded to 3 decimals by the batch programs' rounding
// rule 0 (fennick never selects another rule): 0 stays 0, otherwise
// sign(v)·floor(1000·|v| + 0.501)/1000. A rounded value is m/1000 for an
// integer m, its grid index.

#include <cmath>
#include <cstdint>

namespace dravik::fennick {

// Grid indexes are kept far inside the range in which m/1000 and m convert
// exactly.
inline constexpr double kGridIndexLimit = 1e12;

// RoundTo(v, 3) of the batch helpers under rule 0, bit for bit.
inline double RoundTo3(double v) {
  if (!std::isfinite(v)) return v;
  const double a = std::fabs(v);
  if (a == 0.0) return 0.0;
  const double y = a * 1000.0;
  if (y == 0.0) return 0.0;
  if (!std::isfinite(y)) return v;
  const double rounded = std::floor(y + 0.501) / 1000.0;
  return v < 0 ? -rounded : rounded;
}

// True when RoundTo3(v) lies on the indexed part of the grid.
inline bool OnIndexedGrid(double v) { return std::fabs(v) < kGridIndexLimit / 1000.0; }

// The grid index of RoundTo3(v); v must be OnIndexedGrid.
inline std::int64_t RoundTo3Index(double v) {
  const double a = std::fabs(v);
  const double m = std::floor(a * 1000.0 + 0.501);
  const std::int64_t i = static_cast<std::int64_t>(m);
  return v < 0 ? -i : i;
}

// The value of grid index m, as RoundTo3 gives it (a zero comes back
// positive).
inline double GridValue(std::int64_t m) {
  if (m >= 0) return static_cast<double>(m) / 1000.0;
  return -(static_cast<double>(-m) / 1000.0);
}

}  // namespace dravik::fennick
