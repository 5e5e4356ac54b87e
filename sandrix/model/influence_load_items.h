#pragma once
// The 12 basic load cases of the influence-line run, in entries 0 to 11 of
// the case tables of the beam-line nodes and members:
//   0 永久荷重             self weight, edge loads, connecting slab
//   1 上載荷重　常　時      ordinary surcharge
//   2, 3 上載荷重　地震時    seismic surcharge, (→) and (←)
//   4, 5 揚圧力             uplift, (→) and (←)
//   6 牽引時, 7 接岸時       traction and berthing at the start node
//                          (perpendicular direction only)
//   8, 9 地震力             kh × the vertical loads of cases 0 and 2 as
//                          horizontal node loads, (→) and (←)
//   10, 11 風荷重           wind at the start node (→) and at the end node (←)

namespace dravik::sandrix {

inline constexpr int kInfluenceLoadCases = 12;

}  // namespace dravik::sandrix
