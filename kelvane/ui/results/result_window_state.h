#pragma once
// The view state of the results window, shared by its pages, the limit-state
// result views and the result list. All zero when the program starts; kept
// when the window closes; never written to a file. The check-point maps of
// the beam selectors (CheckPointListCount, CheckPointOfListPos) travel with
// CurrentBeamLine (kelvane/resultfiles) and are not repeated here.

#include <array>
#include <cstdint>
#include <vector>

namespace dravik::kelvane::ui {

struct ResultWindowState {
  // List position shown on slab / beam page p (0 ultimate or the single
  // allowable-stress page, 1 serviceability, 2 fatigue).
  std::array<std::int16_t, 3> SlabPageMember{};
  std::array<std::int16_t, 3> BeamPageMember{};
  // Reinforcement side of the slab views: 0 上側, 1 下側.
  std::int16_t ResultSide = 0;
  // [0] slab, [1] beam: 1 while the chloride grid stands in for the crack grid.
  std::array<std::int16_t, 2> ChlorideShown{};
  // The recorded current cell of each editable grid.
  std::array<std::int16_t, 3> SlabGridRow{};
  std::array<std::int16_t, 3> SlabGridCol{};
  std::array<std::int16_t, 6> BeamGridRow{};
  std::array<std::int16_t, 6> BeamGridCol{};
  // Beam selectors by load case: entries counted while a list is built, then
  // the position chosen; the load case (0 to 5) of each position.
  std::array<std::int16_t, 3> CaseListCount{};
  std::vector<std::int16_t> CaseOfListPos;
  // The limit-state fatigue page by load case: the fatigue case (0 クレーン時,
  // 1 クレーン＋地震時) of each position, so that a list holding only
  // クレーン＋地震時 shows that case.
  std::vector<std::int16_t> FatigueCaseOfListPos;
  std::int16_t ListWindowOpen = 0;
};

}  // namespace dravik::kelvane::ui
