#pragma once
// The results window without its widgets: the four tab sets with their
// grids, selectors and header boxes as plain values, the start-up, the
// toolbar, the chloride toggle, the selections and the navigation, and the
// allowable-stress slab and beam pages. The window (results_window.h) shows
// these values and forwards its events here; tests drive this class alone.
//
// Control names are those of the window: Tab_gm(0) limit-state slab,
// Tab_gm(1) limit-state beam, Tab_gm(2) allowable-stress slab, Tab_gm(3)
// allowable-stress beam. Page indexes of the repeated buttons run 0 to 2
// (Tab_gm(0)), 3 to 5 (Tab_gm(1)), 6 (Tab_gm(2)) and 7 (Tab_gm(3)).

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/checks/section_check_rules.h"
#include "kelvane/runcontrol/calculation_runs.h"
#include "kelvane/ui/results/limit_state_results.h"
#include "kelvane/ui/results/reinforcement_edit.h"
#include "kelvane/ui/results/result_list_view.h"
#include "kelvane/ui/results/result_grid.h"
#include "kelvane/ui/results/result_window_state.h"
#include "kelvane/ui/results/results_window_host.h"

namespace dravik::kelvane::ui {

inline constexpr const char* kResultsWindowCaption = "計算結果";
inline constexpr int kResultsWindowWidth = 11880;  // twips
inline constexpr int kResultsWindowHeight = 8595;
inline constexpr int kTabSetLeft = 0;
inline constexpr int kTabSetTop = 630;
inline constexpr int kTabSetWidth = 11865;
inline constexpr int kTabSetHeight = 7635;

inline constexpr const char* kSlabKey = "FB";
inline constexpr const char* kBeamKey = "Bm";
inline constexpr const char* kUpperSide = "上側";
inline constexpr const char* kLowerSide = "下側";
inline constexpr const char* kCrackCheckCaption = "曲げひび割れの検討";
inline constexpr const char* kChlorideCheckCaption = "塩化物イオン濃度の検討";

// Load case names by index.
const std::array<std::string, 6>& LoadCaseNames();

struct TabSetModel {
  std::vector<std::string> Captions;
  std::vector<bool> PageEnabled;
  int Tab = 0;  // current page
  bool Visible = false;
  bool Enabled = false;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// A locked borderless text box laid over a grid's header cells.
struct HeaderBox {
  std::string Text;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = true;
  bool Enabled = true;
  Rgb BackColor = kFixedBackColor;
};

// A floating text editor: hidden and disabled until an edit starts.
struct EditorBox {
  bool Visible = false;
  bool Enabled = false;
  std::string Text;
};

// The four navigation arrays, each in groups of four: "<<", "<", ">", ">>".
enum class NavigationButtons { Bt_gm, Bt_gm1, Bt_gmk, Bt_gmk1 };
// The side buttons "<", ">".
enum class SideButtons { Bt_Pmg, Bt_Pmk };

class ResultsView {
 public:
  ResultsView(ResultsData& results, ResultWindowState& state, ResultsWindowHost& host,
              LimitStateResults& limitState);
  ResultsView(const ResultsView&) = delete;
  ResultsView& operator=(const ResultsView&) = delete;

  // ---- the shell
  // The Load event: InitResultWindow, "FB" pressed, SelectInitialView.
  void Load();
  void InitResultWindow();
  void SelectInitialView();
  // Button index 1 "FB", 2 "Bm"; any other index hides every tab set.
  void ToolbarButtonClick(int index);
  // Bt_Change(index): 0 slab, 1 beam serviceability page.
  void ChlorideToggle(int index);
  // ｷｬﾝｾﾙ and the close box: nothing is written; the main window is released.
  void Close();
  bool IsOpen() const { return open_; }

  // ---- selection and navigation
  void NavigationClick(NavigationButtons buttons, int index);
  void SideButtonClick(SideButtons buttons, int index);

  // ---- the allowable-stress slab page
  void FillSlabAllowSideList();
  void FillSlabAllowMemberList(int listIndex);
  void SetupSlabAllowGrid(int grid);
  void PlaceSlabAllowHeaderBoxes();
  void ShowSlabAllowResults(int grid, int position, int side);

