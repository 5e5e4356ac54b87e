#pragma once
// The twin modal dialogs: 揚圧力係数kの設定 (frmPYat), the uplift coefficient
// k of every beam span, and 杭の考慮 (frmKSel), the number of piles counted in
// every pile row, each for the check direction page 1 shows. Same grid, same
// set-up, show and store, same OK and ｷｬﾝｾﾙ; the close box stores nothing.
// The opener calls Load (the show) and then runs the dialog modally.

#include <QDialog>
#include <QLabel>
#include <functional>
#include <string>

#include "kelvane/data/program_state.h"
#include "kelvane/ui/common/control_array.h"
#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/edit_grid.h"

namespace dravik::kelvane::ui {

inline constexpr const char* kUpliftDialogCaption = "揚圧力係数kの設定";
inline constexpr const char* kPileCountDialogCaption = "杭の考慮";
inline constexpr int kTwinColumnWidth = 900;  // twips, both columns
inline constexpr int kTwinRowHeight = 225;

// Reads page 1's check direction: 0 while 法線平行方向 is chosen, else 1.
using DirectionReader = std::function<int()>;

class TwinValueDialog : public QDialog {
  Q_OBJECT
 public:
  virtual void Load() = 0;
  EditGrid* Grid() const { return grid_; }
  ControlArray<QLabel> Lbl_k;
  CommandButton* CB_Exit = nullptr;
  CommandButton* CB_Cancel = nullptr;

 protected:
  // okFirst: OK on the left (frmPYat), else ｷｬﾝｾﾙ on the left (frmKSel).
  TwinValueDialog(ProgramState& state, DirectionReader direction, QWidget* parent, bool okFirst);
  // Set-up common to both: rows, header cell, formats, centring, sizes.
  void SetupGrid(int valueRows, const QString& header, const std::string& format, int extraHeight);
  void Fill(const std::vector<std::string>& labels, const std::vector<std::string>& values);
  void MarkChanged();
  int Direction() const { return direction_ ? direction_() : 1; }
  virtual void Store() = 0;

  ProgramState& state_;
  DirectionReader direction_;
  EditGrid* grid_ = nullptr;
};

class UpliftCoefficientDialog : public TwinValueDialog {
  Q_OBJECT
 public:
  UpliftCoefficientDialog(ProgramState& state, DirectionReader direction, QWidget* parent = nullptr);
  void Load() override { ShowUpliftCoefficientGrid(GridofPYat); }
  void SetupUpliftCoefficientGrid(EditGrid* grid);
  void ShowUpliftCoefficientGrid(EditGrid* grid);
  void StoreUpliftCoefficientGrid(EditGrid* grid);
  EditGrid* GridofPYat = nullptr;

 private:
  void Store() override { StoreUpliftCoefficientGrid(GridofPYat); }
};

class PileCountDialog : public TwinValueDialog {
  Q_OBJECT
 public:
  // `rowCountText` gives the text of page 1's pile-row count box of d.
  PileCountDialog(ProgramState& state, DirectionReader direction, std::function<std::string(int d)> rowCountText,
                  QWidget* parent = nullptr);
  void Load() override { ShowPileCountGrid(GridofKSel); }
  void SetupPileCountGrid(EditGrid* grid);
  void ShowPileCountGrid(EditGrid* grid);
  void StorePileCountGrid(EditGrid* grid);
  EditGrid* GridofKSel = nullptr;

 private:
  void Store() override { StorePileCountGrid(GridofKSel); }
  int Rows() const;
  std::function<std::string(int)> rowCountText_;
};

}  // namespace dravik::kelvane::ui
