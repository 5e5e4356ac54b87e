#pragma once
// The governing effects of the moving loads as the effect program writes
// them into the program folder: cj_m_ek.csv (moments, with the vehicles and
// their load lines) and cj_s_ek.csv (shears), one MovingLoadResult per
// moving load in file order.
//
// Moment table: head "N,settlement option,crane option"; per moving load
// "width,length,series,name"; per direction (全幅, 全長) the load count c and
// c pairs (position, load); per sign (正, 負) "P,title", per point
// "Q,荷重作用数,governing value", per placement "L,start,reversed flag" and L
// triples (position, ordinate, E × P). Shear table: head "N", then per moving
// load, direction and sign the same sign blocks.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "kelvane/data/design_conditions.h"
#include "kelvane/ui/views/influence_items.h"
#include "kelvane/ui/views/moving_load_result.h"

namespace dravik::kelvane::ui {

struct MovingLoadEffects {
  std::vector<MovingLoadResult> Objects;
  std::int16_t Count = 0;  // MovingLoadEffectCount

  // Moving load i; an empty one for an index the last read did not give.
  const MovingLoadResult& At(int i) const;
};

// Reads both tables. 1 when any step failed, else 0. The head line's
// settlement and crane options go into the conditions as soon as that line
// reads. Nothing the files did not give is kept: a moment table that cannot
// be read in full leaves no moving loads (count 0), a shear table that cannot
// be read in full (or that counts other moving loads) leaves the shear sets
// empty.
int ReadMovingLoadEffects(const std::filesystem::path& programFolder, MovingLoadEffects& effects,
                          DesignConditions& conditions);

// The two tables' items, for tests and fuzzing; the readers stand for the
// two files (a reader that did not open counts as a missing table).
int ReadMovingLoadEffectItems(InfluenceItemReader& moments, InfluenceItemReader& shears, MovingLoadEffects& effects,
                              DesignConditions& conditions);

}  // namespace dravik::kelvane::ui
