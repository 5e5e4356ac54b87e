#include "common/shear_capacity_factors.h"

#include <cmath>

namespace dravik::section {

namespace {

// The smaller of x and its limit; a value that is not a number stays one.
double AtMost(double x, double limit) { return x > limit ? limit : x; }

}  // namespace

double ShearDepthFactor(double effectiveDepthMm) {
  return AtMost(std::pow(1000.0 / effectiveDepthMm, 0.25), kLargestShearFactor);
}

double ShearSteelRatioFactor(double steelRatio) {
  return AtMost(std::cbrt(100.0 * steelRatio), kLargestShearFactor);
}

double ShearStrengthNmm2(double fcdNmm2) {
  return AtMost(0.2 * std::pow(fcdNmm2, 1.0 / 3.0), kLargestShearStrengthNmm2);
}

double PunchingShearStrengthNmm2(double fcdNmm2) {
  return AtMost(0.2 * std::pow(fcdNmm2, 0.5), kLargestPunchingStrengthNmm2);
}

}  // namespace dravik::section
