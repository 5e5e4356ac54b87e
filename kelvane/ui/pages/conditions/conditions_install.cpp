/*
 * Creates page 1 inside the main window and wires the two together. The installer gathers the
 * window's frames and services into a host, builds the page from it inside a holder object that
 * the window owns, and then registers the page's procedures as hooks. Calls run both ways: the
 * window reaches the page through its hooks, and the page reaches the lists of other pages through
 * lambdas that look in the same hook table. These lambdas keep bare pointers, so they rely on
 * window and page living equally long.
 */
#include "kelvane/ui/pages/conditions/conditions_install.h"

#include <QObject>
#include <memory>

namespace dravik::kelvane::ui {

namespace {

// Keeps the page for the life of the main window.
class ConditionsPageHolder : public QObject {
 public:
  ConditionsPageHolder(MainWindow& window, ConditionsPage::Host host)
      : QObject(&window), page(window.State(), std::move(host)) {
    // The name is the whole key for InstalledConditionsPage: the class has no meta-object of its
    // own, so no other direct child of the window may bear it.
    setObjectName("ConditionsPageHolder");
  }
  ConditionsPage page;
};

// Runs `before`, then `after`: another page may have registered the hook too.
void Chain(std::function<void()>& hook, std::function<void()> added) {
  // A copy is needed, because a lambda that called `hook` itself would end up calling itself
  // without end.
  std::function<void()> before = hook;
  hook = [before, added] {
    if (before) before();
    added();
  };
}

}  // namespace

ConditionsPage* InstalledConditionsPage(MainWindow& window) {
  auto* holder = window.findChild<ConditionsPageHolder*>("ConditionsPageHolder", Qt::FindDirectChildrenOnly);
  return holder ? &holder->page : nullptr;
}

void InstallConditionsPage(MainWindow& window) {
  ConditionsPage::Host host;
  for (int s = 0; s < 5; ++s) host.frames[static_cast<std::size_t>(s)] = window.SubTabFrame(1, s);
  host.container = window.Container(1);
  host.status = window.Status();
  host.ui = &window;
  MainWindow* w = &window;
  host.enablePageButtons = [w](bool enabled) {
    for (int page = 2; page <= 6; ++page) w->SetPageButtonEnabled(page, enabled);
  };
  auto* holder = new ConditionsPageHolder(window, std::move(host));
  ConditionsPage* page = &holder->page;
  // The pictures reach into the corner of the sub-tabs' help buttons, which
  // stay on top.
  for (int s = 0; s < 5; ++s)
    if (CommandButton* help = window.HelpButton(s)) help->raise();

  window.Binding().Register(1, &page->Section());
  window.Binding().SetStudyPositionCounts([page] { return page->StudyPositionCounts(); });

  PageHooks& hooks = window.Hooks();
  // Plain assignment replaces an earlier entry, unlike Chain, so these set-up steps have one
  // owner.
  hooks.setUp[SetUpProcedure::HidePage1Controls] = [page] { page->HideStartUpControls(); };
  hooks.setUp[SetUpProcedure::HidePage1SubTabControls] = [page] { page->HideSubTabStartUpControls(); };
  hooks.setUp[SetUpProcedure::FillJointConditionList] = [page] { page->FillJointConditionList(); };
  hooks.setUp[SetUpProcedure::SetupCorrosionGrid] = [page] { page->SetupCorrosionGrid(); };
  hooks.setUp[SetUpProcedure::SetupPileGrids] = [page] { page->SetupPileGrids(); };
  hooks.setUp[SetUpProcedure::ResetPileArrangementEditor] = [page] {
    // Row 1 is selected in the layout data and in the grids together, so that both name the same
    // pile row. A grid without a row 1 is left as it is.
    page->Layout().SelectedPileRowPar = 1;
    page->Layout().SelectedPileRowPerp = 1;
    for (int i = 0; i < 2; ++i)
      if (FlexGrid* grid = page->GridofPile[i]; grid && grid->Rows() > 1) grid->SetRow(1);
  };
  Chain(hooks.cutPileGrids, [page] { page->CutPileGrids(); });
  Chain(hooks.restorePileGrids, [page] { page->RestoreCutPileGrids(); });
  // The lists of the other pages, through the main window's hooks as those
  // pages register them (looked up at each call).
  PageHooks* shared = &hooks;
  page->hooks.FillPileRowLists = [shared] {
    if (shared->fillPileRowLists) shared->fillPileRowLists();
  };
  page->hooks.FillSoilPileLists = [shared] {
    if (shared->fillSoilPileLists) shared->fillSoilPileLists();
  };
  page->hooks.StudyListsRefilled = [shared, page] {
    if (shared->refillSectionRows) shared->refillSectionRows(page->Layout().PlanRowCounts, page->StudyRows);
  };
  page->hooks.FillPileHeadSectionList = [shared] {
    // Looked up with find, so that asking for a procedure no page has registered does not add an
    // empty entry.
    auto it = shared->setUp.find(SetUpProcedure::FillPileHeadSectionList);
    if (it != shared->setUp.end() && it->second) it->second();
  };
  Chain(hooks.resetForNewProject, [page] { page->ResetForNewProject(); });
  Chain(hooks.resetPageSelections, [page] { page->ResetPageSelections(); });
  hooks.inputBoxesToCheck = [page] { return page->InputBoxesToCheck(); };
  hooks.calcFlagControlsShown = [page] { return page->CalcFlagControlsShown(); };
  hooks.showCraneInfluenceFrame = [page] { page->ShowCraneInfluenceFrame(); };
}

}  // namespace dravik::kelvane::ui
