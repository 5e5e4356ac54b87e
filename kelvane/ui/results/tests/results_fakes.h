#pragma once
// Stand-ins for the main window and the limit-state views, and small
// in-memory results to open the window logic on.

#include <string>
#include <vector>

#include "kelvane/ui/results/results_view.h"

namespace dravik::kelvane::ui::results_test {

// Records DialogOpenFlags and whether the main window is enabled.
class FakeHost : public ResultsWindowHost {
 public:
  void SetDialogOpenFlag(int index, bool open) override {
    flags[static_cast<std::size_t>(index)] = open;
    mainWindowEnabled = !flags[0] && !flags[1];
    ++updates;
  }
  bool RoundHalfUp() const override { return roundHalfUp; }
  std::array<bool, 2> flags{};
  bool mainWindowEnabled = true;
  int updates = 0;
  bool roundHalfUp = true;
};

// Records every call in order, as "Name(args)". On FillBeamLimitMemberList
// it builds the list the limit-state views will build, so the selections of
// the limit-state beam pages can be followed.
class RecordingLimitState : public LimitStateResults {
 public:
  void SetupSlabLimitGrid(ResultsView&, int grid) override { Log("SetupSlabLimitGrid", {grid}); }
  void FillSlabLimitMemberList(ResultsView&, int page) override { Log("FillSlabLimitMemberList", {page}); }
  void FillSlabLimitSideList(ResultsView&) override { Log("FillSlabLimitSideList", {}); }
  void ShowSlabLimitResults(ResultsView&, int grid, int panel, int side) override {
    Log("ShowSlabLimitResults", {grid, panel, side});
  }
  void SetupBeamLimitGrid(ResultsView&, int grid) override { Log("SetupBeamLimitGrid", {grid}); }
  void FillBeamLimitMemberList(ResultsView& view, int page) override {
    Log("FillBeamLimitMemberList", {page});
    if (!buildBeamLists) return;
    ResultList& list = view.Cmb_Genk1[static_cast<std::size_t>(page)];
    view.FillBeamMemberEntries(list, page, page == 2);
    list.Select(0);
  }
  void ShowBeamLimitResults(ResultsView&, int grid, int member) override {
    Log("ShowBeamLimitResults", {grid, member});
  }
  void RefreshSlabLimitPages(ResultsView&) override { Log("RefreshSlabLimitPages", {}); }
  void RefreshBeamLimitPages(ResultsView&) override { Log("RefreshBeamLimitPages", {}); }

  void Log(const std::string& name, std::vector<int> args) {
    std::string text = name + "(";
    for (std::size_t i = 0; i < args.size(); ++i) text += (i ? "," : "") + std::to_string(args[i]);
    calls.push_back(text + ")");
  }
  std::vector<std::string> calls;
  bool buildBeamLists = false;
};

// f'cd 18.5, fyd 345 (ultimate) and Es 200 kN/mm²: the bending capacity
// formula holds up to pw = 0.75·pb = 0.018319.
inline void UltimateStrengths(SlabCheckHeader& h) {
  h.ConcreteDesignStrength[0] = 18.5;
  h.SteelDesignYieldStrength[0] = 345.0;
  h.SteelYoungModulus = 200.0;
}

// Allowable-stress results: σca 8, σsa 180, τa 0.39 (slab), τa 0.39 / 1.8
// (beam without / with stirrups), both members designed.
inline ResultsData AllowableResults() {
  ResultsData r;
  InitBarTable(r.bars);
  r.combinations = {1, 1};
  r.slab.Header.DesignMethod = 0;
  r.slab.Header.AllowableConcreteStress = 8.0;
  r.slab.Header.AllowableSteelStress = 180.0;
  r.slab.Header.AllowableShearStress = 0.39;
  r.slab.Header.BeamAllowableShearStress = {0.39, 1.8};
  r.beam.CurrentBeamLine.LineFlag = 1;
  return r;
}

// A check point with stresses well within the allowables on both sides.
inline BeamCheckPoint PassingPoint() {
  BeamCheckPoint p;
  p.BarSize1 = {25, 25};
  p.BarCount1 = {4, 4};
  p.EffectiveDepth = {1000, 1000};
  p.DesignMoment = {-100, 120};
  p.SteelRatio = {0.004, 0.004};
  p.NeutralAxisRatio = {0.3, 0.3};
  p.LeverArmRatio = {0.9, 0.9};
  p.ConcreteStress = {3.0, 3.0};
  p.SteelStress = {100.0, 100.0};
  p.ShearStress = {0.2, 0.2};
  p.DesignShear = {200, 200};
  p.SteelArea = {2026.8, 2026.8};
  return p;
}

// Results by check point: `supports` support points, then `spans` span points.
inline ResultsData CheckPointResults(int supports, int spans) {
  ResultsData r = AllowableResults();
  r.beam.BeamFileFormat = 10;
  BeamLineRecord& line = r.beam.CurrentBeamLine;
  line.SupportPointCount = static_cast<std::int16_t>(supports);
  line.SpanPointCount = static_cast<std::int16_t>(spans);
  line.CheckPointCount = static_cast<std::int16_t>(supports + spans);
  line.CheckPoints.assign(static_cast<std::size_t>(supports + spans + 1), PassingPoint());
  r.beam.Conditions.SectionWidth = 1200;
  r.beam.Conditions.StirrupGroups[0] = {13, 150, 90, 4, 506.8};
  r.beam.Conditions.StirrupGroups[1] = {13, 300, 90, 4, 506.8};
  return r;
}

// Results by load case with the cases in use given by CaseChecked.
inline ResultsData CaseResults(std::array<std::int16_t, 6> checked) {
  ResultsData r = AllowableResults();
  r.beam.BeamFileFormat = 0;
  BeamCaseResults& c = r.beam.CaseResults;
  c.CaseChecked = checked;
  c.MemberWidth = 1200;
  c.CaseEffectiveDepth = {1000, 1000};
  c.CaseBarSize1 = {25, 25};
  c.CaseBarCounts = {{{0, 4, 0, 0}, {0, 4, 0, 0}}};
  c.CaseSteelArea = {2026.8, 2026.8};
  c.CaseSteelRatio = {0.012345, 0.004};
  c.CaseNeutralAxisRatio = {0.3, 0.3};
  c.CaseLeverArmRatio = {0.9, 0.9};
  c.CaseStirrupSize = 13;
  c.CaseStirrupSpacing = 150;
  c.CaseStirrupArea = 126.7;
  for (int k = 0; k < 6; ++k) {
    c.CaseMoment[k] = {-123.4567, 50};
    c.CaseConcreteStress[k] = {3.0, 3.0};
    c.CaseSteelStress[k] = {100.0, 100.0};
    c.CaseShear[k] = {100, 100};
    c.CaseShearStress[k] = {0.2, 0.2};
    c.CaseRequiredStirrupArea[k] = {500, 500};
  }
  return r;
}

// A window logic with its own state and fakes.
struct OpenView {
  explicit OpenView(ResultsData data) : results(std::move(data)), view(results, state, host, limitState) {}
  ResultsData results;
  ResultWindowState state;
  FakeHost host;
  RecordingLimitState limitState;
  ResultsView view;
};

}  // namespace dravik::kelvane::ui::results_test
