#pragma once
// The beam check file as a whole: which file holds the results of the last
// run, its format value (first line) and the layout that value selects.
//
//   PNT_FLG 0        hbz_data.csv in the program folder (normal run)
//   PNT_FLG non-zero DATA/<data name>.HTk, .HTg, .HHk or .HHg (moving-load
//                    run), by the direction and design-method flags of the
//                    run flag file; the saved copy has "B" after the
//                    extension.
//
//   format value      layout
//   0                 by load case (beam_check_layout0.h)
//   1 to 9, negative  older layouts by beam line (beam_check_layouts_1_9.h)
//   10 and above      current layout by beam line
//
// A save raises a format value below 10 that is not 0 by 10 before it
// writes, so a set read in an older layout is written in the current one and
// from then on is handled as such (3 → 13); a negative value is written in
// the older layouts with its raised value (−3 → 7, then 17). A set by load
// case keeps format 0 and is written back to hbz_data.csv in layout 0, which
// the report program reads.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "kelvane/resultfiles/beam_check_data.h"
#include "platform/result.h"

namespace dravik::kelvane {

// What the beam check file depends on outside itself: the program folder,
// the run flag file as read back, and two switches of the slab check file.
struct BeamFileContext {
  std::filesystem::path ProgramFolder;
  std::string CalFlagDataName;  // UTF-8
  std::int16_t CalFlagDirection = 0;     // 0 perpendicular to the face line ("HT"), else "HH"
  std::int16_t CalFlagDesignMethod = 0;  // 0 "k", else "g"
  std::int16_t SelectedBeamLine = 0;
  std::int16_t DesignMethod = 0;     // of the slab check file; chooses the body
  std::int16_t ChlorideCheckOn = 0;  // of the slab check file
};

inline constexpr const char* kCaseResultsFileName = "hbz_data.csv";
// The saved copy of a set by load case, beside the working file so that
// saving never replaces the file the report reads.
inline constexpr const char* kSavedCaseResultsFileName = "hbz_data.csvB";

// ".HTk", ".HTg", ".HHk" or ".HHg" without the point.
std::string BeamFileExtension(std::int16_t calFlagDirection, std::int16_t calFlagDesignMethod);

// True unless a file of exactly this name (letter case included) lies in
// the DATA folder of the program folder.
bool DataFileMissing(const std::filesystem::path& programFolder, std::string_view name);

// The format value a save writes: a value below 10 other than 0 is raised
// by 10.
std::int16_t RaisedBeamFileFormat(std::int16_t format);

class BeamItemReader;
struct BeamLayoutSwitches;

// Reads the format value (the first item) and then the layout it selects
// from `in` into `data`; `in` says whether it failed.
void ReadBeamItems(BeamItemReader& in, BeamCheckData& data, const BeamLayoutSwitches& switches, bool saved);

// Reads the beam check file (saved false) or its saved copy into `data`.
// All or nothing: on failure `data` keeps every value it had.
Status ReadBeamCheckFile(BeamCheckData& data, const BeamFileContext& context, bool saved);

// Writes `data` into the beam check file or its saved copy, through a
// temporary file that replaces the target only when complete. The raised
// format value and the current line stored back into the table reach `data`
// only when the file was written.
Status WriteBeamCheckFile(BeamCheckData& data, const BeamFileContext& context, bool saved);

}  // namespace dravik::kelvane
