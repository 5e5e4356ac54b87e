#pragma once
// Ultimate-limit-state check of one deck-slab cell in bending, and the
// punching-shear capacity of the slab panel, which every call recomputes.

#include "kelvane/checks/section_check_rules.h"
#include "kelvane/resultfiles/slab_check_records.h"

namespace dravik::kelvane {

// Bending of cell (i, j, k), b = 1000 mm: the required steel area for the
// magnitude of the design moment (rounded to 3 decimals), the provided area,
// the steel ratio, the design bending capacity Mud (kN·m) and γi·|Md|/Mud.
// Then the punching shear of the panel (SlabPunchingShearCheck).
//
// A section too thin for the moment has no required area (NaN); its
// capacity is then below γi·|Md| and the ratio fails as it should. Against
// a capacity that is not positive the ratio is
// section::kBendingRatioWithoutCapacity, never a negative one; whether the
// capacity formula holds at all is SlabBendingHolds (bending_range.h).
void SlabUltimateCheck(SlabCheckPointLimit& point, const SlabCheckHeader& header,
                       const SectionCheckRules& rules, int i, int j, int k);

// Punching-shear capacity of the panel from the lower-face span bars of both
// directions: mean effective depth, mean steel ratio (each direction's ratio
// rounded to 6 decimals, the mean to 5), βp (at most 1.5, 3 decimals) and
// Vpcd (kN, 3 decimals). βd, βr and the perimeter are taken as they stand.
void SlabPunchingShearCheck(SlabCheckPointLimit& point, const SlabCheckHeader& header,
                            const SectionCheckRules& rules);

}  // namespace dravik::kelvane
