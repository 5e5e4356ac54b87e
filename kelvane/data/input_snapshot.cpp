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
  for (int i = 1; i <= par; ++i)
    for (int k = 1; k <= perp; ++k)
      if (const PileRecord* r = source(i, k)) target(i, k).soil = r->soil;

  snapshot.SnapshotGridSize = {static_cast<double>(data.pier.PileRowsPar),
                               static_cast<double>(data.pier.PileRowsPerp)};
  snapshot.SnapshotExternalLoads = data.externalLoads;
  snapshot.SnapshotPileHeadForces = data.pileHeadForces;
}

void SnapshotMovingLoads(const InputData& data, MovingLoadsSnapshot& snapshot) {
  const int count = std::max<int>(data.MovingLoadCount, 0);
  snapshot.MovingLoadsSnapshotCount = data.MovingLoadCount;
  snapshot.Records.assign(static_cast<std::size_t>(count) + 1, MovingLoad{});
  for (int i = 1; i <= count && static_cast<std::size_t>(i) < data.MovingLoads.size(); ++i)
    snapshot.Records[static_cast<std::size_t>(i)] = data.MovingLoads[static_cast<std::size_t>(i)];
}

}  // namespace dravik::kelvane
