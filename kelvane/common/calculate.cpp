#include "kelvane/common/calculate.h"

#include <cmath>

namespace dravik::kelvane {
namespace {

// Which side of zero a residual lies on: -1, 0 or +1. Comparing signs instead
// of multiplying residuals keeps two tiny residuals of one sign from reading
// as a change of sign when their product underflows to zero.
int SignOf(double v) { return (v > 0.0) - (v < 0.0); }

bool SignsDiffer(double a, double b) { return SignOf(a) * SignOf(b) < 0; }

}  // namespace

std::optional<Intersection> IntersectLines(double a1, double b1, double a2, double b2, double x1,
                                           double x2) {
  auto residual = [&](double x) { return (a1 * x + b1) - (a2 * x + b2); };
  auto pointAt = [&](double x) { return Intersection{x, a1 * x + b1}; };

  const double f1 = residual(x1);
  const double f2 = residual(x2);
  // An overflowing or undefined residual says nothing about where the lines
  // meet.
  if (!std::isfinite(f1) || !std::isfinite(f2)) return std::nullopt;
  if (SignOf(f1) * SignOf(f2) > 0) return std::nullopt;
  // The lines meet exactly at a bound (or coincide): halving would only walk
  // away from that point, since no half shows a change of sign.
  if (f1 == 0.0) return pointAt(x1);
  if (f2 == 0.0) return pointAt(x2);

  // Halving: keep the half whose ends have residuals of opposite sign. The
  // search stops when both residuals of that half are below the tolerance
  // together, that is when the lines are that close at the returned midpoint.
  constexpr int kPasses = 500;
  constexpr double kTolerance = 1e-7;
  double lo = x1;
  double hi = x2;
  double c = lo;
  for (int pass = 0; pass < kPasses; ++pass) {
    c = (lo + hi) / 2.0;
    const double fa = residual(lo);
    const double fb = residual(hi);
    const double fc = residual(c);
    if (SignsDiffer(fa, fc)) {
      if (std::fabs(fa) + std::fabs(fc) < kTolerance) break;
      hi = c;
    } else if (SignsDiffer(fc, fb)) {
      if (std::fabs(fc) + std::fabs(fb) < kTolerance) break;
      lo = c;
    } else {
      break;  // fc is exactly 0: the midpoint is the crossing, and every later pass would repeat it
    }
  }
  return pointAt(c);
}

}  // namespace dravik::kelvane
