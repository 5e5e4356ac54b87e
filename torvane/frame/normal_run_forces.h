#pragma once
// The design section forces of the studied beam line in the normal analysis:
// per member group the span and end values of each situation slot, and over
// all groups the extremes with their positions, the parts of the basic load
// cases at those positions, their factored combinations and the values per
// load situation.
//
// Situation slots s = 0 to 8: 0 常時, 1 and 2 常時＋地震時 (two directions),
// 3 and 4 クレーン設置時, 5 and 6 クレーン設置時＋地震時, 7 牽引時, 8 接岸時.
// Load situations g = 0 to 5 take slot 0, the larger of 1 and 2, of 3 and 4,
// of 5 and 6, slot 7 and slot 8. Position k = 0 is that of the largest value,
// k = 1 that of the smallest. Parts p = 0 to 4: permanent load, slot load
// less the permanent load, seismic forces, crane (traction, berthing) loads,
// uplift. Moments kN·m, shear forces kN, distances m.

#include <array>

namespace dravik::torvane {

inline constexpr int kSituationSlots = 9;
inline constexpr int kLoadSituations = 6;
inline constexpr int kSlotParts = 5;

template <class T>
using BySlotPosition = std::array<std::array<T, 2>, kSituationSlots>;
using PartsBySlot = std::array<std::array<std::array<double, kSlotParts>, 2>, kSituationSlots>;
using BySituation = std::array<std::array<double, 2>, kLoadSituations>;

// One member group: [slot][value]; the moments are the one at the point of
// zero shear, at end I of the first member and at end J of the last; the
// shears those at the two ends.
struct GroupSlotResults {
  std::array<std::array<double, 3>, kSituationSlots> SlotMoments{};
  std::array<std::array<double, 3>, kSituationSlots> SlotMomentX{};
  std::array<std::array<double, 2>, kSituationSlots> SlotShears{};
  std::array<std::array<double, 2>, kSituationSlots> SlotShearX{};
  std::array<std::array<int, 3>, kSituationSlots> SlotMomentSegment{};
  std::array<std::array<int, 2>, kSituationSlots> SlotShearSegment{};
};

// The design-force block. A group position of −1 means that no group has a
// value of that sign in the slot: the extreme is 0, and so are its parts and
// design values.
struct DesignForceBlock {
  BySlotPosition<double> ExtremeMoment{};
  BySlotPosition<double> ExtremeMomentX{};
  BySlotPosition<int> ExtremeMomentGroup{};
  BySlotPosition<int> ExtremeMomentSegment{};
  BySlotPosition<double> ExtremeShear{};
  BySlotPosition<double> ExtremeShearX{};
  BySlotPosition<int> ExtremeShearGroup{};
  BySlotPosition<int> ExtremeShearSegment{};

  PartsBySlot MomentParts{};
  PartsBySlot ShearParts{};
  PartsBySlot UltimateFactorsM{};
  PartsBySlot UltimateFactorsV{};
  BySlotPosition<double> SlotUltimateM{};
  BySlotPosition<double> SlotUltimateV{};
  PartsBySlot ServiceFactorsM{};
  PartsBySlot ServiceFactorsV{};
  BySlotPosition<double> SlotServiceM{};
  BySlotPosition<double> SlotServiceV{};
  PartsBySlot FatigueFactorsM{};
  PartsBySlot FatigueFactorsV{};
  BySlotPosition<double> SlotFatigueM{};
  BySlotPosition<double> SlotFatigueV{};

  BySituation DesignUltimateM{};
  BySituation DesignUltimateV{};
  BySituation DesignServiceM{};
  BySituation DesignServiceV{};
  BySituation DesignFatigueM{};
  BySituation DesignFatigueV{};
};

}  // namespace dravik::torvane
