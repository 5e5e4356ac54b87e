#include "sandrix/input/material_values.h"

#include <array>
#include <cmath>

#include "common/batch_helpers.h"
#include "common/shear_capacity_factors.h"

namespace dravik::sandrix {
namespace {

using batch::RoundTo;

// Allowable stresses (N/mm²) at the concrete strengths 18, 21, 24, 30, 40.
constexpr std::array<double, 5> kStrengthPoints = {18.0, 21.0, 24.0, 30.0, 40.0};
constexpr std::array<double, 5> kFlexuralCompression = {7.0, 8.0, 9.0, 11.0, 14.0};  // σca
constexpr std::array<double, 5> kPunchingShear = {0.8, 0.85, 0.9, 1.0, 1.1};        // τa3
constexpr std::array<double, 5> kShear1 = {0.4, 0.42, 0.45, 0.5, 0.55};             // τa1
constexpr std::array<double, 5> kShear2 = {1.8, 1.9, 2.0, 2.2, 2.4};                // τa2

// Linear in f between the points; below 21 the first segment is extended
// (also below 18), exactly 40 is the last point, above 40 there is no value
// and `value` keeps what it held.
void Interpolate(double f, const std::array<double, 5>& values, double& value) {
  for (std::size_t k = 0; k + 1 < kStrengthPoints.size(); ++k) {
    if (f < kStrengthPoints[k + 1]) {
      const double f0 = kStrengthPoints[k];
      const double f1 = kStrengthPoints[k + 1];
      value = values[k] + (values[k + 1] - values[k]) * (f - f0) / (f1 - f0);
      return;
    }
  }
  if (f == kStrengthPoints[4]) value = values[4];
}

}  // namespace

void DeriveMaterialValues(CControlHeader& c) {
  const double f = c.ConcreteStrength;
  for (int n = 0; n < 3; ++n) {
    c.ConcreteDesign[n] = RoundTo(f / c.MaterialFactor[0][n], 3);
    c.RebarYieldDesign[n] = RoundTo(c.RebarYield / c.MaterialFactor[1][n], 3);
    c.RebarTensileDesign[n] = RoundTo(c.RebarTensile / c.MaterialFactor[1][n], 3);
    c.ConcreteTerm1[n] = RoundTo(section::PunchingShearStrengthNmm2(c.ConcreteDesign[n]), 3);
    c.ConcreteTerm2[n] = RoundTo(section::ShearStrengthNmm2(c.ConcreteDesign[n]), 3);
    c.ConcreteTerm3[n] = RoundTo(1.25 * std::pow(c.ConcreteDesign[n], 0.5), 3);
  }
  c.RebarShearYield = RoundTo(c.RebarYield / std::sqrt(3.0), 3);
  c.ModularRatio = c.RebarModulus / c.ConcreteModulus;
  Interpolate(f, kFlexuralCompression, c.AllowableStressA);
  Interpolate(f, kPunchingShear, c.AllowableStressB);
  Interpolate(f, kShear1, c.AllowableStressC[0]);
  Interpolate(f, kShear2, c.AllowableStressC[1]);
}

void PipeSectionConstants(CInputPile& pile) {
  const double pi = std::acos(-1.0);
  const double d = pile.Diameter;
  auto area = [&](double t) { return pi / 4.0 * (d * d - (d - 2.0 * t) * (d - 2.0 * t)); };
  auto inertia = [&](double t) {
    const double inner = d - 2.0 * t;
    return pi / 64.0 * (d * d * d * d - inner * inner * inner * inner);
  };
  pile.Area[0] = area(pile.ThicknessAbove);
  pile.Inertia[0] = inertia(pile.ThicknessAbove);
  if (pile.SectionChange > 0.0) {
    pile.Area[1] = area(pile.ThicknessBelow);
    pile.Inertia[1] = inertia(pile.ThicknessBelow);
  }
}

}  // namespace dravik::sandrix
