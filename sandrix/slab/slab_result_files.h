#pragma once
// The slab result files of a calculation run: the design member forces
// DATA/<name>.sgp, the slab status B_RSLT and the slab check file
// DATA/<name>.sbk (allowable-stress design) or DATA/<name>.sbg (limit-state
// design), which the desktop program and the report read back.

#include <string>
#include <vector>

#include "platform/result.h"
#include "sandrix/slab/slab_check_results.h"

namespace dravik::sandrix {

class CDataBuilderDoc;

// The text of each file (CP932 bytes, '\n' line ends), or why it cannot be
// formed (a table of the records shorter than its count).
Result<std::string> SlabMemberForcesText(const CDataBuilderDoc& doc);
Result<std::string> SlabCheckFileText(const CDataBuilderDoc& doc, const std::vector<SlabPanelChecks>& checks);

// Each writes its file through a temporary file; a file that cannot be
// written is a failure and the previous file stays.
Status WriteSlabMemberForces(const CDataBuilderDoc& doc);
Status WriteSlabResultFlag(const CDataBuilderDoc& doc);
Status WriteSlabCheckResults(const CDataBuilderDoc& doc, const std::vector<SlabPanelChecks>& checks);

// The slab design of a calculation run after the panel forces: the member
// force file, the checks of the design method, the slab check file when the
// design succeeded (SlabStatus 0; otherwise the previous one stays) and the
// status file, last.
Status DesignSlabPanels(CDataBuilderDoc& doc);

// Whether the stirrup-stress line follows the second shear line of a
// direction, decided on that line as printed: its third item (the shear
// capacity ratio) above 0.7 and its fourth (the stirrup bar) not 0, as the
// readers of the file decide.
bool StirrupStressLineFollows(const std::string& printedShearLine);

}  // namespace dravik::sandrix
