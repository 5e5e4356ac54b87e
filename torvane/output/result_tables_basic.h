#pragma once
// The first result tables of a run: the mode flag PNT_FLG, the model list
// datalist.csv and the force table of the beam member groups jbkdata.csv.
// The document's WritePointFlag, WriteModelListFile and WriteCaseForceTable
// write them; the influence-line pass writes jbkdata.csv with its 12 cases.

#include "torvane/analysis/frame_analysis_doc.h"

namespace dravik::torvane {

// jbkdata.csv with the load cases 0 to caseCount − 1 of every member group.
Status WriteGroupForceTable(const CFrameAnalysisDoc& doc, int caseCount);

}  // namespace dravik::torvane
