/*
 * Builds the dialog's controls in the constructor and leaves the selection to Load, which reads
 * the current method through editMethod_. O.K. converts the selected option, passes it to store_
 * and closes; cancel closes without storing. Load has to run before the dialog is used, since the
 * constructor selects no option.
 */
#include "kelvane/ui/results/beam_edit_method_dialog.h"

#include "kelvane/ui/common/placement.h"
#include "kelvane/ui/results/beam_edit_method.h"

namespace dravik::kelvane::ui {

BeamEditMethodDialog::BeamEditMethodDialog(std::function<std::int16_t()> editMethod,
                                           std::function<void(std::int16_t)> store)
    : QDialog(nullptr), editMethod_(std::move(editMethod)), store_(std::move(store)) {
  setWindowTitle(QString::fromUtf8(kBeamEditMethodCaption));
  setModal(false);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(ToPixels(kBeamEditDialogWidth), ToPixels(kBeamEditDialogHeight));

  Frm_gm = new Frame(QString(), this);
  Frm_gm->SetBorderless(true);
  PlaceTwips(Frm_gm, 0, 90, 3405, 1815);
  const int tops[] = {300, 630, 960};
  const int widths[] = {2445, 2445, 2685};
  for (int i = 0; i < 3; ++i) {
    auto* option = new OptionButton(QString::fromStdString(BeamEditMethodOptions()[static_cast<std::size_t>(i)]),
                                    Frm_gm);
    PlaceTwips(option, 300, tops[i], widths[i], 195 + 60);
    // Both containers get the same index, because Load and the O.K. handler exchange it with the
    // option mapping functions.
    Op_gm.Add(i, option);
    Options.Add(i, option);
  }
  auto* ok = new CommandButton(QStringLiteral("O.K."), Frm_gm);
  PlaceTwips(ok, 690, 1380, 1305, 315);
  Bt_OK.Add(0, ok);
  auto* cancel = new CommandButton(QStringLiteral("ｷｬﾝｾﾙ"), Frm_gm);
  // Starts at 1980 while O.K. ends at 690 + 1305 = 1995, so the buttons overlap by 15 twips.
  PlaceTwips(cancel, 1980, 1380, 1305, 315);
  Bt_Cancel.Add(0, cancel);

  Bt_OK.On(&CommandButton::Click, [this](int) {
    store_(EditMethodOfOption(Options.Selected()));
    close();
  });
  Bt_Cancel.On(&CommandButton::Click, [this](int) { close(); });
}

void BeamEditMethodDialog::Load() { Options.Select(OptionOfEditMethod(editMethod_())); }

}  // namespace dravik::kelvane::ui
