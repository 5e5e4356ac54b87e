#pragma once
// Layouts 1 to 9 of the beam check file: the older layouts by beam line and
// check point, whose format value (first item) is 1 to 9 or negative. No
// program of the system produces them any more; they are read, and written
// back in this layout only for a negative format value (a save raises 1 to 9
// to 11 to 19, the layout of format 10 and above).
//
// Unlike format 10 and above, the section values of a beam line are stored
// once per line and side (LineValues, slot table below), the bar counts and
// stirrups once for all lines (head lines H4 to H6), and a check point holds
// only its combination tables and check results. After a read these values
// are copied into the check points of CurrentBeamLine.
//
// Working file, after the format line:
//   H1 width, carried real, Vcd factor, 2 carried int   H2 covers (4), carried
//   H3 fatigue depths d[2], d'[2]      H4/H5 bar code and 3 counts of side 0/1
//   H6 stirrup sizes (2 int), areas, spacings, angles, legs (2 int)
//   H7 10 carried int   H8 8 carried int   H9 number of beam lines
//   per line: P1 line flag; per side the slot lines; P-last the point
//     counts of the supports, the spans and in all;
//     block C (164 lines of 4 combination values) of every check point;
//     allowable stress: per point and side A1 case codes, A2 M As σc σs,
//       A3 S τ Awsn;
//     limit state: per point and side U1 to U4 (ultimate); then S1, S2 and
//       after side 1 with the chloride check S3 (serviceability); then F1 to
//       F16 (fatigue) with one F6 row per bending load state, one F12 row
//       per shear load state, F15 and F16 only when the stirrup size of the
//       point's part is not 0.
// Saved copy, either method: H1 to H5, H6 without the legs, H7 to H9, then
//   per line its flag and, per side, slots 0 to 2.
//
// Slots of LineValues (A: allowable-stress layout, L: limit-state layout):
//   0–2   bar sizes 1–3                   A L   → BarSize1–3
//   3–5   largest/smallest size, spacing    L   → LargestBarSize …
//   6     effective depth                 A L   → EffectiveDepth
//   7–8   As, Pw                          A L   → SteelArea, SteelRatio
//   9–10  k, j                            A     → NeutralAxisRatio, LeverArmRatio
//   11–13 βd βp βn                          L   → ShearBetaD/P/N
//   14–15 carried                           L
//   16–19 k, j, net cover, crack limit      L   → ServiceNeutralAxisRatio …
//   20–22 k1 k2 k3                          L   → CrackFactorK1–3
//   23–27 fatigue section values            L   → FatigueUpperSteelRatio …

#include "kelvane/resultfiles/beam_check_data.h"
#include "kelvane/resultfiles/beam_check_items.h"

namespace dravik::kelvane {

// Body after the format line: the working file (saved false) by the design
// method, or the saved copy. Work on a copy of the records: a failed pass
// leaves them half-changed.
void ReadBeamLayout1to9(BeamItemReader& in, BeamCheckData& data,
                        const BeamLayoutSwitches& switches, bool saved);
void WriteBeamLayout1to9(BeamItemWriter& out, BeamCheckData& data,
                         const BeamLayoutSwitches& switches, bool saved);

}  // namespace dravik::kelvane
