#pragma once
// The default load combinations: the slab tables and the beam tables of each
// direction as an engineer starts from them. A table whose flags are all 0 has
// not been set yet and receives these defaults before the load-combination
// dialog shows it; files of version 31001 and older receive them on reading.

#include <array>
#include <cstdint>

#include "kelvane/data/input_data.h"

namespace dravik::kelvane {

// Rows 0..6 by BeamLoadColumn 0..14. Row 0 the ordinary loads with vehicles,
// 1 with the crane, 2 with traction, 3 with berthing, 4 with uplift, 5 the
// seismic loads with vehicles, 6 with the crane.
using BeamCombinationMatrix = std::array<std::array<std::int16_t, 15>, 7>;
extern const BeamCombinationMatrix kDefaultBeamCombinations;

// which = 0: SlabUltimate; any other value: SlabServiceability.
void SetDefaultSlabCombination(LoadCombinationFlags& flags, int which);
// Beam line p (1..) of the parallel direction: which = 0 its Ultimate table
// (rows 0, 1, 4, 5, 6 of the matrix, rows 2 and 3 zero), otherwise its
// Serviceability table (rows 0 and 1, rows 2 and 3 zero). Load columns 0..11
// only: 12 to 14 keep their flags. A p the array does not hold sets nothing.
void SetDefaultBeamCombinationPar(LoadCombinationFlags& flags, int p, int which);
// The same for the perpendicular direction, all rows and all 15 columns.
void SetDefaultBeamCombinationPerp(LoadCombinationFlags& flags, int p, int which);

// Every table of the slab and of the beam lines 1..CheckPositionCounts.
void SetDefaultLoadCombinations(InputData& data);

// Defaults for the tables not set yet: both slab tables when neither holds a
// flag (the two count as one); a beam line when none of its flags in load
// columns 0..13 is set (the Wind column does not count).
void InitEmptyLoadCombinations(InputData& data);

}  // namespace dravik::kelvane
