/*
 * Builds the pile-dimension and soil pages inside the main window and connects them to its
 * binding, start-up and reset hooks. One holder object, a child of the window, owns both pages,
 * and the lookups find it again by its object name, so they return nullptr until the installation
 * has run. Each page receives callbacks instead of values for the row counts and ground inputs.
 * They are evaluated at every call, so a page sees what page 1 holds at that moment, or the stored
 * data when page 1 is not installed.
 */
#include "kelvane/ui/pages/piles/piles_install.h"

#include <QObject>
#include <optional>
#include <string>

#include "kelvane/ui/pages/conditions/conditions_install.h"
#include "kelvane/ui/pages/superstructure/superstructure_install.h"
#include "kelvane/ui/pages/superstructure/superstructure_page.h"

namespace dravik::kelvane::ui {

namespace {

// Keeps the pages for the life of the main window.
class PileSoilPagesHolder : public QObject {
 public:
  PileSoilPagesHolder(MainWindow& window, PilePageHost host3, PilePageHost host4)
      : QObject(&window), piles(window.State(), std::move(host3)), soil(window.State(), std::move(host4)) {
    setObjectName("PileSoilPagesHolder");
  }
  PileDimensionPage piles;
  SoilPage soil;
};

// The holder class has no Q_OBJECT of its own, so the object name does the selecting; it must stay
// unique among the window's direct children.
PileSoilPagesHolder* Holder(MainWindow& window) {
  return window.findChild<PileSoilPagesHolder*>("PileSoilPagesHolder", Qt::FindDirectChildrenOnly);
}

// Wraps the hook so that whatever was there before runs first and `added` after it. The earlier
// function is copied into the lambda, because `hook` itself is overwritten; an empty one is
// skipped.
void Chain(std::function<void()>& hook, std::function<void()> added) {
  std::function<void()> before = hook;
  hook = [before, added] {
    if (before) before();
    added();
  };
}

// The row counts page 1 has in force; without page 1, the stored ones.
RowCounts RowCountsOf(MainWindow& window) {
  if (ConditionsPage* p1 = InstalledConditionsPage(window))
    return {p1->Layout().PlanRowCounts[0], p1->Layout().PlanRowCounts[1]};
  const PierDimensions& pier = window.State().data.pier;
  return {pier.PileRowsPar, pier.PileRowsPerp};
}

// A box of page 1 or 2 as 地表面計算 reads it.
double GroundBox(const std::optional<std::string>& text) {
  // An absent or empty text becomes the marker kEmptyGroundInput, which makes the ground command
  // report the value as missing instead of computing with it.
  if (!text || text->empty()) return kEmptyGroundInput;
  return NumberBoxValue(*text);
}

// The inputs as pages 1 and 2 show them; without page 1, as they would show
// the stored data.
GroundSurfaceInputs GroundInputsOf(MainWindow& window) {
  GroundSurfaceInputs in;
  ConditionsPage* p1 = InstalledConditionsPage(window);
  if (!p1) {
    const PierDimensions& pier = window.State().data.pier;
    in.top = pier.TopElevation;
    in.bottom = pier.BottomElevation;
    in.front = pier.DesignDepthFront;
    in.back = pier.DesignDepthBack;
    in.start = pier.SlopePosition[0];
    in.end = pier.SlopePosition[1];
    return in;
  }
  in.top = GroundBox(p1->TopElevationText());
  in.bottom = GroundBox(p1->BottomElevationText());
  in.front = GroundBox(p1->FrontDesignDepthText());
  in.back = GroundBox(p1->BackDesignDepthText());
  in.start = GroundBox(p1->SlopeStartText());
  in.end = GroundBox(p1->SlopeEndText());
  // The apron gradient counts only for the influence-line method.
  in.apron = 0.0;
  SuperstructurePage* p2 = InstalledSuperstructurePage(window);
  // An empty gradient box leaves 0.0 and not the empty marker the other boxes get.
  if (p1->InfluenceLineMethodChosen() && p2)
    if (std::optional<std::string> apron = p2->ApronGradientText(); apron && !apron->empty())
      in.apron = NumberBoxValue(*apron);
  return in;
}

}  // namespace

PileDimensionPage* InstalledPileDimensionPage(MainWindow& window) {
  PileSoilPagesHolder* holder = Holder(window);
  return holder ? &holder->piles : nullptr;
}

SoilPage* InstalledSoilPage(MainWindow& window) {
  PileSoilPagesHolder* holder = Holder(window);
  return holder ? &holder->soil : nullptr;
}

void InstallPileSoilPages(MainWindow& window) {
  MainWindow* w = &window;
  auto host = [w](int page) {
    PilePageHost h;
    h.frame = w->SubTabFrame(page, 0);
    h.status = w->Status();
    h.ui = w;
    h.rowCounts = [w] { return RowCountsOf(*w); };
    h.groundInputs = [w] { return GroundInputsOf(*w); };
    return h;
  };
  // The pages are members of a heap object that is not moved, so the raw pointers taken below and
  // captured by the hooks stay valid as long as the window keeps its holder.
  auto* holder = new PileSoilPagesHolder(window, host(3), host(4));
  PileDimensionPage* piles = &holder->piles;
  SoilPage* soil = &holder->soil;
  window.Binding().Register(3, &piles->Section());
  window.Binding().Register(4, &soil->Section());

  PageHooks& hooks = window.Hooks();
  hooks.setUp[SetUpProcedure::HidePage3Controls] = [piles] { piles->HideStartUpControls(); };
  hooks.setUp[SetUpProcedure::FillSteelGradeList] = [piles] { piles->FillSteelGradeList(); };
  hooks.setUp[SetUpProcedure::CatalogueCheckClick] = [piles] { piles->CatalogueSwitch(); };
  hooks.setUp[SetUpProcedure::SetupSoilGrid] = [soil] { soil->SetupSoilGrid(); };
  hooks.fillPileRowLists = [piles] { piles->FillPileRowLists(); };
  hooks.fillSoilPileLists = [soil] { soil->FillSoilPileLists(); };
  // New, Open and Import: no row selected on either page.
  auto reset = [piles, soil] {
    piles->ResetSelections();
    soil->ResetSelections();
  };
  // The reset hooks are chained and not assigned like those above, so resets hooked in earlier
  // still run.
  Chain(hooks.resetForNewProject, reset);
  Chain(hooks.resetPageSelections, reset);
}

}  // namespace dravik::kelvane::ui
