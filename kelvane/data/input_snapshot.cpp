#include "kelvane/data/input_snapshot.h"

#include <algorithm>

#include "kelvane/data/input_data.h"

namespace dravik::kelvane {

void SnapshotInputData(const InputData& data, InputSnapshot& snapshot) {
  const int par = std::max<int>(data.pier.PileRowsPar, 0);
  const int perp = std::max<int>(data.pier.PileRowsPerp, 0);
  auto& grid = snapshot.SnapshotGrid;
  // Rows and columns that remain keep their records; the others are dropped.
  grid.resize(static_cast<std::size_t>(par) + 1);
  for (auto& row : grid) row.resize(static_cast<std::size_t>(perp) + 1);

  auto source = [&](int i, int k) -> const PileRecord* {
    if (i < 0 || static_cast<std::size_t>(i) >= data.PileGrid.size()) return nullptr;
    const auto& piles = data.PileGrid[static_cast<std::size_t>(i)].Piles;
    if (k < 0 || static_cast<std::size_t>(k) >= piles.size()) return nullptr;
    return &piles[static_cast<std::size_t>(k)];
  };
  auto target = [&](int i, int k) -> PileRecord& {
    return grid[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
  };
  for (int k = 1; k <= perp; ++k)
    if (const PileRecord* r = source(0, k)) target(0, k).corrosion = r->corrosion;
  for (int i = 1; i <= par; ++i)
    if (const PileRecord* r = source(i, 0)) target(i, 0).dimensions = r->dimensions;
  for (int k = 1; k <= perp; ++k)
    if (const PileRecord* r = source(0, k)) target(0, k).dimensions = r->dimensions;
  // The pile page edits single piles, and those are what the file writes.
  for (int i = 1; i <= par; ++i)
    for (int k = 1; k <= perp; ++k)
      if (const PileRecord* r = source(i, k)) {
        target(i, k).soil = r->soil;
        target(i, k).dimensions = r->dimensions;
      }

  snapshot.SnapshotGridSize = {static_cast<double>(data.pier.PileRowsPar),
                               static_cast<double>(data.pier.PileRowsPerp)};
  snapshot.SnapshotExternalLoads = data.externalLoads;
  snapshot.SnapshotPileHeadForces = data.pileHeadForces;
  SettleInput(data, snapshot);
}

void SettleInput(const InputData& data, InputSnapshot& snapshot) { snapshot.SettledInput = data; }

namespace {

// The texts the pages show for a code they keep beside it (a pile grade's
// name, a corrosion limit's method): no file holds them, and a page that
// fills them in changes nothing the engineer gave.
void ForgetShownTexts(InputData& data) {
  for (PileGridRow& row : data.PileGrid)
    for (PileRecord& pile : row.Piles) {
      pile.dimensions.PileTypeName = {};
      pile.corrosion.CorrosionMethodText = {};
    }
}

}  // namespace

bool ChangedSinceSettled(const InputData& data, const InputSnapshot& snapshot) {
  if (!snapshot.SettledInput || *snapshot.SettledInput == data) return false;
  // Only where something differs are the two taken apart further.
  InputData now = data;
  InputData then = *snapshot.SettledInput;
  ForgetShownTexts(now);
  ForgetShownTexts(then);
  return !(now == then);
}

namespace {

// Calls `differs` on each pile [i][k] present in both the data and the copy;
// true at the first difference. Nothing while the counts differ.
template <class Differs>
bool AnyPileDiffers(const InputData& data, const InputSnapshot& snapshot, Differs differs) {
  const int par = data.pier.PileRowsPar;
  const int perp = data.pier.PileRowsPerp;
  if (snapshot.SnapshotGridSize[0] != static_cast<double>(par) ||
      snapshot.SnapshotGridSize[1] != static_cast<double>(perp))
    return false;
  for (int i = 1; i <= par; ++i) {
    const auto ui = static_cast<std::size_t>(i);
    if (ui >= data.PileGrid.size() || ui >= snapshot.SnapshotGrid.size()) break;
    for (int k = 1; k <= perp; ++k) {
      const auto uk = static_cast<std::size_t>(k);
      if (uk >= data.PileGrid[ui].Piles.size() || uk >= snapshot.SnapshotGrid[ui].size()) break;
      if (differs(data.PileGrid[ui].Piles[uk], snapshot.SnapshotGrid[ui][uk])) return true;
    }
  }
  return false;
}

}  // namespace

bool PileDimensionsChanged(const InputData& data, const InputSnapshot& snapshot) {
  return AnyPileDiffers(data, snapshot, [](const PileRecord& now, const PileRecord& then) {
    const PileDimensionGroup& a = now.dimensions;
    const PileDimensionGroup& b = then.dimensions;
    return a.PileType[0] != b.PileType[0] || a.PileType[1] != b.PileType[1] ||
           a.WallThickness[0] != b.WallThickness[0] || a.WallThickness[1] != b.WallThickness[1] ||
           a.PileLength != b.PileLength || a.EmbedmentLength != b.EmbedmentLength ||
           a.InclinationAngle != b.InclinationAngle || a.SectionChangePosition != b.SectionChangePosition ||
           a.JointStressReduction != b.JointStressReduction || a.UseCatalogue != b.UseCatalogue ||
           a.Diameter != b.Diameter;
  });
}

bool SoilLayersChanged(const InputData& data, const InputSnapshot& snapshot) {
  return AnyPileDiffers(data, snapshot, [](const PileRecord& now, const PileRecord& then) {
    const PileSoilGroup& a = now.soil;
    const PileSoilGroup& b = then.soil;
    if (a.SoilLayerCount != b.SoilLayerCount) return true;
    const int layers = std::clamp<int>(a.SoilLayerCount, 0, 20);
    for (int n = 1; n <= layers; ++n) {
      const auto l = static_cast<std::size_t>(n);
      if (a.LayerTopElevation[l] != b.LayerTopElevation[l] || a.Cohesion[l] != b.Cohesion[l] ||
          a.CohesionGradient[l] != b.CohesionGradient[l] || a.CohesionBaseElevation[l] != b.CohesionBaseElevation[l] ||
          a.KhMethod[l] != b.KhMethod[l] || a.NValue[l] != b.NValue[l] ||
          a.SubgradeReactionCoefficient[l] != b.SubgradeReactionCoefficient[l] ||
          a.DeformationModulus[l] != b.DeformationModulus[l])
        return true;
    }
    return false;
  });
}

void SnapshotMovingLoads(const InputData& data, MovingLoadsSnapshot& snapshot) {
  const int count = std::max<int>(data.MovingLoadCount, 0);
  snapshot.MovingLoadsSnapshotCount = data.MovingLoadCount;
  snapshot.Records.assign(static_cast<std::size_t>(count) + 1, MovingLoad{});
  for (int i = 1; i <= count && static_cast<std::size_t>(i) < data.MovingLoads.size(); ++i)
    snapshot.Records[static_cast<std::size_t>(i)] = data.MovingLoads[static_cast<std::size_t>(i)];
}

}  // namespace dravik::kelvane
