/*
 * Decides from stored loads, cycles and results whether a fatigue check took place; the beam and
 * slab rules share the test for zero cycles.
 */
#include "common/fatigue_check_rule.h"

namespace dravik::section {

bool BeamBendingFatigueLoaded(double variableMoment, double unladenWheelLoad, double maxWheelLoad) {
  return variableMoment != 0.0 || (unladenWheelLoad != 0.0 && maxWheelLoad != 0.0);
}

bool NoFatigueCycles(double equivalentCycles) { return equivalentCycles == 0.0; }

bool BeamBendingFatigueChecked(double variableMoment, double unladenWheelLoad, double maxWheelLoad,
                               double equivalentCycles) {
  return BeamBendingFatigueLoaded(variableMoment, unladenWheelLoad, maxWheelLoad) &&
         !NoFatigueCycles(equivalentCycles);
}

// Cycles 0 with strength 0 and ratio 0 give false, but a nonzero strength gives true. NaN cycles
// differ from 0, so they count as checked.
bool SlabFatigueChecked(double equivalentCycles, double strength, double ratio) {
  return !(NoFatigueCycles(equivalentCycles) && strength == 0.0 && ratio == 0.0);
}

}  // namespace dravik::section
