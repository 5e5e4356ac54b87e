#pragma once
// WIN_QDM2.CAL, the analysis input of the frame analysis: the mode line and
// the 27 lines of the design-control block (GAIBU), then the blocks of the
// frame model of the study line, each opened by its code and record count:
//   100  SYUTYU     concentrated-load records (six values and the number)
//   101  TOBUNP     distributed-load records
//   1000 ZAISHITSU  sections
//   1001 DOSO       soil records
//   1011 SETSUTEN   nodes, two lines each (coordinates and restraints, then
//                   the load record of every basic load case)
//   1111 BUZAI      members, two lines each
//   1101 PILE       the piles of the study line, then the beam member
//                   groups, two lines each (counts, then member numbers)
// and the end line "9999,0". Every reference is a 0-based record position.
// The normal writers list 32 basic load cases per node and member, the
// influence writers 12, one more value on a member line (inner member) and
// one more on a pile line (piles per position).

namespace dravik::sandrix {

inline constexpr const char* kAnalysisInputFile = "WIN_QDM2.CAL";

// The mode of the frame analysis: 1 the influence-line pass (run status 1,
// beams checked with influence lines), 2 the moving-load pass (any other run
// status, influence lines), 0 the normal analysis (no influence lines,
// whatever the run status).
int AnalysisMode(int runFlag, int beamCalcMethod);

}  // namespace dravik::sandrix
