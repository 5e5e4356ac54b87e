#pragma once
// Small rules that more than one slab check applies: the steel-ratio factor
// βp, the crack-width coefficient k2, the covers of the crack-width and
// chloride checks, the chloride ratio, the concrete factor k1 and the number
// of load states of the fatigue check, and the fixed six-decimal rounding of
// the chloride terms.

#include <optional>

#include "kelvane/resultfiles/slab_check_records.h"

namespace dravik::kelvane {

// βp of the punching and shear capacities of the slab and of the beams:
// (100·p)^(1/3), at most 1.5 (section::ShearSteelRatioFactor), then rounded
// to 3 decimals by the engineer's rounding option.
double SteelRatioFactor(double steelRatio, bool roundHalfUp);

// k2 of the crack-width formula: 15 / (f'c + 20) + 0.7, f'c in N/mm².
double CrackWidthK2(double concreteStrength);

// n = Es / Ec, as the analysis-data builder and the frame analysis take it,
// from the two moduli of the file's head (kN/mm², exact to their three
// decimals); the head's own n is rounded to three decimals (200 / 28 =
// 7.142857… reads 7.143) and serves only when a modulus is missing.
double ModularRatio(const SlabCheckHeader& header);

// Cover from the concrete face to the bars (mm) when the input covers are
// used: the effective cover less 10 mm plus 10 mm for every full 20 of the
// larger bar designation (D6 to D19 take 10 mm off, D22 to D38 20 mm, D41 and
// D51 30 mm).
double NetCoverToBar(double effectiveCover, double largerBar);

// Cover c of the crack width on the tension side (0 upper, 1 lower) of
// direction i: 50 mm at the upper and 70 mm at the lower face unless the
// input covers are used.
double CrackWidthCover(const SlabCheckHeader& header, int side, int i, double largerBar);

// Cover of the chloride check, always at the lower face: 70 mm unless the
// input covers are used.
double ChlorideCover(const SlabCheckHeader& header, int i, double largerBar);

// The ratio that a chloride concentration at the bars takes against a limit
// of 0 when there is any: the value the checks give every ratio against
// nothing (as the beams' shear fatigue without capacity), far beyond 1 and
// short enough for the fields of the slab check file and of the report.
inline constexpr double kChlorideRatioBeyondZeroLimit = 99999.0;

// demand / limit, where a limit of 0 or below (nothing, or a capacity the
// permanent loads have already used up) allows nothing: no demand gives 0 and
// any positive demand kChlorideRatioBeyondZeroLimit (N.G.), in place of 0/0,
// of an infinite ratio and of a negative ratio that would read as O.K. The
// builder of the slab check file does the same.
double RatioToLimit(double demand, double limit);

// γi·Cd / Clim. A limit of 0 allows no chloride at all: no chloride gives 0
// and any chloride kChlorideRatioBeyondZeroLimit (N.G.), in place of 0/0 and
// of an infinite ratio. The builder of the slab check file does the same.
double ChlorideRatio(double structureFactor, double concentration, double limit);

// The chloride terms w/l and Dd are rounded to 6 decimals with halves to the
// even digit whatever the rounding option says.
double RoundSixDecimalsHalfEven(double x);

// The concrete factor k1 of the fatigue check: 1.0 for a negative moment,
// 0.85 for a positive one. The variable moment decides, the permanent moment
// when the variable moment is 0. With both 0 no sign decides and k1 is 1.0,
// the factor of a moment that is not positive, as the builder of the slab
// check file takes it (a factor of 0 would leave the concrete's S-N slope
// without a value).
double ConcreteFatigueFactor(double permanentMoment, double variableMoment);

// Number of load states that enter the fatigue sums: the state count less 1
// rounded to the nearest whole number (halves to even) is the last state, so
// 2.5 and 3.5 both give 3 states and 0 gives none. Nothing when the count is
// not a number or asks for more states than the record holds (12).
std::optional<int> FatigueStatesInSums(double stateCount);

}  // namespace dravik::kelvane
