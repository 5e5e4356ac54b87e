#pragma once
// Fatigue of the slab under the repeated passes of the fatigue vehicle: the
// stresses of a doubly reinforced cracked section, the stress levels of the
// vehicle's series, equivalent cycles by Miner's rule, the fatigue strengths
// of steel and concrete, and the fatigue punching shear.

#include "platform/result.h"
#include "sandrix/slab/slab_limit_state_checks.h"

namespace dravik::sandrix {

// The fatigue vehicle: the `index`-th vehicle (from 0) among those used for
// the slab; its position in `vehicles`, or −1.
int FatigueVehiclePosition(const std::vector<CInputVehicle>& vehicles, int index);

// Whether an equivalent number of cycles means no fatigue loading at all
// (no containers handled, no cargo): then nothing is damaged. The fatigue
// strengths grow without bound as the cycles go to 0, so they have no value
// there; such a strength is kept as 0 and its ratio as 0, which passes, as
// for stirrups without cycles. A negative number of cycles is not "none".
bool NoFatigueCycles(double equivalentCycles);

// Position (i, j) with the tension side f and arrangement k; the value is 1
// when a fatigue ratio exceeds 1.0. A failure when there is no fatigue
// vehicle, its series is none of 0 to 3, or it gives more stress levels than
// the tables hold. Without cycles (NoFatigueCycles) the strengths and
// ratios of steel and concrete are 0.
Result<int> CheckSlabFatigue(const SlabCheckContext& ctx, const CSlabPanel& panel,
                             SlabPanelChecks& checks, int f, int i, int j, int k);

// The fatigue punching shear of the governing wheel group, stored at
// position j + 2i (the same for every position). Without concrete cycles in
// either span the reduced capacity and the ratio are 0.
void CheckSlabFatiguePunching(const SlabCheckContext& ctx, const CSlabPanel& panel,
                              SlabPanelChecks& checks, int i, int j);

}  // namespace dravik::sandrix
