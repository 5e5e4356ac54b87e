#include "kelvane/checks/slab_ultimate_check.h"

#include <cmath>

#include "common/bending_capacity.h"
#include "common/bending_capacity_range.h"
#include "common/punching_shear_capacity.h"
#include "kelvane/checks/rounding.h"
#include "kelvane/checks/slab_check_coefficients.h"

namespace dravik::kelvane {

void SlabUltimateCheck(SlabCheckPointLimit& point, const SlabCheckHeader& header,
                       const SectionCheckRules& rules, int i, int j, int k) {
  const double fcd = header.ConcreteDesignStrength[0];
  const double fyd = header.SteelDesignYieldStrength[0];
  const double gammaB = header.MemberFactor[0][0];
  const double gammaI = header.StructureFactor[0];

  const double d = point.EffectiveDepth[i][j][k];
  const double moment = std::fabs(point.DesignMoment[i][j][k]);  // kN·m

  // Per metre of slab width.
  double required = section::RequiredTensionAreaMm2(moment, 1000.0, d, fcd, fyd, gammaI, gammaB);
  point.RequiredSteelArea[i][j][k] = RoundDecimal(required, 3, rules.RoundHalfUp);

  const double as = SteelAreaPerMetre(rules.Bars, point.BarSize1[i][j][k], point.BarSize2[i][j][k],
                                      point.BarSpacing[i][j][k], rules.RoundHalfUp);
  point.SteelArea[i][j][k] = as;
  const double pw = as / 1000.0 / d;
  point.SteelRatio[i][j][k] = pw;

  const double capacity = section::DesignBendingCapacityKnm(as, fyd, d, pw, fcd, gammaB);
  point.MomentCapacity[i][j][k] = capacity;
  point.BendingRatio[i][j][k] = section::BendingCheckRatio(gammaI * moment, capacity);

  SlabPunchingShearCheck(point, header, rules);
}

void SlabPunchingShearCheck(SlabCheckPointLimit& point, const SlabCheckHeader& header,
                            const SectionCheckRules& rules) {
  constexpr int kSpan = 1;
  constexpr int kLower = 1;
  double depth[2];
  double ratio[2];
  for (int m = 0; m < 2; ++m) {
    depth[m] = point.EffectiveDepth[m][kSpan][kLower];
    const double as = SteelAreaPerMetre(rules.Bars, point.BarSize1[m][kSpan][kLower],
                                        point.BarSize2[m][kSpan][kLower],
                                        point.BarSpacing[m][kSpan][kLower], rules.RoundHalfUp);
    ratio[m] = as / (depth[m] * 1000.0);
    ratio[m] = RoundDecimal(ratio[m], 6, rules.RoundHalfUp);
  }

  point.PunchDepth = (depth[1] + depth[0]) / 2.0;
  double meanRatio = (ratio[1] + ratio[0]) / 2.0;
  point.PunchSteelRatio = RoundDecimal(meanRatio, 5, rules.RoundHalfUp);
  point.PunchBetaP = SteelRatioFactor(point.PunchSteelRatio, rules.RoundHalfUp);

  const double capacity = section::DesignPunchingCapacityKn(
      point.PunchBetaD, point.PunchBetaP, point.PunchBetaR, header.PunchingShearDesignStrength[0],
      point.PunchPerimeterP, point.PunchDepth, header.MemberFactor[1][0]);
  point.PunchCapacity = RoundDecimal(capacity, 3, rules.RoundHalfUp);
}

}  // namespace dravik::kelvane
