#pragma once
// The 32 basic load cases of the beam line. The load generator places the
// loads of each situation (0 常時, 1 常時＋地震時, 2 クレーン設置時,
// 3 クレーン設置時＋地震時, 4 牽引時, 5 接岸時) in entries 0 to 5 of a
// node's base table and of a member's case table; they are spread here over
// the nine situation slots (0 常時; 1, 2 常時＋地震時 +, −; 3, 4 クレーン設置時
// +, −; 5, 6 クレーン設置時＋地震時 +, −; 7 牽引時; 8 接岸時) and the cases:
//   0 to 8    the totals of the slots;
//   9, 10     the permanent load (set by the generator);
//   11 to 19  slot 0 to 8 less the permanent load;
//   20, 21    H and M of the ordinary loads of slots 1, 2;
//   22, 23    H and M of the cranes at rest in slots 5, 6;
//   24 to 27  the crane loads of slots 3 to 6;
//   28, 29    the traction and berthing forces;
//   30, 31    the uplift (set by the generator).

#include <array>

#include "sandrix/records/frame_records.h"

namespace dravik::sandrix {

// What the seismic slots need of the input: the seismic coefficient kh and,
// for situations 1 and 3, the switch and height of the moment that a
// horizontal force produces at the beam axis.
struct SlotSeismicValues {
  double kh = 0.0;
  int MomentFlag1 = 0;
  double ActionHeight1 = 0.0;
  int MomentFlag3 = 0;
  double ActionHeight3 = 0.0;
};

// Node components and member values by position.
inline constexpr int kH = 0;
inline constexpr int kV = 1;
inline constexpr int kM = 5;
inline constexpr int kPair2Start = 2;
inline constexpr int kPair2End = 3;

// Fills CaseLoads of a beam-line node from its base entries 0 to 5.
void AssembleNodeCases(CBuilderNode& node, const SlotSeismicValues& seismic);
// Spreads the situation values of a beam member (entries 0 to 5) over its
// cases; `slotUplift` marks the slots whose loads include the uplift.
void AssembleMemberCases(CBuilderMember& member, const std::array<int, 9>& slotUplift);

}  // namespace dravik::sandrix
