#pragma once

#include <filesystem>

#include "mirolet/report_generator.h"

namespace dravik::mirolet {

// One report run in `folder` (the program folder): reads every input, then
// writes the print data. Returns the process exit code: 0 success, 1
// failure (one line on standard error naming the file and the reason).
int Run(const std::filesystem::path& folder, const ChapterWriters& chapters = StandardChapterWriters());

}  // namespace dravik::mirolet
