#pragma once
// The marks of the result list window: one "○" or "×" per check and member
// (or "─" / "───" where a fatigue check does not apply), decided from the
// check records alone. A mark summarises the verdicts the result grids draw
// for the same member and never contradicts them: it uses the grids' own
// rules (equal to the allowable passes; limit-state ratios through the
// kelvane/checks verdicts; NaN and a side without depth fail).

#include <string>
#include <vector>

#include "kelvane/resultfiles/beam_check_data.h"
#include "kelvane/resultfiles/slab_check_records.h"
#include "kelvane/ui/results/result_grid.h"

namespace dravik::kelvane::ui {

inline constexpr const char* kPassMark = "○";
inline constexpr const char* kFailMark = "×";
inline constexpr const char* kFatigueOffMark = "─";
inline constexpr const char* kNoFatigueCaseMark = "───";

// One row of texts per list entry (slab check positions; beam check points,
// or the load cases in use by load case), one text per check column from
// column 1 on. tab 0 slab, 1 beam; any other tab gives no rows.
using ListMarks = std::vector<std::vector<std::string>>;
ListMarks AllowableListMarks(int tab, const SlabCheckData& slab, const BeamCheckData& beam);
ListMarks LimitListMarks(int tab, const SlabCheckData& slab, const BeamCheckData& beam);

// Writes the marks into the list grid from its first data row on (row 1 in
// the allowable-stress layout, row 2 in the limit-state layout).
void Set_GridofRTList_Kyok_Data(ResultGrid& grid, int tab, const SlabCheckData& slab, const BeamCheckData& beam);
void Set_GridofRTList_Genk_Data(ResultGrid& grid, int tab, const SlabCheckData& slab, const BeamCheckData& beam);

}  // namespace dravik::kelvane::ui
