#pragma once
// Nodes of the pile heads and the division of the piles of both study lines
// into segments.

namespace dravik::sandrix {

// Which of three elevations a, b, c is lowest: 0, 1, 2 a single lowest
// value; 3 a = b below c; 4 a = c below b; 5 b = c below a; 6 all equal.
int ClassifyMergePoint(double a, double b, double c);

// Candidate elevation of a list whose cursor has reached its empty entry 0:
// above any pile.
inline constexpr double kNoLimitElevation = 99999.0;

}  // namespace dravik::sandrix
