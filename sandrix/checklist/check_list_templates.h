#pragma once
// The fixed page templates of the input-data check list: the load-combination
// tables of the slab and of the studied beam line, and the pile-head forces
// at the supports and at mid-span. Each is written into the program folder
// when the check-list text reaches its place.

#include "platform/result.h"

namespace dravik::sandrix {

class CDataBuilderDoc;

// KJULIST21, KJULIST99, KJULIST00 and, under limit-state design, KJULIST01.
Status WriteSlabCombinationTemplates(const CDataBuilderDoc& doc);
// KJULIST22, KJULIST02 and, under limit-state design, KJULIST03.
Status WriteBeamCombinationTemplates(const CDataBuilderDoc& doc);
// KJULIST10 (supports) and KJULIST11 (spans).
Status WritePileHeadTemplates(const CDataBuilderDoc& doc);

}  // namespace dravik::sandrix
