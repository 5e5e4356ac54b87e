#include "kelvane/checks/beam_allowable_check.h"

#include <cmath>

#include "kelvane/checks/beam_check_verdict.h"
#include "kelvane/checks/rounding.h"
#include "kelvane/checks/slab_check_coefficients.h"

namespace dravik::kelvane {

void BeamAllowableStressCheck(BeamCheckPoint& point, const BeamCheckInputs& in, int side) {
  const int s = side;
  const bool up = in.Rules.RoundHalfUp;
  const double b = in.Conditions.SectionWidth;
  const double n = ModularRatio(in.Header);
  const double steelAllowable = in.Header.AllowableSteelStress;

  point.SteelArea[s] =
      BeamBarArea(in.Rules.Bars, point.BarSize1[s], point.BarSize2[s], point.BarSize3[s],
                  point.BarCount1[s], point.BarCount2[s], point.BarCount3[s], up);
  if (!BeamSideHasDepth(point, s)) {
    point.SteelRatio[s] = 0.0;
    point.NeutralAxisRatio[s] = 0.0;
    point.LeverArmRatio[s] = 0.0;
    point.RequiredSteelArea[s] = 0.0;
    point.ConcreteStress[s] = 0.0;
    point.SteelStress[s] = 0.0;
    point.ShearStress[s] = 0.0;
    point.RequiredStirrupArea[s] = 0.0;
    return;
  }
  const double d = point.EffectiveDepth[s];

  const double p = RoundDecimal(point.SteelArea[s] / d / b, 8, up);
  point.SteelRatio[s] = p;
  const double np = n * p;
  const double k = std::sqrt(np * np + 2.0 * np) - np;
  point.NeutralAxisRatio[s] = k;
  const double j = 1.0 - k / 3.0;
  point.LeverArmRatio[s] = j;

  const double moment = std::fabs(point.DesignMoment[s] * 1000000.0);  // N·mm
  point.RequiredSteelArea[s] = moment / (steelAllowable * 7.0 / 8.0 * d);

  double concrete = 2.0 * moment / (k * j * b * d * d);
  point.ConcreteStress[s] = RoundDecimal(concrete, 2, up);
  double steel = moment / (p * j * b * d * d);
  point.SteelStress[s] = RoundDecimal(steel, 2, up);

  const double shear = std::fabs(point.DesignShear[s] * 1000.0);  // N
  double tau = shear / (b * j * d);
  point.ShearStress[s] = RoundDecimal(tau, 2, up);
  // A seismic side (governing case 5 or 6) may stress its stirrups half as
  // much again, as the frame analysis allows when it writes the file: a
  // recheck without an edit then gives back the area the file holds.
  const double seismic = IsSeismicCaseCode(point.GoverningCaseCode[s]) ? 1.5 : 1.0;
  double stirrups = shear / (seismic * steelAllowable * j * d) * 1000.0;
  point.RequiredStirrupArea[s] = RoundDecimal(stirrups, 1, up);
}

}  // namespace dravik::kelvane
