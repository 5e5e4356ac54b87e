#pragma once
// The beam edit method dialog 梁の編集方法 (frmBmEdit): 3480 × 1890 twips,
// fixed border, three options and O.K. / ｷｬﾝｾﾙ. Modeless; it reads and stores
// EditMethod through the two functions it is given and holds nothing of the
// results window, so it outlives that window.

#include <QDialog>
#include <cstdint>
#include <functional>

#include "kelvane/ui/common/control_array.h"
#include "kelvane/ui/common/controls.h"
#include "kelvane/ui/common/option_group.h"

namespace dravik::kelvane::ui {

inline constexpr int kBeamEditDialogWidth = 3480;  // twips
inline constexpr int kBeamEditDialogHeight = 1890;

class BeamEditMethodDialog : public QDialog {
  Q_OBJECT
 public:
  BeamEditMethodDialog(std::function<std::int16_t()> editMethod, std::function<void(std::int16_t)> store);

  // The Load event: shows the current EditMethod.
  void Load();

  Frame* Frm_gm = nullptr;
  ControlArray<OptionButton> Op_gm;
  OptionGroup Options;
  ControlArray<CommandButton> Bt_OK;
  ControlArray<CommandButton> Bt_Cancel;

 private:
  std::function<std::int16_t()> editMethod_;
  std::function<void(std::int16_t)> store_;
};

}  // namespace dravik::kelvane::ui
