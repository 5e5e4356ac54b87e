#include "kelvane/checks/beam_serviceability_check.h"

#include <cmath>

#include "kelvane/checks/beam_bar_layout.h"
#include "kelvane/checks/beam_check_verdict.h"
#include "kelvane/checks/check_constants.h"
#include "kelvane/checks/error_function.h"
#include "kelvane/checks/rounding.h"
#include "kelvane/checks/slab_check_coefficients.h"

namespace dravik::kelvane {

namespace {

void ClearChloride(BeamCheckPoint& point) {
  point.CrackWidthRatio[1] = 0.0;
  point.DiffusionCoefficient[1] = 0.0;
  point.ChlorideConcentration[1] = 0.0;
  point.ChlorideRatio[1] = 0.0;
}

// Net cover and allowable crack width from the bars of the side.
void CoverFromBars(BeamCheckPoint& point, const BeamCheckInputs& in, int s) {
  const double face = FaceNetCover(point.BarLayerCode[s], in.Conditions.FaceCover[s],
                                   point.BarSize1[s], point.BarSize2[s]);
  const double sideNet = in.Conditions.SideCover[s] - BarCoverAllowance(point.LargestBarSize[s]);
  point.NetCover[s] = face < sideNet ? face : sideNet;
  point.CrackWidthLimit[s] = point.NetCover[s] * in.Header.CrackWidthCoefficient[s];
}

// Stress of the stirrups (N/mm²) under the serviceability shear. Where the
// concrete carries the shear (Vs ≤ 0.7 Vcd) the stirrup stress is not
// checked: the formula, which presumes shear cracks, does not apply there,
// and the stress is 0 as the frame analysis writes it and the report omits
// it. A stress from the formula there would also change a shown result of an
// unchanged section at its first recheck.
void StirrupStress(BeamCheckPoint& point, const BeamCheckInputs& in, int s, int pointIndex) {
  if (BeamConcreteCarriesServiceShear(point, s)) {
    point.StirrupStress[s] = 0.0;
    return;
  }
  const StirrupGroup& group =
      in.Conditions.StirrupGroups[StirrupPartOf(pointIndex, in.SupportPointCount)];
  const double theta = group.Angle * kCheckPi / 180.0;
  const double z = point.EffectiveDepth[s] / 1.15;
  const double aw = point.StirrupSetArea;
  const double vcd = point.ServiceConcreteShear[s];
  const double vs = point.ServiceShear[s];

  const double first = (vs - in.Conditions.ServiceShearReduction * vcd) * 1000.0 * group.Spacing /
                       ((std::cos(theta) + std::sin(theta)) * z * aw);
  point.StirrupStress[s] = first;
  // The second serviceability shear value is that of the other side.
  double stress = (std::fabs(point.ServiceShearOther[1 - s]) * in.Header.LoadFactor[0][2] + vcd) *
                  first / (vcd + vs);
  point.StirrupStress[s] = RoundDecimal(stress, 3, in.Rules.RoundHalfUp);
}

void Chloride(BeamCheckPoint& point, const BeamCheckInputs& in, double steelStress) {
  const SlabCheckHeader& h = in.Header;
  const bool up = in.Rules.RoundHalfUp;
  // The factor 3 applies to the steel strain only, not to the shrinkage.
  double wl = steelStress * 3.0 / h.SteelYoungModulus + h.BeamShrinkageStrain;
  point.CrackWidthRatio[1] = RoundDecimal(wl, 6, up);
  const double widthRatio = point.CrackWidth[1] / point.CrackWidthLimit[1];
  double dd = widthRatio * widthRatio * point.CrackWidthRatio[1] * h.DiffusionCoefficientD0 +
              h.MaterialFactor[0][1] * h.DiffusionCoefficientDk;
  point.DiffusionCoefficient[1] = RoundDecimal(dd, 6, up);
  // Cover in cm against Dd in cm²/year over the service life in years.
  const double x = (point.NetCover[1] * 0.1) /
                   (2.0 * std::sqrt(h.DesignServiceLife * point.DiffusionCoefficient[1]));
  double cd = h.SurfaceChloride * h.ChlorideSafetyFactor * (1.0 - Erf(x));
  point.ChlorideConcentration[1] = RoundDecimal(cd, 3, up);
  // A limit of 0 allows no chloride: 0 without any, 99999 (N.G.) with some.
  double ratio =
      ChlorideRatio(h.StructureFactor[4], point.ChlorideConcentration[1], h.ChlorideLimit);
  point.ChlorideRatio[1] = RoundDecimal(ratio, 3, up);
}

}  // namespace

double FaceNetCover(std::int16_t barLayerCode, double faceCover, double barSize1, double barSize2) {
  const double dm1 = BarCoverAllowance(barSize1);
  switch (barLayerCode) {
    case 1:
      return faceCover - dm1;
    case 2:
      return faceCover - 2.0 * dm1;
    case 3:
      return faceCover - 2.0 * dm1 - BarCoverAllowance(barSize2);
    default:
      return 0.0;
  }
}

void BeamServiceabilityCheck(BeamCheckPoint& point, const BeamCheckInputs& in, int side,
                             int pointIndex) {
  const int s = side;
  const bool up = in.Rules.RoundHalfUp;
  const SlabCheckHeader& h = in.Header;
  const double b = in.Conditions.SectionWidth;
  const double n = ModularRatio(h);
  const bool chloride = s == 1 && h.ChlorideCheckOn != 0;

  if (h.UseInputCover != 0) CoverFromBars(point, in, s);

  if (!BeamSideHasDepth(point, s)) {
    point.ServiceNeutralAxisRatio[s] = 0.0;
    point.ServiceLeverArmRatio[s] = 0.0;
    point.SteelStressSe[s] = 0.0;
    point.CrackWidth[s] = 0.0;
    point.ServiceConcreteShear[s] = 0.0;
    if (point.StirrupSize != 0) point.StirrupStress[s] = 0.0;
    if (chloride) ClearChloride(point);
    return;
  }
  const double d = point.EffectiveDepth[s];
  const double pw = point.SteelRatio[s];
  const double as = point.SteelArea[s];

  const double np = n * pw;
  double k = std::sqrt(np * np + 2.0 * np) - np;
  k = RoundDecimal(k, 6, up);
  point.ServiceNeutralAxisRatio[s] = k;
  double j = 1.0 - k / 3.0;
  j = RoundDecimal(j, 6, up);
  point.ServiceLeverArmRatio[s] = j;

  // kN·m × 1000 = kN·mm over mm³: kN/mm², the unit of Es.
  double steelStress = point.ServiceMoment[s] * 1000.0 / (j * as * d);
  steelStress = RoundDecimal(steelStress, 3, up);
  point.SteelStressSe[s] = steelStress;

  const bool spacingDefined = BeamBarSpacingDefined(point, s);
  if (spacingDefined) {
    const double cs = point.SmallestBarSpacing[s];
    const double phi = point.SmallestBarSize[s];
    const double c = point.NetCover[s];
    double width =
        ((cs - phi) * 0.7 + 4.0 * c) *
        (point.CrackFactorK1[s] * 1.1 * point.CrackFactorK2[s] * point.CrackFactorK3[s]) *
        (steelStress / h.SteelYoungModulus + h.BeamShrinkageStrain);
    point.CrackWidth[s] = RoundDecimal(width, 3, up);
  } else {
    point.CrackWidth[s] = 0.0;
  }

  double vcd = point.ShearBetaP[s] * point.ShearBetaD[s] * point.ShearBetaN[s] *
               h.ShearDesignStrength[1] * b * d / h.MemberFactor[1][2] / 1000.0;
  point.ServiceConcreteShear[s] = RoundDecimal(vcd, 3, up);

  if (point.StirrupSize != 0) StirrupStress(point, in, s, pointIndex);

  if (chloride) {
    if (spacingDefined) {
      Chloride(point, in, steelStress);
    } else {
      ClearChloride(point);
    }
  }
}

}  // namespace dravik::kelvane
