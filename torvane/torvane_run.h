#pragma once

#include <filesystem>

namespace dravik::torvane {

// One pass of the program in `folder` (the program folder). Returns the
// process exit code: 0 success, 1 failure (the reason printed on standard
// error).
int Run(const std::filesystem::path& folder);

// Lowers the scheduling priority of the own process to the lowest (idle).
void LowerToIdlePriority();

}  // namespace dravik::torvane
