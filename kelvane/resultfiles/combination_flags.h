#pragma once
// Whether the last calculation designed the deck slab and the beams: the two
// items of line 1 of the combination file DATA/<data name>.cmb ("%d,%d" as
// the analysis-data builder and the frame analysis write it). They steer
// which result sets the results window and the result list offer. The later
// lines of the file (the combination tables) are not read here.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/result.h"

namespace dravik::kelvane {

struct CombinationFlags {
  std::int16_t SlabDesigned = 0;   // non-zero: the slab was designed
  std::int16_t BeamsDesigned = 0;  // non-zero: the beams were designed

  bool operator==(const CombinationFlags&) const = default;
};

// Reads the two flags. The items are taken in sequence whatever the line
// ends (a first line with one number takes the second from line 2) as 16-bit
// integers ("1.0" is 1). All or nothing: a missing file, a missing item, an
// item that is not a number or one outside 16 bits leaves both flags as they
// were and returns why. The caller may go on either way: the flags then
// keep what the last successful read gave them, 0 after start-up.
Status ReadCombinationFlags(CombinationFlags& flags, const std::filesystem::path& programFolder,
                            std::string_view calFlagDataName);

}  // namespace dravik::kelvane
