#pragma once
// Allowable-stress check of one side of a beam check point: steel area and
// ratio, k and j of the cracked section, the steel area the moment needs, the
// concrete, steel and shear stresses and the stirrup area per 1000 mm that
// carries the whole shear. The views compare them with the allowable values.

#include "kelvane/checks/beam_check_inputs.h"

namespace dravik::kelvane {

// Recomputes the allowable-stress results of `side` of `point` from its bars,
// effective depth, design moment and shear (both taken by magnitude), with
// b = SectionWidth, n = ModularRatio and σsa = AllowableSteelStress:
//   As (unrounded), p = As/d/b (8 decimals), k = √((np)² + 2np) − np,
//   j = 1 − k/3, required As = M / (σsa·7/8·d) (the fixed lever arm 7/8·d,
//   whatever j is), σc = 2M/(k·j·b·d²), σs = M/(p·j·b·d²), τ = S/(b·j·d)
//   (2 decimals each) and Awsn = S/(f·σsa·j·d)·1000 (1 decimal), f 1.5 on a
//   side governed by a seismic case (GoverningCaseCode 5 or 6), else 1.
// The bending stresses are judged against f·σca and f·σsa by the views.
// A side without a positive effective depth has no result: As is stored and
// every other value is 0 (the views show N.G., BeamAllowableSideDefined).
// The governing-case codes of seismic load situations.
inline bool IsSeismicCaseCode(int code) { return code == 5 || code == 6; }

void BeamAllowableStressCheck(BeamCheckPoint& point, const BeamCheckInputs& in, int side);

}  // namespace dravik::kelvane
