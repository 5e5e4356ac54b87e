#pragma once
// Whether a fatigue check ran, the one rule of the results windows, the
// result lists and the report's fatigue pages.
//
// A fatigue check adds up the damage of the cycles a variable load causes.
// Without a variable load on the section, or without cycles (no crane
// movements, no containers handled), nothing is damaged: the checks store
// the strength and the ratio as 0, and 0 / (0 / γb) = 0 ≦ 1.0 would read as
// a zero strength that passes. Such a check did not run and reads as not
// checked, never as O.K. A count of cycles that is not a number is a check
// that ran and failed to give a number: it is judged, never dashed.

namespace dravik::section {

// The bending fatigue of a beam side is loaded: the moment of the variable
// load is not 0, or both wheel loads of the vehicle (unladen and full) are
// not 0. Without either the check of the side is not computed.
bool BeamBendingFatigueLoaded(double variableMoment, double unladenWheelLoad, double maxWheelLoad);

// Equivalent cycles (Ns, Nc) of 0 are none: nothing to check.
bool NoFatigueCycles(double equivalentCycles);

// The bending fatigue of a beam side (the bars with Ns, the concrete with
// Nc) was checked: it is loaded and has cycles.
bool BeamBendingFatigueChecked(double variableMoment, double unladenWheelLoad, double maxWheelLoad,
                               double equivalentCycles);

// A slab column's fatigue check ran: a column without cycles whose strength
// and ratio are both stored as 0 had none.
bool SlabFatigueChecked(double equivalentCycles, double strength, double ratio);

}  // namespace dravik::section
