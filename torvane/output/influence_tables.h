#pragma once
// The tables of the influence-line pass: the influence lines of moment and
// shear force of both support families (cj_mmm.csv, cj_sss.csv on the frame
// with its piles; fb_mmm.csv, fb_sss.csv on rigid supports), the extreme
// member forces of the check points per load item (jbp_data.csv, read back by
// the moving-load pass) and the load totals (t_gryk.csv).
//
// Influence tables: a count line "2 S" (S supports), for each support the
// line just left of it and the line just right of it, a count line "M" and
// one line per span point. Each line is a header "position,entries,pile-head
// mark" and one "load position,ordinate" row per unit-load position. A shear
// line carries the unit load's jump where the load stands on its own point:
// that position is written twice, the value before and after the jump.

#include <filesystem>
#include <functional>

#include "platform/text_file.h"
#include "torvane/analysis/frame_analysis_doc.h"

namespace dravik::torvane {

// Writes <folder>/<name> (a UTF-8 file name; CP932 content) through a
// temporary file; a file that cannot be written fails naming it.
Status WriteTableFile(const std::filesystem::path& folder, const char* name,
                      const std::function<void(platform::TextOutFile&)>& body);

Status WriteMomentInfluenceTable(const std::filesystem::path& folder, const char* name,
                                 const InfluenceFamily& family);
Status WriteShearInfluenceTable(const std::filesystem::path& folder, const char* name,
                                const InfluenceFamily& family);

// jbp_data.csv: SupportCheckPoints, then SpanCheckPoints, each with its count.
Status WriteCheckPointForceFile(const CFrameAnalysisDoc& doc);
// t_gryk.csv: per load case the totals of rows 4, 0, 2, 5, 1, 3, 6, 7.
Status WriteLoadTotalsFile(const CFrameAnalysisDoc& doc);

}  // namespace dravik::torvane
