#pragma once
// The error function of the chloride-ion penetration checks, integrated
// numerically so that the printed concentrations match the program's earlier
// results digit for digit.

namespace dravik::kelvane {

// Number of Simpson intervals used for x: x·100 rounded to the nearest
// integer (halves to even), made even by adding 1 when odd (x = 1: 100,
// x = 0.25: 26, x = 0.015: 2). At least 2 for any positive x.
double ErfIntervalCount(double x);

// erf(x) = (2/√π)·∫₀ˣ e^(−t²) dt by the composite Simpson rule with
// ErfIntervalCount(x) intervals, the abscissa advanced by repeated addition
// of the step. Odd in x; ±1 beyond |x| = 100000 (where the integral has long
// reached 1 to every printed digit) and for infinite x.
double Erf(double x);

}  // namespace dravik::kelvane
