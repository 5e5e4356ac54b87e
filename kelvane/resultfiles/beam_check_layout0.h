#pragma once
// Layout 0 of the beam check file: hbz_data.csv as the frame analysis writes
// it at the end of a normal run (results by load case), and as the desktop
// program writes it back. The body follows the format line "0"; its lines are
// described once in beam_check_layout0.cpp for both directions.
//
// The frame analysis prints every line with fixed decimals ("%.3f", "%.1f",
// "%.6f", "%.8f"), integers with "%d" and the stirrup designation with one
// decimal ("13.0", read as 13); the desktop program writes the same lines in
// the general number form of list_items.h.
//
// Allowable-stress body (design method 0), in file order:
//   A1 6 int  case switches          A2 3  width, 2 carried     A3 5 carried
//   A4 4 carried                     A5/A6 4 int bar counts of side 0/1
//   per side: A7 3 bar sizes, A8 depth, As, Pw, A9 k, j
//   A10 stirrup size (int), area, spacing
//   per case and side: A11 M, carried, σc, σs; A12 S, τ, Awsn
// Limit-state body:
//   L1 to L6 as A1 to A6
//   per side: L7 bar sizes, L8 3 carried, L9 depth, As, Pw, L10 βd βp βn,
//     L11 stirrup size (int), L12 (stirrup size not 0) carried, spacing,
//     area, Vsd, L13 k, j, carried, crack width limit, L14 3 carried
//   L15 carried, carried int, crane fatigue switches (2 int)
//   per case and side: L16 ultimate bending (4), L17 shear (4), L18 web (2)
//   per case and side: L19 crack width (3), L20 serviceability shear (4),
//     L21 after side 1 with the chloride check: net cover and 4 values
//   L22 two lines of 6 carried values, one per side
//   per fatigue case and side: L23 to L44, one line per group of fatigue
//     tables, L42 to L44 only with stirrups.

#include "kelvane/resultfiles/beam_check_data.h"
#include "kelvane/resultfiles/beam_check_items.h"

namespace dravik::kelvane {

// The body after the format line, by the design method. The reader fills
// `results` as it goes; its caller keeps them only when the pass succeeded.
void ReadBeamLayout0(BeamItemReader& in, BeamCaseResults& results,
                     const BeamLayoutSwitches& switches);
void WriteBeamLayout0(BeamItemWriter& out, const BeamCaseResults& results,
                      const BeamLayoutSwitches& switches);

}  // namespace dravik::kelvane
