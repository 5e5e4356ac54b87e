#pragma once
// Page 5 of the main window, 他外力: the external forces per load case with
// the concentrated-load grid GridofGPow and its two in-cell editors (sub-tab
// 0), the uplift settings, sea water, waves and surcharges of the
// influence-line check (sub-tab 1), the pile-head force grid GridofDMN with
// wind, berthing and traction (sub-tab 2), and the page's binding section
// (fill, change check, store). The page works on widgets that need not be
// shown, so tests drive it without a main window.
//
// What the page reads of page 1 (the method, direction and situation
// controls, the block's length and width, the study-position lists) comes
// through `BasicConditions`; the moving-load table of sub-tab 1 and the
// influence-line view of sub-tab 3 plug in through `Hooks`. An empty hook
// does nothing.

#include <QLabel>
#include <QObject>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/data/program_state.h"
#include "kelvane/data/user_interface.h"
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
#include "kelvane/ui/pages/external_forces/external_force_rules.h"

namespace dravik::kelvane::ui {

// The controls of page 1 that page 5 reads as they stand.
struct BasicConditions {
  std::function<bool(int index)> designOption;  // Op_gm0(index) selected
  std::function<int(int box)> situationBox;     // value of Chk_gm00(box)
  std::function<std::string(int index)> outlineText;  // text of Txt_gm01(index)
  // Entry counts of Cmb_gm010(0) and (1).
  std::function<std::array<int, 2>()> studyListCounts;
};
// The same read from the input data, for a window without page 1.
BasicConditions BasicConditionsFromData(ProgramState& state);

class ExternalForcePage {
 public:
  struct Host {
    std::array<QWidget*, 4> frames{};  // Frm_gm05(0..3)
    TabControl* container = nullptr;   // Tab_gm(4); may be null
    StatusLabel* status = nullptr;
    UserInterface* ui = nullptr;
    BasicConditions page1;
  };

  // The steps of the binding that the moving-load table and the influence
  // view of the other sub-tabs carry out, and the dialog the page opens;
  // the page set connects them.
  struct Hooks {
    // 設定 of either Bt_PYat: the uplift-coefficient dialog.
    std::function<void()> OpenUpliftCoefficients;
    std::function<void()> StoreMovingLoadUseSelection;  // store step 1
    std::function<bool()> MovingLoadsDiffer;             // compare step 8
    std::function<void()> ShowMovingLoads;  // fill step 11: ShowMovingLoadNames, FillMovingLoadUseLists
    // Fill step 12: the moving-load results on disk checked against the
    // input, InfluenceResultsLoaded set, the view filled or disabled.
    std::function<void()> ShowInfluenceView;
  };

  ExternalForcePage(ProgramState& state, Host host);
  ~ExternalForcePage();
  ExternalForcePage(const ExternalForcePage&) = delete;
  ExternalForcePage& operator=(const ExternalForcePage&) = delete;

  Hooks hooks;
  PageSection& Section() { return section_; }

  // ---- Start-up, File New and replaced input ----
  void SetUpPage5Controls();
  void FillLoadCaseList();
  void SetupForceGrid();
  void SetupPileHeadForceGrid();
  void FillPileHeadSectionList();
  // The controls of sub-tab 0 no longer show a case of the current input.
  void ForgetShownCase() { caseShown_ = false; }
  bool ShowsCase() const { return caseShown_; }
  // The part of page 1's design choices page 5 applies.
  void ApplyDesignChoices(const DesignChoiceState& choices);

  // ---- Page state ----
  int SelectedLoadCase = 0;
  int CaseListIndex = 0;
  int CaseListFilling = 0;
  std::string ShownPileHeadSection;
  // The grid's width in twips as set (the widget holds it in whole pixels).
  int ForceGridWidthTwips = kForceGridWidth;
  int PileHeadGridWidthTwips = 0;
  struct Cell {
    int row = 1;
    int col = 1;
  };
  Cell ForceGridEditCell, ForceGridCursor;
  int EditorClosedByEnter = 0;

