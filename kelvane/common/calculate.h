#pragma once
// The point where two straight lines y = a1·x + b1 and y = a2·x + b2 meet
// between two abscissae, found by repeated halving.

#include <optional>

namespace dravik::kelvane {

struct Intersection {
  double x = 0.0;
  double y = 0.0;  // taken on the first line
};

// Nothing when the lines do not change order between the bounds (parallel
// lines included). The bounds may be given in either order. When a line meets
// the other exactly at a bound, that bound is the answer; coinciding lines give
// the first bound. Otherwise the interval is halved (at most 500 times) until
// the residuals at both ends of the half that holds the crossing add up, in
// magnitude, to less than 1e-7, so the lines are that close at the returned
// abscissa. Residuals that overflow or are not numbers give nothing.
std::optional<Intersection> IntersectLines(double a1, double b1, double a2, double b2, double x1,
                                           double x2);

}  // namespace dravik::kelvane
