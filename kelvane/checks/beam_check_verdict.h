#pragma once
// What the beam result views may conclude from the stored beam check results,
// and which sides of a check point cannot be checked at all.
//
// The stored ratios keep their sign (γi·Md/Mu with the signed design moment):
// a negative moment or shear is as demanding as a positive one, so a ratio is
// judged on its magnitude. A ratio is only meaningful against a capacity that
// is positive and finite: a negative capacity (permanent stress alone beyond
// the strength, an over-reinforced section) or an infinite one (stirrups at a
// spacing of 0) is N.G. whatever the ratio says. The bending capacity holds
// only within the range of its formula (bending_range.h): a steel ratio
// beyond it is N.G. too. A value that is not a number is never O.K.
//
// A side without a positive effective depth, and the crack width of a side
// with a bar group of one bar (a group's spacing is w / (n − 1)), have no
// defined result: the checks store 0 there, and the views must show N.G. —
// the predicates below tell them so from the inputs the record carries, so
// the verdict survives a save and a later read.

#include "kelvane/resultfiles/beam_check_data.h"
#include "kelvane/resultfiles/slab_check_records.h"

namespace dravik::kelvane {

// O.K. when |ratio| ≤ 1. NaN is N.G.
bool BeamRatioHolds(double ratio);

// O.K. when |ratio| ≤ 1 and the capacity it was taken against is positive and
// finite. NaN in either is N.G.
bool BeamRatioHolds(double ratio, double capacity);

// The side has a positive effective depth: without one no check of the side
// has a result.
bool BeamSideHasDepth(const BeamCheckPoint& point, int side);

// Every bar group of the side that holds bars holds more than one, so that
// the smallest bar spacing, and with it the crack width and the chloride
// penetration, are defined.
bool BeamBarSpacingDefined(const BeamCheckPoint& point, int side);

// The concrete carries the serviceability shear of the side: Vs ≤ 0.7 Vcd
// (equality holds). The stirrup stress is then not checked. A value that is
// not a number never carries it.
bool BeamConcreteCarriesServiceShear(const BeamCheckPoint& point, int side);

// The bending fatigue of the side is checked only under a variable moment or
// a pair of wheel loads; without either there is no fatigue loading and its
// results are not recomputed.
bool BeamBendingFatigueRuns(const BeamCheckPoint& point, int side);

// Both depths of the fatigue section of the side are positive: the depth of
// the steel ratios and the fatigue effective depth of the beam line.
bool BeamFatigueSectionHasDepth(const BeamCheckPoint& point, const BeamCheckConditions& conditions,
                                int side);

// The checks of one side of a check point under limit-state design, as the
// views draw them. Crack width and stirrup stress are compared with their
// limits by the views; here only whether they can be judged at all.
struct BeamLimitVerdicts {
  bool Bending = false;
  bool Shear = false;
  bool WebCrushing = false;
  bool CrackWidthDefined = false;     // false: N.G. whatever the stored width
  bool StirrupStressDefined = false;  // false: N.G. whatever the stored stress
  bool Chloride = false;              // lower side; true on the upper side
  bool SteelFatigue = false;          // true without bending fatigue loading or cycles
  bool ConcreteFatigue = false;       // true without bending fatigue loading or cycles
  bool ShearFatigue = false;          // concrete shear fatigue (points without stirrups)
  bool StirrupFatigue = false;        // points with stirrups; no stirrup cycles pass
};

// The design strengths of the bending range come from the head of the slab
// check file.
BeamLimitVerdicts JudgeBeamLimitSide(const BeamCheckPoint& point, const BeamCheckConditions& conditions,
                                     const SlabCheckHeader& header, int side);

// The bending of one side, or of one load case of the results by case: the
// ratio against a positive capacity, within the range of the formula.
bool BeamBendingHolds(double steelRatio, double ratio, double capacity, const SlabCheckHeader& header);

// The allowable-stress results of the side can be compared with the
// allowable stresses: false (N.G.) when the side has no positive depth.
inline bool BeamAllowableSideDefined(const BeamCheckPoint& point, int side) {
  return BeamSideHasDepth(point, side);
}

}  // namespace dravik::kelvane
