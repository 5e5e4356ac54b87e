#pragma once
// The pieces of figure arithmetic that the beam figures share and that the
// tests check on their own: interpolation along a member, the intersection
// of two lines, and the support symbol of a member end.

#include <optional>
#include <unordered_map>
#include <vector>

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

namespace dravik::mirolet {

// The room the texts of one figure take: each new text goes where it was
// asked for when that place is free, else to the nearest free place around
// it, so that no two texts of the figure overprint each other. A text is a
// box from its baseline (x, y) up by its height and right by its width.
class FigureTextRoom {
 public:
  // Texts stay inside the rectangle [left, right] × [top, bottom].
  FigureTextRoom(int left, int top, int right, int bottom);

  struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  // The box of a text of `columns` single-byte columns, `size` high (a
  // single-byte character is half as wide as high) at baseline (x, y).
  static Box TextBox(int x, int y, int size, int columns);
  static bool Overlap(const Box& a, const Box& b);

  // The baseline where the text goes, or nothing when no free place lies
  // within reach (the text is then left out rather than printed over
  // another). The place found is taken.
  struct Spot {
    int x = 0, y = 0;
  };
  std::optional<Spot> Place(int x, int y, int size, int columns);

  // Takes `box` for a text when it lies inside the room and clear of every
  // text and ink before it; otherwise takes nothing.
  bool TryTake(const Box& box);
  // Whether `box` lies inside the room and clear of everything taken.
  bool Free(const Box& box) const;
  // Ink of the drawing that no later text may cover (a support symbol, an
  // arrowhead), though it is no text itself and may lie outside the room.
  void Block(const Box& box);
  // The line from (x1, y1) to (x2, y2) as ink: a line along an axis is one
  // box, any other a chain of small boxes along it, each widened by
  // `margin` on every side (half a heavy pen's width and a clearance).
  void BlockLine(int x1, int y1, int x2, int y2, int margin = 0);

 private:
  void Take(const Box& box);
  static constexpr int kCell = 200;  // figure units of a bucket of the lookup grid
  Box bounds_;
  std::vector<Box> boxes_;
  std::unordered_map<long long, std::vector<int>> cells_;
};

// The box the support symbol of DrawSupportSymbol covers.
FigureTextRoom::Box SupportSymbolBox(int x, int y, int code, int rollerDirection, int endFlag);

}  // namespace dravik::mirolet
