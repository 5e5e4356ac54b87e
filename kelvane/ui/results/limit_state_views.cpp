#include "kelvane/ui/results/limit_state_views.h"

#include "kelvane/ui/results/slab_limit_views.h"

namespace dravik::kelvane::ui {

void LimitStateViews::SetupSlabLimitGrid(ResultsView& view, int grid) {
  ui::SetupSlabLimitGrid(view, grid);
}

void LimitStateViews::FillSlabLimitMemberList(ResultsView& view, int page) {
  ui::FillSlabLimitMemberList(view, page);
}

void LimitStateViews::FillSlabLimitSideList(ResultsView& view) { ui::FillSlabLimitSideList(view); }

void LimitStateViews::ShowSlabLimitResults(ResultsView& view, int grid, int panel, int side) {
  ui::ShowSlabLimitResults(view, grid, panel, side);
}

// The beam pages: not drawn by these views yet.
void LimitStateViews::SetupBeamLimitGrid(ResultsView&, int) {}

void LimitStateViews::FillBeamLimitMemberList(ResultsView&, int) {}

void LimitStateViews::ShowBeamLimitResults(ResultsView&, int, int) {}

}  // namespace dravik::kelvane::ui
