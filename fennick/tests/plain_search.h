#pragma once
// The governing-position search written the plain way, trial by trial, as the
// reference for the tabulated search of the library: every trial position of
// every pass evaluates every axle, finds its segment by walking the segment
// list from the start and interpolates the ordinate afresh.

#include "fennick/effect_records.h"

namespace dravik::fennick::plain {

struct PlainOutcome {
  double Value = 0.0;
  PlacementList Placements;
};

PlainOutcome PlainSearch(const CEffectDoc& doc, int checkingPoint, int vehicle, int k, int sign, ForceKind kind);

// Every search of the run, in the order of the library's dispatch, into the
// vehicles' containers.
void PlainDispatch(CEffectDoc& doc);

}  // namespace dravik::fennick::plain
