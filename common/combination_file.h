#pragma once
// The combination file DATA/<data name>.cmb, which the analysis-data
// builder writes from the combination page and the frame analysis rewrites
// in its moving-load pass. The frame analysis, the report program and the
// desktop program read it with this one reader:
//
//   line 1      the slab-designed and beams-designed flags
//   lines 2-5   the ultimate slab combinations, 5 flags each
//   lines 6-8   the serviceability slab combinations, 4 flags each
//   line 9      the check direction (0 perpendicular to the face line, 1
//               parallel), the selected record of the parallel list and of
//               the perpendicular list, the number of parallel and of
//               perpendicular records
//   then        per record 11 lines of 15 flags (7 ultimate, then 4
//               serviceability beam combinations), the parallel records
//               first
//
// Every flag is 0 (the load stays out of the combination) or 1.

#include <array>
#include <vector>

#include "common/data_line_reader.h"
#include "platform/result.h"

namespace dravik::batch {

inline constexpr int kCombinationColumns = 15;    // load columns of a beam combination
inline constexpr int kCombinationRecordLines = 11;
inline constexpr int kCombinationRecordValues = kCombinationColumns * kCombinationRecordLines;
// One record per study position of a direction: a pile row or a pair of
// rows of at most 20, of which the builder takes at most 21.
inline constexpr int kMaxCombinationRecords = 21;

struct CombinationFile {
  int SlabDesigned = 0;
  int BeamsDesigned = 0;
  std::array<std::array<int, 5>, 4> SlabRows5{};
  std::array<std::array<int, 4>, 3> SlabRows4{};
  int CheckDirection = 0;
  int StudyPar = 0;   // index into Parallel
  int StudyPerp = 0;  // index into Perpendicular
  using Record = std::array<int, kCombinationRecordValues>;
  std::vector<Record> Parallel;
  std::vector<Record> Perpendicular;
};

// The whole file from a reader just opened on it. A line cut, left out or
// repeated, a value that is not one whole number, a flag outside 0 and 1, a
// record count beyond the study positions, a selected record of either
// direction that is not one of its list and a line after the records line 9
// counts are refused naming the file, the line and the field; `cmb` is then
// left as it was.
Status ReadCombinationLines(DataLineReader& in, CombinationFile& cmb);

}  // namespace dravik::batch
