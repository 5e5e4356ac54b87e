/*
 * Solves the same bending balance in both directions: the moment that given steel carries, and the
 * steel that a given moment needs. Moments come in and go out in kN·m and are worked in N·mm.
 * Nothing here checks its input, so a caller can test the sign of the root term before asking for
 * the area.
 */
#include "common/bending_capacity.h"

#include <cmath>

namespace dravik::section {

namespace {

// 1.7·f'cd·b: the force of the compression block per mm of steel lever,
// N/mm.
double BlockForcePerMm(double widthMm, double fcdNmm2) { return 1.7 * widthMm * fcdNmm2; }

constexpr double kNmmPerKnm = 1e6;
constexpr double kKnmPerNmm = 1e-6;

}  // namespace

double DesignBendingCapacityKnm(double steelAreaMm2, double fydNmm2, double effectiveDepthMm, double steelRatio,
                                double fcdNmm2, double memberFactor) {
  return steelAreaMm2 * fydNmm2 * effectiveDepthMm * (1 - steelRatio * fydNmm2 / (1.7 * fcdNmm2)) / memberFactor *
         kKnmPerNmm;
}

double RequiredAreaRootTermMm2(double designMomentKnm, double widthMm, double effectiveDepthMm, double fcdNmm2,
                               double structureFactor, double memberFactor) {
  const double c = BlockForcePerMm(widthMm, fcdNmm2);
  return effectiveDepthMm * effectiveDepthMm -
         4 * designMomentKnm * kNmmPerKnm * structureFactor * memberFactor / c;
}

double RequiredTensionAreaMm2(double designMomentKnm, double widthMm, double effectiveDepthMm, double fcdNmm2,
                              double fydNmm2, double structureFactor, double memberFactor) {
  const double c = BlockForcePerMm(widthMm, fcdNmm2);
  const double term =
      RequiredAreaRootTermMm2(designMomentKnm, widthMm, effectiveDepthMm, fcdNmm2, structureFactor, memberFactor);
  // The minus sign picks the smaller root, so no moment needs no steel. With Md = 100, b = 1000, d
  // = 200, f'cd = 20, fyd = 350 and both factors 1, c is 34000, the term about 28235 and the area
  // about 1553 mm².
  return c * (effectiveDepthMm - std::sqrt(term)) / (2 * fydNmm2);
}

}  // namespace dravik::section
