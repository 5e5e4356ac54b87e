#pragma once
// Serviceability-limit-state check of one side of a beam check point: k and
// j of the cracked section, the net cover and allowable crack width when the
// bars decide them, the steel stress increase σse and the crack width, the
// concrete shear capacity and the stirrup stress, and on the lower side the
// chloride-ion penetration. It reads what the ultimate check of the same call
// has just stored: As, Pw, the bar layout, βp and the stirrup set area.

#include "kelvane/checks/beam_check_inputs.h"

namespace dravik::kelvane {

// Face net cover (mm) of a bar arrangement code: 1 one layer (FaceCover −
// Dm1), 2 two layers of the first size (− 2·Dm1), 3 two layers and one of
// the second size (− 2·Dm1 − Dm2); any other code 0. Dm is BarCoverAllowance.
double FaceNetCover(std::int16_t barLayerCode, double faceCover, double barSize1, double barSize2);

// Recomputes the serviceability results of `side` of `point`:
//   k = √((n·Pw)² + 2n·Pw) − n·Pw, j = 1 − k/3 (6 decimals each);
//   with UseInputCover: the net cover is the smaller of the face net cover
//   and SideCover − Dmax (the side value on a tie), the allowable crack
//   width that cover times CrackWidthCoefficient; otherwise both as read;
//   σse = Ms·1000/(j·As·d) in kN/mm² (3 decimals);
//   W = ((cs − φ)·0.7 + 4c)·(k1·1.1·k2·k3)·(σse/Es + ε'csd) (3 decimals), φ
//   the smallest designation and cs the smallest spacing;
//   Vcd = βp·βd·βn·f'vcd·b·d/γb (kN, 3 decimals), serviceability values;
//   with stirrups, σwd from the serviceability shear less ServiceShearReduction
//   × Vcd, scaled by (|other side's second shear|·LoadFactor(0, 2) + Vcd) /
//   (Vcd + Vs) (3 decimals); without stirrups σwd keeps its value;
//   lower side with the chloride check: w/L = 3σse/Es + ε'csd, Dd = (W/wa)²·
//   (w/L)·D0 + γc·Dk (6 decimals each), Cd = C0·γcl·(1 − erf(0.1c /
//   (2√(t·Dd)))) and γi·Cd/Clim (3 decimals each); a limit of 0 allows no
//   chloride at the bars, so the ratio is 0 without chloride and 99999
//   (N.G.) with any, as in the slab check, never 0/0 or an infinite ratio.
//
// Results that are not defined are 0 and N.G. by the views: everything but
// the net cover and crack limit on a side without a positive effective depth;
// the crack width and the chloride values on a side with a bar group of one
// bar (it has no spacing).
void BeamServiceabilityCheck(BeamCheckPoint& point, const BeamCheckInputs& in, int side,
                             int pointIndex);

}  // namespace dravik::kelvane
