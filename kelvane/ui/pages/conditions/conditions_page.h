#pragma once
// Page 1 of the main window, 基本条件: its controls on the five sub-tabs
// 条件その１ to 条件その５, its binding section (fill, change check, store),
// the handlers of its options and fields, the corrosion grid with its
// pile-row selector, the pile rows of 条件その３ (pile_rows.cpp) and the
// explanatory figures (conditions_figures.cpp). The page works on widgets
// that need not be shown, so tests drive it without a main window.
//
// The figures and the count procedure are reached through `Hooks`, which the
// page sets to its own procedures (a test may replace them); the lists of
// other pages are hooks the page set connects. An empty hook does nothing.

#include <QLabel>
#include <QMenu>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "kelvane/data/pile_layout.h"
#include "kelvane/data/program_state.h"
#include "kelvane/data/user_interface.h"
#include "kelvane/runcontrol/run_control_files.h"
#include "kelvane/runcontrol/study_positions.h"
#include "kelvane/ui/common/control_array.h"
#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/edit_grid.h"
#include "kelvane/ui/common/flex_grid.h"
#include "kelvane/ui/common/option_group.h"
#include "kelvane/ui/common/picture_box.h"
#include "kelvane/ui/common/status_label.h"
#include "kelvane/ui/common/tab_control.h"
#include "kelvane/ui/common/bound_section.h"
#include "kelvane/ui/pages/conditions/conditions_rules.h"
#include "kelvane/ui/pages/conditions/plan_figure_view.h"
#include "kelvane/ui/pages/conditions/row_caption.h"

namespace dravik::kelvane::ui {

class ConditionsPage {
 public:
  // Where the page lives: the five sub-tab frames Frm_gm01(0..4), the page
  // container (its sub-tabs are enabled by the page; may be null), the
  // status label for the help sentences (may be null) and the services.
  struct Host {
    std::array<QWidget*, 5> frames{};
    TabControl* container = nullptr;
    StatusLabel* status = nullptr;
    UserInterface* ui = nullptr;  // messages and questions
    // Toolbar2 buttons 2..6 (and their Data menu items).
    std::function<void(bool)> enablePageButtons;
  };

  struct Hooks {
    std::function<void(int item)> DrawSuperstructureFigure;
    std::function<void()> DrawBlockPlan;
    std::function<void(int zone)> DrawSlabThicknessPlan;
    std::function<void(int pattern)> SlabPatternClick;  // Click of Op_gm02
    // LostFocus of Txt_gm02(index); the page sets it to PileCountLostFocus.
    std::function<void(int index)> PileCountLostFocus;
    // The pile-row lists of the other pages, refilled after a count was
    // applied (pages 3 and 4, page 5); empty until those pages plug in.
    std::function<void()> FillPileRowLists;
    std::function<void()> FillSoilPileLists;
    std::function<void()> FillPileHeadSectionList;
    // The part of the design choices pages 2 and 5 apply.
    std::function<void(const DesignChoiceState&)> ApplyDesignChoices;
    std::function<void()> OpenCombinationDialog;  // Bt_Combi
    std::function<void()> OpenPileCountDialog;    // Bt_KSel
    // After the study-position lists were rebuilt.
    std::function<void()> StudyListsRefilled;
  };

  ConditionsPage(ProgramState& state, Host host);
  ~ConditionsPage();
  ConditionsPage(const ConditionsPage&) = delete;
  ConditionsPage& operator=(const ConditionsPage&) = delete;

  Hooks hooks;
  PageSection& Section() { return section_; }

  // ---- Start-up, File New and replaced input ----
  void HideStartUpControls();         // the first table of page 1
  void HideSubTabStartUpControls();   // the second table
  void FillJointConditionList();
  void SetupCorrosionGrid();
  void FillCorrosionPileList();
  // File New: the pile layout state of the page and the corrosion row.
  void ResetForNewProject();
  // Input replaced by another file: no corrosion row, no working rows.
  void ResetPageSelections();

