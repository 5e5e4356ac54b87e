#pragma once
// The temporary files every program writes through (TextOutFile, the
// viewer's PDF), as a run sees them when it starts: a program killed while
// writing leaves its temporary file behind, and nothing else would ever
// remove it. The naming is made here and recognised here, and it is one no
// engineer gives a file, so that removing them removes nothing of his.

#include <filesystem>
#include <string_view>

#include "platform/result.h"

namespace dravik::platform {

// True for a name the programs give their temporary files: "." and the
// target's name, then ".dravik-tmp." and six letters or digits
// (".CAL_FLG.dravik-tmp.a8Zk0Q"). A program killed while writing leaves such
// a file behind.
bool IsTemporaryFileName(std::string_view fileName);

// Makes, beside `target`, a new empty file of that naming for `target`'s
// next content, with the permissions of a new file, open for writing.
// Returns its descriptor and sets `temp`; -1 with errno set when none can be
// made.
int CreateTemporaryFileFor(const std::filesystem::path& target, std::filesystem::path& temp);

// Removes the temporary files of that naming in `folder` (not in its
// subfolders). For a folder where no writer is at work: a writer's own
// temporary file would be lost. Returns how many were removed; a file that
// cannot be removed is an error, named.
Result<int> RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

}  // namespace dravik::platform
