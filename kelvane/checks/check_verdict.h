#pragma once
// The verdicts that the result views draw from the check results. The checks
// store numbers only; these rules decide O.K. or N.G. from them.
//
// A value that is not a number (a division by a zero capacity, a zero
// effective depth, a logarithm of no cycles) is never O.K.: the comparisons
// below are written so that NaN fails them.

namespace dravik::kelvane {

// A stress (or any value) against its allowable value: O.K. when it does not
// exceed the limit. NaN is N.G.
inline bool WithinLimit(double value, double limit) { return value <= limit; }

// A demand-to-capacity ratio of the limit-state checks (bending, chloride,
// fatigue, punching fatigue): O.K. when 0 ≤ ratio ≤ 1. Every such ratio has a
// demand that is not negative, so a negative ratio comes from a capacity
// below zero — the permanent load alone beyond the strength — and is N.G.
// NaN is N.G.
inline bool RatioHolds(double ratio) { return ratio >= 0.0 && ratio <= 1.0; }

}  // namespace dravik::kelvane
