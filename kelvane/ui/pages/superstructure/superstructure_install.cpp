/*
 * Creates the superstructure page and wires it to the main window through a record of callbacks.
 * Each callback looks page 1 up at the moment it is called and falls back to the stored project
 * values when that page is absent, so the page reads the current state. Its start-up steps then go
 * into the window's hooks, while the figure drawing and the input check wrap what was hooked
 * before. The link to page 1's design choices is made only if page 1 is already installed when
 * this runs.
 */
#include "kelvane/ui/pages/superstructure/superstructure_install.h"

#include <QObject>
#include <optional>
#include <string>

#include "kelvane/data/input_validation.h"
#include "kelvane/ui/pages/conditions/conditions_install.h"
#include "platform/basic_numbers.h"

namespace dravik::kelvane::ui {

namespace {

// Keeps the page for the life of the main window.
class SuperstructurePageHolder : public QObject {
 public:
  // The window is the Qt parent and deletes the holder, and the page with it. The hooks below keep
  // a bare pointer to the page and rely on this lifetime.
  SuperstructurePageHolder(MainWindow& window, SuperstructurePage::Host host)
      : QObject(&window), page(window.State(), std::move(host)) {
    setObjectName("SuperstructurePageHolder");
  }
  SuperstructurePage page;
};

// Runs what was hooked before, then `added`: other pages hook these too.
template <class... Args, class F>
void Chain(std::function<void(Args...)>& hook, F added) {
  // The earlier function is copied before the hook is overwritten. Capturing the hook itself by
  // reference would make the new function call itself without end.
  std::function<void(Args...)> before = hook;
  hook = [before, added](Args... args) {
    if (before) before(args...);
    added(args...);
  };
}

}  // namespace

SuperstructurePage* InstalledSuperstructurePage(MainWindow& window) {
  auto* holder =
      window.findChild<SuperstructurePageHolder*>("SuperstructurePageHolder", Qt::FindDirectChildrenOnly);
  // The page is a plain member of the holder, so callers get a pointer they must not delete.
  return holder ? &holder->page : nullptr;
}

void InstallSuperstructurePage(MainWindow& window) {
  MainWindow* w = &window;
  SuperstructurePage::Host host;
  host.frames = {window.SubTabFrame(2, 0), window.SubTabFrame(2, 1)};
  host.status = window.Status();
  host.ui = &window;
  // Page 1 is looked up when asked: it may be installed after this page.
  host.checkDirection = [w] {
    if (ConditionsPage* conditions = InstalledConditionsPage(*w)) return conditions->PerpendicularDirectionChosen() ? 0 : 1;
    return w->State().data.conditions.CheckDirection == 0 ? 0 : 1;
  };
  // A box of page 1; without page 1, the stored value as it would show it.
  auto box = [](std::optional<std::string> shown, double stored) {
    // An empty optional covers both a missing page 1 and a page 1 that gives no text. A stored
    // 12.5 then reads "12.500".
    return shown ? *shown : platform::FormatNumber(stored, "#0.000");
  };
  host.blockLengthText = [w, box] {
    ConditionsPage* conditions = InstalledConditionsPage(*w);
    return box(conditions ? conditions->BlockLengthText() : std::nullopt, w->State().data.pier.PlanLength);
  };
  host.blockWidthText = [w, box] {
    ConditionsPage* conditions = InstalledConditionsPage(*w);
    return box(conditions ? conditions->BlockWidthText() : std::nullopt, w->State().data.pier.PlanWidth);
  };
  host.planBlock = [w] {
    if (ConditionsPage* conditions = InstalledConditionsPage(*w))
      return std::array<double, 2>{conditions->Layout().PlanBlockLength, conditions->Layout().PlanBlockWidth};
    return std::array<double, 2>{w->State().data.pier.PlanLength, w->State().data.pier.PlanWidth};
  };
  auto* holder = new SuperstructurePageHolder(window, std::move(host));
  SuperstructurePage* page = &holder->page;
  for (int s = 5; s <= 6; ++s)
    if (CommandButton* help = window.HelpButton(s)) help->raise();

  window.Binding().Register(2, &page->Section());
  PageHooks& hooks = window.Hooks();
  hooks.setUp[SetUpProcedure::HidePage2Controls] = [page] { page->HideStartUpControls(); };
  hooks.setUp[SetUpProcedure::FillRebarDiameterLists] = [page] { page->FillRebarDiameterLists(); };
  hooks.setUp[SetUpProcedure::FillMinRebarDiameterList] = [page] { page->FillMinRebarDiameterList(); };
  hooks.setUp[SetUpProcedure::SetupSlabWeightGrid] = [page] { page->SetupSlabWeightGrid(); };
  hooks.setUp[SetUpProcedure::SetupShapeGrid0] = [page] { page->SetupShapeGrid(0); };
  hooks.setUp[SetUpProcedure::SetupShapeGrid1] = [page] { page->SetupShapeGrid(1); };
  hooks.setUp[SetUpProcedure::SetupRebarCountGrid0] = [page] { page->SetupRebarCountGrid(0); };
  hooks.setUp[SetUpProcedure::SetupRebarCountGrid1] = [page] { page->SetupRebarCountGrid(1); };
  Chain(hooks.afterShow[2], [page] { page->DrawJointSlabFigure(-1); });
  // The input checks read the pavement thickness as page 2 shows it.
  std::function<InputBoxTexts()> boxes = hooks.inputBoxesToCheck;
  // The earlier provider, or the stored data without one, fills the texts first. The pavement
  // thickness is replaced last, so the text shown on this page wins.
  hooks.inputBoxesToCheck = [boxes, page, w] {
    InputBoxTexts texts = boxes ? boxes() : InputBoxTextsOf(w->State().data);
    texts.PavementThickness = page->PavementThicknessText();
    return texts;
  };
  if (ConditionsPage* conditions = InstalledConditionsPage(window))
    Chain(conditions->hooks.ApplyDesignChoices, [page](const DesignChoiceState& choices) {
      page->ApplySlabWeightChoice(choices.slabWeightFrame, choices.SlabWeightDirection);
    });
}

}  // namespace dravik::kelvane::ui