  // ---- the allowable-stress beam page
  void FillBeamAllowMemberList(int index);
  void SetupBeamAllowGrid(int grid);
  void ShowBeamAllowResults(int grid, int member);
  void ShowBeamAllowResultsByCase(int grid, int loadCase);
  void ShowBeamAllowResultsByCheckPoint(int grid, int point);

  // The beam member list of a beam page, for the allowable-stress page and the
  // limit-state pages alike: check points, load cases in use or, on the
  // limit-state fatigue page by load case, the crane cases whose fatigue
  // results are present. Builds the maps; selects nothing.
  void FillBeamMemberEntries(ResultList& list, int page, bool fatiguePage);

  // Results by load case, as latched by InitResultWindow: the lists, maps and
  // selections keep the kind they were built for, also after a save raised
  // the format value.
  bool BeamByCase() const { return beamByCase_; }
  bool LimitStateDesign() const { return results_.slab.Header.DesignMethod != 0; }

  ResultsData& results() { return results_; }
  ResultWindowState& state() { return state_; }
  BeamLineRecord& currentBeamLine() { return results_.beam.CurrentBeamLine; }
  // Slab check positions that have a record.
  int SlabPositionCount() const;
  // Check points of CurrentBeamLine that have a record.
  int BeamCheckPointCount() const;

  // ---- the controls, as values
  bool SlabButtonEnabled = true;  // toolbar "FB"
  bool BeamButtonEnabled = true;  // toolbar "Bm"
  std::string PressedKey;
  std::array<TabSetModel, 4> Tab_gm;

  std::array<ResultGrid, 9> GridofGenk;
  std::array<ResultGrid, 9> GridofGnk_h;
  std::array<ResultGrid, 2> GridofKyok;
  std::array<ResultGrid, 2> GridofKyk_h;

  std::array<ResultList, 3> Cmb_Genk0;
  ResultList Cmb_GnP;
  std::array<ResultList, 3> Cmb_Genk1;
  ResultList Cmb_Kyok0;
  ResultList Cmb_KyP;
  ResultList Cmb_Kyok1;

  // Bar-diameter editors and the spacing boxes.
  std::array<ResultList, 3> Cmb_Glist;
  std::array<ResultList, 6> Cmb_Glist1;
  ResultList Cmb_Klist;
  ResultList Cmb_Klist1;
  std::array<EditorBox, 3> Txt_Glist;
  EditorBox Txt_Klist;

  std::array<HeaderBox, 18> Txt_Lbl;
  std::array<HeaderBox, 12> Txt_Dmy;
  std::array<HeaderBox, 3> Txt_Lblk;
  std::array<HeaderBox, 2> Txt_Dmyk;

  // ---- in-grid reinforcement editors (reinforcement_editors.cpp) and their
  // commits (reinforcement_commit.cpp)
  // Click of a grid whose Row and Col already name the clicked cell.
  void GridClick(EditFamily family, int index);
  void GridDblClick(EditFamily family, int index);
  void GridKeyPress(EditFamily family, int index, int keyAscii);
  // Enter in an open editor: hides and disables it; the commit follows with
  // the loss of focus.
  void EditorEnter(EditorKind kind, int index);
  // The loss of focus of an editor: commits the edit it was opened for, if
  // any is still pending.
  void CommitEditor(EditorKind kind, int index);
  // Commits every edit still open: a command button pressed while an editor
  // is open acts on the edited value.
  void CommitPendingEdits();
  EditorState& Editor(EditorKind kind, int index);
  const EditorState& Editor(EditorKind kind, int index) const;
  // The grid an editor serves.
  ResultGrid& GridOf(EditFamily family, int index);
  // Message boxes of the commits (OK only, no title of its own); unset shows
  // nothing.
  std::function<void(const std::string&)> ShowMessage;
  // The status bar's sentence after a command that wrote or read files:
  // what and where. Unset shows nothing.
  std::function<void(const std::string&)> ShowStatus;

