#pragma once
// The factors and the design strengths of the concrete's share of the shear
// capacity, of a beam or slab section (Vcd) and of a slab under a wheel group
// (Vpcd): one formula each for the slab and beam checks of the batch programs
// and for the desktop program's recheck, evaluated in one order, so that the
// two never differ in a last digit by the way the same power was written.
//
//   βd = (1000 / d)^(1/4) ≦ 1.5     d the effective depth in mm: the shear
//                                    strength falls as the section grows; a
//                                    section thinner than 198 mm gains no more.
//   βp = (100·pw)^(1/3) ≦ 1.5       pw = As / (bw·d): the dowel action of the
//                                    tension steel; beyond pw = 3.375 % the
//                                    steel adds no more.
//   f'vcd = 0.20·(f'cd)^(1/3) ≦ 0.72 N/mm²   (reached at f'cd = 46.7 N/mm²)
//   f'pcd = 0.20·√f'cd ≦ 1.2 N/mm²          (reached at f'cd = 36 N/mm²)
// Above the limits the tests the formulas rest on give no more strength, so
// the factor or strength stays at its limit. A value that is not a number
// stays not a number; d = 0 gives βd its limit. Rounding is the caller's:
// each program keeps its own rule.

namespace dravik::section {

// The largest βd and βp.
inline constexpr double kLargestShearFactor = 1.5;
// The largest f'vcd and f'pcd, N/mm².
inline constexpr double kLargestShearStrengthNmm2 = 0.72;
inline constexpr double kLargestPunchingStrengthNmm2 = 1.2;

// βd (dimensionless) of the effective depth d in mm.
double ShearDepthFactor(double effectiveDepthMm);

// βp (dimensionless) of the tension reinforcement ratio pw as the caller
// holds it (a ratio, not a percentage).
double ShearSteelRatioFactor(double steelRatio);

// f'vcd in N/mm² of f'cd in N/mm².
double ShearStrengthNmm2(double fcdNmm2);

// f'pcd in N/mm² of f'cd in N/mm².
double PunchingShearStrengthNmm2(double fcdNmm2);

}  // namespace dravik::section
