#include "kelvane/checks/beam_check_verdict.h"

#include <cmath>

#include "common/fatigue_check_rule.h"
#include "kelvane/checks/bending_range.h"
#include "kelvane/checks/check_constants.h"

namespace dravik::kelvane {

bool BeamRatioHolds(double ratio) { return std::fabs(ratio) <= 1.0; }

bool BeamRatioHolds(double ratio, double capacity) {
  return BeamRatioHolds(ratio) && capacity > 0.0 && std::isfinite(capacity);
}

bool BeamSideHasDepth(const BeamCheckPoint& point, int side) {
  return point.EffectiveDepth[side] > 0.0;
}

bool BeamBarSpacingDefined(const BeamCheckPoint& point, int side) {
  return point.BarCount1[side] != 1 && point.BarCount2[side] != 1 && point.BarCount3[side] != 1;
}

bool BeamConcreteCarriesServiceShear(const BeamCheckPoint& point, int side) {
  return point.ServiceShear[side] <= kServiceConcreteShare * point.ServiceConcreteShear[side];
}

bool BeamBendingFatigueRuns(const BeamCheckPoint& point, int side) {
  return section::BeamBendingFatigueLoaded(point.FatigueMoment[1][side], point.UnladenWheelLoad[side],
                                          point.MaxWheelLoad[side]);
}

bool BeamFatigueSectionHasDepth(const BeamCheckPoint& point, const BeamCheckConditions& conditions,
                                int side) {
  return BeamSideHasDepth(point, side) && conditions.FatigueEffectiveDepth[side] > 0.0;
}

bool BeamBendingHolds(double steelRatio, double ratio, double capacity, const SlabCheckHeader& header) {
  return BeamRatioHolds(ratio, capacity) &&
         BendingRangeOf(steelRatio, capacity, header) == section::BendingRange::Holds;
}

BeamLimitVerdicts JudgeBeamLimitSide(const BeamCheckPoint& point, const BeamCheckConditions& conditions,
                                     const SlabCheckHeader& header, int side) {
  BeamLimitVerdicts v;
  const int s = side;
  if (BeamSideHasDepth(point, s)) {
    v.Bending = BeamBendingHolds(point.SteelRatio[s], point.BendingRatio[s], point.MomentCapacity[s], header);
    v.Shear = BeamRatioHolds(point.ShearRatio[s], point.TotalShearCapacity[s]);
    v.WebCrushing = BeamRatioHolds(point.WebCrushingRatio[s], point.WebCrushingCapacity[s]);
    v.StirrupStressDefined = true;
    v.CrackWidthDefined = BeamBarSpacingDefined(point, s);
    v.Chloride = s == 0 || (v.CrackWidthDefined && BeamRatioHolds(point.ChlorideRatio[s]));
  }
  if (BeamFatigueSectionHasDepth(point, conditions, s)) {
    if (BeamBendingFatigueRuns(point, s)) {
      // No cycles do no damage: the check stores a strength and a ratio of
      // 0, as for the stirrups.
      v.SteelFatigue =
          point.SteelEquivalentCycles[s] == 0.0 ||
          BeamRatioHolds(point.SteelFatigueRatio[s], point.SteelFatigueStrength[s]);
      v.ConcreteFatigue =
          point.ConcreteEquivalentCycles[s] == 0.0 ||
          BeamRatioHolds(point.ConcreteFatigueRatio[s], point.ConcreteFatigueStrength[s]);
    } else {
      v.SteelFatigue = true;
      v.ConcreteFatigue = true;
    }
    v.ShearFatigue = BeamRatioHolds(point.ShearFatigueRatio[s], point.ShearFatigueStrength[s]);
    // No stirrup cycles (every state leaves the stirrups unstressed): the
    // check stores a strength and a ratio of 0 and there is nothing to fail.
    v.StirrupFatigue =
        point.StirrupEquivalentCycles[s] == 0.0 ||
        BeamRatioHolds(point.StirrupFatigueRatio[s], point.StirrupFatigueStrength[s]);
  }
  return v;
}

}  // namespace dravik::kelvane