  // ---- Procedures ----
  void CaseSwitch();  // Click of Cmb_gm50
  void ShowForceGrid();
  void StoreForceGrid();
  void CopyToAll();                 // Bt_gm5
  void Navigate(int index);         // Bt_gm51
  void OptionClick(int index);      // Op_gm5
  void ArbitraryUpliftClick(int index);  // Chk_gm51
  void UpliftDialogClick(int index);     // Bt_PYat
  void TextGotFocus(int index);     // Txt_gm5
  void TextLostFocus(int index);
  void FrameMouseMove(int index);   // Frm_gm5
  void ShowPileHeadForceGrid(int section);
  void StorePileHeadForceGrid(int section);
  void PileHeadSectionClick();      // Cmb_gm53
  int PileHeadSectionPosition() const;

  // ---- The concentrated-load grid and its editors ----
  void ForceGridClick();
  void ForceGridDblClick();
  void ForceGridKeyPress(int& keyAscii);
  void NumberEditorKeyPress(int& keyAscii);
  void NumberEditorLostFocus();
  void ChoiceEditorKeyPress(int& keyAscii);
  void ChoiceEditorLostFocus();
  void CompactForceGrid();
  void FillCraneChoiceList(int kind);
  void FillCranePositionList();
  bool EditorOpen() const;
  // Ends an editor still open through its own loss-of-focus handling, so
  // that its value lands in the cell and case it was opened on.
  void EndOpenEditor();
  ForceRows GridRows() const;

  // ---- Controls, by their names ----
  ComboBox* Cmb_gm50 = nullptr;
  ComboBox* Cmb_gm51 = nullptr;
  ComboBox* Cmb_gm53 = nullptr;
  ComboBox* Cmb_gm500 = nullptr;
  ControlArray<CommandButton> Bt_gm51, Bt_PYat;
  CommandButton* Bt_gm5 = nullptr;
  FlexGrid* GridofGPow = nullptr;
  EditGrid* GridofDMN = nullptr;
  TextBox* Txt_gm500 = nullptr;
  ControlArray<TextBox> Txt_gm5, Txt_gm6D, Txt_Dmy, Txt_Dmy2;
  CheckBox* Chk_gm50 = nullptr;
  ControlArray<CheckBox> Chk_gm51;
  ControlArray<OptionButton> Op_gm5;
  ControlArray<Frame> Frm_gm5, Frm_gm6;
  ControlArray<QLabel> Lbl_gm5, Lbl_gm6;
  ControlArray<PictureBox> Pic_bm5;

  OptionGroup& GroupOf(int index) { return *groupOf_.at(index); }

 private:
  void Build();
  void BuildSubTab0(QWidget* frame);
  void BuildSubTab1(QWidget* frame);
  void BuildSubTab2(QWidget* frame);
  void Connect();
  void Bind();
  void ShowTwin(int index);
  void WriteForceRows(const ForceRows& rows);
  void PaintCraneColumns(int fromRow, int toRow);
  void OpenEditor(bool byKey, int keyAscii);
  void WriteNumber(const std::string& text, Cell cell);
  void ChoiceWrite();
  bool Selected(int option) const;
  Direction LoadDirection() const;
  Direction CheckDirection() const;
  bool InfluenceMethod() const;
  NumberCheck NumberRules(bool enter) const;
  void ShowHelp(int index, int group, int pointerFlag);
  void Message(const std::string& text);

  ProgramState& state_;
  Host host_;
  BoundSection section_;
  bool caseShown_ = false;
  bool syncingTwins_ = false;
  std::vector<std::unique_ptr<OptionGroup>> groups_;
  std::map<int, OptionGroup*> groupOf_;
  std::unique_ptr<QObject> choiceKeys_;
};

}  // namespace dravik::kelvane::ui
