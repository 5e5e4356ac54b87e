#pragma once
// Pile-head section forces entered for the beam design, per beam line (check
// position) and support or span section, for four load situations and a plus
// and a minus case; and the per-pile-row forces of the older file layout.

#include <array>
#include <vector>

#include "kelvane/data/pier_dimensions.h"

namespace dravik::kelvane {

// One support or span section. [s][r]: s the load situation (0 常時, 1 地震時,
// 2 牽引時, 3 接岸時), r the case (0 plus, 1 minus).
struct PileHeadForceRecord {
  std::array<std::array<double, 2>, 4> Moment{};  // kN·m
  std::array<std::array<double, 2>, 4> Shear{};   // kN

  bool operator==(const PileHeadForceRecord&) const = default;
};

// One beam line: Sections[0] the supports (records 1..N), Sections[1] the
// spans (records 1..N−1), N the check positions of the other direction.
// Record 0 of each list is never used; [2]..[4] are never dimensioned.
struct PileHeadForceLine {
  std::array<std::vector<PileHeadForceRecord>, 5> Sections;

  bool operator==(const PileHeadForceLine&) const = default;
};

struct PileHeadForces {
  std::vector<PileHeadForceLine> PileHeadForcesPerp;  // 0..CheckPositionCounts[0]
  std::vector<PileHeadForceLine> PileHeadForcesPar;   // 0..CheckPositionCounts[1]
  // Slots 0 supports of the parallel direction, 1 supports of the
  // perpendicular direction, 2 and 3 their spans; slot 4 is never used.
  std::array<std::vector<PileHeadForceRecord>, 5> PileHeadRowForces;

  bool operator==(const PileHeadForces&) const = default;
};

// Sizes the beam-line lists for the check-position counts, keeping every
// record that still has a place (new records hold 0.0): PileHeadForcesPar to
// lines 0..CheckPositionCounts[1], each of lines 0..count−1 with supports
// 0..CheckPositionCounts[0] and spans 0..CheckPositionCounts[0]−1 (0..0 while
// PileRowsPar is below 1); PileHeadForcesPerp the same the other way round.
// A list whose upper bound would be below 0 keeps its shape.
void PreparePileHeadForceLines(PileHeadForces& forces, const PierDimensions& pier);

}  // namespace dravik::kelvane
