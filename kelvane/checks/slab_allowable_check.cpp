#include "kelvane/checks/slab_allowable_check.h"

#include <cmath>

#include "kelvane/checks/slab_check_coefficients.h"

namespace dravik::kelvane {

void SlabAllowableStressCheck(SlabCheckPointAllowable& point, const SlabCheckHeader& header,
                              const SectionCheckRules& rules, int i, int j, int k) {
  const double n = ModularRatio(header);
  const double allowableSteel = header.AllowableSteelStress;

  const double moment = std::fabs(point.DesignMoment[i][j][k]);  // kN·m
  const double d = point.EffectiveDepth[i][j][k];                // mm
  const double shear = std::fabs(point.ShearForce[i][k]);        // kN

  // Lever arm taken as 7/8 d for the required area.
  point.RequiredSteelArea[i][j][k] = moment * 1e6 / (allowableSteel * 7.0 / 8.0 * d);

  const double as = SteelAreaPerMetre(rules.Bars, point.BarSize1[i][j][k], point.BarSize2[i][j][k],
                                      point.BarSpacing[i][j][k], rules.RoundHalfUp);
  point.SteelArea[i][j][k] = as;

  const double p = as / 1000.0 / d;
  point.SteelRatio[i][j][k] = p;
  const double np = n * p;
  const double kx = std::sqrt(np * np + 2.0 * np) - np;
  point.NeutralAxisRatio[i][j][k] = kx;
  const double jz = 1.0 - kx / 3.0;
  point.LeverArmRatio[i][j][k] = jz;

  point.ConcreteStress[i][j][k] = 2.0 * moment * 1e6 / (kx * jz * 1000.0 * d * d);
  point.SteelStress[i][j][k] = moment * 1e6 / (p * jz * 1000.0 * d * d);

  // Shear is checked at the support only; span cells leave it alone.
  if (j == 0) point.ShearStress[i][k] = shear * 1000.0 / (jz * 1000.0 * d);
}

}  // namespace dravik::kelvane
