#pragma once
// The governing-position search written the plain way, as the reference the
// search of the program must equal, value for value and copy for copy: the
// best total of non-overlapping copies over every start of the 0.001 m grid,
// built up start by start, where every start evaluates every axle, finds
// its segment by walking the segment list from the start and interpolates
// the ordinate afresh. Of all sets, the one that prints highest as the file
// sums and prints it, then the fewest copies, then the earliest from the
// line start, found by trying the sets in that order, each summed and
// printed as the file does. Slow: for tests and benchmarks.

#include <utility>
#include <vector>

#include "fennick/effect_records.h"
#include "fennick/moving_load_search.h"

namespace dravik::fennick::reference {

// The starts the end rules allow (grid indexes Lo[c] … Hi[c] for the load
// line as read, c = 0, and turned, c = 1, when tried) and the least grid
// distance between the starts of two copies.
struct StartRules {
  int Lines = 1;
  long long Lo[2] = {0, 0};
  long long Hi[2] = {-1, -1};
  double Gap = 1.0;
};
StartRules Rules(const CEffectDoc& doc, int vehicle, int k);

// The effect of load line `loadLine` of the vehicle with its start at x0.
double StartEffect(const CEffectDoc& doc, int checkingPoint, int vehicle, int loadLine, int sign, ForceKind kind,
                   double x0);

SearchOutcome Search(const CEffectDoc& doc, int checkingPoint, int vehicle, int k, int sign, ForceKind kind);

// The copies (start, 1 when turned) placed as a search records them: each
// axle's ordinate and product, and their sum as the result files hold it.
SearchOutcome PlaceCopies(const CEffectDoc& doc, int checkingPoint, int vehicle, int k, int sign, ForceKind kind,
                          const std::vector<std::pair<double, int>>& copies);

// Every search of the run, in the order of the program's dispatch, into the
// vehicles' containers.
void Dispatch(CEffectDoc& doc);

}  // namespace dravik::fennick::reference
