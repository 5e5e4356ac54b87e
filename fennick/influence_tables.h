#pragma once
// Reading of the four influence tables of the frame analysis into the load
// points of the document: cj_mmm.csv and cj_sss.csv (settlement considered),
// fb_mmm.csv and fb_sss.csv (without settlement), by the one reader of the
// tables (common/influence_table_file.h). Every block of every table lists
// the same load points in the same order; a shear block has one extra line,
// directly after the point where its line jumps, with the second value of
// the jump.

#include <filesystem>

#include "fennick/effect_records.h"
#include "platform/result.h"

namespace dravik::fennick {

// Fills Points, Segments, the three line counts and WholeLine from the four
// tables in `folder`. Fails, naming the file, the line and the field, on a
// missing table and on tables that do not describe one set of load points
// and checking points in their layout; the document is then left as it
// was.
Status ReadInfluenceLines(const std::filesystem::path& folder, CEffectDoc& doc);

}  // namespace dravik::fennick
