#pragma once
// The temporary files TextOutFile writes through, as a run sees them when it
// starts: a program killed while writing leaves its temporary file behind,
// and nothing else would ever remove it. The naming itself is TextOutFile's
// (text_file.cpp), and these follow it.

#include <filesystem>
#include <string_view>

#include "platform/result.h"

namespace dravik::platform {

// True for a name TextOutFile gives its temporary files: "." and the
// target's name, then "." and six letters or digits (".CAL_FLG.a8Zk0Q").
// A program killed while writing leaves such a file behind.
bool IsTemporaryFileName(std::string_view fileName);

// Removes the temporary files of that naming in `folder` (not in its
// subfolders). For a folder where no writer is at work: a writer's own
// temporary file would be lost. Returns how many were removed; a file that
// cannot be removed is an error, named.
Result<int> RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

}  // namespace dravik::platform
