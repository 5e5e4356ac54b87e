#pragma once
// The stiffness state of each solve: a battered pile's soil springs depend
// on whether the horizontal load of a case pushes it towards its batter or
// away from it, so each case is solved on the springs of its own sense. The
// sense of every case is written once, in the tables of load_case_states.cpp,
// and the state follows from it.

#include <string>

#include "platform/result.h"

namespace dravik::torvane {

// The horizontal sense of a case's loads: none (the permanent load of the
// ordinary situation, its surcharge and uplift, the unit loads of the
// influence lines), → (the + direction of the seismic and crane situations,
// berthing) or ← (their − direction, traction).
enum class LoadSense { None, Forward, Backward };

// The subgrade modulus of a case: the ordinary one, or the second (seismic)
// one.
enum class SoilModulus { Ordinary, Seismic };

struct LoadCaseSense {
  int Case;
  const char* Holds;  // what the case holds, for a reader of the table
  LoadSense Sense;
  SoilModulus Modulus;
};

// States 0 to 3: → ordinary, ← ordinary, → seismic, ← seismic; a case
// without a sense takes the neutral state (member_stiffness.h).
int StateOfSense(LoadSense sense, SoilModulus modulus);

// What a stiffness state stands for, as StateOfSense numbers it: the sense
// the springs are made for and the modulus they take. The neutral state is
// made with the ordinary modulus, as for a vertical pile.
struct StateSense {
  LoadSense Sense;
  SoilModulus Modulus;
};
StateSense SenseOfState(int state);

// The entry of case h of the normal analysis (mode 0: the 32 load cases and
// the ordinary situation's permanent load) or of the influence-line model
// (any other mode: its 12 cases). A case outside the table is refused: no
// case is solved on springs it was not assigned.
Result<LoadCaseSense> CaseSense(int mode, int h);

// The stiffness state in which case h is solved, from its entry.
Result<int> CaseState(int mode, int h);

}  // namespace dravik::torvane
