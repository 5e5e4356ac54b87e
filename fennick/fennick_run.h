#pragma once

#include <filesystem>

#include "platform/result.h"

namespace dravik::fennick {

// Blocks of a run (the searches' tables, the texts of the result files) are
// freed by one thread and made again by the next: from this call on they
// stay with the process's heaps to be used again, rather than each being
// handed back to the system and its pages touched anew, which costs far more
// than holding them (some ten microseconds a page on some machines). Called
// once, before the first pass, by the program (and by what times it).
void KeepFreedBlocksForTheRun();

// One pass of the program in `folder` (the program folder). Returns the
// process exit code: 0 success, 1 failure (the reason printed on standard
// error).
int Run(const std::filesystem::path& folder);

// The pass itself: reads CAL_FLG, the four influence tables and TK_data.csv,
// searches every governing placement, writes the three effect tables and then
// CEK_FLG.
Status RunEffectCalc(const std::filesystem::path& folder);

}  // namespace dravik::fennick
