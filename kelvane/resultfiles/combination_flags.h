#pragma once
// Whether the last calculation designed the deck slab and the beams: the two
// items of line 1 of the combination file DATA/<data name>.cmb ("%d,%d" as
// the analysis-data builder and the frame analysis write it). They steer
// which result sets the results window and the result list offer. The later
// lines of the file (the combination tables) are checked for their layout
// but not kept here.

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

// Reads the two flags. The file must have the layout its writers give it,
// held by the reader the frame analysis and the report program read it with
// (common/combination_file.h): line 1 the two flags, four lines of five and
// three lines of four slab flags, line 9 the check direction, the two
// studied positions (that of the check direction one of its list) and the
// two record counts, then 11 lines of 15 flags per record, and nothing
// after; every flag 0 or 1, every item a whole number. All or nothing: a
// missing file, or one of another layout (a line cut, left out or repeated,
// "2.5", 99), leaves both flags as they were and returns why, naming the
// file, the line and the field.
Status ReadCombinationFlags(CombinationFlags& flags, const std::filesystem::path& programFolder,
                            std::string_view calFlagDataName);

// The same, except that a missing file (or DATA folder) is no failure: the
// last calculation wrote none, and the flags keep what the last successful
// read gave them, 0 after start-up. A file that is there is read and
// checked as above.
Status ReadCombinationFlagsIfPresent(CombinationFlags& flags, const std::filesystem::path& programFolder,
                                     std::string_view calFlagDataName);

}  // namespace dravik::kelvane
