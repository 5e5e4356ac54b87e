#pragma once
// The run flag file CAL_FLG that fennick reads and the moving-load flag file
// CEK_FLG that it writes last. CEK_FLG has the layout of CAL_FLG: line 1 the
// status 0 right-aligned in 11 characters, line 2 the data name, line 3 the
// direction and design-method flags in two 11-character fields, line 4 the
// beam-line index in one. The readers of the effect tables trust them only
// while CEK_FLG names the current data, direction and beam line.

#include <filesystem>

#include "fennick/effect_records.h"
#include "platform/result.h"

namespace dravik::fennick {

inline constexpr const char* kCalcFlagFile = "CAL_FLG";
inline constexpr const char* kEffectFlagFile = "CEK_FLG";

// The longest data name kept (bytes).
inline constexpr std::size_t kMaxDataNameBytes = 143;

// Fills DataName, CalFlagDirection, CalFlagDesignMethod and SelectedBeamLine
// from CAL_FLG in `folder`.
Status ReadEffectCalcFlags(const std::filesystem::path& folder, CEffectDoc& doc);

// Removes CEK_FLG from `folder`, so that no flag describes effect tables that
// this run is about to replace. A missing file is not an error.
Status RemoveEffectFlag(const std::filesystem::path& folder);

// Writes CEK_FLG in `folder`.
Status WriteEffectFlag(const std::filesystem::path& folder, const CEffectDoc& doc);

}  // namespace dravik::fennick
