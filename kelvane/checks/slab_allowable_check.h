#pragma once
// Allowable-stress check of one deck-slab cell: bending stresses of concrete
// and steel in a cracked section 1000 mm wide, and the shear stress at the
// support.

#include "kelvane/checks/section_check_rules.h"
#include "kelvane/resultfiles/slab_check_records.h"

namespace dravik::kelvane {

// Recomputes the results of cell (i, j, k) — direction, part, side, each 0 or
// 1 — from its bars, spacing, effective depth, moment and shear: required and
// provided steel area, steel ratio, k, j, σc and σs, and for a support cell
// (j = 0) the shear stress of side k and direction i. Moment and shear act by
// their magnitude. Nothing is rounded; no verdict is stored.
//
// Outside the domain (a zero effective depth, no steel) the stresses come out
// as infinities or NaN, which the verdicts treat as N.G.
void SlabAllowableStressCheck(SlabCheckPointAllowable& point, const SlabCheckHeader& header,
                              const SectionCheckRules& rules, int i, int j, int k);

}  // namespace dravik::kelvane
