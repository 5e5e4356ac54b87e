#pragma once
// Page 3 of the main window, 杭寸法: the dimensions of one pile at a time (the
// pile named by the two row selectors), typed or picked from the steel pipe
// pile catalogue, the two copy-to-all commands, and the three option groups
// that apply to every pile (bound through the page's section). The page
// works on widgets that need not be shown, so tests drive it without a main
// window.

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "kelvane/data/program_state.h"
#include "kelvane/data/user_interface.h"
#include "kelvane/ui/common/control_array.h"
#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/option_group.h"
#include "kelvane/ui/common/picture_box.h"
#include "kelvane/ui/common/status_label.h"
#include "kelvane/ui/common/bound_section.h"
#include "kelvane/ui/pages/piles/pile_soil_rules.h"

namespace dravik::kelvane::ui {

struct PilePageHost {
  QWidget* frame = nullptr;  // Frm_gm03 or Frm_gm04(0)
  StatusLabel* status = nullptr;
  UserInterface* ui = nullptr;
  // The pile row counts page 1 has in force: [0] parallel, [1] perpendicular.
  std::function<RowCounts()> rowCounts;
  // 地表面計算: the inputs as pages 1 and 2 show them (kEmptyGroundInput for
  // an empty box).
  std::function<GroundSurfaceInputs()> groundInputs;
};

class PileDimensionPage {
 public:
  PileDimensionPage(ProgramState& state, PilePageHost host);
  PileDimensionPage(const PileDimensionPage&) = delete;
  PileDimensionPage& operator=(const PileDimensionPage&) = delete;

  PageSection& Section() { return section_; }

  // ---- Start-up ----
  void HideStartUpControls();  // Lbl_gm2(64), Lbl_gm2(67), Txt_gm2(1), Txt_gm2(9)
  void FillSteelGradeList();
  // ---- The shown pile ----
  void ShowPileRow();
  void StorePileRow();
  // ---- The catalogue ----
  void CatalogueSwitch();  // Click of Chk_gm03
  void FillCatalogPileLists();
  void FillCatalogThicknessLists();
  // ---- Rows ----
  void FillPileRowLists();
  void RowSelect(int index);   // Click of Cmb_gm30
  void Navigate(int button);   // Click of Bt_gm31
  void CopyToAll(int index);   // Click of Bt_gm3
  // New, Open and Import: no row selected.
  void ResetSelections();
  // ---- Field editors and help ----
  void TextGotFocus(int index);
  void TextLostFocus(int index);
  void ShowHelp(int index, int group, int pointerFlag);

  // ---- Page state ----
  int SelectedRowPerp = 0;  // SelectedRowPerp(1)
  int SelectedRowPar = 0;   // SelectedRowPar(1)
  std::array<std::string, 2> RowSelectorTexts;
  std::array<int, 2> RowSelectorPositions{};
  std::array<std::string, 3> SavedCatalogTexts;
  // The shown pile, or nothing where the selection names none.
  PileRecord* ShownPile();

  // ---- Controls, by their names ----
  ControlArray<ComboBox> Cmb_gm30, Cmb_gm31, Cmb_gm32;
  ControlArray<TextBox> Txt_gm2;
  ControlArray<CommandButton> Bt_gm31, Bt_gm3;
  CheckBox* Chk_gm03 = nullptr;
  ControlArray<OptionButton> Op_gm3;
  ControlArray<Frame> Frm_gm3;
  ControlArray<QLabel> Lbl_gm2;
  ControlArray<PictureBox> Pic_bm3;
  OptionGroup tipGroup, weightGroup, headGroup;

 private:
  void Build();
  void Connect();
  void Bind();
  RowCounts Counts() const;
  bool CatalogueSet() const { return Chk_gm03 && Chk_gm03->Value() == 1; }
  void FillList(ComboBox* combo, const std::vector<std::string>& items);
  std::vector<std::string> Items(const ComboBox* combo) const;

  ProgramState& state_;
  PilePageHost host_;
  BoundSection section_;
  bool showing_ = false;  // ShowPileRow sets the check box and runs the switch itself
};

}  // namespace dravik::kelvane::ui
