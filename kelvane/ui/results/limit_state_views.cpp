/*
 * Hands the results window's limit-state calls on to the free functions of the slab and beam
 * pages, so that ResultsView reaches those pages only through the LimitStateResults interface; the
 * class keeps no data of its own.
 */
#include "kelvane/ui/results/limit_state_views.h"

#include "kelvane/ui/results/beam_limit_views.h"
#include "kelvane/ui/results/slab_limit_views.h"

namespace dravik::kelvane::ui {

// The ui:: prefix is needed: inside the member the bare name finds the member itself, which would
// call itself without end.
void LimitStateViews::SetupSlabLimitGrid(ResultsView& view, int grid) { ui::SetupSlabLimitGrid(view, grid); }

void LimitStateViews::FillSlabLimitMemberList(ResultsView& view, int page) {
  ui::FillSlabLimitMemberList(view, page);
}

void LimitStateViews::FillSlabLimitSideList(ResultsView& view) { ui::FillSlabLimitSideList(view); }

void LimitStateViews::ShowSlabLimitResults(ResultsView& view, int grid, int panel, int side) {
  ui::ShowSlabLimitResults(view, grid, panel, side);
}

void LimitStateViews::SetupBeamLimitGrid(ResultsView& view, int grid) { ui::SetupBeamLimitGrid(view, grid); }

void LimitStateViews::FillBeamLimitMemberList(ResultsView& view, int page) {
  ui::FillBeamLimitMemberList(view, page);
}

void LimitStateViews::ShowBeamLimitResults(ResultsView& view, int grid, int member) {
  ui::ShowBeamLimitResults(view, grid, member);
}

// After a bar or spacing edit this runs once the section is checked again and before FinishCommit
// puts the grid's current cell back.
void LimitStateViews::RefreshSlabLimitPages(ResultsView& view) { ui::RefreshSlabLimitPages(view); }

void LimitStateViews::RefreshBeamLimitPages(ResultsView& view) { ui::RefreshBeamLimitPages(view); }

}  // namespace dravik::kelvane::ui
