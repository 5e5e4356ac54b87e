#pragma once
// The load-combination window 荷重の組み合わせ (frmCombi): a top-level window
// without an owner, modeless, with the tabs 床版 and 梁. Each tab holds the
// ultimate and the serviceability grid of the slab, respectively of the beam
// line at the check position page 1 shows, with 初期設定, O.K. and ｷｬﾝｾﾙ.
// The cells live in the grids between filling and O.K.; the close box stores
// nothing, like ｷｬﾝｾﾙ.
//
// The window reads page 1's choices once, when it fills (Set_Frm_Data), and
// works with them until it closes (see CombinationChoices).

#include <QLabel>
#include <QWidget>
#include <functional>

#include "kelvane/data/program_state.h"
#include "kelvane/ui/common/control_array.h"
#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/edit_grid.h"
#include "kelvane/ui/common/message_service.h"
#include "kelvane/ui/common/tab_control.h"
#include "kelvane/ui/dialogs/combination_steps.h"

namespace dravik::kelvane::ui {

inline constexpr const char* kCombinationWindowCaption = "荷重の組み合わせ";

// What the cells of combination grid `grid` (0..3) are named after in a
// refusal: the window, its tab and, where the grids are labelled, the label.
QString CombinationGridCaption(int grid, bool labelsShown);

class LoadCombinationWindow : public QWidget {
  Q_OBJECT
 public:
  // `choices` reads page 1 as it shows now.
  LoadCombinationWindow(ProgramState& state, std::function<CombinationChoices()> choices, MessageService& messages);

  // Fills and lays out the whole window from the stored combinations, after
  // giving every empty table its defaults; opens on tab 床版.
  void Set_Frm_Data();

  // The buttons of tab t.
  void OkClick();
  void CancelClick();
  void DefaultClick(int tab);

  // The grid's cells as the window would store them.
  CombinationCells Cells(int grid) const;
  const CombinationChoices& Choices() const { return choices_; }
  const CombinationWindowLayout& Layout() const { return layout_; }

  TabControl* Tab_gm = nullptr;
  ControlArray<Frame> Frm_gm;
  ControlArray<EditGrid> GridofCombi;
  ControlArray<QLabel> Txt_gm;
  ControlArray<QLabel> Txt_Dmy;
  ControlArray<QLabel> Txt_Dmy2;
  ControlArray<CommandButton> Bt_DSet, Bt_OK, Bt_Cancel;

 private:
  void Build();
  void SetupCombinationGrid(int grid);
  void ShowCombinationGrid(int grid);
  void WriteCells(int grid, const CombinationCells& cells);
  void ApplyLayout();

  ProgramState& state_;
  std::function<CombinationChoices()> readChoices_;
  MessageService& messages_;
  CombinationChoices choices_;
  CombinationWindowLayout layout_;
};

}  // namespace dravik::kelvane::ui
