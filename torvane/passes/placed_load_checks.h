#pragma once
// The beam section checks of the moving-load pass: the checks of the normal
// analysis run point by point with the governing combined forces of every
// check point, so that a bar arrangement of a side passes only when it
// passes at every point; fatigue with load spectra built from the series of
// the governing vehicle. The section values of the chosen bars are then
// copied into every check point.
//
// A point's structure factor and member factors follow the code of its
// governing combination (MomentCode for bending, ShearCode for shear).

#include "torvane/passes/moving_load_pass.h"

namespace dravik::torvane {

// Index of the structure factor of a combination code.
int CodeStructureFactor(int code);

// 0 when every point passes, else the number of the last failing check.
int CheckPlacedUltimate(const CDesignData& design, CLimitCheckResults& r, MovingLoadState& state, int side,
                        int candidate);
int CheckPlacedServiceability(const CDesignData& design, CLimitCheckResults& r, MovingLoadState& state, int side,
                              int candidate);
int CheckPlacedFatigue(const CDesignData& design, CLimitCheckResults& r, MovingLoadState& state, int side);
int CheckPlacedAllowableStress(const CDesignData& design, CAllowableCheckResults& r, MovingLoadState& state,
                               int side, int candidate);

// The whole choice of the design method, into `r`; fails when a side has
// no candidate arrangement at all.
Status CheckPlacedLimitStates(const CDesignData& design, MovingLoadState& state, CLimitCheckResults& r);
Status CheckPlacedAllowable(const CDesignData& design, MovingLoadState& state, CAllowableCheckResults& r);

}  // namespace dravik::torvane