  // ---- What other windows read ----
  InputBoxTexts InputBoxesToCheck() const;
  CalcFlagControls CalcFlagControlsShown() const;
  std::array<int, 2> StudyPositionCounts() const;
  const DesignChoiceState& DesignChoices() const { return choices_; }
  PileLayoutPage& Layout() { return layout_; }
  // The boxes and options as the engineer left them: the text of a box of
  // the outline (Txt_gm01, by its index in the form), nothing while the box
  // is not built; whether a design option (Op_gm0) or a situation
  // (Chk_gm00) is chosen; a pile-row count box (Txt_gm02).
  std::optional<std::string> OutlineText(int index) const;
  bool DesignOptionChosen(int index) const;
  int SituationChosen(int box) const;
  std::string PileRowCountText(int direction) const;
  bool InfluenceLineMethodChosen() const { return DesignOptionChosen(1); }   // 影響線で照査
  bool ParallelDirectionChosen() const { return DesignOptionChosen(2); }     // 法線平行方向
  bool PerpendicularDirectionChosen() const { return DesignOptionChosen(3); }  // 法線直角方向
  bool AllowableStressChosen() const { return DesignOptionChosen(6); }       // 許容応力度法
  std::optional<std::string> TopElevationText() const { return OutlineText(2); }
  std::optional<std::string> BottomElevationText() const { return OutlineText(3); }
  std::optional<std::string> FrontDesignDepthText() const { return OutlineText(5); }
  std::optional<std::string> BackDesignDepthText() const { return OutlineText(6); }
  std::optional<std::string> SlopeStartText() const { return OutlineText(7); }
  std::optional<std::string> SlopeEndText() const { return OutlineText(8); }
  std::optional<std::string> BlockLengthText() const { return OutlineText(0); }
  std::optional<std::string> BlockWidthText() const { return OutlineText(1); }
  // The 1-based entry of a study-position list (Cmb_gm010) equal to its
  // text; 0 for none.
  int StudyListPosition(int list) const;
  // Shows and enables the frame of the crane's influence lines (Frm_gm1(42)).
  void ShowCraneInfluenceFrame();
  double EnteredBlockLength = 0.0;
  double EnteredBlockWidth = 0.0;
  double EnteredJointSlabWidth = 0.0;
  // The perpendicular pile row the corrosion grid shows; 0 for none.
  int CorrosionPileRow = 0;
  int CorrosionListIndex = 0;
  std::string CorrosionShownText;
  StudyRowTables StudyRows;

  // ---- Handlers (the controls' events call them; tests may call them) ----
  void DesignChoiceClick(int index);  // Op_gm0
  void Txt01Change(int index);
  void Txt01GotFocus(int index);
  void Txt01LostFocus(int index);
  void Txt03GotFocus(int index);
  void Txt03LostFocus(int index);
  void FactorOptionClick();   // Op_gm03
  void SeismicOptionClick();  // Op_gm1
  void LoadingWidthClick();   // Chk_gm10
  void CorrosionSelectorClick();
  void CorrosionNavigate(int index);  // Bt_gm11
  void CorrosionCopyToAll();          // Bt_gm1
  void FrameMouseMove(int index);     // Frm_gm1
  void StudyListGotFocus();           // Cmb_gm010
  void StoreCorrosionGrid();
  void ShowCorrosionGrid();
  // The pop-up of a zone row of the corrosion grid, and its 削除: after Yes
  // to the question the zone is taken out and the zones below move up.
  void CorrosionZoneMenuAt(int row, const QPoint& globalPos);
  void DeleteCorrosionZone(int row);

  // ---- Pile rows of 条件その３ (pile_rows.cpp) ----
  void SetupPileGrids();
  // File Open, a recent file and Import: the grids back to their header row.
  // Cuts the position grids back to their header row, keeping their rows
  // for RestoreCutPileGrids (an Open that replaced nothing).
  void CutPileGrids();
  void RestoreCutPileGrids();
  void PileCountLostFocus(int index);  // Txt_gm02
  void PileCountGotFocus(int index);
  void PileGridClick(int index);  // GridofPile
  void PileGridDblClick(int index);
  void PileGridKeyPress(int index, int& keyAscii);
  void PileGridGotFocus(int index);
  void PileEditorGotFocus(int index);  // Txt_gm021
  void PileEditorKeyPress(int index, int& keyAscii);
  void PileEditorLostFocus(int index);
  // Closes the editor of a direction without checking what it holds.
  void DropPileEditor(int index);
  // How the last in-cell editor was opened: 10 double click, 20 key.
  std::int16_t CellEditorOpenMode = 0;
  // 10 from an Enter commit until the editor's loss of focus that follows.
  std::int16_t EnterCommitted = 0;

