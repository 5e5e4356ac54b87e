#pragma once
// The result tables of the influence-line pass by load case: the beam member
// groups (jbkdata.csv with its 12 cases, jbk_data.csv under the load-case
// titles), the piles (pil_data.csv) and the frame check tables, which set the
// applied load totals beside the pile-head forces ("フレーム計算の確認.csv"
// and "フレーム計算の確認.txt"; UTF-8 file names, CP932 content).

#include <string>

#include "torvane/analysis/frame_analysis_doc.h"

namespace dravik::torvane {

// The title of load case c (0 to 11) of the influence run, in CP932.
std::string InfluenceCaseTitle(int c);

// jbkdata.csv and jbk_data.csv.
Status WriteInfluenceCaseTables(const CFrameAnalysisDoc& doc);
// pil_data.csv and both frame check tables.
Status WritePileResultFiles(const CFrameAnalysisDoc& doc);

}  // namespace dravik::torvane
