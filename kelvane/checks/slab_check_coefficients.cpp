#include "kelvane/checks/slab_check_coefficients.h"

#include <cmath>
#include <initializer_list>

#include "common/shear_capacity_factors.h"
#include "kelvane/checks/rounding.h"

namespace dravik::kelvane {

double SteelRatioFactor(double steelRatio, bool roundHalfUp) {
  return RoundDecimal(section::ShearSteelRatioFactor(steelRatio), 3, roundHalfUp);
}

double CrackWidthK2(double concreteStrength) { return 15.0 / (concreteStrength + 20.0) + 0.7; }

double ModularRatio(const SlabCheckHeader& header) {
  const double es = header.SteelYoungModulus;
  const double ec = header.ConcreteYoungModulus;
  if (std::isfinite(es) && std::isfinite(ec) && es > 0.0 && ec > 0.0) return es / ec;
  return header.ModularRatio;
}

double NetCoverToBar(double effectiveCover, double largerBar) {
  return effectiveCover - (10.0 * std::floor(largerBar / 20.0) + 10.0);
}

double CrackWidthCover(const SlabCheckHeader& header, int side, int i, double largerBar) {
  if (header.UseInputCover == 0) return side == 0 ? 50.0 : 70.0;
  return NetCoverToBar(header.EffectiveCover[side][i], largerBar);
}

double ChlorideCover(const SlabCheckHeader& header, int i, double largerBar) {
  if (header.UseInputCover == 0) return 70.0;
  return NetCoverToBar(header.EffectiveCover[1][i], largerBar);
}

double RatioToLimit(double demand, double limit) {
  if (limit <= 0.0) {
    if (demand == 0.0) return 0.0;
    if (demand > 0.0) return kChlorideRatioBeyondZeroLimit;
  }
  return demand / limit;
}

double ChlorideRatio(double structureFactor, double concentration, double limit) {
  // A limit of 0 allows no chloride at the bars: none passes, any fails.
  return RatioToLimit(structureFactor * concentration, limit);
}

double RoundSixDecimalsHalfEven(double x) {
  // nearbyint rounds halves to even in the default rounding mode.
  return std::nearbyint(x * 1e6) / 1e6;
}

double ConcreteFatigueFactor(double permanentMoment, double variableMoment) {
  for (const double moment : {variableMoment, permanentMoment}) {
    if (moment < 0.0) return 1.0;
    if (moment > 0.0) return 0.85;
  }
  return 1.0;
}

std::optional<int> FatigueStatesInSums(double stateCount) {
  if (!std::isfinite(stateCount)) return std::nullopt;
  const double last = std::nearbyint(stateCount - 1.0);
  if (last < 0.0) return 0;
  if (last > static_cast<double>(kFatigueListSize - 1)) return std::nullopt;
  return static_cast<int>(last) + 1;
}

}  // namespace dravik::kelvane
