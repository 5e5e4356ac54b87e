#pragma once
// The results window 計算結果 (frmRslt): a parentless top-level window with
// the toolbar "FB" 床版の設計 / "Bm" 梁の設計, four tab sets (limit-state slab
// and beam, allowable-stress slab and beam), an empty status bar, and on
// every page the member selector, the navigation buttons and the command
// buttons. The window only lays out controls, copies the values of its
// ResultsView into them after every event and forwards the events.

#include <QPointer>
#include <QStatusBar>
#include <QWidget>
#include <functional>
#include <memory>

#include "kelvane/ui/common/control_array.h"
#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/flex_grid.h"
#include "kelvane/ui/common/keyed_toolbar.h"
#include "kelvane/ui/common/message_service.h"
#include "kelvane/ui/common/tab_control.h"
#include "kelvane/ui/results/results_view.h"

namespace dravik::kelvane::ui {

class BeamEditMethodDialog;
class ResultListWindow;

class ResultsWindow : public QWidget {
  Q_OBJECT
 public:
  ResultsWindow(ResultsData& results, ResultWindowState& state, ResultsWindowHost& host,
                LimitStateResults& limitState, ResultFileContext files, MessageService& messages);
  ~ResultsWindow() override;

  // The Load event: the start-up of the window, before it is shown.
  void Load();
  ResultsView& view() { return view_; }
  const ResultFileContext& files() const { return files_; }
  // Copies the view's values into the controls.
  void Sync();
  // The beam edit method dialog while it is open.
  BeamEditMethodDialog* EditMethodDialog() const;
  // The result list window while it is open.
  ResultListWindow* ListWindow() const;

  KeyedToolBar* Toolbar1 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  ControlArray<TabControl> Tab_gm;
  ControlArray<Frame> Frm_gm0;
  ControlArray<Frame> Frm_gm1;
  Frame* Frm_gm2 = nullptr;
  Frame* Frm_gm3 = nullptr;

  ControlArray<FlexGrid> GridofGenk;
  ControlArray<FlexGrid> GridofGnk_h;
  ControlArray<FlexGrid> GridofKyok;
  ControlArray<FlexGrid> GridofKyk_h;

  ControlArray<ComboBox> Cmb_Genk0;
  ComboBox* Cmb_GnP = nullptr;
  ControlArray<ComboBox> Cmb_Genk1;
  ControlArray<ComboBox> Cmb_Kyok0;
  ComboBox* Cmb_KyP = nullptr;
  ControlArray<ComboBox> Cmb_Kyok1;

  ControlArray<CommandButton> Bt_gm;
  ControlArray<CommandButton> Bt_gm1;
  ControlArray<CommandButton> Bt_gmk;
  ControlArray<CommandButton> Bt_gmk1;
  ControlArray<CommandButton> Bt_Pmg;
  ControlArray<CommandButton> Bt_Pmk;
  ControlArray<CommandButton> Bt_ShowList;
  ControlArray<CommandButton> Bt_Read;
  ControlArray<CommandButton> Bt_Save;
  ControlArray<CommandButton> Bt_OK;
  ControlArray<CommandButton> Bt_Cancel;
  ControlArray<CommandButton> Bt_Edit;
  ControlArray<CommandButton> Bt_Change;

  ControlArray<QLabel> Lbl_gm;
  ControlArray<QLabel> Lbl_gm1;
  ControlArray<QLabel> Lbl_gm2;
  ControlArray<QLabel> Lbl_gm3;
  // Below the left grid of each limit-state page, by page: why each N.G.
  // of the page's grids is one (ResultsView::SlabNotes, BeamNotes).
  ControlArray<QLabel> Lbl_SlabNote;
  ControlArray<QLabel> Lbl_BeamNote;

  ControlArray<ComboBox> Cmb_Glist;
  ControlArray<ComboBox> Cmb_Glist1;
  ControlArray<ComboBox> Cmb_Klist;
  ControlArray<ComboBox> Cmb_Klist1;
  ControlArray<TextBox> Txt_Glist;
  ControlArray<TextBox> Txt_Klist;

  ControlArray<TextBox> Txt_Lbl;
  ControlArray<TextBox> Txt_Dmy;
  ControlArray<TextBox> Txt_Lblk;
  ControlArray<TextBox> Txt_Dmyk;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Enter in a list editor, which a drop-down list passes on.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPages();
  void BuildCommonControls(QWidget* frame, int page);
  void Connect();
  void OpenEditMethodDialog();
  void ConnectEditors();
  void ConnectFileCommands();
  void SyncEditors();
  // Gives the focus to the editor an open has just shown.
  void FocusOpenEditor();
  void OpenListWindow();
  // Enter in editor (kind, index): hidden, the focus back on its grid, the
  // edit committed.
  void EditorEnter(EditorKind kind, int index);
  FlexGrid* GridWidget(EditFamily family, int index);

  // The controls' parent, of the window's start-up size, scrolled in it.
  QWidget* content_ = nullptr;
  ResultsView view_;
  ResultFileContext files_;
  MessageService& messages_;
  QPointer<BeamEditMethodDialog> editDialog_;
  QPointer<ResultListWindow> listWindow_;
  ResultWindowState& state_;
  ResultsWindowHost& host_;
};

}  // namespace dravik::kelvane::ui
