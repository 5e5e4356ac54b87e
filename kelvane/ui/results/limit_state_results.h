#pragma once
// The limit-state result views of the slab and the beams, which draw on
// grids and lists the results window owns. The results window calls them at
// initialisation and on every selection; until they are built, the window
// runs with NoLimitStateResults, which leaves the limit-state lists and grids
// empty.

namespace dravik::kelvane::ui {

class ResultsView;

class LimitStateResults {
 public:
  virtual ~LimitStateResults() = default;
  // Grid indexes 0 to 8 (no 6); page 0 to 2; side 0 upper, 1 lower.
  virtual void SetupSlabLimitGrid(ResultsView& view, int grid) = 0;
  virtual void FillSlabLimitMemberList(ResultsView& view, int page) = 0;
  virtual void FillSlabLimitSideList(ResultsView& view) = 0;
  virtual void ShowSlabLimitResults(ResultsView& view, int grid, int panel, int side) = 0;
  virtual void SetupBeamLimitGrid(ResultsView& view, int grid) = 0;
  virtual void FillBeamLimitMemberList(ResultsView& view, int page) = 0;
  // member: a load case (0 to 5), a fatigue case (0, 1) on the fatigue grids
  // by load case, or a check point of CurrentBeamLine.
  virtual void ShowBeamLimitResults(ResultsView& view, int grid, int member) = 0;
  // After a committed reinforcement edit: every page refilled with the
  // member its own selector names.
  virtual void RefreshSlabLimitPages(ResultsView& view) = 0;
  virtual void RefreshBeamLimitPages(ResultsView& view) = 0;
};

class NoLimitStateResults : public LimitStateResults {
 public:
  void SetupSlabLimitGrid(ResultsView&, int) override {}
  void FillSlabLimitMemberList(ResultsView&, int) override {}
  void FillSlabLimitSideList(ResultsView&) override {}
  void ShowSlabLimitResults(ResultsView&, int, int, int) override {}
  void SetupBeamLimitGrid(ResultsView&, int) override {}
  void FillBeamLimitMemberList(ResultsView&, int) override {}
  void ShowBeamLimitResults(ResultsView&, int, int) override {}
  void RefreshSlabLimitPages(ResultsView&) override {}
  void RefreshBeamLimitPages(ResultsView&) override {}
};

}  // namespace dravik::kelvane::ui
