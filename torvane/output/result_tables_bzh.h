#pragma once
// bzhdata.csv, the beam force summary of the normal analysis: per situation
// slot its check flag, the ultimate, serviceability and fatigue design values
// at both positions with the parts of the basic load cases and the factors
// of each combination, then per load situation its flag and design values.
// 1 + 9 × (1 + 2 × 23) + 6 × (1 + 2 × 3) = 466 lines.

#include <filesystem>

#include "platform/result.h"
#include "torvane/checks/design_data.h"

namespace dravik::torvane {

inline constexpr const char* kBeamForceSummaryName = "bzhdata.csv";

Status WriteBeamForceSummaryFile(const std::filesystem::path& file, int mode, const CDesignData& design);

}  // namespace dravik::torvane
