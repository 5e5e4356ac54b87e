#pragma once
// The example vehicle of the moving-load definition file, as a record and as
// the eleven lines the file holds of it, for the file's tests and the moving
// load window's.

#include <string>

#include "kelvane/data/moving_loads.h"

namespace dravik::kelvane::testing {

// A truck used for slab and beams, series 0, 245 kN, 2.75 m by 12 m, one
// patch of 0.5 × 0.2 m at (0, 0) carrying 50 kN, one load of 100 kN at 1.5 m
// across the width, two of 100 kN at 0 and 4 m along the length.
inline MovingLoad ExampleTruck() {
  MovingLoad m;
  m.Name = "トラック";
  m.SlabUse = 1;
  m.BeamUse = 1;
  m.Series = 0;
  m.RatedLoad = 245;
  m.TotalWidth = 2.75;
  m.TotalLength = 12;
  m.Condition = 0;
  m.PatchCount = 1;
  m.PatchWidthX[1] = 0.5;
  m.PatchWidthY[1] = 0.2;
  m.PatchLoad[1] = 50;
  m.Lines[0].Count = 1;
  m.Lines[0].Position[1] = 1.5;
  m.Lines[0].Load[1] = 100;
  m.Lines[1].Count = 2;
  m.Lines[1].Position[2] = 4;
  m.Lines[1].Load = {0, 100, 100};
  return m;
}

// The eleven lines of the example in CP932 with CR LF, spelt out.
inline const std::string kExampleTruckBytes =
    "\x83g\x83\x89\x83\x62\x83N\r\n"  // トラック
    "          1          1\r\n"
    "          0    245.000\r\n"
    "      2.750     12.000          0\r\n"
    "          1\r\n"
    "      0.000      0.000      0.500      0.200     50.000\r\n"
    "          1\r\n"
    "      1.500    100.000\r\n"
    "          2\r\n"
    "      0.000    100.000\r\n"
    "      4.000    100.000\r\n";

}  // namespace dravik::kelvane::testing
