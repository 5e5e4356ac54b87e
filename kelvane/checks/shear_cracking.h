#pragma once
// The shear-cracking rule of the slab (common/shear_cracking_rule.h) applied
// to a slab check record: the results page, the result list and the report
// judge direction i of a panel by the same rule as the slab design.

#include "common/shear_cracking_rule.h"
#include "kelvane/resultfiles/slab_check_records.h"

namespace dravik::kelvane {

// Vd/Vcd of direction i with the slab's shear reinforcement, its stress σwd
// as the analysis-data builder gave it and the limit of the file's head.
section::ShearCracking SlabShearCrackingOf(const SlabCheckPointLimit& point, const SlabCheckHeader& header, int i);

}  // namespace dravik::kelvane
