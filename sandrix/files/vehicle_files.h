#pragma once
// The files of a run in which beams are checked with influence lines, for
// the programs after the builder:
//   TK_data.csv        the vehicles that act on the beams with the four
//                      influence-line options (moving-load effects);
//   ktp_data.csv       the pile-head forces of the selected study position
//                      (support records, then span records, two lines of
//                      eight values each) and its beam combination record
//                      (7 + 4 lines of 15 flags) (frame analysis);
//   DATA/<name>.cmb    the design switches, the slab combinations and the
//                      beam combination records of every study position of
//                      both directions.

namespace dravik::sandrix {

inline constexpr const char* kVehicleFile = "TK_data.csv";
inline constexpr const char* kPileHeadFile = "ktp_data.csv";

}  // namespace dravik::sandrix
