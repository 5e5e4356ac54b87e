#pragma once
// The moving-load table of page 5 (sub-tab 1): GridofTKList with the names of
// the vehicles, the main window's pop-up menu Menu_TKList over it with its
// five commands, and the two use lists Lst_gm50(0) (slab) and Lst_gm50(1)
// (beams). A component of its own in the sub-tab frame; page 5's fill, store
// and change check call its steps (ShowNamesAndUseLists, StoreUseSelection).

#include <QMenu>
#include <QObject>
#include <array>
#include <functional>

#include "kelvane/data/moving_load_file.h"
#include "kelvane/data/program_state.h"
#include "kelvane/data/user_interface.h"
#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/flex_grid.h"
#include "kelvane/ui/dialogs/moving_load_commands.h"
#include "kelvane/ui/dialogs/moving_load_window.h"

namespace dravik::kelvane::ui {

class MovingLoadTable : public QObject, public MovingLoadListsView {
  Q_OBJECT
 public:
  // What the table works with: the program's state, the questions and
  // messages, the main window's pop-up menu Menu_TKList (whose items the
  // table connects) and the owner of the definition window.
  struct Host {
    ProgramState* state = nullptr;
    UserInterface* ui = nullptr;
    QMenu* popup = nullptr;
    QWidget* window = nullptr;
  };

  // Builds the table into `frame` (page 5's sub-tab 1).
  MovingLoadTable(Host host, QWidget* frame, QObject* parent);

  // Start-up: column 0 2765 twips, the grid sized to its 21 rows, header
  // "移動荷重一覧".
  void SetupMovingLoadGrid();
  // Start-up: nothing copied yet, 貼り付け unavailable.
  void ClearMovingLoadCopy();

  // The right button over the table: the menu at the pointer, then the
  // definition window when a command asked for it.
  void MouseDown(int button);
  void DblClick();
  // The five commands of the menu, on the current row.
  void Add();
  void Edit();
  void Delete();
  void Copy();
  void Paste();
  // Shows the definition window modally when a command asked for it.
  void OpenEditorIfRequested();

  // Page 5's fill step 11 (ShowMovingLoadNames, FillMovingLoadUseLists) and
  // store step 1 (StoreMovingLoadUseSelection).
  void ShowNamesAndUseLists();
  void StoreUseSelection();

  QAction* MenuAction(const char* name) const;
  std::string CurrentName() const;

  // MovingLoadListsView
  void SetTableName(int row, const std::string& name) override;
  void ClearList(int list) override;
  void AddListItem(int list, const std::string& name, bool selected) override;
  int ListCount(int list) const override;
  std::string ListText(int list, int item) const override;
  bool ListSelected(int list, int item) const override;

  FlexGrid* GridofTKList = nullptr;
  std::array<ListBox*, 2> Lst_gm50{};
  std::array<QLabel*, 2> Lbl_gm5{};  // Lbl_gm5(9), Lbl_gm5(10)

  MovingLoadSession session;
  MovingLoadFileBuffer fileBuffer;

  // How the pop-up and the window are run; tests replace them so that
  // nothing blocks. The pop-up runner shows the menu and triggers the
  // chosen action before it returns.
  std::function<void(QMenu&)> runPopup;
  std::function<void(MovingLoadWindow&)> runEditor;

 private:
  Host host_;
};

}  // namespace dravik::kelvane::ui
