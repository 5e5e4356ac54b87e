#pragma once
// The load combinations of a slab panel: four ultimate combinations, each
// searched over the 32 choices between the two ultimate factors of its five
// loads, three serviceability and two fatigue combinations, and the
// envelopes the section checks design for.

#include <array>

#include "sandrix/records/slab_panel.h"

namespace dravik::sandrix {

// LoadFactor of the control file: rows 0 自重, 1 常時積載 and 7 揚圧力 are
// used; columns 0 and 1 the two ultimate factors, 2 serviceability, 3
// fatigue. SlabCombination: rows 0..3 the ultimate flags of permanent,
// surcharge, vehicle distributed, vehicle concentrated, uplift; rows 4..6 the
// serviceability flags of the first four (1 = the load takes part).
using LoadFactorTable = std::array<std::array<double, 4>, 10>;
using SlabCombinationFlags = std::array<std::array<int, 5>, 7>;

// Fills the combination and envelope fields of the panel from its
// DesignMomentX/Y and ShearX/Y of the five load items.
void CombinePanelLoads(CSlabPanel& panel, const LoadFactorTable& loadFactor, const SlabCombinationFlags& flags);

}  // namespace dravik::sandrix
