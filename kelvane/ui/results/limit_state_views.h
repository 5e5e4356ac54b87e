#pragma once
// The limit-state result views the results window runs with: the slab pages
// (slab_limit_views.h) and the beam pages (beam_limit_views.h).

#include "kelvane/ui/results/limit_state_results.h"

namespace dravik::kelvane::ui {

class LimitStateViews : public LimitStateResults {
 public:
  void SetupSlabLimitGrid(ResultsView& view, int grid) override;
  void FillSlabLimitMemberList(ResultsView& view, int page) override;
  void FillSlabLimitSideList(ResultsView& view) override;
  void ShowSlabLimitResults(ResultsView& view, int grid, int panel, int side) override;
  void SetupBeamLimitGrid(ResultsView& view, int grid) override;
  void FillBeamLimitMemberList(ResultsView& view, int page) override;
  void ShowBeamLimitResults(ResultsView& view, int grid, int member) override;
  void RefreshSlabLimitPages(ResultsView& view) override;
  void RefreshBeamLimitPages(ResultsView& view) override;
};

}  // namespace dravik::kelvane::ui
