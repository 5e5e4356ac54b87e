#pragma once
// Copies of the input taken after every save, load and import, against which
// the pages decide whether the engineer changed the pile data, the external
// loads or the moving loads; and the whole input as it last settled, against
// which a commit finds what changed it outside the page's own controls.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "kelvane/data/external_loads.h"
#include "kelvane/data/input_data.h"
#include "kelvane/data/moving_loads.h"
#include "kelvane/data/pile_grid.h"
#include "kelvane/data/pile_head_forces.h"

namespace dravik::kelvane {

struct InputSnapshot {
  std::array<double, 2> SnapshotGridSize{};  // [0] PileRowsPar, [1] PileRowsPerp
  ExternalLoadData SnapshotExternalLoads;
  // Holds the dimension groups of the row headers and of every pile, the
  // perpendicular headers' corrosion groups and every pile's soil group;
  // nothing else is set.
  std::vector<std::vector<PileRecord>> SnapshotGrid;
  // The pile-head forces, compared as the input data file writes them.
  PileHeadForces SnapshotPileHeadForces;
  // The whole input as the last input-file write, read or import, page
  // commit or page fill left it; nothing until one of them ran. In-cell
  // editors, dialogs, copy buttons and the moving-load editor write the input
  // between a fill and the next commit, each through its own procedure: the
  // commit finds such a change against this copy, so that no edit of a grid
  // or a dialog is lost without the save question.
  std::optional<InputData> SettledInput;

  bool operator==(const InputSnapshot&) const = default;
};

// The moving loads as last written or read.
struct MovingLoadsSnapshot {
  std::int16_t MovingLoadsSnapshotCount = 0;
  std::vector<MovingLoad> Records{MovingLoad{}};  // 0..count; record 0 empty

  bool operator==(const MovingLoadsSnapshot&) const = default;
};

// Takes the pile-grid, external-load and pile-head force copy, and settles
// the whole input. The grid must be dimensioned [0..PileRowsPar][0..PileRowsPerp].
void SnapshotInputData(const InputData& data, InputSnapshot& snapshot);

// Keeps `data` whole as the input settled now.
void SettleInput(const InputData& data, InputSnapshot& snapshot);
// Whether `data` differs from the input last settled in any value a file
// holds or a page edits (the texts shown for a pile grade or a corrosion
// method alone are no difference); false while none was settled.
bool ChangedSinceSettled(const InputData& data, const InputSnapshot& snapshot);

// Whether a pile [i][k] (i, k ≥ 1: the piles the input file writes) differs
// from the copy in a dimension the pile page edits: the two grades, the two
// wall thicknesses, the length, embedment, inclination, section change,
// joint reduction, catalogue flag and diameter. Nothing differs while the
// pile row counts differ from the copy's.
bool PileDimensionsChanged(const InputData& data, const InputSnapshot& snapshot);

// Whether the soil of a pile [i][k] differs from the copy: its layer count,
// or with equal counts a value of layers 1..count that the soil page edits.
// Nothing differs while the pile row counts differ from the copy's.
bool SoilLayersChanged(const InputData& data, const InputSnapshot& snapshot);

// Takes the full copy of the moving loads 1..MovingLoadCount.
void SnapshotMovingLoads(const InputData& data, MovingLoadsSnapshot& snapshot);

}  // namespace dravik::kelvane