  // ---- Figures (conditions_figures.cpp) ----
  void DrawSuperstructureFigure(int item);  // Pic_bm1(1)
  void DrawBlockPlan();                     // Pic_bm1(2), keeps the block plan frame
  void DrawSlabThicknessPlan(int zone);     // Pic_bm1(0)
  void DrawSlabSupportFigure(int pattern);  // Pic_bm1(0)
  void SlabPatternClick(int index);         // Op_gm02
  void SlabPatternGotFocus(int index);      // Op_gm02
  void RedrawPilePlan();
  void RedrawPilePlanAfterEdit();
  // The plan drawn afresh with row `row` of direction `index` selected: its
  // piles in cyan and its spacing on its chain, shown however the rows
  // crowd.
  void ShowSelectedPileRow(int index, int row);
  // What the plan figures read of the page state now.
  PlanFigureView PlanView() const;
  // The frame of the last DrawBlockPlan; nothing while it had no block.
  const std::optional<PlanFigureFrame>& BlockPlanFrame() const { return blockPlanFrame_; }
  // The colour the pile markers are drawn in; the redraws set it.
  QColor PileMarkerColour{255, 255, 255};

  // ---- Controls, by their names ----
  TextBox* Txt_gm00 = nullptr;
  ControlArray<CheckBox> Chk_gm0, Chk_gm00;
  CheckBox* Chk_gm10 = nullptr;
  CheckBox* Chk_gm01 = nullptr;
  ControlArray<OptionButton> Op_gm0, Op_gm01, Op_gm02, Op_gm03, Op_gm1;
  ControlArray<TextBox> Txt_gm01, Txt_gm02, Txt_gm03;
  ControlArray<ComboBox> Cmb_gm001, Cmb_gm010;
  ComboBox* Cmb_gm1 = nullptr;
  ControlArray<CommandButton> Bt_gm11;
  CommandButton* Bt_gm1 = nullptr;
  CommandButton* Bt_Combi = nullptr;
  CommandButton* Bt_KSel = nullptr;
  ControlArray<Frame> Frm_gm1;
  ControlArray<QLabel> Lbl_gm1;
  ControlArray<PictureBox> Pic_bm1;
  EditGrid* GridofFsk = nullptr;
  QMenu* Menu_Fsk = nullptr;  // pop-up of a zone row
  QAction* Menu_Fsk_Del = nullptr;
  ControlArray<FlexGrid> GridofPile;
  ControlArray<TextBox> Txt_gm021;  // the in-cell editors of GridofPile
  QLabel* Lbl_gm01 = nullptr;       // names the edited row on Pic_bm1(2)

  // The option groups: one per frame.
  OptionGroup& GroupOf(const ControlArray<OptionButton>& array, int index);

 private:
  void Build();
  void BuildConditions1(QWidget* frame);
  void BuildConditions2(QWidget* frame);
  void BuildConditions3(QWidget* frame);
  void BuildConditions4(QWidget* frame);
  void BuildConditions5(QWidget* frame);
  void Connect();
  void ConnectFigures();
  void Bind();
  void ShowPileLayout();
  void ConnectPileRows();
  void ActOnPileCount(int index, const PileCountOutcome& out, const std::string& boxText);
  void OpenPileEditor(int index, std::int16_t mode);
  void ActOnPileEditor(int index, int row, const PileEditorOutcome& out);
  void FillStudyLists();
  void ShowCheckPosition(ComboBox* combo, int rows, std::int16_t position);
  void SetTabEnabled(int tab, bool enabled);
  void ShowHelp(int index, int group, int pointerFlag);
  void Message(const std::string& text);
  bool Selected(const ControlArray<OptionButton>& array, int index) const;
  static std::string Text(TextBox* box) { return box ? box->Text() : std::string(); }

  ProgramState& state_;
  Host host_;
  int corrosionMenuRow_ = 0;  // the zone row the pop-up was opened on
  BoundSection section_;
  PileLayoutPage layout_;
  DesignChoiceState choices_;
  std::optional<PlanFigureFrame> blockPlanFrame_;
  // Where Lbl_gm01 stands while it is shown, and the box behind it where it
  // breaks the plan's dimension lines (row_caption.h).
  std::optional<RowCaption> rowCaption_;
  // The direction and row Lbl_gm01 names (both directions' rows read
  // "N列目").
  std::pair<int, int> rowCaptionNames_{-1, 0};
  // An editor opened by the engineer and not yet closed by its own commit or
  // loss of focus; a count applied or File New drops it without a check.
  std::array<bool, 2> editorOpen_{};
  // The rows of the position grids while an Open or Import reads a file.
  std::array<std::vector<std::array<QString, 2>>, 2> cutPileRows_;
  std::vector<std::unique_ptr<OptionGroup>> groups_;
  std::map<const void*, std::map<int, OptionGroup*>> groupOf_;
};

}  // namespace dravik::kelvane::ui
