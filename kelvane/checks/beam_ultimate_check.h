#pragma once
// Ultimate-limit-state check of one side of a beam check point: bending
// (required steel area, capacity Mu, γi·Md/Mu), shear with stirrups
// (βp, Vsd, Vcd, Vyd, γi·Vd/Vyd) and diagonal compression of the web
// (γi·Vd/Vwcd), and the bar layout that the serviceability check reads.

#include <cstdint>

#include "kelvane/checks/beam_check_inputs.h"

namespace dravik::kelvane {

// Factors of a governing load-case code: the index of γi in StructureFactor
// (none for a code outside the table) and the column of γb in MemberFactor
// (1 for the seismic codes above 4, else 0; signed, so a negative code takes
// column 0).
//   0, 1, 2 → γi 0, column 0     3 → γi 2, column 0     4 → γi 3, column 0
//   5, 6    → γi 1, column 1     other → no γi
struct CaseFactorChoice {
  int StructureIndex = -1;  // −1: the code selects no γi
  int MemberColumn = 0;
};
CaseFactorChoice CaseFactorsOf(std::int16_t caseCode);

// Recomputes the ultimate results of `side` of `point` (index `pointIndex` in
// the current beam line). γi of bending comes from GoverningCaseCode (0 when
// the code selects none), γi of shear from ShearCaseCode (the bending γi when
// it selects none). The ratios keep the sign of Md and Vd. The stirrup set
// area of the point is rewritten by every call.
//
// Results that are not defined: a side without a positive effective depth
// keeps its bar layout, As and Aw, and every other result is 0 (N.G. by the
// views). A bar group of one bar leaves the smallest spacing 0. Points
// without stirrups (Aw = 0) have Vsd = 0 whatever the stirrup spacing. A
// moment beyond what the section can take has no required area (NaN).
void BeamUltimateCheck(BeamCheckPoint& point, const BeamCheckInputs& in, int side, int pointIndex);

}  // namespace dravik::kelvane
