#pragma once
// The result list window 計算結果 (frmRTList): a parentless top-level window
// with the tabs 床版の検討結果 and 梁の検討結果, each holding its list grid
// GridofRTList(t) at (360, 600), its O.K. button and the header boxes. The
// window shows a copy of the list the results window lays out and fills
// (result_list_view.h); it keeps none of the results itself, so it may stay
// open after the results window has closed.

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "kelvane/ui/common/control_array.h"
#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/flex_grid.h"
#include "kelvane/ui/common/tab_control.h"
#include "kelvane/ui/results/result_list_view.h"

namespace dravik::kelvane::ui {

class ResultListWindow : public QWidget {
  Q_OBJECT
 public:
  // `closed` runs the close sequence (ListWindowOpen 0, DialogOpenFlags(1) 0).
  explicit ResultListWindow(std::function<void()> closed);
  // Shows `list`: sizes, layout, marks and header boxes.
  void Show(const ResultListView& list);
  void SetClosed(std::function<void()> closed) { closed_ = std::move(closed); }

  TabControl* Tab_gm = nullptr;
  ControlArray<FlexGrid> GridofRTList;
  ControlArray<CommandButton> Bt_OK;
  ControlArray<TextBox> Txt_Lbl;
  ControlArray<TextBox> Txt_Dmy;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowTabControls(int tab);
  std::function<void()> closed_;
  // Generation + 1 of the list as last shown; 0: never shown.
  std::uint64_t shown_ = 0;
};

}  // namespace dravik::kelvane::ui
