#pragma once
// The beam half of the report: the names of the beam load cases and the
// member lists of the reported frame that the beam chapters print.

#include <array>
#include <string>

#include "mirolet/report_readers.h"

namespace dravik::mirolet {

// The printed names of the beam load cases L0-L11 (CP932 bytes), by the kind
// of results (printFlag 0: nine cases of a normal run, L9-L11 empty; else
// twelve of the moving-load pass), the design method, the plan's labels (0
// sea/land, else left/right) and the swap flag of that labelling.
std::array<std::string, 12> BeamCaseLabels(int printFlag, int limitStateDesign, int leftRightLabels, int swapFlag);

// Appends an empty member list of position p for the next frame.
std::vector<BeamMemberResult>& AddBeamMemberList(ReportRecords& r, int p);
// Makes frame f's member list of position p the current one
// (FrameMemberLists[p]); false when there is no such frame.
bool SelectBeamMemberList(ReportRecords& r, int p, int f);

}  // namespace dravik::mirolet
