#include "kelvane/checks/slab_serviceability_check.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "kelvane/checks/error_function.h"
#include "kelvane/checks/slab_check_coefficients.h"

namespace dravik::kelvane {

namespace {

// Nominal diameter (mm) of a bar designation; NaN when the size is not in
// the table, so that a crack width from an unknown bar is never taken as
// satisfied.
double NominalDiameterOf(const BarTable& table, double designation) {
  const int index = FindBar(table, designation);
  if (index < 0) return std::numeric_limits<double>::quiet_NaN();
  return table.NominalDiameter[index];
}

// Whether two values print alike with three decimals ("%.3f"), as the
// analysis-data builder writes the shear lines; a value that is no number
// never does.
bool SameAsPrinted(double a, double b) {
  if (!std::isfinite(a) || !std::isfinite(b)) return false;
  char left[64];
  char right[64];
  std::snprintf(left, sizeof left, "%.3f", a);
  std::snprintf(right, sizeof right, "%.3f", b);
  return std::strcmp(left, right) == 0;
}

void ShearCrackCheck(SlabCheckPointLimit& point, const SlabCheckHeader& header,
                     const SectionCheckRules& rules, int i) {
  constexpr int kSupport = 0;
  constexpr int kUpper = 0;
  const double dv = point.ShearDepth[i];
  const double av =
      SteelAreaPerMetre(rules.Bars, point.BarSize1[i][kSupport][kUpper],
                        point.BarSize2[i][kSupport][kUpper], point.BarSpacing[i][kSupport][kUpper],
                        rules.RoundHalfUp);
  const double pv = av / (dv * 1000.0);
  point.ShearSteelRatio[i] = pv;
  point.ShearBetaP[i] = SteelRatioFactor(pv, rules.RoundHalfUp);
  const double capacity = point.ShearBetaP[i] * point.ShearBetaD[i] * point.ShearBetaN[i] *
                          header.ShearDesignStrength[1] * 1000.0 * dv / header.MemberFactor[1][2] /
                          1000.0;
  point.ShearCapacity[i] = capacity;
  const double ratio = point.ShearForce[i] / capacity;
  // The stirrup stress σwd is the analysis-data builder's, worked for the
  // steel area and the ratio it printed; the results window cannot work it
  // again. Once the check no longer gives them (to the three decimals of
  // that file), the stress belongs to other bars: the direction is then
  // judged, shown and written without it, as without shear reinforcement,
  // so that no stress nobody computed for these bars is ever taken as O.K.
  if (!SameAsPrinted(av, point.ShearSteelArea[i]) || !SameAsPrinted(ratio, point.ShearRatio[i])) {
    point.SlabStirrupBar[i] = 0.0;
    point.StirrupStress[i] = 0.0;
  }
  point.ShearSteelArea[i] = av;
  point.ShearRatio[i] = ratio;
}

}  // namespace

void SlabServiceabilityCheck(SlabCheckPointLimit& point, const SlabCheckHeader& header,
                             const SectionCheckRules& rules, int i, int j, int side) {
  const double n = ModularRatio(header);
  const double es = header.SteelYoungModulus;  // kN/mm²
  const double shrinkage = header.SlabShrinkageStrain;

  const double bar1 = point.BarSize1[i][j][side];
  const double bar2 = point.BarSize2[i][j][side];
  const double spacing = point.BarSpacing[i][j][side];

  // Steel stress in kN/mm² from the moment in kN·mm.
  const double moment = std::fabs(point.CrackMoment[i][j]) * 1000.0;
  const double larger = bar1 > bar2 ? bar1 : bar2;
  const double as = SteelAreaPerMetre(rules.Bars, bar1, bar2, spacing, rules.RoundHalfUp);
  point.CrackSteelArea[i][j] = as;
  const double d = point.CrackDepth[i][j];
  const double p = as / d / 1000.0;
  point.CrackSteelRatio[i][j] = p;
  const double np = n * p;
  const double kx = std::sqrt(np * np + 2.0 * np) - np;
  point.NeutralAxisRatio[i][j] = kx;
  const double jz = 1.0 - kx / 3.0;
  const double steelStress = moment / (jz * as * d);  // kN/mm²

  // Crack width. With two sizes the bars alternate, so the clear spacing is
  // taken over half the spacing and the smaller bar.
  const double cover = CrackWidthCover(header, side, i, larger);
  const double smaller = bar2 == 0.0 ? bar1 : (bar1 < bar2 ? bar1 : bar2);
  const double phi = NominalDiameterOf(rules.Bars, smaller);
  const double cs = bar2 == 0.0 ? spacing : spacing / 2.0;
  const double k2 = CrackWidthK2(header.ConcreteDesignStrength[1]);
  const double width =
      (4.0 * cover + 0.7 * (cs - phi)) * 1.1 * k2 * (steelStress / es + shrinkage);
  point.CrackWidth[i][j] = width;
  const double widthLimit = cover * header.CrackWidthCoefficient[side];
  point.CrackWidthLimit[i][j] = widthLimit;

  ShearCrackCheck(point, header, rules, i);

  if (header.ChlorideCheckOn != 0) {
    if (side == 0) {
      // Chlorides are checked at the lower face only.
      point.NetCover[i][j] = 0.0;
      point.ChlorideWL[i][j] = 0.0;
      point.DiffusionCoefficient[i][j] = 0.0;
      point.ChlorideConcentration[i][j] = 0.0;
      point.ChlorideRatio[i][j] = 0.0;
    } else {
      const double netCover = ChlorideCover(header, i, larger);
      point.NetCover[i][j] = netCover;
      const double wl = RoundSixDecimalsHalfEven(3.0 * (steelStress / es + shrinkage));
      point.ChlorideWL[i][j] = wl;
      const double ratio = width / widthLimit;
      const double dd = RoundSixDecimalsHalfEven(ratio * ratio * wl * header.DiffusionCoefficientD0 +
                                                 header.MaterialFactor[0][1] *
                                                     header.DiffusionCoefficientDk);
      point.DiffusionCoefficient[i][j] = dd;
      // Cover in cm against Dd in cm²/year over the service life in years.
      const double z = 0.1 * netCover / (2.0 * std::sqrt(header.DesignServiceLife * dd));
      const double concentration =
          header.ChlorideSafetyFactor * header.SurfaceChloride * (1.0 - Erf(z));
      point.ChlorideConcentration[i][j] = concentration;
      point.ChlorideRatio[i][j] =
          ChlorideRatio(header.StructureFactor[4], concentration, header.ChlorideLimit);
    }
  }

  point.SteelStressSe[i][j] = steelStress * 1000.0;  // N/mm²
}

}  // namespace dravik::kelvane