  // ---- result file commands (result_file_commands.cpp)
  // O.K.: the working check files; false (the message shown) when a write
  // failed, and the window must stay open.
  bool WriteWorkingFiles(const ResultFileContext& files);
  // 計算結果保存.
  bool WriteSavedCopies(const ResultFileContext& files);
  // 計算結果読込 pressed on page `index`; false when nothing was read.
  bool ReadSavedCopies(const ResultFileContext& files, int index);
  // 一覧表示: ListWindowOpen 1; lays out and fills the list the first time.
  // True when the list window must be created.
  bool ShowResultList();
  // The close sequence of the list window.
  void CloseResultList();
  // Lays the list window out for the design method and the selectors' entries.
  void LayOutListWindow();
  // Set_GridofRTList_Kyok_Data / Set_GridofRTList_Genk_Data of the design
  // method for tab 0 (slab) or 1 (beam).
  void FillResultListMarks(int tab);
  ResultListView ListWindow;

  // Captions the chloride toggle changes: Lbl_gm(2), Lbl_gm1(2), Bt_Change(0..1).
  std::string Lbl_gm2Caption;
  std::string Lbl_gm1_2Caption;
  std::array<std::string, 2> Bt_ChangeCaption;

  // Below each limit-state grid, by its slot (GridofGenk, GridofGnk_h): why
  // each N.G. of the grid is one, with its value, the relation and the
  // limit it fails ("下側：γi・Vd/Vyd = 1.694 > 1.00"), or the reason no
  // value can be judged (a steel ratio beyond the range of the bending
  // capacity formula, no capacity, no depth); empty while every verdict of
  // the grid is O.K. The serviceability shear of the slab (slot 4) also
  // gives the limit 0.7 of Vd/Vcd and why a direction above it is N.G.
  std::array<std::string, 9> SlabNotes;
  std::array<std::string, 9> BeamNotes;

 private:
  std::array<EditorState, kEditorSlots> editors_{};

 private:
  void PlaceTabSets();
  void FillDiameterList(ResultList& list, bool emptyLast);
  void HideEditor(ResultList& list);
  void OnSlabLimitMemberClick(int page);
  void OnSlabLimitSideClick();
  void OnBeamLimitMemberClick(int page);
  void OnSlabAllowMemberClick();
  void OnSlabAllowSideClick();
  void OnBeamAllowMemberClick();
  // The member a beam list position stands for on beam page `page`; −1 when
  // the position is not in the map.
  int BeamMemberOf(int page, int position) const;
  void ShowCheckPointBending(const BeamCheckPoint& point);
  void ShowCheckPointShear(const BeamCheckPoint& point, int pointIndex);
  void OpenSlabEditor(EditFamily family, int index);
  void OpenBeamEditor(EditFamily family, int index);
  void CommitSlabBar(EditorKind kind, int index, const EditedCell& cell, double v);
  void CommitSlabSpacing(EditorKind kind, int index, const EditedCell& cell, const std::string& text);
  // Nothing where the column or the page's position holds no slab section.
  std::optional<SlabEditTarget> SlabEditTargetOf(EditFamily family, int index, int col) const;
  // The edited section checked again and the pages showing it refilled.
  void RecheckSlabEdit(EditFamily family, int index, const SlabEditTarget& target);
  void CommitBeamBar(EditorKind kind, int index, const EditedCell& cell, double v);
  void CommitBeamStirrups(int index, double v);
  // Whether a bar or stirrup edit of results by check point may go ahead:
  // the set in memory must be one the beam checks recompute. A set read in
  // an older layout (1 to 9) is raised as a save raises it; one that still
  // cannot be rechecked refuses the edit with a message and its page shown
  // again as held.
  bool BeamEditRechecks(EditFamily family, int index);
  // An edit of a beam set that cannot be checked again: the message, and
  // the page shown again as held, with nothing stored.
  void RefuseBeamEdit(EditFamily family, int index);
  void RefreshBeamPages(EditFamily family);
  void FinishCommit(EditFamily family, int index);
  std::vector<int> BeamEditScope(int point) const;
  SectionCheckRules CheckRules() const;

  ResultsData& results_;
  ResultWindowState& state_;
  ResultsWindowHost& host_;
  LimitStateResults& limitState_;
  bool beamByCase_ = false;
  bool open_ = false;
};

}  // namespace dravik::kelvane::ui
