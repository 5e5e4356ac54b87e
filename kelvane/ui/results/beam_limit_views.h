#pragma once
// The limit-state beam pages of the results window, Tab_gm(1): the member
// selectors Cmb_Genk1(0..2) and the grids GridofGnk_h(0..8) (no slot 6),
// laid out and filled in the variant InitResultWindow latched: results by
// load case (format 0, BeamCaseResults) or by check point (CurrentBeamLine).
//
// Slot g lies on page g mod 3: 0 and 3 ultimate, 1, 4 and 7 serviceability,
// 2, 5 and 8 fatigue. Column 1 is the upper side (上　側), column 2 the lower
// side (下　側). The fills compute no check: they show the stored values
// with their display patterns, the verdicts and the editable bar cells.
//
// The list-position maps are the shell's (ResultsView::FillBeamMemberEntries):
// CaseOfListPos and FatigueCaseOfListPos of ResultWindowState by load case,
// CheckPointOfListPos of CurrentBeamLine by check point. The member a fill
// receives is what a list position stands for: a load case 0 to 5, a fatigue
// entry 0 (クレーン時) or 1 (クレーン＋地震時) on the fatigue slots by load
// case, or a check point of CurrentBeamLine.

namespace dravik::kelvane::ui {

class ResultsView;

// Empties Cmb_Genk1(page), lists the members of the latched variant, builds
// its map and selects the first entry (which fills the page's grids).
void FillBeamLimitMemberList(ResultsView& view, int page);

// Lays out GridofGnk_h(grid) in the latched variant; slot 6 and numbers
// outside 0 to 8 change nothing.
void SetupBeamLimitGrid(ResultsView& view, int grid);
void SetupBeamLimitGridByCase(ResultsView& view, int grid);
void SetupBeamLimitGridByCheckPoint(ResultsView& view, int grid);

// Fills GridofGnk_h(grid) for `member` in the latched variant. A member that
// names nothing (a load case outside 0 to 5, a fatigue entry outside 0 to 1
// or not in use, a check point outside the line) writes nothing.
void ShowBeamLimitResults(ResultsView& view, int grid, int member);
void ShowBeamLimitResultsByCase(ResultsView& view, int grid, int member);
void ShowBeamLimitResultsByCheckPoint(ResultsView& view, int grid, int checkPoint);

// Refills every beam page from the entry its own selector shows, after a
// committed edit changed the records.
void RefreshBeamLimitPages(ResultsView& view);

}  // namespace dravik::kelvane::ui
