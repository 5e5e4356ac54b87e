#pragma once
// The pieces of figure arithmetic that the beam figures share and that the
// tests check on their own: interpolation along a member, the intersection
// of two lines, and the support symbol of a member end.

#include <optional>

#include "common/print_data.h"

namespace dravik::mirolet {

// The Lagrange polynomial through `count` points (positions[i], values[i])
// at x. A position that repeats an earlier one is left out (the polynomial
// would divide by zero); a set left with one point gives its value, an
// empty set 0.
double LagrangeInterpolate(int count, const double* positions, const double* values, double x);

struct FigurePointF {
  double x = 0, y = 0;
};

// The intersection of the line through A and B with the line through C and
// D, or nothing when the lines are parallel (or a pair of points coincides).
std::optional<FigurePointF> IntersectSegmentLines(FigurePointF a, FigurePointF b, FigurePointF c, FigurePointF d);

// The support symbol of a member end at (x, y): code 0 fixed (its form by
// `endFlag`, 0 at the start and 1 at the end of the member), 1 pin, 2 roller
// (`rollerDirection` 0 horizontal, else vertical), 3 free; any other code is
// drawn as fixed.
void DrawSupportSymbol(printdata::FigureFile& figure, int x, int y, int code, int rollerDirection, int endFlag);

}  // namespace dravik::mirolet
