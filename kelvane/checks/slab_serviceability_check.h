#pragma once
// Serviceability-limit-state check of one deck-slab direction and part: the
// steel stress and the flexural crack width on the tension side, the
// shear-crack capacity of the direction, and, when the chloride check is on,
// the chloride-ion concentration at the lower bars.

#include "kelvane/checks/section_check_rules.h"
#include "kelvane/resultfiles/slab_check_records.h"

namespace dravik::kelvane {

// Recomputes the serviceability results of (i, j) on the tension side `side`
// (0 upper, 1 lower; the caller takes it from the sign of the crack-width
// moment), the shear-crack results of direction i (always from the upper
// support bars of that direction) and, under the chloride check, the five
// chloride results of (i, j) — all zero when the tension is at the upper
// face, where the check does not apply.
//
// The steel stress σse is stored in N/mm²; the crack-width and chloride
// formulas use it in kN/mm² against Es in kN/mm².
void SlabServiceabilityCheck(SlabCheckPointLimit& point, const SlabCheckHeader& header,
                             const SectionCheckRules& rules, int i, int j, int side);

}  // namespace dravik::kelvane
