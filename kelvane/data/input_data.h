#pragma once
// The whole design input of the desktop program: the one source of truth that
// the pages, the dialogs, the drawings and the input data file work on.

#include <cstdint>
#include <vector>

#include "kelvane/data/design_conditions.h"
#include "kelvane/data/external_loads.h"
#include "kelvane/data/load_combinations.h"
#include "kelvane/data/moving_loads.h"
#include "kelvane/data/pier_dimensions.h"
#include "kelvane/data/pile_grid.h"
#include "kelvane/data/pile_head_forces.h"
#include "kelvane/data/slab_self_weight.h"
#include "kelvane/data/superstructure.h"

namespace dravik::kelvane {

struct InputData {
  DesignConditions conditions;
  PierDimensions pier;
  std::vector<PileGridRow> PileGrid{PileGridRow{{PileRecord{}}}};  // [0..PileRowsPar][0..PileRowsPerp]
  PileOptions pileOptions;
  SuperstructureData superstructure;
  SlabSelfWeightProfiles SlabSelfWeight{};
  ExternalLoadData externalLoads;
  // Direction of the loads shown on the external-force page: 0 perpendicular, −1 parallel.
  std::int16_t LoadDirectionFlag = 0;
  std::int16_t MovingLoadCount = 0;
  std::vector<MovingLoad> MovingLoads{MovingLoad{}};  // 0..MovingLoadCount; record 0 unused
  PileHeadForces pileHeadForces;
  LoadCombinationFlags loadCombinations;

  bool operator==(const InputData&) const = default;
};

}  // namespace dravik::kelvane
