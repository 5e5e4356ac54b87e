/*
 * Creates the influence view in its sub-tab and ties it to the main window through callbacks and
 * page hooks. The view reaches program state through the Host filled here, while the window
 * reaches the view through the hooks. ShowInfluenceStep decides on each call whether the stored
 * results still fit the input, and keeps the loaded flag in step with what the view shows.
 */
#include "kelvane/ui/views/influence_install.h"

#include "kelvane/runcontrol/run_control_files.h"
#include "kelvane/ui/main/run_commands.h"
#include "kelvane/ui/views/influence_view.h"

namespace dravik::kelvane::ui {
namespace {

constexpr int kExternalForcePage = 5;
constexpr int kInfluenceSubTab = 3;

// Runs `after` behind what a hook held already.
template <class... Args>
void Chain(std::function<void(Args...)>& hook, std::function<void(Args...)> after) {
  // Copied by value because the hook is overwritten next; a reference to it would make the new
  // function call itself.
  std::function<void(Args...)> before = hook;
  hook = [before, after](Args... args) {
    if (before) before(args...);
    after(args...);
  };
}

}  // namespace

// Finds the view by object name among the frame's direct children, so the name must match the one
// set at installation.
InfluenceView* InstalledInfluenceView(MainWindow& window) {
  QFrame* frame = window.SubTabFrame(kExternalForcePage, kInfluenceSubTab);
  if (!frame) return nullptr;
  return frame->findChild<InfluenceView*>("InfluenceView", Qt::FindDirectChildrenOnly);
}

void ShowInfluenceStep(MainWindow& window) {
  InfluenceView* view = InstalledInfluenceView(window);
  ProgramState& state = window.State();
  const bool stale = EffectResultsAreStale(state.ProgramFolder, window.Runs().Core().flags(), state.ProjectName,
                                           state.data.conditions.CheckDirection, window.Runs().CalcFlagControlsShown());
  if (stale) {
    state.InfluenceResultsLoaded = 0;
    if (view) view->ShowStale();
    return;
  }
  // Set before ShowCurrent because the view's host points at this same flag; a failed read puts it
  // back to 0.
  state.InfluenceResultsLoaded = -1;
  // Results that cannot be read count as none.
  if (view && !view->ShowCurrent()) state.InfluenceResultsLoaded = 0;
}

// Call once: a second call would add another view and chain its hooks behind the first. Without
// the sub-tab frame nothing is installed.
void InstallInfluenceView(MainWindow& window) {
  InfluenceView::Host host;
  host.frame = window.SubTabFrame(kExternalForcePage, kInfluenceSubTab);
  if (!host.frame) return;
  ProgramState* state = &window.State();
  MainWindow* w = &window;
  host.programFolder = [state] { return state->ProgramFolder; };
  host.conditions = [state]() -> DesignConditions& { return state->data.conditions; };
  host.resultsLoaded = &state->InfluenceResultsLoaded;
  host.bandState = &window.Views.Mse_sw;
  host.zoomMode = &window.Views.Dsp_md;
  host.showHelp = [w](const HelpSentence& sentence) { w->ShowHelpSentence(sentence); };
  host.runInfluenceCalc = [w] { (void)w->Runs().InfluenceLineButton(); };
  host.focusMainWindow = [w] { w->activateWindow(); };
  // The hooks below capture this bare pointer, so the view must live as long as they can be
  // called.
  auto* view = new InfluenceView(std::move(host));
  view->setObjectName("InfluenceView");
  // The sub-tab's help button stays on top of the controls near it.
  if (CommandButton* help = window.HelpButton(11)) help->raise();

  PageHooks& hooks = window.Hooks();
  hooks.setUp[SetUpProcedure::SetupLoadPositionGrid] = [view] { view->SetupLoadPositionGrid(); };
  // The explicit std::function lets Chain deduce its argument types, which a bare lambda would not
  // allow.
  Chain(hooks.beforeShow[kExternalForcePage], std::function<void()>([view] { view->BeforeShow(); }));
  Chain(hooks.afterShow[kExternalForcePage], std::function<void()>([view] { view->AfterShow(); }));
  Chain(hooks.afterSubTab[kExternalForcePage], std::function<void(int)>([view](int) { view->SubTabChanged(); }));
  Chain(hooks.closeLoadPositionWindow, std::function<void()>([view] { view->ClosePlacementWindow(); }));
  hooks.showInfluenceView = [w] { ShowInfluenceStep(*w); };
}

}  // namespace dravik::kelvane::ui
