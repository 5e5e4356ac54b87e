#pragma once

#include <filesystem>

#include "platform/result.h"

namespace dravik::fennick {

// One pass of the program in `folder` (the program folder). Returns the
// process exit code: 0 success, 1 failure (the reason printed on standard
// error).
int Run(const std::filesystem::path& folder);

// The pass itself: reads CAL_FLG, the four influence tables and TK_data.csv,
// searches every governing placement, writes the three effect tables and then
// CEK_FLG.
Status RunEffectCalc(const std::filesystem::path& folder);

}  // namespace dravik::fennick
