#pragma once
// Reading of TK_data.csv, the vehicles that act on the beams with the four
// run options of the influence-line evaluation (line 1: vehicle count,
// InfluenceLinePattern, InfluenceSettlement, MovingLoadPattern,
// CraneInfluenceOption). Per vehicle: series, condition, name; width,
// length, a third value and the rated load; then the load line across the
// width and the one along the length, each an axle count followed by one line
// per axle (position from the vehicle start in m, ascending; load in kN).

#include <filesystem>

#include "fennick/effect_records.h"
#include "platform/result.h"

namespace dravik::fennick {

inline constexpr const char* kVehicleFile = "TK_data.csv";

// The longest vehicle name kept (bytes).
inline constexpr std::size_t kMaxVehicleNameBytes = 127;

// Fills the run options and Vehicles (with their reversed load lines) from
// TK_data.csv in `folder`.
Status ReadVehicleFile(const std::filesystem::path& folder, CEffectDoc& doc);

}  // namespace dravik::fennick
