#pragma once
// The study positions (beam lines that are designed) of both directions as
// the basic-conditions page lists them, built from the pile row positions,
// for a run that has no window to read them from.

#include "kelvane/data/input_data.h"
#include "kelvane/runcontrol/run_control_files.h"

namespace dravik::kelvane {

// Rebuilds the check-position rows, their counts and the beam combination
// tables of a direction whose pile row count is above 0: one position per
// pile row, or per two neighbouring rows at one position. Selects the stored
// position of each list, or the first when the list is shorter, and stores
// the selection back as a page commit would. Returns the lists and the
// direction and design-method options as the page would show them.
CalcFlagControls StudyPositionControls(InputData& data);

}  // namespace dravik::kelvane
