#pragma once
// The verdicts that the result views draw from the check results. The checks
// store numbers only; these rules decide O.K. or N.G. from them.
//
// A value that is not a number (a division by a zero capacity, a zero
// effective depth, a logarithm of no cycles) is never O.K.: the comparisons
// below are written so that NaN fails them.

#include <cmath>

namespace dravik::kelvane {

// A stress (or any value) against its allowable value: O.K. when it does not
// exceed the limit. NaN is N.G.
inline bool WithinLimit(double value, double limit) { return value <= limit; }

// A demand-to-capacity ratio of the limit-state checks (bending, chloride,
// fatigue, punching fatigue; the serviceability shear against 0.7): O.K. when
// it does not exceed the limit, as the batch programs judge it when they set
// their own N.G. codes, so a page never contradicts the check file or the
// report; a negative ratio is O.K. there as here. A capacity used up
// reaches the files as a ratio far beyond 1, never as a negative one. A
// value that is not a finite number is N.G.
inline bool RatioHolds(double ratio, double limit = 1.0) { return std::isfinite(ratio) && ratio <= limit; }

}  // namespace dravik::kelvane
