/*
 * Creates the section view in its sub-tab frame, ties it to the main window's state and registers
 * the page hooks that drive it.
 */
#include "kelvane/ui/views/views_install.h"

#include "kelvane/ui/common/twips.h"
#include "kelvane/ui/views/section_view.h"

namespace dravik::kelvane::ui {

SectionView* InstalledSectionView(MainWindow& window) {
  QFrame* frame = window.SubTabFrame(6, 0);
  if (!frame) return nullptr;
  // Relies on the object name set in InstallSectionView and on the view being a direct child of
  // the frame.
  return frame->findChild<SectionView*>("SectionView", Qt::FindDirectChildrenOnly);
}

void InstallSectionView(MainWindow& window) {
  SectionView::Host host;
  host.frame = window.SubTabFrame(6, 0);
  if (!host.frame) return;
  ProgramState* state = &window.State();
  // The input is built at each call, so the view gets the current percentage and pile group form.
  host.input = [state] { return SectionInput{&state->data, state->SectionPointPercent, state->QnbPileGroupForm}; };
  host.bandState = &window.Views.Mouse_sw;
  host.zoomMode = &window.Views.Disp_mode;
  host.labelOffset = LabelOffsetPx;
  auto* view = new SectionView(std::move(host));
  view->setObjectName("SectionView");
  // The sub-tab's help button stays on top of the controls near it.
  if (CommandButton* help = window.HelpButton(12)) help->raise();

  PageHooks& hooks = window.Hooks();
  // The hooks capture the bare view pointer, so the view must live as long as they can be called.
  hooks.setUp[SetUpProcedure::SelectPage6Direction] = [view] { view->Op_gm61[0]->SetValue(true); };
  hooks.beforeShow[6] = [view] { view->BeforeShow(); };
  hooks.afterShow[6] = [view] { view->AfterShow(); };
  hooks.refillSectionRows = [view](const std::array<std::int16_t, 2>& counts, const StudyRowTables& rows) {
    view->RefillRowList(counts, rows.Par, rows.Perp);
  };
}

}  // namespace dravik::kelvane::ui
