#pragma once
// What the main window calls at fixed places of its commands: the start-up's
// set-up procedures, the page selector and sub-tab changes, the file
// commands, the input checks and the runs. The PageSet (page_set.cpp) sets
// each hook of the pages once, the main window those of its runs; an empty
// hook is skipped.

#include <array>
#include <functional>
#include <map>

#include "kelvane/data/user_interface.h"
#include "kelvane/runcontrol/run_control_files.h"
#include "kelvane/runcontrol/study_positions.h"

namespace dravik::kelvane::ui {

// The set-up procedures of the pages' lists and grids, in the order the
// start-up runs them (the main window's own steps between them: the frames
// and tabs of pages 1 and 2, and the pile catalogue read after
// FillSteelGradeList and the catalogue check box).
enum class SetUpProcedure {
  ClearMovingLoadCopy,          // nothing copied: the moving-load table's 貼り付け stays unavailable
  HidePage1Controls,            // page 1, first table (Frm_gm1(42), Txt_gm01(9), ...)
  HidePage1SubTabControls,      // page 1, second table (Pic_bm1(0), Txt_gm021, ...)
  ResetPileArrangementEditor,   // previous row count 0, selected rows and grid rows 1
  FillJointConditionList,
  FillLoadCaseList,
  SetupCorrosionGrid,
  SetupPileGrids,
  HidePage2Controls,            // page 2 (Frm_gm2(9), Txt_gm110, Txt_gm111)
  FillRebarDiameterLists,
  FillMinRebarDiameterList,
  SetupSlabWeightGrid,
  SetupShapeGrid0,
  SetupShapeGrid1,
  SetupRebarCountGrid0,
  SetupRebarCountGrid1,
  HidePage3Controls,            // Lbl_gm2(64), Lbl_gm2(67), Txt_gm2(1), Txt_gm2(9)
  FillSteelGradeList,
  CatalogueCheckClick,          // the Click handler of Chk_gm03
  SetupSoilGrid,
  SetUpPage5Controls,           // Frm_gm5(4), cell editors, 貼り付け, Frm_gm5(1)
  SetupForceGrid,
  SetupMovingLoadGrid,
  SetupPileHeadForceGrid,
  SetupLoadPositionGrid,
  FillPileHeadSectionList,
  SelectPage6Direction,         // option 法線直角方向 Op_gm61(0)
};

struct PageHooks {
  std::map<SetUpProcedure, std::function<void()>> setUp;

  // Page selector: run before page n's container is shown (5: fit the
  // influence diagram; 6: build and fit the cross-section) and after (2: the
  // connecting-slab figure without highlight; 5 and 6: clear the zoom
  // options of the view). Indexed by page 1..6.
  std::array<std::function<void()>, 7> beforeShow;
  std::array<std::function<void()>, 7> afterShow;
  // Sub-tab handler of page n, after its frames were switched, with the
  // sub-tab now current (5: refill the moving-load names when the influence
  // results are loaded).
  std::array<std::function<void(int subTab)>, 7> afterSubTab;

  // File New, after the template was read: the pile arrangement editor of
  // page 1 (selected rows and grid rows 1, previous row count 0), the page
  // selection state, the pile-position grids cut to their header row and the
  // remembered plan dimensions; and SelectedMovingLoad = 0.
  std::function<void()> resetForNewProject;
  // File Open, a recent file and Import, before the file is read: the
  // pile-position grids cut back to their header row.
  std::function<void()> cutPileGrids;
  // File Open and Import when no file replaced the project (the dialog was
  // cancelled, the file could not be read): the pile-position grids back as
  // they were before cutPileGrids.
  std::function<void()> restorePileGrids;
  // File New, Open and a recent file: SelectedMovingLoad = 0.
  std::function<void()> clearSelectedMovingLoad;
  // The pages' pile-row and list selections back to their first items.
  std::function<void()> resetPageSelections;
  // The boxes of pages 1 and 2 the input checks read; without it the boxes
  // are read from the input data as the pages would show them.
  std::function<InputBoxTexts()> inputBoxesToCheck;
  // The direction and design-method options and the two study-position
  // lists of page 1 as the engineer left them (CAL_FLG); without it the
  // main window works them out from the input data.
  std::function<CalcFlagControls()> calcFlagControlsShown;
  // Bt_Visible: shows and enables Frm_gm1(42) of page 1.
  std::function<void()> showCraneInfluenceFrame;
  // Closing the main window (and a calculation request) closes the
  // load-position window first.
  std::function<void()> closeLoadPositionWindow;
  // The runs: 計算 - 実行 and Cal, 計算 - 結果表示, 帳票印刷 and print (the
  // main window sets them to its RunCommands).
  std::function<void()> runCalculation;
  std::function<void()> showResults;
  std::function<void()> printReport;
  // Opens the results window on the results just read (a top-level window
  // without a parent that sets and clears its DialogOpenFlags entry).
  std::function<void()> openResultsWindow;
};

}  // namespace dravik::kelvane::ui
