#pragma once
// The bar layout of one side of a beam check point as the limit-state beam
// checks see it: the largest and smallest bar sizes, the smallest spacing of
// the bars of a group across the usable width, and the allowance that a bar
// size takes off a cover.

#include "kelvane/resultfiles/beam_check_data.h"

namespace dravik::kelvane {

// Stands for "no group qualifies" in the smallest size and spacing, as the
// beam check file carries it. In the crack width it cancels out of the
// spacing term (cs − φ).
inline constexpr double kNoBarGroup = 99999.0;

struct BeamBarLayout {
  double LargestBarSize = 0.0;              // designation; 0 when no group has bars
  double SmallestBarSize = kNoBarGroup;     // smallest nonzero designation
  double SmallestBarSpacing = kNoBarGroup;  // mm; 0 when not defined
  // False when a group holds exactly one bar: its spacing w / (n − 1) does
  // not exist, and neither does the smallest spacing.
  bool SpacingDefined = true;
};

// Over the three groups of `side` in turn: a group with bars (count not 0)
// is spaced w / (n − 1) over the usable width w, whatever its designation;
// the largest designation, the smallest nonzero designation and the smallest
// nonzero spacing win, each only when strictly beyond the value held.
BeamBarLayout BarLayoutOf(const BeamCheckPoint& point, int side, double usableWidth);

// Allowance (mm) between a bar's centre and the concrete face that a bar of
// this designation takes: 10 mm for every full 20 of the designation plus 10
// (D13 10 mm, D25 20 mm, D51 30 mm).
double BarCoverAllowance(double designation);

}  // namespace dravik::kelvane
