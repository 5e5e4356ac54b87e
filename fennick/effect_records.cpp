#include "fennick/effect_records.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace dravik::fennick {

CPlacedCopies PlacedCopiesOf(const PlacementList& list) {
  CPlacedCopies kept;
  kept.Copies.reserve(list.size());
  std::size_t axles = 0;
  for (const CLoadPlacement& placement : list) {
    axles += static_cast<std::size_t>(std::clamp(placement.AxleCount, 0, kMaxAxles));
  }
  kept.Ordinates.reserve(axles);
  for (const CLoadPlacement& placement : list) {
    const int n = std::clamp(placement.AxleCount, 0, kMaxAxles);
    kept.Copies.push_back({placement.StartPosition, placement.Reversed, n, kept.Ordinates.size()});
    kept.Ordinates.insert(kept.Ordinates.end(), placement.Ordinates.begin(), placement.Ordinates.begin() + n);
  }
  return kept;
}

void CEffectVehicle::AddPlacementList(int k, int s, ForceKind kind, const PlacementList& list, double value) {
  AddPlacedCopies(k, s, kind, PlacedCopiesOf(list), value);
}

void CEffectVehicle::AddPlacedCopies(int k, int s, ForceKind kind, CPlacedCopies copies, double value) {
  const int slot = 2 * k + s;
  if (kind == ForceKind::Moment) {
    MomentLists[slot].push_back(std::move(copies));
    MomentValues[slot].push_back(value);
  } else {
    ShearLists[slot].push_back(std::move(copies));
    ShearValues[slot].push_back(value);
  }
}

namespace {

const CPlacedCopies& SelectCopies(const CEffectVehicle& vehicle, int k, int s, ForceKind kind, int i) {
  const int slot = 2 * k + s;
  return kind == ForceKind::Moment ? vehicle.MomentLists[slot].at(i) : vehicle.ShearLists[slot].at(i);
}

}  // namespace

std::size_t CEffectVehicle::PlacementCount(int k, int s, ForceKind kind, int i) const {
  return SelectCopies(*this, k, s, kind, i).Copies.size();
}

void CEffectVehicle::SelectPlacement(int k, int s, ForceKind kind, int i, std::size_t n,
                                     CLoadPlacement& placement) const {
  const CPlacedCopies& kept = SelectCopies(*this, k, s, kind, i);
  const CPlacedCopies::Copy& copy = kept.Copies.at(n);
  const CLoadPlacement& line = LoadLines[copy.Reversed ? k + 2 : k];
  placement.AxleCount = copy.AxleCount;
  placement.StartPosition = copy.StartPosition;
  placement.Reversed = copy.Reversed;
  const auto ordinates = kept.Ordinates.begin() + static_cast<std::ptrdiff_t>(copy.FirstOrdinate);
  std::copy(ordinates, ordinates + copy.AxleCount, placement.Ordinates.begin());
  PlaceAxles(line, placement);
}

void PlaceAxles(const CLoadPlacement& line, CLoadPlacement& placement) {
  for (int j = 0; j < placement.AxleCount; ++j) {
    placement.Positions[j] = placement.StartPosition + line.Ordinates[j];
    placement.Products[j] = placement.Ordinates[j] * line.Products[j];
  }
}

PlacementList CEffectVehicle::SelectPlacementList(int k, int s, ForceKind kind, int i) const {
  PlacementList list;
  const std::size_t count = PlacementCount(k, s, kind, i);
  list.resize(count);
  for (std::size_t n = 0; n < count; ++n) SelectPlacement(k, s, kind, i, n, list[n]);
  return list;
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
