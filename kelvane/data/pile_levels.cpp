/*
 * Turns lengths along a pile's axis into elevations: joint and tip add the same top offset, then
 * drop from the head level by length times rake cosine. Nothing is cached, so calls need no order.
 */
#include "kelvane/data/pile_levels.h"

#include <cmath>

namespace dravik::kelvane {

double PileHeadElevation(const PierDimensions& pier) { return (pier.TopElevation + pier.BottomElevation) * 0.5; }

double PileRakeCosine(const PileDimensionGroup& pile) {
  return std::cos(pile.InclinationAngle * std::acos(-1.0) / 180.0);
}

// A non-zero HeadPosition divides the vertical half-height by the cosine: levels 3 and 1 at 60°
// give 1 / 0.5 = 2 m.
double PileTopOffset(const InputData& data, const PileDimensionGroup& pile) {
  const double cosine = PileRakeCosine(pile);
  if (data.pileOptions.HeadPosition == 0 || cosine == 0.0) return 0.0;
  const double head = PileHeadElevation(data.pier);
  return std::round(std::fabs((head - data.pier.BottomElevation) / cosine) * 1000.0) / 1000.0;  // to the mm
}

double PileJointAlongAxis(const InputData& data, const PileDimensionGroup& pile) {
  return pile.SectionChangePosition + PileTopOffset(data, pile);
}

double PileTipAlongAxis(const InputData& data, const PileDimensionGroup& pile) {
  return pile.PileLength + PileTopOffset(data, pile);
}

double PileJointElevation(const InputData& data, const PileDimensionGroup& pile) {
  return PileHeadElevation(data.pier) - PileJointAlongAxis(data, pile) * PileRakeCosine(pile);
}

// With those figures a 10 m pile ends at 2 − (10 + 2) × 0.5 = −4 m.
double PileTipElevation(const InputData& data, const PileDimensionGroup& pile) {
  return PileHeadElevation(data.pier) - PileTipAlongAxis(data, pile) * PileRakeCosine(pile);
}

}  // namespace dravik::kelvane
