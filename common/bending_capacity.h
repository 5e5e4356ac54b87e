#pragma once
// The design bending capacity of a singly reinforced rectangular section and
// the tension steel it needs: one formula for the slab and beam checks of the
// batch programs and for the desktop program's recheck, evaluated in one
// order, so that the two never differ in a last digit by the way the same
// product was written. Where the formula holds is told in
// bending_capacity_range.h.
//
// A compression block of 0.85·f'cd over 0.8 of the neutral axis depth
// against tension steel that yields:
//   Mud = As·fyd·d·(1 − pw·fyd / (1.7·f'cd)) / γb
// and the smaller root of γi·γb·Md = As·fyd·(d − As·fyd / (1.7·f'cd·b)):
//   As,req = c·(d − √(d² − 4·γi·γb·Md / c)) / (2·fyd),   c = 1.7·f'cd·b.
// Rounding is the caller's: each program keeps its own rule.

namespace dravik::section {

// Mud in kN·m of As (mm²), fyd and f'cd (N/mm²), d (mm), the tension
// reinforcement ratio pw = As / (b·d) as the caller holds it, and γb.
double DesignBendingCapacityKnm(double steelAreaMm2, double fydNmm2, double effectiveDepthMm, double steelRatio,
                                double fcdNmm2, double memberFactor);

// d² − 4·γi·γb·Md / c in mm², the term under the root of the required area:
// not positive when the concrete alone cannot balance the moment (the
// section is too shallow), not a number without a concrete strength.
double RequiredAreaRootTermMm2(double designMomentKnm, double widthMm, double effectiveDepthMm, double fcdNmm2,
                               double structureFactor, double memberFactor);

// As,req in mm² of Md (kN·m, its magnitude), b and d (mm), f'cd and fyd
// (N/mm²), γi and γb; not a number when the term under the root is negative.
double RequiredTensionAreaMm2(double designMomentKnm, double widthMm, double effectiveDepthMm, double fcdNmm2,
                              double fydNmm2, double structureFactor, double memberFactor);

}  // namespace dravik::section
