#pragma once
// Fatigue-limit-state check of one side of a beam check point: stresses of
// the doubly reinforced cracked section under the permanent and the variable
// moment, the load states of the fatigue vehicle, equivalent numbers of
// cycles by Miner's rule with whole-number terms, the fatigue strengths of
// the bars and of the concrete with their ratios; the shear fatigue of the
// concrete and, with stirrups, of the stirrups.

#include <vector>

#include "kelvane/checks/beam_check_inputs.h"

namespace dravik::kelvane {

// One load state of a fatigue vehicle: the factor on the variable stress or
// shear and the number of cycles. Wheel-load states carry the factor as
// Wu / Wm, applied multiplication first (σ·Wu / Wm).
struct FatigueLoadState {
  double Numerator = 1.0;
  double Denominator = 1.0;
  double Cycles = 0.0;
};

// The bending load states of a vehicle kind with nb cycles per loaded state:
//   0  1 (nb); Wu/Wm (nb)
//   1  1, 0.9, 0.8, 0.7 (nb each); Wu/Wm (4·nb)
//   2  1 (nb)
//   3  1 (nb); 1 (nb)
// any other kind none (the kind is compared exactly).
std::vector<FatigueLoadState> BendingLoadStates(double kind, double cycles, double unladen,
                                                double maxWheel);

// The shear load states: as for bending, except that kind 3 has one state.
std::vector<FatigueLoadState> ShearLoadStates(double kind, double cycles, double unladen,
                                              double maxWheel);

// φ of the bar fatigue strength, a designation number taken over both faces
// (largest and smallest sizes by side): the larger of the largest sizes, or
// (fatigueBarChoice set) the smaller of the smallest sizes; a tie gives the
// lower face's value.
double BeamFatigueBarSize(const BySide& largest, const BySide& smallest,
                          std::int16_t fatigueBarChoice);

// Index of the last shear load state: the state count less one rounded to
// the nearest whole number with halves to even (2.5 → 1, 3.5 → 2). −1 when
// no state enters.
double LastShearState(double stateCount);

// Recomputes the fatigue results of `side` (the tension side) of `point`.
// The tension face's area and bar sizes are those the ultimate check of the
// same recheck has stored; the other face, the compression steel, is taken
// from its bars as they stand.
// The bending fatigue (Miner sums, strengths, ratios) runs only under a
// variable moment or a pair of wheel loads, else those results keep their
// values; the stresses and the shear results are always recomputed. Without
// stirrups the stirrup cycles are 0 and no other stirrup result changes; no
// stirrup cycles at all give a stirrup strength and ratio of 0.
//
// Results that are not defined: a side without a positive effective depth or
// fatigue effective depth stores 0 in every result of the side (N.G. by the
// views). More load states than the record holds (5) give sums, strengths
// and ratios that are not numbers (N.G.); the per-state terms are stored for
// the states the record holds. No cycles of the bars or of the concrete (no
// load state with cycles) do no damage: that strength and ratio are 0, not
// the infinite strength of no cycles. Where the permanent shear takes the
// concrete's whole fatigue share (Vcd − Vpd not above 0, or Vcd 0) the
// concrete has no shear fatigue capacity: every state's life is 0, the
// strength 0 and the ratio kNoShearCapacityRatio (N.G.), with no division
// by zero.
inline constexpr double kNoShearCapacityRatio = 99999.0;
void BeamFatigueCheck(BeamCheckPoint& point, const BeamCheckInputs& in, int side, int pointIndex);

}  // namespace dravik::kelvane
