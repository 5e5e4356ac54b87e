/*
 * Evaluates the punching shear formulas on plain numbers, without rounding or stored state.
 */
#include "common/punching_shear_capacity.h"

#include <cmath>
#include <limits>

namespace dravik::section {

namespace {

constexpr double kNPerKn = 1000.0;

}  // namespace

double PunchingLoadedAreaFactor(double loadedPerimeterMm, double effectiveDepthMm) {
  // The factor falls from 2 towards 1 as the loaded area grows: u = 800 and d = 200 give 1.5.
  return 1.0 + 1.0 / (1.0 + 0.25 * loadedPerimeterMm / effectiveDepthMm);
}

double DesignPunchingCapacityKn(double depthFactor, double steelRatioFactor, double loadedAreaFactor,
                                double fpcdNmm2, double criticalPerimeterMm, double effectiveDepthMm,
                                double memberFactor) {
  // N/mm² times mm times mm is N, hence the last division.
  return depthFactor * steelRatioFactor * loadedAreaFactor * fpcdNmm2 * criticalPerimeterMm * effectiveDepthMm /
         memberFactor / kNPerKn;
}

double PunchingFatigueCapacityKn(double capacityKn, double permanentKn, double equivalentCycles) {
  if (capacityKn == 0.0) return 0.0;
  // The negated test also catches a cycle count that is not a number.
  if (!(equivalentCycles > 0.0)) return std::numeric_limits<double>::quiet_NaN();
  // With 100 kN capacity, 30 kN permanent load and 10^7 cycles, 70 kN times 0.5 leaves 35 kN.
  return capacityKn * (1.0 - permanentKn / capacityKn) * (1.0 - std::log10(equivalentCycles) / 14.0);
}

}  // namespace dravik::section
