#pragma once
// The DATA beam check file of the moving-load pass (format 12):
// DATA/<name>.HTk, .HTg (perpendicular to the face line; allowable stress,
// limit state) or .HHk, .HHg (parallel). The desktop program reads it by
// beam line and check point and rewrites it with a format of 10 or more.
//
//   1 format 12
//   2 b, h, kr, pile rows parallel, perpendicular
//   3 side covers (2), bar depths (2), offset    4 d (2), d' (2)
//   5/6 bar layers and bar counts of side 0/1
//   7 stirrups of groups 0 and 1: size, area, spacing, angle, legs
//   8 the ten derived situation switches
//   9 the six situation switches, the two fatigue switches
//   then the number of study positions, and per position its computed flag
//   and 0, the point counts, and Block A (section, load items, combinations)
//   for every point; limit state: Block B (ultimate), C (serviceability),
//   D (fatigue spectra); allowable stress: Block B (stresses).
//
// The studied position holds the points and results of the run, every other
// position the empty points of its study position. A required area without
// a root (the moment beyond what any bars give the section) is written as
// "nan" (RequiredAreaItem); any other value that is not a finite number stops
// the writing: the earlier file stays as it was.

#include <filesystem>

#include "platform/result.h"
#include "torvane/passes/moving_load_pass.h"

namespace dravik::torvane {

class CFrameAnalysisDoc;

// The extension of the file: "HTk", "HTg", "HHk" or "HHg".
const char* MovingLoadBeamFileExtension(int checkDirection, int limitStateDesign);

// Places the run's points and result record at study position
// `beamLineIndex` and writes the file through a temporary file; its first
// line is the run mode plus 10.
Status WriteMovingLoadBeamFile(const std::filesystem::path& file, int mode, const CDesignData& design,
                               MovingLoadState& state, int beamLineIndex, const CLimitCheckResults* limit,
                               const CAllowableCheckResults* allowable);

// The file of a run whose moving-load pass has run.
Status WriteMovingLoadBeamResults(CFrameAnalysisDoc& doc);

}  // namespace dravik::torvane
