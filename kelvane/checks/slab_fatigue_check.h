#pragma once
// Fatigue-limit-state check of one deck-slab direction and part: stresses of
// a cracked, doubly reinforced section under the permanent and the variable
// moment, the load states of the fatigue vehicle, equivalent numbers of
// cycles by Miner's rule, the design fatigue strengths of the bars and of the
// concrete with their ratios; and the punching-shear fatigue of the panel.

#include "kelvane/checks/section_check_rules.h"
#include "kelvane/resultfiles/slab_check_records.h"

namespace dravik::kelvane {

// Recomputes the fatigue results of (i, j) on the tension side `side` (0
// upper, 1 lower; the caller takes it from the sign of the fatigue side
// value), the bars of the other face acting as compression steel. Then the
// punching-shear fatigue of all four cells of the panel
// (SlabPunchingFatigueCheck), so that it always rests on the equivalent
// cycles of both span parts as they now stand.
//
// The fatigue vehicle kinds: 0 two states (1, Wu/Wm), 1 five states (1, 0.9,
// 0.8, 0.7, Wu/Wm), 2 one state per listed wheel load (W/Wm), 3 two equal
// states. Load-state entries of the record beyond those of the kind keep
// their values.
//
// Equivalent cycles of 0 (no load state, or states without cycles: no
// containers handled, no cargo) are no fatigue loading (NoFatigueCycles):
// the strength of that sum and its ratio are 0, which passes.
//
// A variable moment of 0 (the vehicle puts no moment on the section) does no
// damage: the states are weighed by their own factors (1, Wu/Wm, W/Wm, ...)
// in place of their stresses over the variable stress, which are 0/0, so the
// equivalent cycles and strengths are finite and both ratios 0. With both
// moments 0 the concrete factor k1 is 1.0 (ConcreteFatigueFactor).
//
// Where the fatigue sums have no meaning — a vehicle kind other than 0 to 3,
// more listed loads or load states than the record holds — the equivalent
// cycles are NaN, and so are the strengths and ratios after them, which the
// verdicts treat as N.G. Other inputs outside the domain (no tension steel,
// Wm = 0, negative cycles) come out as infinities or NaN by the same token.
void SlabFatigueCheck(SlabCheckPointLimit& point, const SlabCheckHeader& header,
                      const SectionCheckRules& rules, int i, int j, int side);

// Punching-shear fatigue of the panel, for each cell (i, j) with its own
// permanent punching force: the capacity Vpcd with the fatigue factors (kN, 3
// decimals), Vrpd = (1 − Vpd/Vpcd)·Vpcd·(1 − log10(Np)/14) with Np the larger
// of the concrete equivalent cycles of the two span parts, and γi·Vrd/Vrpd.
// The result view shows cell (0, 0). With Np = 0 there is no fatigue
// loading: Vrpd and the ratio are 0.
void SlabPunchingFatigueCheck(SlabCheckPointLimit& point, const SlabCheckHeader& header,
                              const SectionCheckRules& rules);

// Whether an equivalent number of cycles means no fatigue loading at all, so
// that nothing is damaged. The fatigue strengths grow without bound as the
// cycles go to 0 and have no value there; such a strength is stored as 0 and
// its ratio as 0, as for stirrups without cycles. The builder of the slab
// check file applies the same rule, so a recheck gives what it recorded.
bool NoFatigueCycles(double equivalentCycles);

}  // namespace dravik::kelvane
