#include "fennick/effect_records.h"

#include <utility>

namespace dravik::fennick {

void CEffectVehicle::AddPlacementList(int k, int s, ForceKind kind, PlacementList list, double value) {
  const int slot = 2 * k + s;
  if (kind == ForceKind::Moment) {
    MomentLists[slot].push_back(std::move(list));
    MomentValues[slot].push_back(value);
  } else {
    ShearLists[slot].push_back(std::move(list));
    ShearValues[slot].push_back(value);
  }
}

const PlacementList& CEffectVehicle::SelectPlacementList(int k, int s, ForceKind kind, int i) const {
  const int slot = 2 * k + s;
  return kind == ForceKind::Moment ? MomentLists[slot].at(i) : ShearLists[slot].at(i);
}

double CEffectVehicle::SelectValue(int k, int s, ForceKind kind, int i) const {
  const int slot = 2 * k + s;
  return kind == ForceKind::Moment ? MomentValues[slot].at(i) : ShearValues[slot].at(i);
}

void BuildReversedLoadLines(CEffectVehicle& vehicle) {
  for (int k = 0; k < 2; ++k) {
    const CLoadPlacement& line = vehicle.LoadLines[k];
    CLoadPlacement& reversed = vehicle.LoadLines[k + 2];
    const double extent = vehicle.Extent(k);
    const int n = line.AxleCount;
    reversed.AxleCount = n;
    for (int j = 0; j < n; ++j) {
      reversed.Ordinates[j] = extent - line.Ordinates[n - 1 - j];
      reversed.Products[j] = line.Products[n - 1 - j];
    }
  }
}

}  // namespace dravik::fennick
