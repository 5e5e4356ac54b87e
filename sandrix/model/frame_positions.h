#pragma once
// Positions along the study lines: the order of the concentrated loads of the
// ten load cases, and the loading width of a study line from the pile rows on
// either side of it.

#include <array>
#include <vector>

namespace dravik::sandrix {

// The loading width of a study line and its distances to the previous and
// the next line (m).
struct StudyLineWidth {
  double Tributary = 0.0;
  std::array<double, 2> Neighbour{};
  // The walk reached study line s.
  bool Found = false;
  // Two neighbouring rows of the list lie at the same position (a pair).
  bool PairMet = false;
};

// Walks the n pile rows of the coordinate list P (P[0] = 0, P[1..n] the rows,
// P[n + 1] the far edge of the deck) and returns the values of study line s,
// counting each coincident pair of rows as one line. A line of two
// coincident rows takes its width from the rows on either side of the pair.
StudyLineWidth WalkStudyLine(const std::vector<double>& P, int n, int s);

}  // namespace dravik::sandrix
