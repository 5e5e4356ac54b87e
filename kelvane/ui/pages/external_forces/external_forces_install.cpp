#include "kelvane/ui/pages/external_forces/external_forces_install.h"

#include <QObject>

#include "kelvane/ui/dialogs/moving_load_table.h"
#include "kelvane/ui/pages/conditions/conditions_install.h"

namespace dravik::kelvane::ui {

namespace {

// Keeps the page for the life of the main window.
class ExternalForcePageHolder : public QObject {
 public:
  ExternalForcePageHolder(MainWindow& window, ExternalForcePage::Host host)
      : QObject(&window), page(window.State(), std::move(host)) {
    setObjectName("ExternalForcePageHolder");
  }
  ExternalForcePage page;
};

void Chain(std::function<void()>& hook, std::function<void()> added) {
  std::function<void()> before = hook;
  hook = [before, added] {
    if (before) before();
    added();
  };
}

// Page 1's controls as they stand; without page 1, the input data.
BasicConditions BasicConditionsOf(MainWindow& window) {
  ConditionsPage* p1 = InstalledConditionsPage(window);
  if (!p1) return BasicConditionsFromData(window.State());
  BasicConditions page1;
  page1.designOption = [p1](int index) { return p1->DesignOptionChosen(index); };
  page1.situationBox = [p1](int box) { return p1->SituationChosen(box); };
  page1.outlineText = [p1](int index) { return p1->OutlineText(index).value_or(std::string()); };
  page1.studyListCounts = [p1] { return p1->StudyPositionCounts(); };
  return page1;
}

}  // namespace

ExternalForcePage* InstalledExternalForcePage(MainWindow& window) {
  auto* holder = window.findChild<ExternalForcePageHolder*>("ExternalForcePageHolder", Qt::FindDirectChildrenOnly);
  return holder ? &holder->page : nullptr;
}

void InstallExternalForcePage(MainWindow& window) {
  ExternalForcePage::Host host;
  for (int s = 0; s < 4; ++s) host.frames[static_cast<std::size_t>(s)] = window.SubTabFrame(5, s);
  host.container = window.Container(5);
  host.status = window.Status();
  host.ui = &window;
  host.page1 = BasicConditionsOf(window);
  MainWindow* w = &window;
  host.openUpliftCoefficients = [w] {
    if (w->Hooks().openUpliftCoefficients) w->Hooks().openUpliftCoefficients();
  };
  auto* holder = new ExternalForcePageHolder(window, std::move(host));
  ExternalForcePage* page = &holder->page;
  window.Binding().Register(5, &page->Section());
  // The vehicle steps are the moving-load table's (nothing without it); the
  // store of its use lists comes first in the store, the vehicles are
  // compared after it.
  page->hooks.ShowMovingLoads = [w] { FillMovingLoadSubTab(*w); };
  page->hooks.StoreMovingLoadUseSelection = [w] { StoreMovingLoadSubTab(*w); };
  page->hooks.MovingLoadsDiffer = [w] { return MovingLoadsChanged(*w); };
  // Fill step 12 is the influence view's; it is installed after the page,
  // so the main window's hook is looked up when the page is shown.
  page->hooks.ShowInfluenceView = [w] {
    if (w->Hooks().showInfluenceView) w->Hooks().showInfluenceView();
  };

  PageHooks& hooks = window.Hooks();
  hooks.setUp[SetUpProcedure::SetUpPage5Controls] = [page] { page->SetUpPage5Controls(); };
  hooks.setUp[SetUpProcedure::FillLoadCaseList] = [page] { page->FillLoadCaseList(); };
  hooks.setUp[SetUpProcedure::SetupForceGrid] = [page] { page->SetupForceGrid(); };
  hooks.setUp[SetUpProcedure::SetupPileHeadForceGrid] = [page] { page->SetupPileHeadForceGrid(); };
  hooks.setUp[SetUpProcedure::FillPileHeadSectionList] = [page] { page->FillPileHeadSectionList(); };
  // New, Open and Import replace the input the controls of sub-tab 0 show.
  Chain(hooks.resetForNewProject, [page] { page->ForgetShownCase(); });
  Chain(hooks.resetPageSelections, [page] { page->ForgetShownCase(); });
  if (ConditionsPage* p1 = InstalledConditionsPage(window)) {
    std::function<void(const DesignChoiceState&)> before = p1->hooks.ApplyDesignChoices;
    p1->hooks.ApplyDesignChoices = [before, page](const DesignChoiceState& choices) {
      if (before) before(choices);
      page->ApplyDesignChoices(choices);
    };
  }
}

}  // namespace dravik::kelvane::ui
