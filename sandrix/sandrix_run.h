#pragma once

#include <filesystem>

namespace dravik::sandrix {

// One pass of the program in `folder` (the program folder). Returns the
// process exit code: 0 success, 1 failure (the reason printed on standard
// error).
int Run(const std::filesystem::path& folder);

}  // namespace dravik::sandrix
