#include "kelvane/ui/results/limit_state_views.h"

#include "kelvane/ui/results/beam_limit_views.h"

namespace dravik::kelvane::ui {

void LimitStateViews::SetupSlabLimitGrid(ResultsView&, int) {}
void LimitStateViews::FillSlabLimitMemberList(ResultsView&, int) {}
void LimitStateViews::FillSlabLimitSideList(ResultsView&) {}
void LimitStateViews::ShowSlabLimitResults(ResultsView&, int, int, int) {}

void LimitStateViews::SetupBeamLimitGrid(ResultsView& view, int grid) { ui::SetupBeamLimitGrid(view, grid); }

void LimitStateViews::FillBeamLimitMemberList(ResultsView& view, int page) {
  ui::FillBeamLimitMemberList(view, page);
}

void LimitStateViews::ShowBeamLimitResults(ResultsView& view, int grid, int member) {
  ui::ShowBeamLimitResults(view, grid, member);
}

}  // namespace dravik::kelvane::ui
