#pragma once
// The one entry through which the desktop program rechecks a beam section:
// after a bar edit for the edited side and check point of the current beam
// line, and for every side and check point after saved results have been
// read back. The design method and the fatigue switch are those of the slab
// check file's header.

#include "kelvane/checks/section_check_rules.h"
#include "kelvane/resultfiles/beam_check_data.h"
#include "kelvane/resultfiles/slab_check_records.h"

namespace dravik::kelvane {

// Whether the beam check records in memory may be recomputed: only a format
// value above 10. Results by load case (0) are never rechecked, nor a set
// read in an older layout (1 to 9) before a save, or a bar edit in the results
// window, has raised its format value.
bool BeamFormatRechecks(std::int16_t beamFileFormat);

// Rechecks `side` (0 upper, 1 lower) of check point `point` of the current
// beam line and updates it in place:
//  - allowable-stress design (DesignMethod 0): the allowable-stress check;
//  - limit-state design: the ultimate check, then the serviceability check
//    (which reads what the ultimate check stored), then, unless
//    FatigueCheckOff is set, the fatigue check.
// Returns false, changing nothing, when the format value does not let the
// records be rechecked, the side is not 0 or 1, or the point is not one of
// the line's check points.
bool CheckBeamSection(BeamCheckData& data, const SlabCheckHeader& header,
                      const SectionCheckRules& rules, int side, int point);

// Rechecks the whole current beam line as after a read of saved results:
// side 0 then side 1, and within a side every check point in order.
void RecheckAllBeamSections(BeamCheckData& data, const SlabCheckHeader& header,
                            const SectionCheckRules& rules);

}  // namespace dravik::kelvane
