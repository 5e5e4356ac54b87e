#pragma once
// Page 4 of the main window, 土質条件: the soil layers of one pile at a time in
// the grid GridofDoso (the pile named by the two row selectors), the two
// copy commands and the ground-surface command 地表面計算. The page works on
// widgets that need not be shown, so tests drive it without a main window.

#include <QLabel>
#include <QMenu>
#include <QWidget>
#include <array>
#include <string>

#include "kelvane/ui/common/edit_grid.h"
#include "kelvane/ui/pages/piles/pile_dimension_page.h"

namespace dravik::kelvane::ui {

class SoilPage {
 public:
  SoilPage(ProgramState& state, PilePageHost host);
  SoilPage(const SoilPage&) = delete;
  SoilPage& operator=(const SoilPage&) = delete;

  PageSection& Section() { return section_; }

  void FillSoilPileLists();
  void SetupSoilGrid();
  void ShowSoilGrid();
  void StoreSoilGrid();
  void RowSelect(int index);     // Click of Cmb_gm40
  void Navigate(int button);     // Click of Bt_gm41
  void Command(int index);       // Click of Bt_gm4: the copies and 地表面計算
  void ResetSelections();
  // The pop-up of a layer row (a right click on it): 削除 asks, then takes
  // the layer out of the grid, the layers below moving up.
  void LayerMenuAt(int row, const QPoint& globalPos);
  void DeleteLayer(int row);

  // ---- Page state ----
  int SelectedRowPar = 0;   // SelectedRowPar(0)
  int SelectedRowPerp = 0;  // SelectedRowPerp(3)
  std::array<std::string, 2> SoilSelectorTexts;
  std::array<int, 2> SoilSelectorPositions{};
  // The grid's width and height in twips as set (the widget holds whole pixels).
  int GridWidthTwips = 0;
  int GridHeightTwips = 0;
  PileRecord* ShownPile();

  // ---- Controls, by their names ----
  ControlArray<ComboBox> Cmb_gm40;
  ControlArray<CommandButton> Bt_gm41, Bt_gm4;
  EditGrid* GridofDoso = nullptr;
  ControlArray<Frame> Frm_gm04;
  ControlArray<QLabel> Lbl_gm4;
  QMenu* Menu_Doso = nullptr;  // pop-up of a layer row
  QAction* Menu_Doso_Del = nullptr;

 private:
  void Build();
  RowCounts Counts() const;
  void CopyCommand(int index);
  void GroundCommand();

  ProgramState& state_;
  PilePageHost host_;
  BoundSection section_;
  int menuRow_ = 0;  // the layer row the pop-up was opened on
};

}  // namespace dravik::kelvane::ui
