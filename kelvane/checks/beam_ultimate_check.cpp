#include "kelvane/checks/beam_ultimate_check.h"

#include <cmath>

#include "common/bending_capacity.h"
#include "common/bending_capacity_range.h"
#include "kelvane/checks/bar_table.h"
#include "kelvane/checks/beam_bar_layout.h"
#include "kelvane/checks/beam_check_verdict.h"
#include "kelvane/checks/check_constants.h"
#include "kelvane/checks/rounding.h"
#include "kelvane/checks/slab_check_coefficients.h"

namespace dravik::kelvane {

namespace {

void ClearDepthResults(BeamCheckPoint& point, int s) {
  point.SteelRatio[s] = 0.0;
  point.RequiredSteelArea[s] = 0.0;
  point.MomentCapacity[s] = 0.0;
  point.BendingRatio[s] = 0.0;
  point.ShearBetaP[s] = 0.0;
  point.StirrupShearCapacity[s] = 0.0;
  point.ConcreteShearCapacity[s] = 0.0;
  point.TotalShearCapacity[s] = 0.0;
  point.ShearRatio[s] = 0.0;
  point.WebCrushingRatio[s] = 0.0;
}

}  // namespace

CaseFactorChoice CaseFactorsOf(std::int16_t caseCode) {
  switch (caseCode) {
    case 0:
    case 1:
    case 2:
      return {0, 0};
    case 3:
      return {2, 0};
    case 4:
      return {3, 0};
    case 5:
    case 6:
      return {1, 1};
    default:
      return {-1, caseCode > 4 ? 1 : 0};
  }
}

void BeamUltimateCheck(BeamCheckPoint& point, const BeamCheckInputs& in, int side, int pointIndex) {
  const int s = side;
  const bool up = in.Rules.RoundHalfUp;
  const SlabCheckHeader& h = in.Header;
  const double b = in.Conditions.SectionWidth;
  const double fcd = h.ConcreteDesignStrength[0];
  const double fyd = h.SteelDesignYieldStrength[0];
  const double fvcd = h.ShearDesignStrength[0];
  const double fwyd = h.StirrupDesignYieldStrength;

  const double usableWidth = b - 2.0 * in.Conditions.SideCover[s];

  const BeamBarLayout layout = BarLayoutOf(point, s, usableWidth);
  point.LargestBarSize[s] = layout.LargestBarSize;
  point.SmallestBarSize[s] = layout.SmallestBarSize;
  point.SmallestBarSpacing[s] = layout.SmallestBarSpacing;

  const double as =
      BeamBarArea(in.Rules.Bars, point.BarSize1[s], point.BarSize2[s], point.BarSize3[s],
                  point.BarCount1[s], point.BarCount2[s], point.BarCount3[s], up);
  point.SteelArea[s] = as;

  const int part = StirrupPartOf(pointIndex, in.SupportPointCount);
  const StirrupGroup& stirrups = in.Conditions.StirrupGroups[part];
  const double aw = StirrupArea(in.Rules.Bars, point.StirrupSize, stirrups.Legs, up);
  point.StirrupSetArea = aw;

  if (!BeamSideHasDepth(point, s)) {
    ClearDepthResults(point, s);
    return;
  }
  const double d = point.EffectiveDepth[s];

  double pw = as / d / b;
  pw = RoundDecimal(pw, 8, up);
  point.SteelRatio[s] = pw;

  // Bending.
  const CaseFactorChoice bendingCase = CaseFactorsOf(point.GoverningCaseCode[s]);
  const double gammaB = h.MemberFactor[0][bendingCase.MemberColumn];
  const double gammaI =
      bendingCase.StructureIndex < 0 ? 0.0 : h.StructureFactor[bendingCase.StructureIndex];

  double required = section::RequiredTensionAreaMm2(std::fabs(point.DesignMoment[s]), b, d, fcd, fyd, gammaI, gammaB);
  point.RequiredSteelArea[s] = RoundDecimal(required, 3, up);

  const double capacity = RoundDecimal(section::DesignBendingCapacityKnm(as, fyd, d, pw, fcd, gammaB), 3, up);
  point.MomentCapacity[s] = capacity;
  double bendingRatio = section::BendingCheckRatio(gammaI * point.DesignMoment[s], capacity);
  point.BendingRatio[s] = RoundDecimal(bendingRatio, 3, up);

  // Shear.
  // βp of the slabs' rule, at most 1.5 as the batch program takes it.
  const double betaP = SteelRatioFactor(pw, up);
  point.ShearBetaP[s] = betaP;
  const CaseFactorChoice shearCase = CaseFactorsOf(point.ShearCaseCode[s]);
  const double gammaIShear =
      shearCase.StructureIndex < 0 ? gammaI : h.StructureFactor[shearCase.StructureIndex];

  const double gammaB1 = h.MemberFactor[0][shearCase.MemberColumn];
  const double theta = stirrups.Angle * kCheckPi / 180.0;
  // Lever arm z = d / 1.15. No stirrups carry nothing, whatever the spacing.
  double stirrupShear = aw == 0.0 ? 0.0
                                  : fwyd * aw * (std::cos(theta) + std::sin(theta)) /
                                        stirrups.Spacing * (d / 1.15) / gammaB1 / 1000.0;
  stirrupShear = RoundDecimal(stirrupShear, 3, up);
  point.StirrupShearCapacity[s] = stirrupShear;

  const double gammaB2 = h.MemberFactor[1][shearCase.MemberColumn];
  double concreteShear =
      betaP * point.ShearBetaD[s] * point.ShearBetaN[s] * fvcd * b * d / gammaB2 / 1000.0;
  concreteShear = RoundDecimal(concreteShear, 3, up);
  point.ConcreteShearCapacity[s] = concreteShear;

  const double total = stirrupShear + concreteShear;
  point.TotalShearCapacity[s] = total;
  double shearRatio = gammaIShear * point.DesignShear[s] / total;
  point.ShearRatio[s] = RoundDecimal(shearRatio, 3, up);

  double webRatio = gammaIShear * point.DesignShear[s] / point.WebCrushingCapacity[s];
  point.WebCrushingRatio[s] = RoundDecimal(webRatio, 3, up);
}

}  // namespace dravik::kelvane
