#pragma once
// The values the fatigue chapter computes for the check-point layouts: the
// load rows of a vehicle kind, the stirrup stress of a shear row and the
// exponent α of a member without stirrups.

#include <vector>

namespace dravik::mirolet {

struct FatigueRow {
  double Value = 0.0;   // σsri, σcri or Vrdi
  double Cycles = 0.0;  // ni
};

// The rows of vehicle kind `kind` (0 truck or trailer, 1 forklift, 2 truck
// crane, 3 gantry crane) from the reference value x, the cycles n and the
// empty-vehicle and full-load values Pe and Pm, at most `count` of them; no
// rows for another kind.
std::vector<FatigueRow> FatigueLoadRows(int kind, int count, double x, double n, double pe, double pm);

// σwri (N/mm²) from Vpd, Vrdi, k2, Vcd (kN), the spacing s (mm), the angle
// αs (degrees), Aw (mm²) and d (mm), z = d/1.15; not finite when Aw, z or
// the force sum is 0.
double StirrupRowStress(double vpd, double vrdi, double k2, double vcd, double spacing, double angle, double aw,
                        double d);

// α = RoundTo(11·(1 − Vrdi/(Vcd − Vpd)), 4); not finite when Vcd = Vpd.
double ShearRowExponent(double vrdi, double vcd, double vpd);

}  // namespace dravik::mirolet
