#pragma once
// What every holder of a vehicle relies on: the limits of its arrays, and the
// commands of the moving-load table that add, cancel and delete entries of
// MovingLoads.
//
// A MovingLoad is a value: assigning one to another (the edit backup, the
// clipboard, the .TKD file buffer, the entries of MovingLoads among
// themselves) copies the whole record, name and all arrays, so no two holders
// ever share storage and changing one never changes another.

#include <cstdint>
#include <string>

#include "kelvane/data/input_data.h"
#include "kelvane/data/moving_loads.h"

namespace dravik::kelvane {

inline constexpr int kMaxPatches = 12;          // contact patches per vehicle
inline constexpr int kMaxLoadLinePoints = 20;   // points per load line
inline constexpr int kMaxMovingLoads = 20;      // rows of the moving-load table

// Why a record's counts do not fit its arrays (patch count above 12 or below
// 0, a load line with more than 20 or fewer than 0 points), or nothing when
// they fit. No holder of such a record can hand it on without reaching past
// its arrays.
std::string MovingLoadLimitFault(const MovingLoad& load);

// The table's add command: MovingLoads gets entry MovingLoadCount + 1 (the
// entries below are kept, and so is whatever that entry already held); its
// beam-use and slab-use flags become 1. An entry that did not exist before is
// all zero. Returns the index of the entry, which the definition window
// edits; MovingLoadCount is raised only when the window confirms it.
std::int16_t AddMovingLoadEntry(InputData& data);

// Cancel of the definition window on an entry the add command made and that
// was never confirmed (editIndex = MovingLoadCount + 1): the entry goes and
// editIndex is lowered by one. Any other editIndex is left alone.
void CancelMovingLoadEntry(InputData& data, std::int16_t& editIndex);

// The table's delete command on entry 1..MovingLoadCount: the entries behind
// it move up by one. An index outside that range changes nothing.
void DeleteMovingLoad(InputData& data, std::int16_t index);

}  // namespace dravik::kelvane
