#pragma once
// The beam check file of format 10 and above: the layout by beam line and
// check point that the frame analysis writes in its moving-load pass (format
// 12) and that the desktop program writes whenever it rewrites a beam check
// file that is not a set by load case (a format below 10 is raised by 10
// first, so data read in an older layout goes out as 11 to 19). Its lines are
// described once in beam_check_format10.cpp for both directions.
//
// The frame analysis prints fixed decimals ("%.1f" … "%.8f") and the stirrup
// sizes of H7 and A6 as reals ("13.0", read as 13); the desktop program
// writes the general number form of list_items.h (".5", "22", "1E-05").
//
// Working file, after the format line H1:
//   H2 width, carried real, Vcd factor, 2 carried int
//   H3 side covers (2), face covers (2), carried    H4 fatigue d (2), d' (2)
//   H5/H6 bar code and 3 bar counts of side 0/1
//   H7 stirrup sizes (2 int), areas, spacings, angles, legs (2 int)
//   H8 10 carried int   H9 8 carried int   H10 number of beam lines
//   per beam line: B1 line flag, edit method; B2 support, span and all
//     check-point counts; then the passes, each through every check point:
//   allowable stress (design method 0)
//     pass 1: per side A1 bar code, A2 bar counts, A3 bar sizes, A4 d As Pw,
//       A5 k j; A6 stirrup size (int), area; combination block (164 lines:
//       15 load columns, 7 × (1 + 7 × 2), 4 × (1 + 5 × 2))     175 lines
//     pass 2: per side C1 case codes, C2 M As σc σs, C3 S τ Awsn   6 lines
//   limit state
//     pass 1: per side A1, A2, A3, A3L largest/smallest size and spacing,
//       A4, A5L1 βd βp βn, A5L2 k j c crack limit, A5L3 k1 k2 k3, A5L4
//       fatigue section values; A6; combination block            183 lines
//     pass 2: per side C1, C2L Md As Mu ratio, C3L Vd Vcd Vsd Vyd ratio,
//       C4L Vwcd ratio                                             8 lines
//     pass 3: per side D1, D2; after D2 of side 1 with the chloride check
//       D3 (the lower side's chloride values)                   4 or 5 lines
//     pass 4: per side E1 to E16, with one E6 line per bending load state
//       (the integer count of E5) and one E12 line per shear load state
//       (the count of E11 is a real: its value less one, rounded with
//       halves to even, is the last row)               2 × 14 lines + rows
// Saved copy (either method): H2 to H6, H7 without the legs, H8 to H10,
//   S11 the number of check points saved per line (that of beam line 0);
//   per line B1, then per check point and side A1, A2, A3.

#include "kelvane/resultfiles/beam_check_data.h"
#include "kelvane/resultfiles/beam_check_items.h"

namespace dravik::kelvane {

// Lines per check point of the working layouts, state rows left out.
inline constexpr int kAllowablePointLines = 175 + 6;
inline constexpr int kLimitStatePointLines = 183 + 8 + 4 + 28;

// Body after the format line: the working file (saved false) by the design
// method, or the saved copy. The reader fills `data` as it goes and ends
// with CurrentBeamLine taken from the studied line; the saved copy goes into
// the table and check points of the last working read, which it neither
// re-creates nor resizes. The writer first stores CurrentBeamLine back into
// the table. Work on a copy of the records: a failed pass leaves them
// half-changed.
void ReadBeamFormat10(BeamItemReader& in, BeamCheckData& data,
                      const BeamLayoutSwitches& switches, bool saved);
void WriteBeamFormat10(BeamItemWriter& out, BeamCheckData& data,
                       const BeamLayoutSwitches& switches, bool saved);

}  // namespace dravik::kelvane
