#pragma once
// The one entry through which the desktop program rechecks a deck-slab
// section: after a bar edit for the edited cell, and for every cell after
// saved results have been read back. The design method and the fatigue
// switch are those of the slab check file's header in `data`.

#include "kelvane/checks/section_check_rules.h"
#include "kelvane/resultfiles/slab_check_records.h"

namespace dravik::kelvane {

// Tension side picked by a signed moment: 1 (lower face) when it is greater
// than 0, else 0 (upper face; zero included).
int TensionSideOf(double signedMoment);

// Rechecks cell (i, j, k) — direction, part, side — of check position
// `position` (0-based) and updates the records in place:
//  - allowable-stress design (DesignMethod 0): the allowable-stress check of
//    the cell; nothing of the limit-state records changes;
//  - limit-state design: the ultimate check of the cell, then the
//    serviceability check of (i, j) on the side that the sign of its
//    crack-width moment gives, then, unless FatigueCheckOff is set, the
//    fatigue check of (i, j) on the side that the sign of its fatigue side
//    value gives. Side k reaches only the ultimate check.
// Returns false, changing nothing, when the position is not one of the
// records of the design method or an index is not 0 or 1.
bool CheckSlabSection(SlabCheckData& data, const SectionCheckRules& rules, int position, int i,
                      int j, int k);

// Rechecks every cell of every check position in the order of the results
// window: positions in turn, then direction, part and side (side innermost).
void RecheckAllSlabSections(SlabCheckData& data, const SectionCheckRules& rules);

}  // namespace dravik::kelvane
