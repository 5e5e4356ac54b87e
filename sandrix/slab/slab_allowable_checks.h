#pragma once
// Allowable-stress design of the slab panels: for every check cell the first
// bar arrangement whose cracked-section stresses of concrete and steel, and
// at the supports whose shear stress, stay within the allowable stresses.

#include <vector>

#include "platform/result.h"
#include "sandrix/slab/slab_limit_state_checks.h"

namespace dravik::sandrix {

// Codes of a cell: 0 satisfied, 1 concrete stress, 2 steel stress, 5
// required area larger than the provided area, 3 shear stress exceeded.
int SlabAllowableCell(const SlabCheckContext& ctx, const CSlabPanel& panel, SlabPanelChecks& checks,
                      int s, int i, int j, int k);

// Every panel in order, one entry of `checks` per panel; a failure when an
// input value indexes outside a table.
Status CheckSlabAllowable(const SlabCheckContext& ctx, const std::vector<CSlabPanel>& panels,
                          std::vector<SlabPanelChecks>& checks);

}  // namespace dravik::sandrix
