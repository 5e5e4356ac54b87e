#pragma once
// 移動荷重データ (frmTKList): the modal window in which one vehicle is defined:
// name, series, rated load, size, contact patches (tab 0) and the two load
// lines (tab 1), with the previews of both tabs, 左右反転 of the load line
// shown, and 荷重データ読込 / 荷重データ保存 of .TKD files. The window works
// on MovingLoads(EditIndex) directly, as the table set it up; OK accepts
// (the caller's `accepted` shows the names and lists again), ｷｬﾝｾﾙ and the
// title-bar close drop an added vehicle or restore the edited one.

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "kelvane/data/input_data.h"
#include "kelvane/data/moving_load_file.h"
#include "kelvane/data/user_interface.h"
#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/edit_grid.h"
#include "kelvane/ui/common/picture_box.h"
#include "kelvane/ui/common/status_label.h"
#include "kelvane/ui/common/tab_control.h"
#include "kelvane/ui/dialogs/moving_load_commands.h"
#include "kelvane/ui/dialogs/moving_load_previews.h"

namespace dravik::kelvane::ui {

inline constexpr const char* kMovingLoadWindowCaption = "移動荷重データ";
inline constexpr const char* kSeriesItems[4] = {"トラック・トレーラー", "フォークリフト", "トラッククレーン(アウトリガー)",
                                                "ガントリークレーン"};
inline constexpr const char* kDirectionItems[2] = {"全幅方向", "全長方向"};

// Where the window reaches out: the input, the table's state, the file
// buffer, the dialogs and messages, and the folder of the .TKD files.
struct MovingLoadWindowContext {
  InputData* data = nullptr;
  MovingLoadSession* session = nullptr;
  MovingLoadFileBuffer* buffer = nullptr;
  UserInterface* ui = nullptr;
  std::filesystem::path folder;  // MovingLoadFolder
  std::function<void()> accepted;  // ShowMovingLoadNames, FillMovingLoadUseLists
};

class MovingLoadWindow : public QDialog {
  Q_OBJECT
 public:
  explicit MovingLoadWindow(MovingLoadWindowContext context, QWidget* parent = nullptr);

  // The opening steps (Load): lists, the record into the window, previews.
  void Load();

  // Operations.
  void ShowTKForm();
  void StoreTKForm();
  void ShowTKGrid(int kind, int line);
  void StoreTKGrid(int kind, int line);
  void RefreshPatchPreview();
  void RefreshLoadLinePreview();
  // Commands.
  void TabChange(int previousTab);
  void SeriesChange(int list);
  void DirectionChange();
  void ArrowClick(int index);
  void Mirror();
  void ReadFile();
  void SaveFile();
  void Ok();
  void Cancel();
  // The grid events and the boxes' loss of focus.
  void GridCellChange(int kind, int row, int col);
  void GridChanged(int kind);
  void TextLostFocus(int index);

  // What the previews read of the window.
  PreviewInput PatchInput() const;
  PreviewInput LoadLineInput() const;
  int DirectionShown() const;  // position of Cmb_gm1's text, 0 or 1

  MovingLoad& Record();

  TabControl* Tab_gm = nullptr;
  std::array<Frame*, 2> Frm_gm{};
  std::array<Frame*, 3> Frm_gm0{};  // fields of tab 0, of tab 1, 検討条件
  std::array<PictureBox*, 2> Pic_bm{};
  std::array<EditGrid*, 2> GridofTKList{};
  std::array<TextBox*, 8> Txt_gm{};
  std::array<ComboBox*, 2> Cmb_gm{};
  ComboBox* Cmb_gm1 = nullptr;
  std::array<CommandButton*, 2> Bt_gm1{};
  std::array<OptionButton*, 2> Op_gm0{};
  CommandButton* Bt_Rvs = nullptr;
  std::array<CommandButton*, 2> Bt_Read{};
  std::array<CommandButton*, 2> Bt_Save{};
  std::array<CommandButton*, 2> C_Exit{};
  std::array<CommandButton*, 2> C_Cancel{};
  StatusLabel* StatusBar1 = nullptr;

  int Cmb1 = 0;
  std::string ShownLineDirection;
  std::array<int, 2> TKListGridRow{};
  std::array<int, 2> TKListGridCol{};
  MovingLoadPreviews previews;

 public slots:
  // Escape and the title-bar close: ｷｬﾝｾﾙ.
  void reject() override;

 private:
  void Build();
  void BuildTab(int t);
  GridCellText CellsOf(int kind) const;
  FileDialogRequest Request(const std::string& fileName) const;
  void Finish(bool accepted);

  MovingLoadWindowContext context_;
  bool finished_ = false;
  MovingLoad scratch_;  // stands in when the edit index names no entry
};

}  // namespace dravik::kelvane::ui
